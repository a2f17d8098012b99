#pragma once

#include "engine/scene/component.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// A target that breaks into its broken version when its health runs out.
class DestructibleObject : public engine::Component {
 public:
  Ref<Node> destroyedObject;  ///< Template of the broken version, placed where the target stood.
  float health = 100;

  void TakeDamage(float amount);
  /// Leaves one broken copy and removes the target.
  void Destroy();

 private:
  bool destroyed_ = false;  // Several hits of one frame must not leave several copies.
};

}  // namespace offline::arms
