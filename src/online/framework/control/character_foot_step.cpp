/*
 * Adds up the distance its character covers and plays a random sound from the list each time the
 * sum reaches `Delay`.
 */
#include "online/framework/control/character_foot_step.h"

#include "online/framework/character/character_system.h"

namespace online {

using namespace engine;

void CharacterFootStep::OnStart() {
  if (!audios) audios = node().Get<AudioSource>();
  if (!character) character = node().GetInParents<CharacterSystem>();
}

void CharacterFootStep::OnFrame() {
  if (!character || !character->IsRunning() || !character->IsAlive) return;
  if (character->Motor && !character->Motor->grounded) return;
  if (delay >= Delay) {
    if (audios && !FoodSteps.empty() && IsAudioOn()) audios->PlayOneShot(FoodSteps.RandomItem());
    // Restarts even when no sound could play, so steps keep their spacing; the distance beyond
    // `Delay` is dropped.
    delay = 0;
  }
  if (delay < Delay) delay += Length(character->MoveVelocity) * Time::Delta();
}

}  // namespace online
