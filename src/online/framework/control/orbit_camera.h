#pragma once

#include "engine/scene/component.h"

namespace online {

/// The free view: circles its target at a distance, turned by the look input.
class OrbitCamera : public engine::Component {
 public:
  engine::Ref<engine::Node> Target;
  float distance = 5;  ///< Metres.
  float xSpeed = 120;
  float ySpeed = 120;
  float yMinLimit = -20;  ///< Pitch limits, degrees.
  float yMaxLimit = 80;
  float distanceMin = 0.5f;
  float distanceMax = 15;
  float x = 0;  ///< Yaw, degrees.
  float y = 0;  ///< Pitch, degrees.

  void OnStart() override;
  void OnLateFrame() override;
  void Aim(engine::Vec2 direction);
};

/// Brings an angle into -360..360 by one turn, then within the limits.
float ClampAngle(float angle, float min, float max);

}  // namespace online
