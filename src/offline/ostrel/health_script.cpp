/*
 * Takes damage off a soldier's shields and health and carries out its death. Hits enter through
 * `Damage` or the once-a-frame `SingleHitBoxDamage`, and both meet in `ReduceHealthAndShields`. At
 * 0 health `DeathCheck` marks the soldier dead, frees the ragdoll and finally disables this
 * component, after which `HitBox::ApplyDamage` drops further hits.
 */
#include "offline/ostrel/health_script.h"

#include "engine/core/random.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/sound_script.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void HealthScript::OnCreate() {
  maxShields = shields;
  soundScript = node().Get<SoundScript>();
}

void HealthScript::ListMessages(engine::MessageTable& table) const {
  table.Add("Damage", static_cast<void (HealthScript::*)(float)>(&HealthScript::Damage));
  table.Add("SingleHitBoxDamage", &HealthScript::SingleHitBoxDamage);
}

void HealthScript::OnFrame() {
  const float delta = engine::Time::Delta();
  currentTimeBeforeShieldRegen -= delta;
  timeTillNextStagger -= delta;
  beenHitYetThisFrame = false;
  if (currentTimeBeforeShieldRegen < 0 && shields < maxShields) {
    shields = engine::Clamp(shields + shieldRegenRate * delta, 0, maxShields);
    // The clamp yields exactly `maxShields` at the top, so the equality holds once per refill and
    // lets the brain fire from cover again.
    if (shields == maxShields && myAIBaseScript) myAIBaseScript->shouldFireFromCover = true;
  }
}

void HealthScript::Damage(float damage, bool Isshot, bool Isdamagecausebygrenades) {
  if (Isdead || deathHeld) return;
  ReduceHealthAndShields(damage);
  if (health <= 0) {
    // Only this path asks `fatalHit`; `SingleHit` goes straight to `DeathCheck`. A held death
    // leaves `Isdead` false, so a later `DeathCheck` still runs in full.
    if (rules.fatalHit && rules.fatalHit(*this, Isshot)) {
      deathHeld = true;
      return;
    }
    DeathCheck(Isdamagecausebygrenades);
    return;
  }
  BecomeAware();
  if (myAIBaseScript) myAIBaseScript->CheckToSeeIfWeShouldDodge();
}

void HealthScript::BecomeAware() {
  if (myTargetScript) myTargetScript->CheckForLOSAwareness(true);
}

void HealthScript::ReduceHealthAndShields(float damage) {
  // Must run before the shields are written: `shields > 0` then means that this very hit breaks
  // them. Hits on empty shields only clear `shouldFireFromCover`.
  const auto suppressed = [&] {
    if (soundScript && myAIBaseScript && myAIBaseScript->HaveCover() && shields > 0) {
      soundScript->PlaySuppressedAudio();
    }
    if (myAIBaseScript) myAIBaseScript->shouldFireFromCover = false;
  };
  // With 100 health and 25 shields, a hit of 30 leaves 70 health and no shields here; when shields
  // block, only the 5 left over reach the health, leaving 95.
  if (!shieldsBlockDamage) {
    if (damage > shields) suppressed();
    shields = std::max(shields - damage, 0.0f);
    health -= damage;
  } else if (damage <= shields) {
    shields -= damage;
  } else {
    suppressed();
    health -= damage - shields;
    shields = 0;
  }
  currentTimeBeforeShieldRegen = timeBeforeShieldRegen;
  if (soundScript) soundScript->PlayDamagedAudio();
  if (health > 0 && damage > staggerThreshhold && canStagger &&
      engine::RandomValue() < staggerOdds && timeTillNextStagger < 0 && myAIBaseScript) {
    myAIBaseScript->StaggerAgent();
    timeTillNextStagger = timeBetweenNextStaggers;
  }
}

engine::Routine HealthScript::SingleHit(float damage) {
  BecomeAware();
  // One blow can reach several hit boxes in the same frame; only the first takes effect.
  if (!beenHitYetThisFrame && !deathHeld) {
    ReduceHealthAndShields(damage);
    if (health <= 0) DeathCheck(false);
    beenHitYetThisFrame = true;
  }
  co_await engine::NextFrame();
  beenHitYetThisFrame = false;
}

void HealthScript::DeathCheck(bool Deathbygrenades) {
  if (Isdead) return;
  // Set before any message or callback goes out, so a nested `DeathCheck` returns at once.
  Isdead = true;
  // The game's own components get ready first: a death animation, for one, changes `KillAI`.
  node().Send("Dying");
  KillAI();
  if (myAIBaseScript) myAIBaseScript->KillAI();
  if (rules.afterDeath) rules.afterDeath(*this, Deathbygrenades);
  SetEnabled(false);
}

void HealthScript::KillAI() {
  for (const Ref<engine::RigidBody>& body : rigidbodies) {
    if (body) body->SetKinematic(false);
  }
  for (const Ref<engine::Collider>& collider : collidersToEnable) {
    if (collider) collider->SetEnabled(true);
  }
  if (rotateToAimGunScript) rotateToAimGunScript->SetEnabled(false);
  if (!animator || useDeathAnimation) {
    node().Send("PlayDeathAnimation");
  } else {
    // A running animator would keep posing the bones against the ragdoll.
    animator->SetEnabled(false);
  }
  if (gunScript) gunScript->SetEnabled(false);
}

}  // namespace ostrel
