/*
 * Builds the rows, columns, grids, cards and scrolling lists that pages are laid out with. Most
 * start from NewWidget or NewLine and then adjust the result to whether it was stretched across a
 * column or has a width of its own. What is returned is the outer node, and a scrolling list also
 * carries a Holder that leads to its inner content.
 */
#include "content/art/theme/containers.h"

#include "content/art/theme/assembly.h"

namespace ui {
namespace {

using Direction = engine::LineLayout::Direction;

constexpr Color kListRow = Color::Hex(0x222c37, 0.92f);

}  // namespace

Ref<Node> Canvas(std::string name, int sortOrder) {
  const Ref<Node> canvas = engine::CreateNode(std::move(name));
  canvas->Add<engine::Canvas>(sortOrder);
  return canvas;
}

// Skips NewWidget, so it is neither centred nor stretched across a column here; the caller places
// it.
Piece<Node> Group(Parent parent, std::string name) {
  const Ref<engine::Widget> widget = engine::AddWidget(parent.Content(), std::move(name));
  return Place(widget->node());
}

Piece<Node> Row(Parent parent, std::string name, float spacing) {
  return NewLine(parent, std::move(name), Direction::kRow, spacing);
}

Piece<Node> Column(Parent parent, std::string name, float spacing) {
  return NewLine(parent, std::move(name), Direction::kColumn, spacing);
}

// With a positive column count the grid is as wide as its cells need. With 0 it spans its parent
// instead, and only the height follows the cells.
Piece<Node> Grid(Parent parent, std::string name, Vec2 cellSize, int columns, float spacing) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {0, 0});
  const auto grid = widget->node().Add<engine::GridLayout>(cellSize, spacing);
  grid->columns = columns;
  grid->fitsHeight = true;
  grid->fitsWidth = columns > 0;
  if (columns == 0) placing::Span(widget->node(), 0, 0, 0);
  return Place(widget->node());
}

// The length runs along the parent's line, and a parent without a line layout is treated like a
// row. A length of 0 makes the spacer grow.
Piece<Node> Spacer(Parent parent, float length) {
  const Ref<Node> holder = parent.Content();
  const auto line = holder->Get<engine::LineLayout>();
  const bool isColumn = line && line->direction == Direction::kColumn;
  const Ref<engine::Widget> widget = engine::AddWidget(holder, "Spacer");
  widget->Place(kCentre, {}, isColumn ? Vec2(0, length) : Vec2(length, 0));
  const Piece<Node> spacer = Place(widget->node());
  if (length == 0) spacer.Grow();
  return spacer;
}

Piece<Node> Divider(Parent parent) {
  const Ref<Node> holder = parent.Content();
  const auto line = holder->Get<engine::LineLayout>();
  const bool isRow = line && line->direction == Direction::kRow;
  const Ref<engine::Widget> widget = NewWidget(parent, "Divider", isRow ? Vec2(1, 32) : Vec2(1, 1));
  AddSurface(widget->node(), kHairline, 0, false);
  return Place(widget->node());
}

Piece<Node> Panel(Parent parent, std::string name) {
  const Ref<engine::Widget> widget = NewWidget(parent, std::move(name), {400, 300});
  Shade(*AddSurface(widget->node(), kPanel, kRadius + 4), 0.12f);
  return Place(widget->node());
}

Piece<Node> Card(Parent parent, std::string name, float spacing) {
  const Piece<Node> card = Column(parent, std::move(name), spacing).Padded(kPadding, kPadding);
  Shade(*AddSurface(*card.Frame(), kPanel, kRadius + 4), 0.12f);
  // Only a card that is not stretched needs a width; in a column it keeps the column's.
  if (card.Widget()->AnchorMin().x == card.Widget()->AnchorMax().x) card.Width(400);
  // NewLine centres the contents of a column, and a card wants them at its start.
  card.Frame()->Get<engine::LineLayout>()->across = Align::kStart;
  return card;
}

Piece<Node> ListRow(Parent parent, std::string name) {
  const Piece<Node> row = Row(parent, std::move(name), kWideGap).Padded(kWideGap, 0);
  AddSurface(*row.Frame(), kListRow, kRadius - 2);
  row.Height(kControlHeight);
  if (row.Widget()->AnchorMin().x == row.Widget()->AnchorMax().x) row.Width(400);
  return row;
}

Piece<Node> Chip(Parent parent, std::string name) {
  const Piece<Node> chip = Row(parent, std::move(name), 6).Padded(14, 6);
  AddSurface(*chip.Frame(), kGlass, kInfinity, false);
  // A column has stretched the chip across itself. This undoes that, and fitsWidth, which NewLine
  // left off for a stretched row, makes it hug its contents again.
  if (chip.Widget()->AnchorMin().x != chip.Widget()->AnchorMax().x) {
    placing::SetLength(*chip.Frame(), 0, 0);
    chip.Frame()->Get<engine::LineLayout>()->fitsWidth = true;
  }
  return chip;
}

// The view clips, the content inside it moves, and the track with its thumb hangs on the view, so
// it stays in place while the content scrolls.
Piece<engine::ScrollView> ScrollList(Parent parent, std::string name, Flow flow, float spacing) {
  const Ref<engine::Widget> view = engine::AddWidget(parent.Content(), std::move(name));
  Node& node = view->node();
  node.Add<engine::Mask>();
  // Invisible, but it catches pointers by default, so the gaps between items respond too.
  AddSurface(node, kClear, 0);
  const auto scroll = node.Add<engine::ScrollView>();
  scroll->horizontal = flow == Flow::kRow;
  scroll->vertical = flow != Flow::kRow;
  const Ref<engine::Widget> content = engine::AddWidget(node, "Content");
  if (flow == Flow::kRow) {
    // Pinned to the left edge at full height with the pivot on that edge, so the content grows to
    // the right as items are added. The other branch pins it to the top, and it grows downwards.
    content->SetAnchors({0, 0}, {0, 1});
    content->SetPivot({0, 0.5f});
    content->SetSizeDelta({0, 0});
    const auto line = content->node().Add<engine::LineLayout>(Direction::kRow, spacing);
    line->fitsWidth = true;
  } else {
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({0, 0});
    // A flow that is neither a row nor a column gets no layout here, so the content's size and
    // arrangement are left to the caller.
    if (flow == Flow::kColumn) {
      const auto line = content->node().Add<engine::LineLayout>(Direction::kColumn, spacing);
      line->fitsHeight = true;
    }
  }
  scroll->content = content;
  const Ref<engine::Widget> track = engine::AddWidget(node, "Track");
  track->followsLayout = false;
  if (flow == Flow::kRow) {
    // Place comes first because it sets the anchors to a point; SetAnchors then stretches the
    // track along the edge, where a size of 0 means the full length. It is 4 units thick and 2
    // from the edge.
    track->Place({0.5f, 0}, {0, 2}, {0, 4});
    track->SetAnchors({0, 0}, {1, 0});
  } else {
    track->Place({1, 0.5f}, {-2, 0}, {4, 0});
    track->SetAnchors({1, 0}, {1, 1});
  }
  const Ref<engine::Widget> thumb = engine::AddWidget(track->node(), "Thumb");
  AddSurface(thumb->node(), kText.WithAlpha(0.25f), kInfinity, false);
  scroll->thumb = thumb;
  // Sends what is added to the list into the moving content instead of the view itself.
  node.Add<Holder>()->content = content->node();
  return {scroll, node};
}

}  // namespace ui
