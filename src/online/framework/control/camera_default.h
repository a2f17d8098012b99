#pragma once

#include "engine/scene/component.h"

namespace online {

/// A camera that orbits its target while the left mouse button is held, and zooms with the wheel.
class CameraDefault : public engine::Component {
 public:
  engine::Ref<engine::Node> TargetLookAt;
  float Distance = 5;  ///< Metres, kept within the limits.
  float DistanceMin = 3;
  float DistanceMax = 10;
  float mouseX = 0;  ///< Orbit yaw and pitch, degrees.
  float mouseY = 0;
  float X_MouseSensitivity = 5;
  float Y_MouseSensitivity = 5;
  float MouseWheelSensitivity = 5;
  float Y_MinLimit = -40;
  float Y_MaxLimit = 80;
  float DistanceSmooth = 0.05f;  ///< Seconds.
  float X_Smooth = 0.05f;
  float Y_Smooth = 0.1f;

  void OnStart() override;
  void OnLateFrame() override;
  void Reset();

 private:
  static constexpr float kStartPitch = 10;
  static constexpr float kWheelDeadZone = 0.01f;

  float startingDistance = 0;
  float desiredDistance = 0;
  float velocityDistance = 0;
  engine::Vec3 desiredPosition;
  float velX = 0;
  float velY = 0;
  float velZ = 0;
  engine::Vec3 position;
};

/// A mouse look with a little noise, breath holding and stun, for objects set up by hand.
class MouseLooking : public engine::Component {
 public:
  float sensitivityX = 15;
  float sensitivityY = 15;
  float minimumX = -360;
  float maximumX = 360;
  float minimumY = -60;
  float maximumY = 60;
  float delayMouse = 3;  ///< Frames over which the look catches up, roughly.
  float noiseX = 0.1f;
  float noiseY = 0.1f;
  bool Noise = false;
  float rotationX = 0;
  float rotationY = 0;
  float rotationXtemp = 0;
  float rotationYtemp = 0;
  engine::Quat originalRotation;
  float noisedeltaX = 0;
  float noisedeltaY = 0;
  float stunY = 0;  ///< Extra pitch, degrees, that fades by a twentieth each frame.
  float breathHolderValtarget = 1;
  float breathHolderVal = 1;

  void OnStart() override;
  void OnFrame() override;
  void Holdbreath(float value) { breathHolderValtarget = value; }
  void Stun(float value) { stunY = value; }
};

}  // namespace online
