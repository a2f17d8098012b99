/*
 * Scales hits on one body part by `damageMultiplyer` and hands them to the soldier's
 * `HealthScript`. `ApplyDamage` also keeps a one-frame tally and can push the part, while
 * `SingleHitBoxDamage` passes its amount on unscaled.
 */
#include "offline/ostrel/hit_box.h"

#include "offline/ostrel/health_script.h"

namespace ostrel {

void HitBox::OnCreate() { myRigidBody = node().Get<engine::RigidBody>(); }

void HitBox::ListMessages(engine::MessageTable& table) const {
  table.Add("Damage", static_cast<void (HitBox::*)(float)>(&HitBox::ApplyDamage));
  table.Add("ApplyDamage", static_cast<void (HitBox::*)(float)>(&HitBox::ApplyDamage));
  table.Add("SingleHitBoxDamage", &HitBox::SingleHitBoxDamage);
}

void HitBox::ApplyDamage(float damage, float force, Vec3 dir, bool ShotbyMainplayer,
                         bool Damagecausedbymainplayer) {
  if (!myScript || !myScript->IsEnabled()) return;
  const float dealt = damage * damageMultiplyer;
  AddForceVector(dir * force);
  Run(StoreDamageTakenRecently(dealt));
  myScript->Damage(dealt, ShotbyMainplayer, Damagecausedbymainplayer);
}

void HitBox::ApplyDamage(float damage) {
  if (!myScript || !myScript->IsEnabled()) return;
  const float dealt = damage * damageMultiplyer;
  Run(StoreDamageTakenRecently(dealt));
  myScript->Damage(dealt, false, false);
}

void HitBox::SingleHitBoxDamage(float damage) {
  if (!myScript) return;
  if (canDoSingleHealthBoxDamage) {
    // The health script takes one such hit a frame, so a blast over four boxes counts once;
    // through the other branch it counts four times.
    myScript->SingleHitBoxDamage(damage);
  } else {
    myScript->Damage(damage, false, false);
  }
}

engine::Routine HitBox::PushNextFrame(Vec3 force) {
  // A kinematic body ignores impulses; by the next frame a killing hit can have released the
  // ragdoll.
  co_await engine::NextFrame();
  if (myRigidBody) myRigidBody->AddForce(force, engine::ForceMode::kImpulse);
}

engine::Routine HitBox::StoreDamageTakenRecently(float damage) {
  damageTakenThisFrame += damage;
  co_await engine::NextFrame();
  // Each hit takes back only its own share: 10 and 5 in one frame add up to 15, then return to 0.
  damageTakenThisFrame -= damage;
}

}  // namespace ostrel
