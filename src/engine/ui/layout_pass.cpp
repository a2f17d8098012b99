/*
 * Computes the rectangles of widgets from those of their parents, and converts between a node's
 * units and the screen's pixels. `Settle` climbs to the root canvas or the topmost node and runs
 * `Update` on each level on the way back down. `Update` fits a widget to its content, lets it
 * follow its anchors and then arranges its children; fitting changes the size that the anchors
 * work with, and arranging needs the finished rectangle, so the order matters. A root canvas
 * ignores its parent's rectangle and takes the screen's.
 */
#include "engine/ui/layout_pass.h"

#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr Vec2 kReferenceSize{1280, 720};

const Layout* LayoutOf(const Node& node) {
  const Layout* layout = node.Get<Layout>().Get();
  return layout && layout->IsEnabled() ? layout : nullptr;
}

bool Fits(const Layout* layout, int axis) {
  return layout && (axis == 0 ? layout->fitsWidth : layout->fitsHeight);
}

Rect PlaceCanvas(Node& node) {
  const float scale = CanvasScale();
  const Vec3 above = node.Parent() ? node.Parent()->WorldScale() : kOne;
  // A parent flattened to zero on some axis cannot be divided out, so the canvas then keeps its
  // pose and scale.
  if (above.x * above.y * above.z != 0) {
    node.SetPose(Vec3(Screen::Size() / 2.0f, 0), Quat());
    node.SetLocalScale(scale / above);
  }
  // In units around the centre: 1920 by 1080 pixels have a scale of 1.5, which gives -640 to 640
  // by -360 to 360.
  const Vec2 half = Screen::Size() / scale / 2.0f;
  return Rect::Between(-half, half);
}

}  // namespace

float CanvasScale() {
  // Taking the smaller ratio keeps the reference size in view: 1600 by 720 pixels give 1.25 and 1,
  // so the scale is 1 and the canvas is 1600 units wide. The floor of one pixel keeps the scale
  // above zero on a screen without a size.
  const Vec2 ratio = glm::max(Screen::Size(), Vec2(1)) / kReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Rect ScreenRectOf(const Node& node, const Rect& local) {
  const Mat4& matrix = node.WorldMatrix();
  const Vec2 centre = node.TransformPoint(Vec3(local.Centre(), 0));
  // Sums how far each side reaches along the screen's axes, which gives the upright box around a
  // turned rectangle: 100 by 20 turned by 90 degrees covers 20 by 100. The absolute values also
  // take care of mirrored nodes.
  const Vec2 half =
      (glm::abs(Vec2(matrix[0])) * local.width + glm::abs(Vec2(matrix[1])) * local.height) / 2.0f;
  return Rect::Between(centre - half, centre + half);
}

std::optional<Vec2> ScreenToLocalOf(const Node& node, Vec2 screen) {
  const Mat4& matrix = node.WorldMatrix();
  const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
  // A node that is flat or seen edge on puts many of its points on one pixel, so there is no way
  // back.
  if (std::abs(glm::determinant(axes)) < 1e-8f) return std::nullopt;
  return glm::inverse(axes) * (screen - Vec2(matrix[3]));
}

bool LayoutPass::IsRootCanvas(const Node& node) {
  return node.Get<Canvas>() && !(node.Parent() && node.Parent()->GetInParents<Canvas>());
}

Rect LayoutPass::Settle(Node& node, Depth depth) {
  const bool isTop = !node.Parent() || IsRootCanvas(node);
  return Update(node, isTop ? Rect{} : Settle(*node.Parent(), depth), depth);
}

Rect LayoutPass::Update(Node& node, const Rect& parent, Depth depth) {
  const Layout* layout = depth == Depth::kLayouts ? LayoutOf(node) : nullptr;
  Rect rect = parent;
  if (IsRootCanvas(node)) {
    rect = PlaceCanvas(node);
  } else if (Widget* widget = node.Get<Widget>().Get()) {
    if (layout) Fit(*widget, *layout, parent);
    widget->Follow(parent);
    rect = widget->rect_;
  }
  if (!layout) return rect;
  const Padding& padding = layout->padding;
  const Rect room = Rect::Between(rect.Min() + Vec2(padding.left, padding.bottom),
                                  rect.Max() - Vec2(padding.right, padding.top));
  for (const Layout::Cell& cell : layout->Arrange(room)) cell.widget->Cover(cell.area, rect);
  return rect;
}

void LayoutPass::UpdateBelow(Node& node, const Rect& rect) {
  for (Node* child : node.ChildrenView()) {
    UpdateBelow(*child, Update(*child, rect, Depth::kAnchors));
  }
}

void LayoutPass::Fit(Widget& widget, const Layout& layout, const Rect& parent) {
  // A widget's size is the span of its anchors plus `sizeDelta_`, so the span is taken off what
  // the content wants: 200 wanted over a span of 150 leaves 50.
  const Vec2 span = (widget.anchorMax_ - widget.anchorMin_) * parent.Size();
  if (layout.fitsWidth) widget.sizeDelta_.x = WidthOf(widget) - span.x;
  if (layout.fitsHeight) {
    // Reads the width that may just have been set above, so the two steps cannot change places.
    widget.sizeDelta_.y = HeightOf(widget, widget.sizeDelta_.x + span.x) - span.y;
  }
}

float LayoutPass::WidthOf(const Widget& widget) {
  const Layout* layout = LayoutOf(widget.node());
  // With its anchors together, a widget that does not fit its content is exactly as wide as
  // `sizeDelta_`. Any other is asked for its content, and needs nothing if it has no layout.
  if (!Fits(layout, 0) && !IsFlexible(widget, 0)) return widget.sizeDelta_.x;
  return layout ? layout->ContentWidth() + layout->padding.Total().x : 0;
}

float LayoutPass::HeightOf(const Widget& widget, float width) {
  const Layout* layout = LayoutOf(widget.node());
  if (!Fits(layout, 1) && !IsFlexible(widget, 1)) return widget.sizeDelta_.y;
  if (!layout) return 0;
  const Vec2 padding = layout->padding.Total();
  // Padding comes off the width on the way in and goes onto the height on the way out: 200 wide
  // with 10 on each side measures the content at 180.
  return layout->ContentHeight(width - padding.x) + padding.y;
}

bool LayoutPass::IsFlexible(const Widget& widget, int axis) {
  return widget.anchorMin_[axis] != widget.anchorMax_[axis] && !Fits(LayoutOf(widget.node()), axis);
}

}  // namespace engine
