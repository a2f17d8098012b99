/*
 * Makes samples from tones, filtered noise and a simple voice, and gathers them in a Track. Render
 * and Track::Make build a single piece and shape its loudness; Track::Mix then adds it to the
 * channels, wrapping round in a loop and cutting off in a one-shot. Drive, Echo and Reverb change
 * or extend what has been mixed so far, so their order matters. Finish comes last: it levels the
 * result and writes it out interleaved. Randomness comes from the track's own generator, so the
 * order of calls also decides how a sound turns out.
 */
#include "content/art/sounds/synthesis.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound.h"

namespace art::synth {
namespace {

using engine::kPi;

constexpr float kRate = engine::Sound::kSampleRate;
/// Samples for which a gliding frequency is held.
constexpr std::size_t kBlock = 32;
constexpr float kHighestHz = 16000;

std::size_t Frames(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

// Moves by equal ratios in equal times, as the ear hears pitch: halfway from 820 to 1100 Hz is
// about 950 Hz. A target of 0 means no glide.
float Glide(float from, float to, float t) { return to > 0 ? from * std::pow(to / from, t) : from; }

// Reads one cycle of a wave from a table. The 32-bit phase spans exactly one cycle, so its
// overflow is the wrap to the next. The top 9 bits choose one of 512 entries and the lower 23
// blend it with its neighbour.
class Oscillator {
 public:
  explicit Oscillator(Wave wave) : table_(Tables()[static_cast<int>(wave)]) {}

  // At a sixteenth of the sample rate the step is 2^28, which gives 16 samples a cycle. Changing
  // the step leaves the phase alone, so a glide doesn't click.
  void Tune(float hz) { step_ = static_cast<std::uint32_t>(std::min(hz, kHighestHz) * kTurn); }
  float Next() {
    const std::uint32_t index = phase_ >> kFractionBits;
    const float fraction = static_cast<float>(phase_ % kFractions) / kFractions;
    phase_ += step_;
    // The last index is 511, so `index + 1` needs the table's extra entry.
    return table_[index] + (table_[index + 1] - table_[index]) * fraction;
  }

 private:
  static constexpr int kFractionBits = 23;
  static constexpr std::uint32_t kFractions = 1u << kFractionBits;
  static constexpr int kTableSize = 1 << (32 - kFractionBits);
  static constexpr float kTurn = 4294967296.0f / kRate;
  using Table = std::array<float, kTableSize + 1>;

  static Table FromHarmonics(std::initializer_list<float> harmonics) {
    Table table{};
    for (int i = 0; i <= kTableSize; ++i) {
      int order = 0;
      // `order` is raised before use: the first gain belongs to the fundamental, the second to its
      // octave. Zeros leave out harmonics.
      for (float gain : harmonics) table[i] += gain * std::sin(2 * kPi * ++order * i / kTableSize);
    }
    return table;
  }
  // Indexed by the value of Wave, so the order here must follow that enum. Built on first use and
  // kept, which lets oscillators hold references.
  static const std::array<Table, 4>& Tables() {
    static const std::array tables = {
        FromHarmonics({1}), FromHarmonics({0.9f, 0.3f, 0.12f, 0.05f, 0.02f}),
        FromHarmonics({0.9f, 0, 0.3f, 0, 0.14f, 0, 0.06f}),
        FromHarmonics({0.7f, 0.45f, 0.3f, 0.2f, 0.15f, 0.1f, 0.07f, 0.05f, 0.03f, 0.02f})};
    return tables;
  }

  const Table& table_;
  std::uint32_t phase_ = 0;
  std::uint32_t step_ = 0;
};

/// A state-variable filter, which stays stable while it is swept.
class Filter {
 public:
  Filter(Band band, float q) : band_(band), damping_(1 / q) {}

  // May be called in mid-sound, since the filter's memory is left as it is, but must be called
  // before the first Next. The narrower the band, the more noise it removes and the larger the
  // make-up: a middle band at 1000 Hz with q 2 counts as 500 Hz wide.
  void Tune(float hz) {
    hz = std::min(hz, kHighestHz);
    slope_ = std::tan(kPi * hz / kRate);
    scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    const float width = band_ == Band::kLow ? hz : hz * damping_;
    makeUp_ = band_ == Band::kHigh ? 1 : std::sqrt(kRate / 3 / width);
  }
  float Next(float in) {
    const float middle = scale_ * (first_ + slope_ * (in - second_));
    const float low = second_ + slope_ * middle;
    first_ = 2 * middle - first_;
    second_ = 2 * low - second_;
    if (band_ == Band::kLow) return low;
    // Damping brings the middle band to a gain of 1 at its centre, whatever the q. The high band
    // is what the other two leave over.
    return band_ == Band::kMiddle ? middle * damping_ : in - middle * damping_ - low;
  }
  /// Gives back the strength that filtering takes from white noise.
  float MakeUp() const { return makeUp_; }

 private:
  Band band_;
  float damping_;
  float slope_ = 0, scale_ = 1, makeUp_ = 1, first_ = 0, second_ = 0;
};

/// Cheaper than `engine::Random`, which matters once a sample.
class WhiteNoise {
 public:
  explicit WhiteNoise(std::uint32_t seed) : state_(seed) {}
  float Next() {
    // Unsigned overflow is the modulus. Equal seeds give equal noise, on which the seam of a Bed
    // relies.
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
  }

 private:
  std::uint32_t state_;
};

// Multiplies in a smooth rise, a level hold and an exponential decay over what remains. If attack
// and hold fill the samples there is no decay at all, as a steady loop needs.
void Shape(Samples& samples, float gain, float attack, float hold) {
  constexpr float kFloor = 0.01f;  // Taken off the decay, so that it ends at zero.
  const std::size_t rise = std::min(Frames(attack), samples.size());
  const std::size_t fall = std::min(Frames(attack + hold), samples.size());
  for (std::size_t i = 0; i < rise; ++i) samples[i] *= gain * engine::SmoothStep(0, rise, i);
  for (std::size_t i = rise; i < fall; ++i) samples[i] *= gain;
  // The factor that takes the level from 1 to kFloor in exactly the remaining samples. Halfway the
  // level is 0.1, which leaves 0.09 once the floor is taken off. The max avoids dividing by zero
  // when nothing remains.
  const double decay = std::pow(kFloor, 1.0 / std::max<std::size_t>(1, samples.size() - fall));
  double level = 1;
  for (std::size_t i = fall; i < samples.size(); ++i, level *= decay) {
    samples[i] *= gain * static_cast<float>(level - kFloor);
  }
}

float Peak(const Samples& samples) {
  float peak = 0;
  for (float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

// Leaves small values almost unchanged and stays below 1: 1 becomes 0.71 and 3 becomes 0.95.
float Saturate(float value) { return value / std::sqrt(1 + value * value); }

/// Feeds the samples to `effect` and keeps its answers. A loop's end is fed first, so that the
/// effect meets the start as it will when the loop comes round.
template <class Effect>
void Process(Samples& samples, std::size_t runUp, Effect effect) {
  // These answers are thrown away; what counts is the state that `effect` keeps for the second
  // pass. The run-up is limited to one full round.
  for (std::size_t i = samples.size() - std::min(runUp, samples.size()); i < samples.size(); ++i) {
    effect(samples[i]);
  }
  for (float& sample : samples) sample = effect(sample);
}

/// Four delay lines that feed each other.
class Hall {
 public:
  Hall(float seconds, std::size_t stretch) {
    constexpr std::size_t kLengths[] = {1289, 1777, 2269, 2903};
    for (int i = 0; i < 4; ++i) {
      // The stretch differs between channels, so the two sides ring differently.
      lines_[i].samples.resize(kLengths[i] + stretch * (i + 1));
      // The power makes a line fall to a thousandth, or 60 dB, in `seconds`, however long the line
      // is. The 0.5 cancels the doubling by the sums in Next; without it the hall would grow
      // louder and louder.
      lines_[i].feedback = 0.5f * std::pow(0.001f, lines_[i].samples.size() / (seconds * kRate));
    }
  }

  float Next(float in) {
    constexpr float kBrightness = 0.45f;
    constexpr float kTrickle = 1e-12f;  // Keeps a dying tail out of the slow denormal range.
    // A low-pass on each line, so that high notes die first, as in a real room.
    for (Line& line : lines_) line.dulled += kBrightness * (line.samples[line.at] - line.dulled);
    const float a = lines_[0].dulled, b = lines_[1].dulled;
    const float c = lines_[2].dulled, d = lines_[3].dulled;
    // All four lines are read before one is written, so each mix uses the same moment.
    const float mixed[] = {a + b + c + d, a - b + c - d, a + b - c - d, a - b - c + d};
    for (int i = 0; i < 4; ++i) {
      Line& line = lines_[i];
      line.samples[line.at] = in + kTrickle + mixed[i] * line.feedback;
      if (++line.at == line.samples.size()) line.at = 0;
    }
    return mixed[1] / 2;
  }

 private:
  struct Line {
    Samples samples;
    std::size_t at = 0;
    float feedback = 0, dulled = 0;
  };
  std::array<Line, 4> lines_;
};

// Blends the two utterances around `time`. The call needs at least two, in order of time; the
// search stops at the last pair.
Utterance UtteranceAt(std::span<const Utterance> call, float time) {
  std::size_t next = 1;
  while (next + 1 < call.size() && call[next].at < time) ++next;
  const Utterance &from = call[next - 1], &to = call[next];
  const float t = engine::SmoothStep(from.at, to.at, time);
  Utterance now{time, engine::Lerp(from.hz, to.hz, t), engine::Lerp(from.gain, to.gain, t), {}};
  for (int i = 0; i < 3; ++i) now.vowel[i] = engine::Lerp(from.vowel[i], to.vowel[i], t);
  return now;
}

}  // namespace

// Ignores the tone's `at` and `pan`, which belong to mixing, and knows nothing of a track's pitch.
Samples Render(const Tone& tone) {
  Samples samples(Frames(tone.length));
  Oscillator oscillator(tone.wave);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kBlock == 0) {
      // Vibrato is a share of the frequency: 0.02 swings it by 2% either way.
      const float wobble = tone.vibrato * std::sin(2 * kPi * tone.vibratoHz * i / kRate);
      oscillator.Tune(Glide(tone.hz, tone.toHz, i / (tone.length * kRate)) * (1 + wobble));
    }
    samples[i] = oscillator.Next();
  }
  Shape(samples, tone.gain, tone.attack, tone.hold);
  return samples;
}

// Twelve notes to the octave: 57 is 220 Hz, 69 is 440 and 81 is 880.
float NoteHz(int note) { return 440 * std::exp2((note - 69) / 12.0f); }

// The root mean square of the loudest 50 ms, so silence around a short sound doesn't make it count
// as quiet. A running sum adds the new sample and drops the one that leaves the window. Shorter
// sounds are measured whole.
float Loudness(const Samples& samples) {
  const std::size_t window = std::min(Frames(0.05f), samples.size());
  double energy = 0, most = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    energy += engine::Square(samples[i]) - (i < window ? 0 : engine::Square(samples[i - window]));
    most = std::max(most, energy);
  }
  return static_cast<float>(std::sqrt(most / window));
}

Track::Track(std::size_t frames, int channels, bool loop, std::uint64_t seed)
    : random(seed), channels_(channels), loop_(loop) {
  for (Samples& channel : channels_) channel.resize(frames);
}

float Track::Length() const { return channels_[0].size() / kRate; }

void Track::Mix(float at, const Samples& samples, float gain, float pan) {
  const std::size_t frames = channels_[0].size();
  for (std::size_t side = 0; side < channels_.size(); ++side) {
    // The squares of both shares add up to the same sum at any pan, which keeps the power steady:
    // -0.6 gives 1.26 on the left and 0.63 on the right. A mono track ignores pan.
    const float share = gain * (channels_.size() == 1 ? 1 : std::sqrt(side ? 1 + pan : 1 - pan));
    float* channel = channels_[side].data();
    std::size_t to = Frames(at);
    // Copies in runs up to the end of the track. With 100 frames, 25 samples placed at 90 put 10
    // at the end; a loop puts the other 15 at the start, a one-shot drops them.
    for (std::size_t from = 0; from < samples.size() && (loop_ || to < frames);) {
      to %= frames;
      const std::size_t count = std::min(samples.size() - from, frames - to);
      for (std::size_t i = 0; i < count; ++i) channel[to + i] += share * samples[from + i];
      from += count;
      to += count;
    }
  }
}

void Track::Add(Tone tone) {
  // A `toHz` of 0 stays 0 and still means no glide.
  tone.hz *= pitch;
  tone.toHz *= pitch;
  Mix(tone.at, Render(tone), 1, tone.pan);
}

// Returns the noise without mixing it, so that one hit can be used many times. It takes a single
// number from the track's generator as its seed.
Samples Track::Make(const Noise& noise) {
  Samples samples(Frames(noise.length));
  WhiteNoise white(random.Next());
  Filter filter(noise.band, noise.q);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kBlock == 0) filter.Tune(pitch * Glide(noise.hz, noise.toHz, i / kRate / noise.length));
    samples[i] = filter.Next(white.Next()) * filter.MakeUp();
  }
  Shape(samples, noise.gain, noise.attack, noise.hold);
  return samples;
}

void Track::Add(const Bed& bed) {
  const std::size_t frames = channels_[0].size();
  for (Samples& channel : channels_) {
    // Each channel gets its own noise, which makes a stereo bed wide.
    const std::uint32_t seed = random.Next();
    Filter filter(bed.band, bed.q);
    float gain = 0;
    // The second round repeats the noise of the first for a moment, and replaces it there.
    const std::size_t overlap = std::min(frames, Frames(0.2f));
    WhiteNoise white(seed);
    // With 1000 frames and an overlap of 200, steps 0 to 199 only warm up the filter, 200 to 999
    // are written in place, and 1000 to 1199 fill frames 0 to 199. Those last ones carry the
    // filter on from the loop's end, and by frame 200 they have met the first round again, since
    // the noise is the same.
    for (std::size_t i = 0; i < frames + overlap; ++i) {
      if (i == frames) white = WhiteNoise(seed);
      const std::size_t at = i < frames ? i : i - frames;
      if (at % kBlock == 0) {
        // Zero at the loop's start, and zero again at its end if `swells` is whole.
        const float wave = 0.5f - 0.5f * std::cos(2 * kPi * bed.swells * at / frames);
        const float swell = std::pow(wave, static_cast<float>(bed.sharpness));
        filter.Tune(bed.hz * (1 + bed.sway * swell));
        // Swings between 1 - depth and 1: a depth of 0.4 never falls below 0.6 of the gain.
        gain = bed.gain * filter.MakeUp() * (1 - bed.depth * (1 - swell));
      }
      const float sample = filter.Next(white.Next()) * gain;
      if (i >= overlap) channel[at] += sample;
    }
  }
}

// A buzzing sawtooth with breath noise goes through three filters that stand for the mouth. The
// last utterance's time sets the length.
void Track::Say(std::span<const Utterance> call, float rasp) {
  constexpr float kFormantGains[] = {1, 1.1f, 0.7f};
  std::array formants = {Filter(Band::kMiddle, 5), Filter(Band::kMiddle, 9),
                         Filter(Band::kMiddle, 12)};
  Samples samples(Frames(call.back().at));
  WhiteNoise white(random.Next());
  Utterance now = call.front();
  float phase = 0, jitter = 1, shimmer = 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % kBlock == 0) {
      now = UtteranceAt(call, i / kRate);
      // The vowel moves only by the root of the pitch, so that 1.1 shifts it by 5% and it stays
      // recognisable.
      for (int f = 0; f < 3; ++f) formants[f].Tune(now.vowel[f] * std::sqrt(pitch));
    }
    phase += now.hz * pitch * jitter / kRate;
    if (phase >= 1) {  // No two beats of a throat are alike.
      phase -= 1;
      // Drawn once a cycle: the pitch strays by up to 1% without rasp and by 7% at rasp 1.
      jitter = 1 + white.Next() * (0.01f + 0.06f * rasp);
      shimmer = 1 + white.Next() * 0.6f * rasp;
    }
    const float throat = (2 * phase - 1) * shimmer + white.Next() * phase * (0.15f + rasp);
    for (int f = 0; f < 3; ++f) samples[i] += formants[f].Next(throat) * kFormantGains[f];
    samples[i] *= now.gain * 3;
  }
  Mix(0, samples);
}

// The partials are not whole multiples, which is what makes it sound like metal. Higher ones are
// shorter and weaker: at 2.31 the length is 66% and the gain 30%.
void Track::Ring(float at, float length, float hz, float gain) {
  constexpr float kPartials[] = {1, 1.59f, 2.31f, 3.17f};
  for (float partial : kPartials) {
    Add(Tone{at, length / std::sqrt(partial), hz * partial, 0, gain / (1 + partial), 0.0005f});
  }
}

void Track::Clack(float at, float hz, float gain) {
  Add(Noise{at, 0.025f, hz * 1.6f, hz, gain, 0.0003f});
  Add(Noise{at, 0.05f, hz / 4, 0, gain * 0.5f});
  Ring(at, 0.08f, hz, gain * 0.5f);
}

// The tone drops from 1.4 to 0.55 of `hz`, so 80 goes from 112 to 44 Hz, with duller noise on top
// for the contact.
void Track::Thud(float at, float length, float hz, float gain) {
  Add(Tone{at, length, hz * 1.4f, hz * 0.55f, gain});
  Add(Noise{at, length * 0.7f, hz * 5, hz * 1.5f, gain * 0.6f, 0.001f, 0, Band::kLow});
}

void Track::Swish(float at, float length, float hz, float toHz, float gain) {
  Add(Noise{at, length, hz, toHz, gain, length * 0.4f, 0, Band::kMiddle, 1.5f});
}

void Track::Scatter(float at, float length, int grains, float hz, float gain) {
  for (int i = 0; i < grains; ++i) {
    // Squaring crowds the grains towards the start: 0.5 becomes 0.25. Later ones are also quieter.
    const float late = engine::Square(random.Value());
    Add(Noise{at + late * length, random.Range(0.008f, 0.03f), hz * random.Range(0.6f, 1.6f), 0,
              gain * (1 - 0.85f * late) * random.Range(0.4f, 1.0f), 0.0005f, 0, Band::kMiddle, 2});
  }
}

void Track::Drive(float amount) {
  for (Samples& channel : channels_) {
    // Brings the peak to `amount` first, so the distortion doesn't depend on how loud the mix was.
    const float gain = amount / Peak(channel);
    for (float& sample : channel) sample = Saturate(sample * gain);
  }
}

void Track::Echo(float delay, float gain) {
  // A copy, so the repeat is not repeated in turn. It is taken from the first channel and mixed
  // into all of them.
  Samples repeat = channels_[0];
  Filter dull(Band::kLow, 0.6f);
  dull.Tune(1400);
  for (float& sample : repeat) sample = dull.Next(sample + 1e-12f);
  Mix(delay, repeat, gain);
}

void Track::Reverb(float seconds, float gain) {
  std::size_t stretch = 0;
  for (Samples& channel : channels_) {
    Hall hall(seconds, stretch += 37);
    // A loop runs up for twice the reverb's time, so that its start already carries the tail of
    // its end.
    Process(channel, loop_ ? Frames(2 * seconds) : 0,
            [&](float dry) { return dry + gain * hall.Next(dry); });
  }
}

// Takes out the rumble before measuring, so that what is inaudible doesn't lower the level.
// `interleaved` must already hold frames times channels.
void Track::Finish(float decibels, Samples& interleaved) {
  constexpr float kKnee = 0.6f, kCeiling = 0.9f;
  constexpr float kRumbleShare = 2 * kPi * 25 / kRate;  // What lies under 25 Hz only takes room.
  float loudness = 0;
  for (Samples& channel : channels_) {
    Process(channel, loop_ ? Frames(0.2f) : 0, [rumble = 0.0f](float sample) mutable {
      rumble += kRumbleShare * (sample + 1e-12f - rumble);
      return sample - rumble;
    });
    loudness = std::max(loudness, Loudness(channel));
  }
  // One gain for all channels, set by the louder, keeps the stereo balance. -20 decibels aims at a
  // loudness of 0.1.
  const float gain = std::pow(10.0f, decibels / 20) / loudness;
  const std::size_t frames = channels_[0].size(), sides = channels_.size();
  const float fadeFrames = frames / 8.0f;
  for (std::size_t side = 0; side < sides; ++side) {
    for (std::size_t i = 0; i < frames; ++i) {
      float sample = channels_[side][i] * gain;
      if (const float over = std::abs(sample) - kKnee; over > 0) {
        constexpr float kRoom = kCeiling - kKnee;
        // Samples up to 0.6 pass unchanged; louder ones bend towards 0.9 without reaching it. 0.9
        // itself becomes 0.6 + 0.3 * 0.71 = 0.81.
        sample = std::copysign(kKnee + kRoom * Saturate(over / kRoom), sample);
      }
      // Brings the last sample of a one-shot to exactly zero, so that it doesn't click. In a loop
      // this would leave a dip at the seam.
      if (!loop_) sample *= std::min(1.0f, (frames - 1 - i) / fadeFrames);
      interleaved[i * sides + side] = sample;
    }
  }
}

}  // namespace art::synth
