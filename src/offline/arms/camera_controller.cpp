/*
 * Turns mouse movement into pitch on this node and yaw on the body, and jitters the main camera
 * while a shake is on. Each frame looks first, then checks for explosions, then shakes, so a blast
 * takes effect in the frame that notices it.
 */
#include "offline/arms/camera_controller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace offline::arms {

namespace {

constexpr float kMaxPitch = 90;             // Degrees up or down.
constexpr float kExplosionShakeReach = 25;  // Metres.

}  // namespace

void CameraController::OnCreate() {
  if (activeObject) activeObject->SetActive(true);
  engine::Input::SetCursorLocked(true);
  if (const Ref<engine::Camera> main = engine::Camera::Main()) mainCamera = &main->node();
  if (mainCamera) startPosition = mainCamera->LocalPosition();
  initialDuration = shakeDuration;
}

void CameraController::OnFrame() {
  Look();
  NoticeExplosions();
  Shake();
}

void CameraController::Look() {
  const float mx = engine::Input::Axis("Mouse X");
  const float my = engine::Input::Axis("Mouse Y");
  // The sum is kept signed and apart from the node's angle, since the upward limit of -90 is
  // written there as 270.
  xAxisClamp -= my * mouseSensitivity;
  const Vec3 angles = node().EulerAngles();
  float pitch = angles.x - my * mouseSensitivity;
  if (xAxisClamp > kMaxPitch) {
    // Movement past the limit is dropped, so turning the mouse back takes effect at once.
    xAxisClamp = kMaxPitch;
    pitch = kMaxPitch;
  } else if (xAxisClamp < -kMaxPitch) {
    xAxisClamp = -kMaxPitch;
    pitch = 360 - kMaxPitch;
  }
  node().SetEulerAngles({pitch, angles.y, 0});
  if (!playerBody) return;
  const Vec3 body = playerBody->EulerAngles();
  playerBody->SetEulerAngles({body.x, body.y + mx * mouseSensitivity, body.z});
}

void CameraController::NoticeExplosions() {
  const Vec3 here = node().Position();
  for (const Ref<Node>& blast : engine::FindAllWithTag("Explosion")) {
    if (engine::Distance(blast->Position(), here) < kExplosionShakeReach) canShake = true;
  }
}

void CameraController::Shake() {
  if (!canShake || !mainCamera) return;
  if (shakeDuration > 0) {
    const Vec3 offset = engine::SharedRandom().InsideUnitSphere() * shakePower;
    // Offsets start from the resting position, so they never add up to a drift.
    mainCamera->SetLocalPosition(startPosition + offset);
    // A duration of 0.3 lasts 0.3 seconds at a slowdown of 1, and 0.15 at 2.
    shakeDuration -= engine::Time::Delta() * slowdownAmount;
  } else {
    canShake = false;
    // Refilled for the next shake, which would otherwise end at once.
    shakeDuration = initialDuration;
    mainCamera->SetLocalPosition(startPosition);
  }
}

}  // namespace offline::arms
