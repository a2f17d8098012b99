#pragma once

#include "engine/render/font_layout.h"
#include "engine/ui/widget.h"

namespace engine {

struct Padding {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  static Padding All(float units) { return {units, units, units, units}; }
  static Padding Sides(float horizontal, float vertical) {
    return {horizontal, vertical, horizontal, vertical};
  }

  Vec2 Total() const { return {left + right, bottom + top}; }
};

/// Sizes its widget to what it holds, and places its active children. One to a node.
class Layout : public Component {
 public:
  struct Cell {
    Widget* widget;
    Rect area;
  };

  Padding padding;
  bool fitsWidth = false;
  bool fitsHeight = false;

  /// The size that the content needs, without the padding.
  virtual float ContentWidth() const = 0;
  virtual float ContentHeight(float width) const = 0;
  /// Where the children go within `room`.
  virtual std::vector<Cell> Arrange(const Rect& room) const = 0;
};

/// A row from the left, or a column from the top. A child keeps its size, except along an axis on
/// which its anchors are apart and it does not fit its own content: across the line it then fills
/// the room, and along the line it shares what is left.
class LineLayout : public Layout {
 public:
  enum class Direction { kRow, kColumn };

  explicit LineLayout(Direction direction, float spacing = 0)
      : direction(direction), spacing(spacing) {}

  Direction direction;
  float spacing;
  Align along = Align::kStart;
  Align across = Align::kCentre;

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  std::vector<Cell> Arrange(const Rect& room) const override;

 private:
  /// The children with their sizes, and no places yet.
  std::vector<Cell> Measure(Vec2 room) const;
};

/// Cells of one size, in rows from the top left.
class GridLayout : public Layout {
 public:
  explicit GridLayout(Vec2 cellSize, float spacing = 0) : cellSize(cellSize), spacing(spacing) {}

  Vec2 cellSize;
  float spacing;
  int columns = 0;               ///< 0 for as many as fit.
  Align align = Align::kCentre;  ///< Of the whole grid, from left to right.

  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  std::vector<Cell> Arrange(const Rect& room) const override;

 private:
  int ColumnsIn(float width) const;
};

/// Sizes a widget to the text on its node.
class TextFit : public Layout {
 public:
  float ContentWidth() const override;
  float ContentHeight(float width) const override;
  std::vector<Cell> Arrange(const Rect&) const override { return {}; }
};

}  // namespace engine
