/*
 * Keeps each widget's rectangle in step with its anchors, pivot, offset and size, and with moves
 * made directly on its node. Setters pass through Edit, which settles the layout on both sides of
 * the change and updates what is below only if the rectangle differs. Follow does the arithmetic
 * against the parent's rectangle, and Cover works backwards from a wanted area before handing over
 * to it.
 */
#include "engine/ui/widget.h"

#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

void FollowAnchors(Node& node) {
  LayoutPass::UpdateBelow(node, LayoutPass::Settle(node, LayoutPass::Depth::kAnchors));
}

}  // namespace

Canvas::Canvas(int sortOrder) : sortOrder(sortOrder) {}

float Canvas::Scale() const { return CanvasScale(); }

void Canvas::OnEnable() {
  UiSystem::Instance().canvases[Id()] = this;
  FollowAnchors(node());
}

// The map holds a plain pointer, so the entry must not outlive the canvas.
void Canvas::OnDisable() { UiSystem::Instance().canvases.erase(Id()); }

template <class Change>
void Widget::Edit(Change change) {
  // Brings rect_ up to date first, so that the comparison below sees only what this change did.
  LayoutPass::Settle(node(), LayoutPass::Depth::kAnchors);
  const Rect before = rect_;
  change();
  const Rect after = LayoutPass::Settle(node(), LayoutPass::Depth::kAnchors);
  // The rectangle is relative to the pivot, so a mere shift of the widget leaves it equal and
  // skips the update below.
  if (after != before) LayoutPass::UpdateBelow(node(), after);
}

void Widget::SetAnchors(Vec2 min, Vec2 max) {
  Edit([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}

Vec2 Widget::AnchorMin() const { return anchorMin_; }

Vec2 Widget::AnchorMax() const { return anchorMax_; }

void Widget::SetPivot(Vec2 pivot) {
  Edit([&] { pivot_ = pivot; });
}

Vec2 Widget::Pivot() const { return pivot_; }

void Widget::SetAnchoredPosition(Vec2 position) {
  // Checked before Edit, so a refused value leaves the widget as it was.
  if (!IsFinite(Vec3(position, 0))) {
    throw Fault("the position given to " + node().Name() + " is not finite");
  }
  Edit([&] { anchoredPosition_ = position; });
}

Vec2 Widget::AnchoredPosition() const {
  LayoutPass::Settle(node());
  return anchoredPosition_;
}

void Widget::SetSizeDelta(Vec2 size) {
  if (!IsFinite(Vec3(size, 0)))
    throw Fault("the size given to " + node().Name() + " is not finite");
  Edit([&] { sizeDelta_ = size; });
}

Vec2 Widget::SizeDelta() const {
  LayoutPass::Settle(node());
  return sizeDelta_;
}

void Widget::Place(Vec2 anchor, Vec2 offset, Vec2 size) {
  Edit([&] {
    // With both anchors at one point the size delta is the whole size. An anchor of (1, 1) with an
    // offset of (-10, -10) leaves a gap of 10 at the upper right corner.
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = offset;
    sizeDelta_ = size;
  });
}

void Widget::Stretch(float left, float bottom, float right, float top) {
  Edit([&] {
    anchorMin_ = Vec2(0);
    anchorMax_ = Vec2(1);
    sizeDelta_ = -Vec2(left + right, bottom + top);
    // In a parent 200 wide, margins of 10 and 30 give a delta of -40 and, with a centred pivot, an
    // offset of -10: the pivot lands at 90, and the 160 wide widget spans 10 to 170.
    anchoredPosition_ = Vec2(left, bottom) + sizeDelta_ * pivot_;
  });
}

Rect Widget::LocalRect() const { return LayoutPass::Settle(node()); }

Rect Widget::ScreenRect() const { return ScreenRectOf(node(), LocalRect()); }

std::optional<Vec2> Widget::ScreenToLocal(Vec2 screen) const {
  LayoutPass::Settle(node());
  return ScreenToLocalOf(node(), screen);
}

Vec3 Widget::DrivenPosition() const { return {AnchoredPosition(), node().LocalPosition().z}; }

void Widget::SetDrivenPosition(Vec3 position) { SetAnchoredPosition(position); }

void Widget::OnEnable() { LayoutPass::Settle(node(), LayoutPass::Depth::kAnchors); }

void Widget::OnHierarchyChanged() { LayoutPass::Settle(node(), LayoutPass::Depth::kAnchors); }

Vec2 Widget::AnchorPointIn(const Rect& parent) const {
  return parent.Min() + parent.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Widget::Follow(const Rect& parent) {
  const Vec2 anchorPoint = AnchorPointIn(parent);
  const Vec3 local = node().LocalPosition();
  // placedAt_ is what the last layout wrote, so any difference means that the node was moved from
  // outside.
  const bool wasMoved = Vec2(local) != placedAt_;
  if (wasMoved) {
    const bool hasNewParent = placedUnder_ != node().Parent();
    // Under the same parent the move is measured from the old anchor point, so a parent that was
    // resized meanwhile still carries the widget along: moved to 70 with the anchor point at 50,
    // the offset is 20, and an anchor point now at 80 puts it at 100. Under a new parent the old
    // point means nothing.
    anchoredPosition_ = Vec2(local) - (hasNewParent ? anchorPoint : anchorPoint_);
  }
  placedAt_ = anchorPoint + anchoredPosition_;
  anchorPoint_ = anchorPoint;
  placedUnder_ = node().Parent();
  // A rounding error is no reason to write: a node in mid-interpolation would stick there.
  if (wasMoved && Distance(placedAt_, Vec2(local)) < 1e-3f) placedAt_ = local;
  node().SetLocalPosition(Vec3(placedAt_, local.z));

  const Vec2 size = (anchorMax_ - anchorMin_) * parent.Size() + sizeDelta_;
  // A size of 100 with a pivot of 0.25 runs from -25 to 75.
  rect_ = Rect::Between(-pivot_ * size, (1.0f - pivot_) * size);
}

void Widget::Cover(const Rect& area, const Rect& parent) {
  sizeDelta_ = area.Size() - (anchorMax_ - anchorMin_) * parent.Size();
  anchoredPosition_ = area.Min() + area.Size() * pivot_ - AnchorPointIn(parent);
  // Makes Follow see an unmoved node; otherwise it would overwrite the offset just worked out with
  // one taken from the node's old position.
  placedAt_ = node().LocalPosition();
  Follow(parent);
}

Ref<Widget> AddWidget(Ref<Node> parent, std::string name) {
  const Ref<Widget> widget = parent->AddChild(std::move(name))->Add<Widget>();
  widget->Stretch();
  return widget;
}

}  // namespace engine
