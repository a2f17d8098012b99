#pragma once

#include <array>

#include "engine/core/geometry.h"

namespace engine {

/// A space between six planes.
class Frustum {
 public:
  /// Holds everything.
  Frustum() = default;
  /// What `clipFromRelative` shows, which takes positions relative to `origin`.
  Frustum(const Mat4& clipFromRelative, Vec3 origin);

  /// May be true for a box just outside a corner.
  bool Touches(const Bounds& box) const {
    const Vec3 centre = (box.min + box.max) * 0.5f;
    const Vec3 half = box.max - centre;
    for (const Plane& plane : planes_) {
      if (Dot(plane.inward, centre) + Dot(plane.absolute, half) + plane.offset < 0) return false;
    }
    return true;
  }

 private:
  struct Plane {
    Vec3 inward;
    Vec3 absolute;
    float offset = 0;
  };

  std::array<Plane, 6> planes_;
};

/// Where a picture is taken from. The shaders work in metres from the eye, which keeps a gun in the
/// hand steady kilometres from the origin.
struct View {
  Vec3 eye;
  Quat rotation;
  bool orthographic = false;
  float halfHeight = 1;  ///< Metres in view above the centre; with perspective, 1 m ahead.
  float aspect = 1;
  float nearClip = 0.1f;
  float farClip = 1000;
  float pixelHeight = 720;
  float detailReach = 1;  ///< Times the distances at which simpler meshes take over.

  Mat4 ClipFromRelative() const;

  /// From how far away an ordinary camera would show the box at the size that this view does.
  float ApparentDistance(const Bounds& box) const {
    constexpr float kOrdinaryHalfHeight = 0.577f;
    constexpr float kOrdinaryPixelHeight = 720;
    const float zoom = halfHeight / kOrdinaryHalfHeight;
    if (orthographic) return zoom * kOrdinaryPixelHeight / pixelHeight;
    return Distance(box.ClosestPoint(eye), eye) * std::min(zoom, 1.0f);
  }
  /// The distance by which meshes and levels are chosen.
  float DetailDistance(const Bounds& box) const { return ApparentDistance(box) / detailReach; }
};

/// The space in which the sun's shadows are drawn: a ball, and what lies between it and the sun.
struct ShadowVolume {
  /// Moves in whole texels, so that the edges of shadows do not crawl.
  ShadowVolume(Vec3 ballCentre, float radius, Quat sunRotation, int mapSize);

  Mat4 ClipFromRelative(Vec3 eye) const;
  float TexelSize() const { return 2 * radius / mapSize; }
  bool operator==(const ShadowVolume&) const = default;

  Vec3 centre;
  float radius;
  Quat sunRotation;
  int mapSize;
};

}  // namespace engine
