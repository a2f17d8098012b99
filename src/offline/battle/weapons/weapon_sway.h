#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// Tilts a gun against the look camera's turning, less while aiming.
class weaponSway : public engine::Component {
 public:
  float maxrotate = 15;  ///< Degrees of tilt at most.
  float speed = 2;
  float smooth = 0.3f;
  Ref<Node> myCamera;
  bool doaim = false;  ///< Written by the gun every frame.

  void OnStart() override;
  void OnLateFrame() override;

 private:
  Vec3 originalLocalRot;
  Vec3 prevRotation;
  float Xtilt = 0, Ytilt = 0, clamp = 0;
};

}  // namespace offline::battle
