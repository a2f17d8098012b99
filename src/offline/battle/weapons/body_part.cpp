/*
 * Looks for a hit box on the struck node itself first, and only then for a `Damageable` there or
 * further up.
 */
#include "offline/battle/weapons/body_part.h"

#include "offline/battle/weapons/damageable.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"

namespace offline::battle {

bool IsLivingBodyPart(const Node& part) {
  if (const Ref<ostrel::HitBox> box = part.Get<ostrel::HitBox>()) {
    // A hit box settles the answer alone: one without an owner counts as not living, even below a
    // live `Damageable`.
    return box->myScript && box->myScript->health > 0;
  }
  const Ref<Damageable> target = part.GetInParents<Damageable>();
  return target && target->IsAlive();
}

bool HurtBodyPart(Node& part, float damage, float force, Vec3 direction, bool ShotbyMainplayer,
                  bool Damagecausedbymainplayer) {
  if (const Ref<ostrel::HitBox> box = part.Get<ostrel::HitBox>()) {
    box->ApplyDamage(damage, force, direction, ShotbyMainplayer, Damagecausedbymainplayer);
    // Returning at once keeps a hit box below a `Damageable` from passing the same hit on twice.
    return true;
  }
  if (const Ref<Damageable> target = part.GetInParents<Damageable>()) {
    target->ApplyDamage(damage, force, direction, ShotbyMainplayer, Damagecausedbymainplayer);
    return true;
  }
  return false;
}

}  // namespace offline::battle
