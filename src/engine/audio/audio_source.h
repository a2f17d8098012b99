#pragma once

#include "engine/audio/sound.h"
#include "engine/core/transient.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays sound from its node, and stops when it is disabled. It keeps time by the frames' real
/// seconds, so it answers the same with a sound device and without. A null sound plays nothing.
class AudioSource : public Component {
 public:
  explicit AudioSource(SoundPtr clip = nullptr);

  SoundPtr clip;  ///< Replacing it while it plays stops the source.
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;  ///< Silent, but still playing.
  bool playOnEnable = false;
  bool spatial = false;     ///< Heard from the node's place.
  float minDistance = 4;    ///< Metres within which it is at full volume.
  float maxDistance = 200;  ///< Metres beyond which it is silent.

  /// From the start. A disabled source, or one on an inactive node, stays silent.
  void Play();
  /// Sets `clip` and plays it.
  void Play(SoundPtr sound);
  /// On top of whatever is playing.
  void PlayOneShot(SoundPtr sound, float volumeScale = 1);
  void Stop();
  void Pause();
  void Resume();
  /// One-shots count too.
  bool IsPlaying() const;
  float ClipTime() const;
  /// On a stopped source it sets where the next `Play` begins.
  void SetClipTime(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool CanPlay() const { return IsEnabled() && node().IsActive(); }

  Transient<float> nextStart_;
};

/// The ears. The one enabled last is in use; without any, the last place is kept.
class AudioListener : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
};

/// Plays to its end whatever becomes of the scene.
void PlaySound(SoundPtr sound, float volume = 1);
void PlaySoundAt(SoundPtr sound, Vec3 position, float volume = 1);

float ListenerVolume();
void SetListenerVolume(float volume);

/// Holds every sound where it is, silent, until resumed; sources still start and stop meanwhile.
void SetAudioPaused(bool paused);

}  // namespace engine
