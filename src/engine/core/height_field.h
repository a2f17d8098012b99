#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// Ground as a grid of heights over x and z, starting at its node's origin. Drawing, collision and
/// navigation all split each cell from its corner (0, 0) to its corner (1, 1).
struct HeightField {
  int columns = 0;     ///< Points along x.
  int rows = 0;        ///< Points along z.
  float cellSize = 1;  ///< Metres between points.
  std::vector<float> heights;
  std::vector<Color32> colors;  ///< One for each point.

  HeightField() = default;
  HeightField(int columns, int rows, float cellSize);

  /// A place outside the grid gives the nearest point on its edge.
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(std::clamp(row, 0, rows - 1)) * columns +
           std::clamp(column, 0, columns - 1);
  }
  Vec3 Point(int column, int row) const {
    return {column * cellSize, heights[Index(column, row)], row * cellSize};
  }
  Vec2 Size() const { return Vec2(columns - 1, rows - 1) * cellSize; }
  /// On the triangles themselves, so that what is placed there neither floats nor sinks.
  float HeightAt(float x, float z) const;
  /// Smoothed over a cell.
  Vec3 NormalAt(float x, float z) const;
};

using HeightFieldPtr = std::shared_ptr<const HeightField>;

}  // namespace engine
