/*
 * Bends the spine bone over the animated pose late in each frame, either towards the target or
 * back to the animation. Aiming and easing share spineRotationLastFrame: a path works out the
 * rotation it wants, slerps there from the stored one and stores the result for the next frame.
 * The animation must therefore have posed the bone before OnLateFrame runs, since its rotation at
 * that moment is taken as the pose to return to or to aim from.
 */
#include "offline/ostrel/rotate_to_aim_gun_script.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/debug_draw.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/controller_script.h"

namespace ostrel {
namespace {

// Folds an angle into the range -180 to 180, so 350 becomes -10. Without it a slight turn the
// other way would look like a huge one to the limit and tolerance tests.
float Signed(float degrees) { return engine::DeltaAngle(0, degrees); }

Vec3 SignedAngles(Quat rotation) {
  const Vec3 angles = engine::ToEuler(rotation);
  return {Signed(angles.x), Signed(angles.y), Signed(angles.z)};
}

}  // namespace

void RotateToAimGunScript::OnCreate() {
  if (!spineBone) {
    SetEnabled(false);
    return;
  }
  spineRotationLastFrame = spineBone->Rotation();
}

void RotateToAimGunScript::OnStart() {
  if (ControllerScript::pMode) minDistToAim = 10;
  const auto body = node().Get<AnimationScript>();
  IsRobot = body && body->Botfireanimator1;
}

void RotateToAimGunScript::Activate() {
  // For a robot EaseBack returns before storing anything, so the kept rotation may be old by now;
  // taking the present one stops the next slerp from starting at a stale pose.
  if (spineBone) spineRotationLastFrame = spineBone->Rotation();
  isEnabled = true;
}

void RotateToAimGunScript::OnLateFrame() {
  if (!spineBone) return;
  if (!isEnabled || !targetTransform || !bulletSpawnTransform || stopForCover ||
      engine::Distance(spineBone->Position(), targetTransform->Position()) <= minDistToAim) {
    EaseBack();
    return;
  }
  if (!useHighQualityAiming || ControllerScript::pMode) {
    AimSimply();
  } else {
    AimClosely();
  }
  if (shouldDebug) {
    const Vec3 muzzle = bulletSpawnTransform->Position();
    engine::DebugLine(muzzle, muzzle + bulletSpawnTransform->Forward() * 20.0f,
                      engine::Color::Hex(0xE04030));
    engine::DebugLine(muzzle, targetTransform->Position(), engine::Color::Hex(0x40C040));
  }
}

void RotateToAimGunScript::EaseBack() {
  targetRot = spineBone->Rotation();
  if (IsRobot) return;
  // Share of the remaining turn made this frame: speed 5 at 0.02 s gives 0.1, a tenth.
  const float step = rotationSpeed * engine::Time::Delta();
  spineBone->SetRotation(engine::Slerp(spineRotationLastFrame, spineBone->Rotation(), step));
  spineRotationLastFrame = spineBone->Rotation();
}

void RotateToAimGunScript::AimSimply() {
  if (engine::Input::IsHeld(engine::Key::kY)) {
    offset.x = 4;
    engine::Log("Y val :: {}", 4);
  }
  const Vec3 muzzle = bulletSpawnTransform->Position();
  const Quat turn =
      engine::FromToRotation(bulletSpawnTransform->Forward(), targetTransform->Position() - muzzle);
  // The turn is measured in world space, so it multiplies from the left. The bone takes the full
  // turn for a moment only so that its local angles can be read and limited below.
  spineBone->SetRotation(turn * spineBone->Rotation());
  Vec3 angles = SignedAngles(spineBone->LocalRotation());
  for (int axis = 0; axis < 3; ++axis) {
    // Past its limit an axis goes back to rest rather than stopping at the limit.
    if (std::abs(angles[axis]) > maximumRotationAngles[axis]) angles[axis] = 0;
  }
  if (IsRobot) angles[static_cast<int>(_Currentrestrictaxis)] = 0;
  spineBone->SetLocalEulerAngles(angles);
  targetRot = spineBone->Rotation();
  const float step = rotationSpeed * engine::Time::Delta();
  // Replaces the full turn with a partial one, starting from last frame's result and not from the
  // animated pose, which would undo the progress made so far.
  spineBone->SetRotation(engine::Slerp(spineRotationLastFrame, targetRot, step));
  spineRotationLastFrame = spineBone->Rotation() * engine::Euler(offset);
}

Vec3 RotateToAimGunScript::AimOrigin() const {
  // The point of the barrel's line that lies level with the spine.
  const Vec3 muzzle = bulletSpawnTransform->Position();
  const Vec3 barrel = bulletSpawnTransform->Forward();
  // With the spine at (0, 1.5, 0), the muzzle at (0.2, 1.4, 0.8) and the barrel along z, the dot
  // product is -0.8 and the origin (0.2, 1.4, 0).
  return muzzle + barrel * engine::Dot(spineBone->Position() - muzzle, barrel);
}

void RotateToAimGunScript::AimClosely() {
  // Turning the spine also moves the muzzle, so each pass measures the error afresh from the new
  // pose.
  for (int pass = 0; pass < maxIterations; ++pass) {
    const Quat correction = engine::FromToRotation(bulletSpawnTransform->Forward(),
                                                   targetTransform->Position() - AimOrigin());
    if (!IsRobot) spineBone->SetRotation(correction * spineBone->Rotation());
    // Tests the correction just made: angles of 2, 1 and 0 degrees sum to 5 squared and stop the
    // loop at the default, while 2, 2 and 0 give 8 and allow another pass.
    if (engine::SqrLength(SignedAngles(correction)) <= minAngle) break;
  }
  if (IsRobot) return;
  const float step = rotationSpeed * engine::Time::Delta();
  spineBone->SetRotation(engine::Slerp(spineRotationLastFrame, spineBone->Rotation(), step));
  spineRotationLastFrame = spineBone->Rotation();
}

}  // namespace ostrel
