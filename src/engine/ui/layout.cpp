/*
 * Works out which sizes and places a layout gives to the children of its node. Widths are settled
 * before heights, because wrapped text has no height until its width is known. `LayoutPass`
 * answers for the size of a child, and comes back here when that child has a layout of its own.
 * The results are plain cells with Y up: no widget is moved here, the caller applies them.
 */
#include "engine/ui/layout.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

using Cells = std::vector<Layout::Cell>;

// A child that is inactive, doomed, without a widget or not following the layout gets no cell, and
// so costs neither room nor a gap.
Cells CellsOf(const Node& node) {
  Cells cells;
  for (const Node* child : node.ChildrenView()) {
    Widget* widget = child->IsActiveSelf() ? child->Get<Widget>().Get() : nullptr;
    if (widget && widget->followsLayout && !child->IsDoomed()) cells.push_back({widget});
  }
  return cells;
}

float& LengthOf(Layout::Cell& cell, int axis) {
  return axis == 0 ? cell.area.width : cell.area.height;
}

// The test for zero is needed because `count` is unsigned: 0 - 1 would wrap round to a huge
// number.
float GapsBetween(std::size_t count, float spacing) {
  return count > 0 ? (count - 1) * spacing : 0;
}

/// The room that the cells take on an axis: one after another, or side by side.
float Extent(Cells& cells, int axis, bool isAlong, float spacing) {
  float extent = isAlong ? GapsBetween(cells.size(), spacing) : 0;
  for (Layout::Cell& cell : cells) {
    extent = isAlong ? extent + LengthOf(cell, axis) : std::max(extent, LengthOf(cell, axis));
  }
  return extent;
}

/// Gives the flexible cells their part of the room; with endless room they keep what they need.
void Flex(Cells& cells, int axis, bool isAlong, float room, float spacing) {
  if (room == kInfinity) return;
  std::vector<Layout::Cell*> flexible;
  for (Layout::Cell& cell : cells) {
    if (!LayoutPass::IsFlexible(*cell.widget, axis)) continue;
    flexible.push_back(&cell);
    // Set to zero first, so that `Extent` counts only the fixed cells and the gaps. In a room of
    // 300 with fixed cells of 60 and 40, two flexible ones and a spacing of 10, each share is (300
    // - 130) / 2 = 85.
    LengthOf(cell, axis) = 0;
  }
  if (flexible.empty()) return;
  const float share =
      isAlong ? (room - Extent(cells, axis, true, spacing)) / flexible.size() : room;
  // Fixed cells may need more than the room and make the share negative; the flexible ones then
  // shrink to nothing.
  for (Layout::Cell* cell : flexible) LengthOf(*cell, axis) = std::max(share, 0.0f);
}

}  // namespace

Cells LineLayout::Measure(Vec2 room) const {
  const bool isRow = direction == Direction::kRow;
  Cells cells = CellsOf(node());
  for (Cell& cell : cells) {
    // `Flex` will set this width from the room, so the content need not be measured for it.
    const bool isGiven = room.x != kInfinity && LayoutPass::IsFlexible(*cell.widget, 0);
    if (!isGiven) cell.area.width = LayoutPass::WidthOf(*cell.widget);
  }
  Flex(cells, 0, isRow, room.x, spacing);
  // Needs the final widths, and so has to stay between the two calls of `Flex`.
  for (Cell& cell : cells) cell.area.height = LayoutPass::HeightOf(*cell.widget, cell.area.width);
  Flex(cells, 1, !isRow, room.y, spacing);
  return cells;
}

float LineLayout::ContentWidth() const {
  Cells cells = CellsOf(node());
  for (Cell& cell : cells) cell.area.width = LayoutPass::WidthOf(*cell.widget);
  return Extent(cells, 0, direction == Direction::kRow, spacing);
}

float LineLayout::ContentHeight(float width) const {
  Cells cells = Measure({width, kInfinity});
  return Extent(cells, 1, direction == Direction::kColumn, spacing);
}

Cells LineLayout::Arrange(const Rect& room) const {
  const int main = direction == Direction::kRow ? 0 : 1;
  const int cross = 1 - main;
  Cells cells = Measure(room.Size());
  Vec2 fromTopLeft;
  // The room left over, scaled by the alignment. It is zero when flexible cells have shared it
  // out.
  fromTopLeft[main] = (room.Size()[main] - Extent(cells, main, true, spacing)) * ShareBefore(along);
  for (Cell& cell : cells) {
    fromTopLeft[cross] = (room.Size()[cross] - LengthOf(cell, cross)) * ShareBefore(across);
    cell.area.x = room.x + fromTopLeft.x;
    // Offsets count down from the top, but a rectangle starts at its lower edge: with the top at
    // 100, an offset of 20 and a height of 30, y is 50.
    cell.area.y = room.Max().y - fromTopLeft.y - cell.area.height;
    fromTopLeft[main] += LengthOf(cell, main) + spacing;
  }
  return cells;
}

int GridLayout::ColumnsIn(float width) const {
  if (columns > 0) return columns;
  // A row has one gap fewer than columns, so one more spacing on the width makes the division come
  // out: 320 wide with cells of 100 and a spacing of 10 is 330 / 110 = 3. The small addend keeps
  // rounding from making that 2, and the minimum of 1 keeps `ContentHeight` from dividing by zero.
  return std::max(1, FloorToInt((width + spacing) / (cellSize.x + spacing) + 1e-3f));
}

float GridLayout::ContentWidth() const {
  // No width is known yet to fit columns into, so without a fixed number all children count as one
  // row.
  const int across = columns > 0 ? columns : static_cast<int>(CellsOf(node()).size());
  return across * cellSize.x + GapsBetween(across, spacing);
}

float GridLayout::ContentHeight(float width) const {
  const int across = ColumnsIn(width);
  // Rounds up, so that a last row that is partly filled counts: 7 children in 3 columns give (7 +
  // 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(CellsOf(node()).size()) + across - 1) / across;
  return rows * cellSize.y + GapsBetween(rows, spacing);
}

Cells GridLayout::Arrange(const Rect& room) const {
  const int across = ColumnsIn(room.width);
  const float spare = room.width - across * cellSize.x - GapsBetween(across, spacing);
  const Vec2 first(room.x + spare * ShareBefore(align), room.Max().y - cellSize.y);
  Cells cells = CellsOf(node());
  for (int index = 0; Cell & cell : cells) {
    // Rows go down while Y points up, hence the minus. With 3 columns, index 4 lies one step to
    // the right of `first` and one step below it.
    const Vec2 min = first + Vec2(index % across, -(index / across)) * (cellSize + spacing);
    cell.area = Rect::Between(min, min + cellSize);
    ++index;
  }
  return cells;
}

// Endless width keeps the text from wrapping, which gives the width of its longest line.
float TextFit::ContentWidth() const {
  const Ref<Text> text = node().Get<Text>();
  return text ? text->PreferredSize(kInfinity).x : 0;
}

float TextFit::ContentHeight(float width) const {
  const Ref<Text> text = node().Get<Text>();
  return text ? text->PreferredSize(width).y : 0;
}

}  // namespace engine
