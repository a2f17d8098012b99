#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/output.h"

namespace engine {

/// One sound that is playing, whether or not it can be heard.
struct Voice {
  enum class Kind { kClip, kOneShot, kLoose, kLooseAtPlace };

  SoundPtr sound;
  Kind kind = Kind::kLoose;
  Ref<AudioSource> source;  ///< Of a clip or a one-shot.
  float volume = 1;
  Vec3 position;  ///< Of a loose voice at a place.
  float time = 0;
  bool paused = false;
  bool begun = false;  ///< Its time runs from the end of the frame that asked for it.
  bool ended = false;
  int channel = Output::kNoChannel;
  Hearing hearing;

  bool HasSource() const { return kind == Kind::kClip || kind == Kind::kOneShot; }
  /// False once it has ended, or its source has gone or changed its clip.
  bool IsAlive() const;
};

/// Keeps every voice's time, and gives the device's channels to the loudest. The others play on
/// unheard and come back when there is room. For the audio library's own use.
class Mixer {
 public:
  Mixer();
  static Mixer& Instance();

  Output output;
  std::vector<Voice> voices;
  std::vector<Ref<AudioListener>> listeners;
  float listenerVolume = 1;
  /// Every source's clip keeps its time, and every voice is silent. A one-off, which nobody can
  /// resume, runs out unheard: kept, the shots and steps of a long pause would pile up.
  bool allPaused = false;

  /// Takes the voice off the device; the next frame puts it back at its time, if it is alive.
  void Silence(Voice& voice);
  void CloseOutput();

 private:
  void Update();
  void Advance(Voice& voice);
  Hearing Hear(const Voice& voice) const;
  void Place(Hearing& hearing, Vec3 position, float minDistance, float maxDistance) const;
  void ShareChannels();

  Vec3 earPosition_;
  Quat earRotation_;
};

}  // namespace engine
