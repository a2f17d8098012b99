/*
 * Adds to the shared character code what an animal needs: a pause for each attack, an overlap
 * bite, and scoring and loot at death. `PlayAttackAnimation` starts the clip and sets the speed
 * factor to 0, and `OnFrame` sets it back to 1. `DoAttack` is listed as a message, so it is
 * reached by name.
 */
#include "online/framework/character/animal_character.h"

#include "engine/scene/time.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/world_items.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/score/score_manager.h"

namespace online {

using namespace engine;

void AnimalCharacter::ListMessages(MessageTable& table) const {
  CharacterSystem::ListMessages(table);
  table.Add("DoAttack", &AnimalCharacter::DoAttack);
}

void AnimalCharacter::OnFrame() {
  // Restored before `UpdateFunction` runs. An attack begun at 10 s with a pause of 0.5 s lets the
  // animal walk from the first frame after 10.5 s.
  if (Time::Now() > timeTmp + StandAttackDuration) spdMovAtkMult = 1;
  UpdateFunction();
  DamageManager::OnFrame();
}

void AnimalCharacter::DoAttack() {
  // Every peer plays the charge; the server, which moves the animal, bites with it.
  if (!IsServer()) return;
  DoOverlapDamage(node().Position() + DamageOffset, node().Forward() * Force, Damage, DamageLength,
                  DamageDirection, NetID, Team);
}

void AnimalCharacter::PlayMoveAnimation(float magnitude, float) {
  if (animator) animator->SetInteger("StateAnimation", magnitude > kWalkThreshold ? 1 : 0);
}

void AnimalCharacter::PlayAttackAnimation(bool attacking, int) {
  if (!animator || !attacking) return;
  animator->SetTrigger("Attacking");
  spdMovAtkMult = 0;
  timeTmp = Time::Now();
}

void AnimalCharacter::SetEnable(bool enable) {
  SwitchBody(enable);
  CharacterSystem::SetEnable(enable);
}

void AnimalCharacter::OnThisThingDead() {
  if (NetID != -1) RemoveCharacterData();
  const Ref<NetworkGameplayManager> rules = Corvo::NetworkGameplay;
  if (rules && rules->scoreManager) {
    rules->scoreManager->AddDead(1, NetID);
    // A death by its own hand counts as a death but earns no point.
    if (NetID != LastHitByID) rules->scoreManager->AddScore(1, LastHitByID);
  }
  // The loot is dropped by the server alone, not once by each peer.
  if (!IsServer()) return;
  if (const Ref<ItemDropAfterDead> drop = node().Get<ItemDropAfterDead>()) drop->DropItem();
}

}  // namespace online
