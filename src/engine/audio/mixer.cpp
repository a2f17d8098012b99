/*
 * Once a frame, moves the voices' times on, drops the dead ones, then works out how each would be
 * heard and gives the device's channels to the loudest. Time is kept here rather than read back
 * from the device, so a voice without a channel loses nothing and later starts at the right place.
 * With no open device only the timekeeping runs.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float kInaudibleGain = 0.001f;
// A pitch of zero or below would stop a voice's time or run it backwards, and it would never end.
constexpr float kLowestPitch = 0.01f;
/// Gentler than nature's 1, so that a fight across a field is still heard.
constexpr float kRolloffPower = 0.8f;
/// The share of a source's range from which it fades to silence.
constexpr float kFadeStart = 0.6f;
/// Metres. Nearer sounds are the listener's own, and come from both sides.
constexpr float kHeadRadius = 0.5f;
/// Metres of air that take half of the treble.
constexpr float kTrebleHalfDistance = 60;
constexpr float kLooseMinDistance = 4;
constexpr float kLooseMaxDistance = 200;

float PitchOf(const Voice& voice) {
  return voice.HasSource() ? std::max(kLowestPitch, voice.source->pitch) : 1;
}

bool Loops(const Voice& voice) { return voice.kind == Voice::Kind::kClip && voice.source->loop; }

/// What a voice is worth when channels are short: a one-off counts for less as it dies away.
float Loudness(const Voice& voice) {
  // A one-shot of gain 0.8 counts 0.4 halfway through, so it yields to a loop of gain 0.5.
  return voice.hearing.gain * (Loops(voice) ? 1 : 1 - voice.time / voice.sound->Length());
}

}  // namespace

bool Voice::IsAlive() const {
  if (ended) return false;
  if (!HasSource()) return true;
  // A one-shot outlives a change of the source's clip, but not the source itself.
  return source && (kind == Kind::kOneShot || source->clip == sound);
}

Mixer::Mixer() {
  FrameLoop::AddWork(Stage::kPresentation, [this] { Update(); });
}

Mixer& Mixer::Instance() { return Immortal<Mixer>(); }

void Mixer::Silence(Voice& voice) {
  if (voice.channel == Output::kNoChannel) return;
  output.Cut(std::exchange(voice.channel, Output::kNoChannel));
}

void Mixer::CloseOutput() {
  // Channel numbers mean nothing once the device is closed. The voices stay, and get new channels
  // if it opens again.
  for (Voice& voice : voices) Silence(voice);
  output.Close();
}

void Mixer::Update() {
  for (Voice& voice : voices) Advance(voice);
  // Comes after Advance, which has already given up a dead voice's channel; erased sooner, the
  // voice would leave it taken.
  std::erase_if(voices, [](const Voice& voice) { return !voice.IsAlive(); });
  if (!output.IsOpen()) return;
  if (!listeners.empty()) {
    earPosition_ = listeners.back()->node().Position();
    earRotation_ = listeners.back()->node().Rotation();
  }
  ShareChannels();
}

void Mixer::Advance(Voice& voice) {
  if (!voice.IsAlive()) return Silence(voice);
  // The exchange comes last, so a voice held from its first frame still skips one frame once it is
  // let go.
  if (voice.paused || (allPaused && voice.kind == Voice::Kind::kClip) ||
      !std::exchange(voice.begun, true)) {
    return;
  }
  voice.time += Time::RealDelta() * PitchOf(voice);
  if (voice.time < voice.sound->Length()) return;
  if (Loops(voice)) {
    // Keeps the overshoot: 2.1 seconds into a 2 second loop becomes 0.1.
    voice.time = std::fmod(voice.time, voice.sound->Length());
    return;
  }
  voice.ended = true;
  if (voice.channel == Output::kNoChannel) return;
  // The device may still be set to loop from the last frame, and a released channel would then
  // repeat without end.
  voice.hearing.loop = false;
  output.Adjust(voice.channel, voice.hearing);
  output.Release(std::exchange(voice.channel, Output::kNoChannel));
}

Hearing Mixer::Hear(const Voice& voice) const {
  Hearing hearing{.gain = allPaused ? 0 : voice.volume * listenerVolume,
                  .pitch = PitchOf(voice),
                  .loop = Loops(voice)};
  if (voice.HasSource()) {
    const AudioSource& source = *voice.source;
    hearing.gain *= source.mute || voice.paused ? 0 : Clamp01(source.volume);
    if (source.spatial) {
      Place(hearing, source.node().Position(), source.minDistance, source.maxDistance);
    }
  } else if (voice.kind == Voice::Kind::kLooseAtPlace) {
    Place(hearing, voice.position, kLooseMinDistance, kLooseMaxDistance);
  }
  return hearing;
}

void Mixer::Place(Hearing& hearing, Vec3 position, float minDistance, float maxDistance) const {
  const Vec3 offset = Inverse(earRotation_) * (position - earPosition_);
  const float distance = Length(offset);
  // With a minimum of 4 and a distance of 8 the gain is 0.5 to the power 0.8, about 0.57.
  if (distance > minDistance) hearing.gain *= std::pow(minDistance / distance, kRolloffPower);
  hearing.gain *= 1 - SmoothStep(maxDistance * kFadeStart, maxDistance, distance);
  hearing.treble = kTrebleHalfDistance / (kTrebleHalfDistance + distance);
  hearing.direction = distance > kHeadRadius ? offset / distance : kZero;
}

void Mixer::ShareChannels() {
  std::vector<Voice*> audible;
  for (Voice& voice : voices) {
    voice.hearing = Hear(voice);
    if (voice.hearing.gain > kInaudibleGain) {
      audible.push_back(&voice);
    } else {
      Silence(voice);
    }
  }
  std::stable_sort(audible.begin(), audible.end(),
                   [](const Voice* a, const Voice* b) { return Loudness(*a) > Loudness(*b); });
  // The quietest are cut before any voice starts, so that their channels are free for the louder
  // ones below.
  for (; audible.size() > Output::kChannelCount; audible.pop_back()) Silence(*audible.back());
  for (Voice* voice : audible) {
    if (voice->channel == Output::kNoChannel) {
      voice->channel = output.Start(voice->sound, voice->time, voice->hearing);
    } else {
      output.Adjust(voice->channel, voice->hearing);
    }
  }
}

}  // namespace engine
