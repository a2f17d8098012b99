/*
 * Plays sounds on collisions or at start through an audio source, and stays silent without a
 * source or while IsAudioOn is false.
 */
#include "online/framework/world/world_sounds.h"

#include "online/framework/damage/damage_manager.h"

namespace online {

using namespace engine;

void BoundFX::OnStart() {
  if (!Audiosource) Audiosource = node().Get<AudioSource>();
}

void BoundFX::OnCollisionEnter(const Collision&) {
  // An empty list leaves RandomItem nothing to draw.
  if (Sounds.empty() || !Audiosource || !IsAudioOn()) return;
  Audiosource->PlayOneShot(Sounds.RandomItem());
}

void AudioPlayer::OnCreate() {
  if (!audioSource) audioSource = node().Get<AudioSource>();
}

void AudioPlayer::OnStart() {
  if (audioSource && IsAudioOn()) audioSource->Play();
}

}  // namespace online
