/*
 * Tilts the gun against the camera's turning rate and eases it there each late frame. OnStart
 * records the rest pose and the first camera angles, the base for all later frames.
 */
#include "offline/battle/weapons/weapon_sway.h"

#include "engine/scene/time.h"

namespace offline::battle {

void weaponSway::OnStart() {
  originalLocalRot = node().LocalEulerAngles();
  if (myCamera) prevRotation = myCamera->EulerAngles();
}

void weaponSway::OnLateFrame() {
  if (!myCamera) return;
  const float dt = engine::Time::Delta();
  clamp = doaim ? maxrotate / 6 : maxrotate;
  const Vec3 angles = myCamera->EulerAngles();
  // Paused frames take no time; there is no turning rate to read then.
  if (dt == 0) {
    prevRotation = angles;
    return;
  }
  // The signed difference wraps, so a step from 359 to 1 degree counts as 2, not -358.
  const Vec3 turned{engine::DeltaAngle(prevRotation.x, angles.x),
                    engine::DeltaAngle(prevRotation.y, angles.y), 0};
  const Vec3 rate = turned / dt;
  prevRotation = angles;
  // One degree of tilt per 20 degrees a second, rounded down: 90 gives 4, -90 gives -5.
  Ytilt = engine::Clamp(std::floor(rate.y / 20), -clamp, clamp);
  Xtilt = engine::Clamp(std::floor(rate.x / 20), -clamp, clamp);
  const Quat goal =
      engine::Euler(originalLocalRot.x - Xtilt, originalLocalRot.y - Ytilt, originalLocalRot.z);
  node().SetLocalRotation(engine::Slerp(node().LocalRotation(), goal, smooth * dt * speed));
}

}  // namespace offline::battle
