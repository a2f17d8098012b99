#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// A body part that the player's shots and blasts hurt: a soldier's hit box, or a practice target.
/// Rays find it on the node they hit or above; blasts find it so from colliders named "NeckHead".
class Damageable : public engine::Component {
 public:
  /// `force` pushes the body along `direction` when it falls.
  virtual void ApplyDamage(float damage, float force, Vec3 direction, bool ShotbyMainplayer,
                           bool Damagecausedbymainplayer) = 0;
  /// Whether the body that this part belongs to still has health above 0.
  virtual bool IsAlive() const = 0;

 protected:
  Damageable() = default;
  Damageable(const Damageable&) = default;
};

}  // namespace offline::battle
