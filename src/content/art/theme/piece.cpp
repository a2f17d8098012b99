/*
 * Decides which node a child is attached to and carries out the placing calls made on pieces. A
 * Parent normally leads to the content node recorded in a Holder, and Over switches that off to
 * reach the node itself. The placing functions read a widget's anchors, pivot, size and position,
 * change one axis or both, and write them back. An axis whose two anchors differ is stretched with
 * the parent, and one whose anchors are equal has a length of its own; much of the code here turns
 * on that difference.
 */
#include "content/art/theme/piece.h"

#include "content/art/theme/assembly.h"
#include "content/art/theme/labels.h"
#include "engine/input/input.h"

namespace ui {

Ref<Node> Parent::Content() const {
  if (skipsContent_) return node_;
  const auto holder = node_->Get<Holder>();
  // A Holder whose content isn't set yet counts as none, which lets a page be filled while it is
  // still being built.
  return holder && holder->content ? holder->content : node_;
}

Parent Over(Parent parent) {
  // The argument is a copy, so the caller's own Parent still leads to the content.
  parent.skipsContent_ = true;
  return parent;
}

namespace placing {
namespace {

// The node must have a Widget, as the result is dereferenced without a test.
engine::Widget& WidgetOf(Node& node) { return *node.Get<engine::Widget>(); }

/// A layout that sizes the node to its content stops doing so along an axis that is given a size.
void StopFitting(Node& node, int axis) {
  const auto layout = node.Get<engine::Layout>();
  if (!layout) return;
  (axis == 0 ? layout->fitsWidth : layout->fitsHeight) = false;
}

}  // namespace

void At(Node& node, Vec2 anchor, Vec2 inset) {
  engine::Widget& widget = WidgetOf(node);
  Vec2 min = widget.AnchorMin(), max = widget.AnchorMax(), pivot = widget.Pivot();
  Vec2 position = widget.AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    // A stretched axis is left as it is, so a bar that spans its parent can be moved to the top or
    // bottom without losing its width.
    if (min[axis] != max[axis]) continue;
    min[axis] = max[axis] = pivot[axis] = anchor[axis];
    // Insets count inward, so the sign flips at the far edges: 20 at an anchor of 1 moves the
    // piece by -20. A negative inset pushes it outside.
    position[axis] = anchor[axis] > 0.75f ? -inset[axis] : inset[axis];
  }
  widget.SetAnchors(min, max);
  widget.SetPivot(pivot);
  widget.SetAnchoredPosition(position);
}

void SetLength(Node& node, int axis, float length) {
  engine::Widget& widget = WidgetOf(node);
  Vec2 min = widget.AnchorMin(), max = widget.AnchorMax(), size = widget.SizeDelta();
  // On a stretched axis the size is added to the parent's, so the anchors are first brought
  // together at the pivot to make `length` the real length.
  if (min[axis] != max[axis]) min[axis] = max[axis] = widget.Pivot()[axis];
  size[axis] = length;
  widget.SetAnchors(min, max);
  widget.SetSizeDelta(size);
  StopFitting(node, axis);
}

void Span(Node& node, int axis, float before, float after) {
  engine::Widget& widget = WidgetOf(node);
  Vec2 min = widget.AnchorMin(), max = widget.AnchorMax(), pivot = widget.Pivot();
  Vec2 size = widget.SizeDelta(), position = widget.AnchoredPosition();
  min[axis] = 0;
  max[axis] = 1;
  pivot[axis] = 0.5f;
  // The size is relative to the parent and the position is that of the middle. With 10 before and
  // 30 after in a parent of 200, the size is -40 and the position -10, so the piece runs from 10
  // to 170.
  size[axis] = -(before + after);
  position[axis] = (before - after) / 2;
  widget.SetAnchors(min, max);
  widget.SetPivot(pivot);
  widget.SetSizeDelta(size);
  widget.SetAnchoredPosition(position);
  StopFitting(node, axis);
}

void Grow(Node& node) {
  const auto line = node.Parent()->Get<engine::LineLayout>();
  // Grows along the parent's line, which is downward only in a column. A row, or a parent with no
  // line layout, gives the horizontal axis. The node must have a parent.
  const int axis = line && line->direction == engine::LineLayout::Direction::kColumn ? 1 : 0;
  Span(node, axis, 0, 0);
}

void Float(Node& node) { WidgetOf(node).followsLayout = false; }

void Pad(Node& node, engine::Padding padding) {
  if (const auto layout = node.Get<engine::Layout>()) layout->padding = padding;
}

void Justify(Node& node, Align align) {
  // The tests are independent, so a node that has both a text and a layout gets both aligned, and
  // a node with neither is left alone.
  if (const auto text = node.Get<engine::Text>()) text->horizontal = align;
  if (const auto line = node.Get<engine::LineLayout>()) line->along = align;
  if (const auto grid = node.Get<engine::GridLayout>()) grid->align = align;
}

void AlignAcross(Node& node, Align align) {
  if (const auto text = node.Get<engine::Text>()) text->vertical = align;
  if (const auto line = node.Get<engine::LineLayout>()) line->across = align;
}

void Tint(Node& node, Color color) {
  if (const auto graphic = node.Get<engine::Graphic>()) graphic->color = color;
}

void Bind(Node& node, Key key, bool showsCap) {
  node.Add<engine::KeyBinding>(key);
  // The binding is added before this test, so the key works even where no cap is drawn.
  if (!showsCap || engine::Input::IsTouchDevice()) return;
  // The cap hangs on the node itself and floats, so it neither lands in a content area nor takes
  // room in the node's layout. The negative inset lets it stick out by 6 units at the corner.
  const Piece<Node> cap = KeyCap(Over(node), key).Floating();
  cap.At(kTopRight, {-6, -6});
}

void Silence(Node& node) {
  if (const auto button = node.Get<SoundingButton>()) button->silent = true;
  if (const auto toggle = node.Get<SoundingToggle>()) toggle->silent = true;
}

}  // namespace placing
}  // namespace ui
