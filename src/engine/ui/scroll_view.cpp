/*
 * Scrolls a content widget within its parent's rectangle by drag, wheel and glide. The handlers
 * that move it first measure the travel, meaning how far the content has gone from its top left
 * resting place, and pass a wanted travel to TravelTo, which clamps it, moves the content and
 * refreshes the thumb. Dragging also feeds a velocity, which OnLateFrame lets run on and decay
 * once the finger has gone.
 */
#include "engine/ui/controls.h"
#include "engine/ui/layout_pass.h"

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 72;
constexpr float kGlideDecay = 5;     ///< Of the speed, for each second.
constexpr float kHeldDecay = 18;     ///< A finger that comes to rest flings nothing.
constexpr float kSlowestGlide = 12;  ///< Units a second.
/// Travel grows as the content moves left and up.
constexpr Vec2 kTravelDirection{-1, 1};

}  // namespace

Vec2 ScrollView::Position() const {
  if (!content) return {0, 1};
  const Travel travel = MeasureTravel();
  // Y is turned round, so that 1 is the top: with a limit of 400 and 100 done, y is 0.75.
  return {InverseLerp(0, travel.limit.x, travel.done.x),
          1 - InverseLerp(0, travel.limit.y, travel.done.y)};
}

void ScrollView::SetPosition(Vec2 position) {
  if (!content) return;
  const Travel travel = MeasureTravel();
  velocity_ = Vec2(0);
  TravelTo(Vec2(position.x, 1 - position.y) * travel.limit, travel);
}

void ScrollView::OnLateFrame() {
  if (!content) return;
  *velocity_ *= std::exp(-(*dragged_ ? kHeldDecay : kGlideDecay) * Time::RealDelta());
  // The decay is exponential in time, so it does not depend on the frame rate: a glide of 600
  // units a second ends here after about 0.8 seconds.
  if (Length(*velocity_) < kSlowestGlide) velocity_ = Vec2(0);
  const Travel travel = MeasureTravel();
  // Also when still: the content may have shrunk.
  TravelTo(travel.done + (*dragged_ ? Vec2(0) : *velocity_ * Time::RealDelta()), travel);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragged_ = true;
  velocity_ = Vec2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!content) return;
  const Vec2 moved = event.delta / CanvasScale() * kTravelDirection;
  // The floor on the frame time keeps a very short frame from inflating the speed: 10 units in 5
  // ms count as 600 a second, not 2000.
  velocity_ = Lerp(*velocity_, moved / std::max(Time::RealDelta(), 1 / 60.0f), 0.7f);
  const Travel travel = MeasureTravel();
  TravelTo(travel.done + moved, travel);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragged_ = false; }

void ScrollView::OnScroll(float notches) {
  if (!content) return;
  const Travel travel = MeasureTravel();
  velocity_ = Vec2(0);
  TravelTo(travel.done - (vertical ? Vec2(0, 1) : Vec2(1, 0)) * notches * kUnitsPerNotch, travel);
}

ScrollView::Travel ScrollView::MeasureTravel() const {
  const Rect inner = content->LocalRect();
  const Rect view = LayoutPass::Settle(*content->node().Parent(), LayoutPass::Depth::kAnchors);
  // The content's top left corner in its parent's space, where the node's position is the pivot.
  const Vec2 corner = Vec2(content->node().LocalPosition()) + Vec2(inner.x, inner.Max().y);
  return {.done = (corner - Vec2(view.x, view.Max().y)) * kTravelDirection,
          .limit = glm::max(inner.Size() - view.Size(), Vec2(0)),
          .viewSize = view.Size()};
}

void ScrollView::TravelTo(Vec2 wanted, const Travel& now) {
  const Vec2 freeAxes(horizontal, vertical);
  // A locked axis gets a step of zero, even when its travel is out of range.
  const Vec2 step = (glm::clamp(wanted, Vec2(0), now.limit) - now.done) * freeAxes;
  if (Length(step) > 1e-3f) {
    content->SetAnchoredPosition(content->AnchoredPosition() + step * kTravelDirection);
  }
  ShowThumb({now.done + step, now.limit, now.viewSize});
}

void ScrollView::ShowThumb(const Travel& travel) {
  if (!thumb) return;
  const int axis = vertical ? 1 : 0;
  thumb->node().SetActive(travel.limit[axis] > 1);
  if (!thumb->node().IsActiveSelf()) return;
  // With a limit of 300 and a view of 100, the thumb spans a quarter of the track; at no travel
  // its vertical anchors are 0.75 and 1.
  const float whole = travel.limit[axis] + travel.viewSize[axis];
  const float from = travel.done[axis] / whole;
  const float to = from + travel.viewSize[axis] / whole;
  if (vertical) return thumb->SetAnchors({0, 1 - to}, {1, 1 - from});
  thumb->SetAnchors({from, 0}, {to, 1});
}

}  // namespace engine
