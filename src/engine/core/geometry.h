#pragma once

#include "engine/core/math.h"

namespace engine {

/// A half-line.
struct Ray {
  Vec3 origin;
  Vec3 direction = kForward;

  Vec3 PointAt(float distance) const { return origin + Normalize(direction) * distance; }
};

/// A box along the axes. It starts empty and grows to hold what is added.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  static Bounds Around(Vec3 centre, Vec3 size) {
    return {centre - size / 2.f, centre + size / 2.f};
  }

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Centre() const { return IsEmpty() ? kZero : (min + max) / 2.0f; }
  Vec3 Size() const { return IsEmpty() ? kZero : max - min; }
  bool Contains(Vec3 point) const { return !IsEmpty() && ClosestPoint(point) == point; }
  Vec3 ClosestPoint(Vec3 point) const { return glm::min(glm::max(point, min), max); }
  bool Intersects(const Bounds& other) const;
  /// The box that holds this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
};

/// A rectangle from its lowest corner.
struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Centre() const { return Min() + Size() / 2.0f; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  /// What the two share; without area when they are apart.
  Rect Intersection(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

}  // namespace engine
