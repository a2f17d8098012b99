/*
 * Converts vectors, rotations and poses between the engine and Bullet, and supplies the segment
 * and box arithmetic for sweeps and queries. A box starts inside out and grows by Add, while Clip
 * narrows the caller's segment in place.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include <array>

#include "engine/core/geometry.h"

namespace engine {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
// The length divides the quaternion, so it must not be zero.
inline btQuaternion ToBullet(Quat q) { return btQuaternion(q.x, q.y, q.z, q.w).normalized(); }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}
inline Vec3 FromBullet(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
// Quat takes w first, Bullet takes it last.
inline Quat FromBullet(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

inline btVector3 Splat(double value) { return {value, value, value}; }
inline btTransform Shifted(const btTransform& pose, const btVector3& offset) {
  return btTransform(pose.getBasis(), pose.getOrigin() + offset);
}

using Triangle = std::array<btVector3, 3>;

/// Not of unit length.
inline btVector3 FaceDirection(const Triangle& t) { return (t[1] - t[0]).cross(t[2] - t[0]); }

/// The points `origin + direction × t` for t from `from` to `to`.
struct Segment {
  btVector3 origin;
  btVector3 direction;
  double from = 0;
  double to = 1;

  btVector3 At(double t) const { return origin + direction * t; }
};

/// A box along the axes.
struct Aabb {
  // Inside out, so that the first point added becomes both corners; until then the box intersects
  // no ordinary box.
  btVector3 min = Splat(BT_LARGE_FLOAT);
  btVector3 max = Splat(-BT_LARGE_FLOAT);

  static Aabb Of(const Triangle& triangle) {
    Aabb box;
    for (const btVector3& corner : triangle) box.Add(corner);
    return box;
  }

  btVector3 Centre() const { return (min + max) / 2; }
  btVector3 HalfSize() const { return (max - min) / 2; }
  void Add(const btVector3& point) {
    min.setMin(point);
    max.setMax(point);
  }
  Aabb Grown(const btVector3& margin) const { return {min - margin, max + margin}; }
  Aabb Grown(double margin) const { return Grown(Splat(margin)); }
  Aabb Shifted(const btVector3& offset) const { return {min + offset, max + offset}; }
  /// All that the box passes through.
  Aabb Swept(const btVector3& motion) const {
    // Covers the start, the end and all between: 0 to 1 moved by 3 gives 0 to 4.
    Aabb box = *this;
    box.Add(min + motion);
    box.Add(max + motion);
    return box;
  }
  /// `transform` may scale.
  Aabb Transformed(const btTransform& transform) const {
    const btVector3 centre = transform * Centre();
    // The absolute matrix gives the half size of the box around the turned box: a quarter turn
    // about y makes (1, 2, 3) into (3, 2, 1).
    return Aabb{centre, centre}.Grown(transform.getBasis().absolute() * HalfSize());
  }
  bool Intersects(const Aabb& other) const {
    return min.x() <= other.max.x() && max.x() >= other.min.x() && min.y() <= other.max.y() &&
           max.y() >= other.min.y() && min.z() <= other.max.z() && max.z() >= other.min.z();
  }
  /// Shortens the segment to its part inside; false when there is none.
  bool Clip(Segment& segment) const {
    for (int axis = 0; axis < 3; ++axis) {
      const double low = min[axis] - segment.origin[axis];
      const double high = max[axis] - segment.origin[axis];
      const double speed = segment.direction[axis];
      // A segment parallel to these two faces is between them for its whole length or not at all,
      // and dividing by its speed would fail.
      if (speed == 0) {
        if (low > 0 || high < 0) return false;
        continue;
      }
      // Going backwards, it enters by the high face: from 5 at speed -1, a box from 0 to 2 is
      // entered at 3 and left at 5.
      segment.from = std::max(segment.from, (speed > 0 ? low : high) / speed);
      segment.to = std::min(segment.to, (speed > 0 ? high : low) / speed);
    }
    // Touching a single point counts as inside. On false the segment may already have been
    // narrowed.
    return segment.from <= segment.to;
  }
};

}  // namespace engine
