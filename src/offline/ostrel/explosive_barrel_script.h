#pragma once

#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

/// A barrel that bursts into its `explosion` once shots or blasts have used up its health.
class ExplosiveBarrelScript : public engine::Component {
 public:
  float health = 50;
  Ref<Node> explosion;  ///< Template made where the barrel stood.

  void ListMessages(engine::MessageTable& table) const override;

  void Damage(float damage);
  void SingleHitBoxDamage(float damage) { Damage(damage); }
  void Detonate();

  bool exploded = false;
};

}  // namespace ostrel
