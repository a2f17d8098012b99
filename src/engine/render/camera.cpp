/*
 * Turns a camera's fields and its node's pose into pixel rectangles, conversions between world,
 * viewport and screen, and picking rays. The conversions rest on PixelViewport for pixels and on
 * HalfSizeAt for the extent in view at a distance. Enabling a camera enters it in the running
 * list, which the two static searches walk.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"

namespace engine {

Ref<Camera> Camera::Main() {
  Camera* first = nullptr;
  for (Camera* camera : RunningList<Camera>::All()) {
    if (!camera->node().HasTag("MainCamera")) continue;
    // The lowest Id wins, so the answer does not hang on the order of the list.
    if (!first || camera->Id() < first->Id()) first = camera;
  }
  return first;
}

Ref<Camera> Camera::World() {
  // The tuple compares from left to right: area, then whether it clears, then depth, then Id.
  // Among clearing cameras the highest depth wins, being painted over the rest; among depth-only
  // ones the sign is turned, so the lowest wins.
  const auto rank = [](const Camera& camera) {
    const bool clears = camera.clear != Clear::kDepthOnly;
    return std::tuple(camera.viewport.width * camera.viewport.height, clears,
                      clears ? camera.depth : -camera.depth, camera.Id());
  };
  Camera* best = nullptr;
  for (Camera* camera : RunningList<Camera>::All()) {
    if (!camera->target && (!best || rank(*camera) > rank(*best))) best = camera;
  }
  return best;
}

Rect Camera::PixelViewport() const {
  const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
  return Rect::Between(viewport.Min() * size, viewport.Max() * size);
}

float Camera::Aspect() const {
  const Rect pixels = PixelViewport();
  return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Vec2 Camera::HalfSizeAt(float distance) const {
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
  // With a field of view of 60 at distance 10, half the height is 10 * tan(30°), about 5.77; an
  // aspect of 2 makes half the width 11.5.
  return Vec2(Aspect(), 1) * halfHeight;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = node().InverseTransformDirection(world - node().Position());
  const Vec2 halfSize = HalfSizeAt(local.z);
  // In the plane of the eye a perspective has no extent to divide by, so the centre stands in.
  // Behind it z is negative and x and y come out mirrored: check z before using them.
  if (std::abs(halfSize.y) < 1e-9f) return {0.5f, 0.5f, local.z};
  return {Vec2(local) / halfSize / 2.0f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec3 point = WorldToViewportPoint(world);
  const Rect pixels = PixelViewport();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewportPoint) const {
  const Vec2 across = (Vec2(viewportPoint) * 2.0f - 1.0f) * HalfSizeAt(viewportPoint.z);
  return node().Position() + node().TransformDirection({across, viewportPoint.z});
}

Vec3 Camera::ScreenToViewportPoint(Vec2 screen) const {
  const Rect pixels = PixelViewport();
  return {(screen - pixels.Min()) / glm::max(pixels.Size(), Vec2(1)), 0};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint({Vec2(ScreenToViewportPoint(screen)), screen.z});
}

Ray Camera::ViewportPointToRay(Vec2 viewportPoint) const {
  // Orthographic rays run parallel; perspective ones spread by the extent at distance 1, matching
  // the z of 1 below.
  const Vec2 across = orthographic ? Vec2(0) : (viewportPoint * 2.0f - 1.0f) * HalfSizeAt(1);
  return {ViewportToWorldPoint({viewportPoint, nearClip}),
          node().TransformDirection(Normalize(Vec3(across, 1)))};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::TakeTurn() {
  // This changes state, so ask once per drawing. Cameras of the screen are never held back.
  if (target && Time::ExactRealNow() < *nextDrawTime_) return false;
  nextDrawTime_ = Time::ExactRealNow() + redrawInterval;
  return true;
}

void Camera::OnEnable() {
  entry_.Enter(*this);
  // Drops any wait left from before the camera was disabled.
  nextDrawTime_ = 0;
}

void Camera::OnDisable() { entry_.Leave(); }

}  // namespace engine
