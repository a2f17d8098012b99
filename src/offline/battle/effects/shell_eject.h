#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// Throws spent cases out to the left of its gun while the primary pointer button is held, one
/// every `fireRate` seconds, unless the gun is hidden.
class ShellEject : public Component {
 public:
  Ref<Node> bulletCasing;  ///< Template of a case with a rigid body.
  float fireRate = 0.1f;   ///< Seconds between cases.
  float caseLifetime = 2;  ///< Seconds before a thrown case is gone.
  float nextFire = 0;

  void OnFrame() override;
};

}  // namespace offline::battle
