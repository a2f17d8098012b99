/*
 * Counts damage from two messages against one health value and replaces the barrel with its
 * explosion when that falls below zero.
 */
#include "offline/ostrel/explosive_barrel_script.h"

#include "engine/scene/scene.h"

namespace ostrel {

void ExplosiveBarrelScript::ListMessages(engine::MessageTable& table) const {
  table.Add<ExplosiveBarrelScript, void, float>("Damage", &ExplosiveBarrelScript::Damage);
  table.Add<ExplosiveBarrelScript, void, float>("SingleHitBoxDamage",
                                                &ExplosiveBarrelScript::SingleHitBoxDamage);
}

void ExplosiveBarrelScript::Damage(float damage) {
  health -= damage;
  if (health < 0) Detonate();
}

void ExplosiveBarrelScript::Detonate() {
  // Further damage may arrive before the node is gone; the flag stops it from making a second
  // explosion.
  if (std::exchange(exploded, true)) return;
  if (explosion) engine::Instantiate(explosion, node().Position(), node().Rotation());
  node().Destroy();
}

}  // namespace ostrel
