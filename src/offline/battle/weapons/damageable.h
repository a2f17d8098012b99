#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// Something other than a soldier that the player's shots and blasts hurt, such as a practice
/// target; they find it on the node that they struck or above it (see body_part.h).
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
