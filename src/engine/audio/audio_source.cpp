/*
 * Turns requests to play, pause, stop or seek into changes to the mixer's shared list of voices.
 * Nothing is rendered here: each call adds a voice or alters those it finds by their source. A
 * source has at most one live clip voice, while its one-shots may overlap.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

std::vector<Voice>& Voices() { return Mixer::Instance().voices; }

Voice* ClipVoice(const AudioSource& source) {
  for (Voice& voice : Voices()) {
    if (voice.source == source && voice.kind == Voice::Kind::kClip && voice.IsAlive()) {
      return &voice;
    }
  }
  return nullptr;
}

// A null sound adds nothing. Adding may move the list's storage, so a `Voice*` found earlier must
// not be used afterwards.
void AddVoice(Voice voice) {
  if (voice.sound) Voices().push_back(std::move(voice));
}

// The voice is marked but stays in the list, so callers may end voices while looping over it.
void EndVoice(Voice& voice) {
  voice.ended = true;
  Mixer::Instance().Silence(voice);
}

// Reaches only voices already in the list; one started later is not paused by it.
void SetPaused(const AudioSource& source, bool paused) {
  for (Voice& voice : Voices()) {
    if (voice.source == source) voice.paused = paused;
  }
}

}  // namespace

AudioSource::AudioSource(SoundPtr clip) : clip(std::move(clip)) {}

void AudioSource::Play() {
  // Ended before the check below, so the old clip stops even when a new one can't start.
  if (Voice* voice = ClipVoice(*this)) EndVoice(*voice);
  if (!CanPlay()) return;
  // The pending start is used once: after `SetClipTime(2)` with no clip voice, this starts at 2 s
  // and the next call at 0.
  AddVoice({.sound = clip,
            .kind = Voice::Kind::kClip,
            .source = this,
            .time = std::exchange(*nextStart_, 0)});
}

void AudioSource::Play(SoundPtr sound) {
  if (Voice* voice = ClipVoice(*this)) EndVoice(*voice);
  clip = std::move(sound);
  Play();
}

void AudioSource::PlayOneShot(SoundPtr sound, float volumeScale) {
  if (!CanPlay()) return;
  AddVoice({.sound = std::move(sound),
            .kind = Voice::Kind::kOneShot,
            .source = this,
            .volume = volumeScale});
}

void AudioSource::Stop() {
  for (Voice& voice : Voices()) {
    if (voice.source == this) EndVoice(voice);
  }
}

void AudioSource::Pause() { SetPaused(*this, true); }

void AudioSource::Resume() { SetPaused(*this, false); }

// One-shots count too, not just the clip.
bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(Voices(), [this](const Voice& voice) {
    return voice.source == this && voice.IsAlive() && !voice.paused;
  });
}

float AudioSource::ClipTime() const {
  const Voice* voice = ClipVoice(*this);
  return voice ? voice->time : *nextStart_;
}

void AudioSource::SetClipTime(float seconds) {
  // For a 3 s clip, 5 becomes 3 and -1 becomes 0; without a clip it is 0.
  const float time = Clamp(seconds, 0, clip ? clip->Length() : 0);
  if (Voice* voice = ClipVoice(*this)) {
    Mixer::Instance().Silence(*voice);
    voice->time = time;
  } else {
    nextStart_ = time;
  }
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnEnable() { Mixer::Instance().listeners.emplace_back(this); }

void AudioListener::OnDisable() {
  // Also drops references whose listener is gone.
  std::erase_if(Mixer::Instance().listeners, [this](const Ref<AudioListener>& listener) {
    return !listener || listener == this;
  });
}

// With no source set, a source's `Stop` or `Pause` doesn't reach this voice.
void PlaySound(SoundPtr sound, float volume) {
  AddVoice({.sound = std::move(sound), .volume = volume});
}

void PlaySoundAt(SoundPtr sound, Vec3 position, float volume) {
  AddVoice({.sound = std::move(sound),
            .kind = Voice::Kind::kLooseAtPlace,
            .volume = volume,
            .position = position});
}

float ListenerVolume() { return Mixer::Instance().listenerVolume; }

void SetListenerVolume(float volume) { Mixer::Instance().listenerVolume = Clamp01(volume); }

void SetAudioPaused(bool paused) { Mixer::Instance().allPaused = paused; }

}  // namespace engine
