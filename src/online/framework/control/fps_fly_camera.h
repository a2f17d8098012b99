#pragma once

#include "engine/scene/component.h"

namespace online {

/// The free-fly settings of a spectator camera, switched on by the end-of-match spectating.
class FPSFlyCamera : public engine::Component {
 public:
  float Speed = 10;
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float rotationX = 0;
  float rotationY = 0;
  float speedmult = 1;
};

/// Marks the controls that show on every touch screen, whatever the page.
class CommonOnScreenControl : public engine::Component {};

}  // namespace online
