#pragma once

#include "engine/physics/rigid_body.h"

namespace online {

/// On a dead body: once it has come to rest, freezes its limbs and drops their colliders, so that
/// a heap of bodies costs the physics nothing.
class RagdollReplace : public engine::Component {
 public:
  float DisableDelay = 5;                 ///< Seconds before it may settle.
  engine::Ref<engine::Node> RootRagdoll;  ///< Whose rest decides; the first body below by default.

  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float kRestSpeedSquared = 0.01f;

  float timeTemp = 0;
};

}  // namespace online
