#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// Beside the ray gun: while the launcher is in force, each "fire" sends a rocket from the
/// launcher's muzzle along the look direction.
class RocketLauncher : public engine::Component {
 public:
  Ref<Node> rocket;  ///< The template; it carries a `ProjectileDestoy` and a rigid body.
  Ref<Node> launchPoint;
  float launchSpeed = 60;  ///< m/s.
  int maximum = 3;         ///< Rockets in flight at once.

  void fire();

  void ListMessages(engine::MessageTable& table) const override;

 private:
  Ref<Node> FreeRocket();

  List<Ref<Node>> rockets;
};

}  // namespace offline::battle
