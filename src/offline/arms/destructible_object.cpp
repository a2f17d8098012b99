/*
 * Subtracts damage from a target's health and, once none is left, swaps the target for its broken
 * copy a single time.
 */
#include "offline/arms/destructible_object.h"

#include "engine/scene/scene.h"

namespace offline::arms {

void DestructibleObject::TakeDamage(float amount) {
  health -= amount;
  if (health <= 0) Destroy();
}

void DestructibleObject::Destroy() {
  if (std::exchange(destroyed_, true)) return;
  if (destroyedObject) {
    engine::Instantiate(destroyedObject, node().Position(), node().Rotation());
  }
  node().Destroy();
}

}  // namespace offline::arms
