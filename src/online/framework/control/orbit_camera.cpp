/*
 * Keeps a yaw and pitch that Aim changes and OnLateFrame turns into a pose around the target.
 */
#include "online/framework/control/orbit_camera.h"

#include <algorithm>

namespace online {

using namespace engine;

float ClampAngle(float angle, float min, float max) {
  // Takes off one turn at most: 370 becomes 10, but 800 becomes 440 and is then cut to `max`.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

void OrbitCamera::OnStart() {
  const Vec3 angles = node().EulerAngles();
  x = angles.y;
  y = angles.x;
}

void OrbitCamera::Aim(Vec2 direction) {
  x += direction.x * xSpeed * distance * 0.02f;
  y -= direction.y * ySpeed * 0.02f;
}

void OrbitCamera::OnLateFrame() {
  if (!Target) return;
  y = ClampAngle(y, yMinLimit, yMaxLimit);
  const Quat rotation = Euler(y, x, 0);
  // Backs off along the rotated view axis, which keeps the target straight ahead.
  node().SetPose(rotation * Vec3(0, 0, -distance) + Target->Position(), rotation);
}

}  // namespace online
