#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/random.h"

/// The words that sounds are written in. Times are seconds and frequencies hertz. A layer rises
/// over `attack`, stays for `hold` and dies away over the rest of its `length`, while its
/// frequency glides from `hz` to `toHz` if that is given. Equal gains are about equally strong.
namespace art::synth {

using Samples = std::vector<float>;

enum class Wave { kSine, kWarm, kHollow, kBrass };
enum class Band { kLow, kMiddle, kHigh };

struct Tone {
  float at = 0, length = 0, hz = 0, toHz = 0, gain = 1, attack = 0.002f, hold = 0;
  Wave wave = Wave::kSine;
  float vibrato = 0;  ///< A share of the frequency.
  float vibratoHz = 5;
  float pan = 0;  ///< -1 is left, 1 right.
};

struct Noise {
  float at = 0, length = 0, hz = 0, toHz = 0, gain = 1, attack = 0.001f, hold = 0;
  Band band = Band::kMiddle;
  float q = 0.8f;  ///< Higher is narrower.
};

/// Noise that fills a whole loop, swelling a whole number of times so that it joins.
struct Bed {
  float hz = 0, gain = 1;
  Band band = Band::kLow;
  float q = 0.7f;
  int swells = 1;
  float depth = 0;  ///< The share of the gain that is lost between swells.
  int sharpness = 1;
  float sway = 0;  ///< The share by which the frequency follows the swells.
};

/// A mouth's three resonances.
using Vowel = std::array<float, 3>;

/// A moment of a call; the voice glides from each to the next.
struct Utterance {
  float at, hz, gain;
  Vowel vowel;
};

Samples Render(const Tone& tone);
/// 69 is the A at 440 Hz, and each step a semitone.
float NoteHz(int note);

/// A sound being put together. On a loop, whatever runs past the end goes on at the start.
class Track {
 public:
  Track(std::size_t frames, int channels, bool loop, std::uint64_t seed);

  engine::Random random;
  float pitch = 1;  ///< Scales the frequencies of the layers added from now on.

  float Length() const;
  void Add(Tone tone);
  void Add(const Noise& noise) { Mix(noise.at, Make(noise)); }
  void Add(const Bed& bed);
  /// `rasp` in 0..1 makes the voice hoarse.
  void Say(std::span<const Utterance> call, float rasp);
  Samples Make(const Noise& noise);
  void Mix(float at, const Samples& samples, float gain = 1, float pan = 0);

  /// Struck metal or glass.
  void Ring(float at, float length, float hz, float gain);
  /// Two parts of a mechanism meeting.
  void Clack(float at, float hz, float gain);
  /// Something heavy and dull.
  void Thud(float at, float length, float hz, float gain);
  /// Air or cloth moving.
  void Swish(float at, float length, float hz, float toHz, float gain);
  /// Small grains that thin out: gravel, sparks, splinters.
  void Scatter(float at, float length, int grains, float hz, float gain);

  /// Overloads what is there so far, which makes it denser.
  void Drive(float amount);
  /// One dull repeat, as from a hillside.
  void Echo(float delay, float gain);
  void Reverb(float seconds, float gain);

  /// Brings the loudest moment to that level below full scale, rounds off the peaks, and writes
  /// the channels interleaved.
  void Finish(float decibels, Samples& interleaved);

 private:
  std::vector<Samples> channels_;
  bool loop_;
};

/// The root mean square of the loudest twentieth of a second.
float Loudness(const Samples& samples);

}  // namespace art::synth
