#pragma once

namespace online {

/// How a character moves and looks in one body state, such as standing or crouching.
struct BodyStatePreset {
  float MoveSpeed = 3;        ///< Metres a second.
  float MoveSpeedMax = 5;     ///< While sprinting.
  float FPSCameraMinY = -90;  ///< Pitch limits of the view, degrees.
  float FPSCameraMaxY = 90;
  float UpperChestOffset = -90;
};

}  // namespace online
