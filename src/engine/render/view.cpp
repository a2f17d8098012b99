/*
 * Builds the matrices and planes for cameras and the sun's shadows. Both matrices take positions
 * relative to the eye.
 */
#include "engine/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Frustum::Frustum(const Mat4& clipFromRelative, Vec3 origin) {
  const Mat4 rows = glm::transpose(clipFromRelative);
  for (int i = 0; i < 6; ++i) {
    // A visible point has each clip coordinate between -w and w, which gives two planes per row.
    const Vec4 plane = i % 2 == 0 ? rows[3] + rows[i / 2] : rows[3] - rows[i / 2];
    // Shifting the offset by the origin lets the planes test boxes in world space.
    planes_[i] = {Vec3(plane), glm::abs(Vec3(plane)), plane.w - Dot(plane, origin)};
  }
}

Mat4 View::ClipFromRelative() const {
  // Perspective sizes hold 1 m ahead, so they are scaled to the near plane.
  const Vec2 half = Vec2(aspect, 1) * halfHeight * (orthographic ? 1 : nearClip);
  const Mat4 projection = orthographic
                              ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return projection * glm::mat4_cast(Inverse(rotation));
}

ShadowVolume::ShadowVolume(Vec3 ballCentre, float radius, Quat sunRotation, int mapSize)
    : radius(radius), sunRotation(sunRotation), mapSize(mapSize) {
  // Snaps along the sun's axes: with texels of 0.1 m, 5.04 becomes 5.0.
  centre =
      sunRotation * (glm::round(Inverse(sunRotation) * ballCentre / TexelSize()) * TexelSize());
}

Mat4 ShadowVolume::ClipFromRelative(Vec3 eye) const {
  constexpr float kRadiiTowardsSun = 4;
  constexpr float kRadiiAway = 2;
  const Mat4 projection =
      glm::ortho(-radius, radius, -radius, radius, -kRadiiTowardsSun * radius, kRadiiAway * radius);
  return glm::translate(projection * glm::mat4_cast(Inverse(sunRotation)), eye - centre);
}

}  // namespace engine
