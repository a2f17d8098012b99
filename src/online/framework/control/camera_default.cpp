/*
 * Holds two mouse-driven views. CameraDefault orbits a target at a smoothed distance, and
 * MouseLooking turns its own node with lag, sway and a fading kick. Both gather mouse movement
 * into angles, limit them and then write the node's transform each frame.
 */
#include "online/framework/control/camera_default.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "online/framework/control/orbit_camera.h"

namespace online {

using namespace engine;

void CameraDefault::OnStart() {
  Distance = std::clamp(Distance, DistanceMin, DistanceMax);
  // Taken after the clamp, so Reset returns to a distance within the limits.
  startingDistance = Distance;
  Reset();
}

void CameraDefault::Reset() {
  mouseX = 0;
  mouseY = kStartPitch;
  Distance = startingDistance;
  desiredDistance = Distance;
}

void CameraDefault::OnLateFrame() {
  if (!TargetLookAt) return;
  if (Input::IsHeld(Key::kMouseLeft)) {
    mouseX += Input::Axis("Mouse X") * X_MouseSensitivity;
    mouseY -= Input::Axis("Mouse Y") * Y_MouseSensitivity;
  }
  while (mouseY < -360) mouseY += 360;
  while (mouseY > 360) mouseY -= 360;
  mouseY = std::clamp(mouseY, Y_MinLimit, Y_MaxLimit);
  const float wheel = Input::Axis("Mouse ScrollWheel");
  if (wheel < -kWheelDeadZone || wheel > kWheelDeadZone) {
    // A wheel step counts from the present smoothed distance, not the earlier goal. At distance 5
    // with a sensitivity of 5, a wheel value of 0.1 asks for 4.5.
    desiredDistance =
        std::clamp(Distance - wheel * MouseWheelSensitivity, DistanceMin, DistanceMax);
  }
  const float delta = Time::Delta();
  Distance = SmoothDamp(Distance, desiredDistance, velocityDistance, DistanceSmooth, delta);
  desiredPosition = TargetLookAt->Position() + Euler(mouseY, mouseX, 0) * Vec3(0, 0, -Distance);
  position = node().Position();
  position.x = SmoothDamp(position.x, desiredPosition.x, velX, X_Smooth, delta);
  position.y = SmoothDamp(position.y, desiredPosition.y, velY, Y_Smooth, delta);
  position.z = SmoothDamp(position.z, desiredPosition.z, velZ, X_Smooth, delta);
  // The camera moves first, because the aim depends on where it now stands.
  node().SetPosition(position);
  node().LookAt(TargetLookAt->Position());
}

void MouseLooking::OnStart() {
  if (const Ref<RigidBody> body = node().Get<RigidBody>()) body->SetFrozen(kFreezeRotation);
  originalRotation = node().LocalRotation();
}

void MouseLooking::OnFrame() {
  sensitivityY = sensitivityX;
  // A twentieth of the remaining kick fades on each call: 20 becomes 19, then 18.05.
  stunY += (0 - stunY) / 20;
  if (Noise) {
    const float now = Time::Now();
    noisedeltaX += (noiseX * std::cos(now) * RandomRange(-10, 10) / 5 - noisedeltaX) / 100;
    noisedeltaY += (noiseY * std::sin(now) * RandomRange(-10, 10) / 5 - noisedeltaY) / 100;
  } else {
    noisedeltaX = noisedeltaY = 0;
  }
  rotationXtemp += Input::Axis("Mouse X") * sensitivityX + noisedeltaX * breathHolderVal;
  rotationYtemp += Input::Axis("Mouse Y") * sensitivityY + noisedeltaY * breathHolderVal;
  // The shown angle covers a share of its gap to the target: with delayMouse at 2, a gap of 10
  // shrinks to 5. The divisor must not be 0.
  rotationX += (rotationXtemp - rotationX) / delayMouse;
  rotationY += (rotationYtemp - rotationY) / delayMouse;
  // Both values go to 0 together; a target left near 360 would swing the view through a whole
  // turn.
  if (rotationX >= 360 || rotationX <= -360) rotationX = rotationXtemp = 0;
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  // The target pitch is limited too, or pushing past the limit would build up movement to undo
  // first.
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);
  // stunY is added after the limits, so a kick can tilt the view beyond them.
  node().SetLocalRotation(originalRotation * AngleAxis(rotationX, kUp) *
                          AngleAxis(rotationY + stunY, kLeft));
  breathHolderVal += (breathHolderValtarget - breathHolderVal) / 10;
}

}  // namespace online
