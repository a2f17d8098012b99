/*
 * Tests boxes for overlap, refits a box after a transform and clips rectangles.
 */
#include "engine/core/geometry.h"

namespace engine {

bool Bounds::Intersects(const Bounds& other) const {
  return glm::all(glm::lessThanEqual(min, other.max)) &&
         glm::all(glm::lessThanEqual(other.min, max));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 size = Size();
  // Absolute columns add up each edge's reach along an axis: a unit cube turned 45 degrees about Y
  // becomes about 1.41 wide.
  return Around(Vec3(matrix * Vec4(Centre(), 1)), glm::abs(Vec3(matrix[0])) * size.x +
                                                      glm::abs(Vec3(matrix[1])) * size.y +
                                                      glm::abs(Vec3(matrix[2])) * size.z);
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low = glm::max(Min(), other.Min());
  // Holding the high corner at or above the low one gives separate rectangles zero size, not a
  // negative one.
  return Between(low, glm::max(low, glm::min(Max(), other.Max())));
}

}  // namespace engine
