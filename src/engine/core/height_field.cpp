/*
 * Samples the height and slope of the ground by blending the corners of the triangle under a
 * point.
 */
#include "engine/core/height_field.h"

namespace engine {

// `colors` takes its size from `heights`, so `heights` must stay declared before it.
HeightField::HeightField(int columns, int rows, float cellSize)
    : columns(columns),
      rows(rows),
      cellSize(cellSize),
      heights(static_cast<std::size_t>(columns) * rows),
      colors(heights.size()) {}

float HeightField::HeightAt(float x, float z) const {
  const Vec2 cell = glm::clamp(Vec2(x, z), Vec2(0), Size()) / cellSize;
  const int column = FloorToInt(cell.x);
  const int row = FloorToInt(cell.y);
  const Vec2 within = cell - Vec2(column, row);
  const float start = heights[Index(column, row)];
  const float end = heights[Index(column + 1, row + 1)];
  // At (0.75, 0.25) within a cell, `side` is corner (1, 0) and the result is start + 0.75 (side -
  // start) + 0.25 (end - side).
  const float side = heights[within.x > within.y ? Index(column + 1, row) : Index(column, row + 1)];
  return start + (side - start) * std::max(within.x, within.y) +
         (end - side) * std::min(within.x, within.y);
}

Vec3 HeightField::NormalAt(float x, float z) const {
  const float half = cellSize / 2;
  return Normalize(Vec3(HeightAt(x - half, z) - HeightAt(x + half, z), cellSize,
                        HeightAt(x, z - half) - HeightAt(x, z + half)));
}

}  // namespace engine
