/*
 * Draws lines as ribbons and makes trails by feeding them points. Once per presentation stage each
 * running trail moves its first point to the node and cuts its tail to the lifetime; the line code
 * then resamples the points by length. A trail's points and times run in parallel, newest first.
 */
#include "engine/render/trail.h"

#include "engine/render/ribbon.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

/// Metres that the newest point gets ahead before it is left behind and another takes the lead.
constexpr float kShortestSegment = 0.2f;
/// Even a line of two points is cut up, so that its width and colour can follow their keys.
constexpr int kFewestSegments = 6;

}  // namespace

Bounds LineRenderer::WorldBounds() const {
  float widest = 0;
  for (const Curve::Key& key : width.keys) widest = std::max(widest, key.value);
  Bounds bounds;
  for (const Vec3& point : points) bounds.Add(Bounds::Around(point, Vec3(widest)));
  return bounds;
}

void LineRenderer::Submit(DrawQueue& queue) {
  static const Material kInk{.shading = Shading::kUnlit, .blend = Blend::kAlpha};
  const int segments = points.Count() - 1;
  if (segments < 1 || node().WorldScale() == kZero) return;
  const Bounds bounds = WorldBounds();
  if (!queue.Wants(bounds, false) || queue.GetView().ApparentDistance(bounds) > drawDistance)
    return;

  float length = 0;
  for (int i = 0; i < segments; ++i) length += Distance(points[i], points[i + 1]);
  if (length <= 0) return;
  // Rounds up to reach the fewest segments: one segment gets 6 cuts, four get 2 each, and six or
  // more stay whole.
  const int cuts = (kFewestSegments + segments - 1) / segments;
  std::vector<RibbonPoint> ribbon{{points[0], width.Evaluate(0), color.Evaluate(0)}};
  float share = 0;
  for (int i = 0; i < segments; ++i) {
    const Vec3 step = (points[i + 1] - points[i]) / static_cast<float>(cuts);
    // A repeated point has no step and adds nothing to the ribbon.
    for (int cut = 0; cut < cuts && step != kZero; ++cut) {
      share += Length(step) / length;
      ribbon.push_back(
          {ribbon.back().position + step, width.Evaluate(share), color.Evaluate(share)});
    }
  }
  SubmitRibbon(queue, ribbon, material ? *material : kInk, tint);
}

void TrailRenderer::Clear() {
  points.clear();
  times_.clear();
}

void TrailRenderer::OnEnable() {
  static bool joined = false;
  if (!std::exchange(joined, true)) FrameLoop::AddWork(Stage::kPresentation, UpdateAll);
  LineRenderer::OnEnable();
  entry_.Enter(*this);
  Clear();
}

void TrailRenderer::OnDisable() {
  entry_.Leave();
  LineRenderer::OnDisable();
}

void TrailRenderer::UpdateAll() {
  for (TrailRenderer* trail : RunningList<TrailRenderer>::All()) trail->Update();
}

void TrailRenderer::Update() {
  const double now = Time::ExactNow();
  // The points are public, so they may have been changed without their times; the trail then
  // starts over.
  if (points.size() != times_.size()) Clear();
  // The new front element is a blank that the lines below fill in. Until it is far enough from the
  // second point, the first just follows the node.
  if (points.Count() < 2 || Distance(points[0], points[1]) >= kShortestSegment) {
    points.emplace(points.begin());
    times_.emplace(times_.begin());
  }
  points[0] = node().Position();
  times_[0] = now;

  const double oldest = now - lifetime;
  // Looks at the last but one, so that the segment in which the lifetime runs out is kept for
  // shortening.
  while (points.Count() > 2 && times_[times_.size() - 2] <= oldest) {
    points.pop_back();
    times_.pop_back();
  }
  const int last = points.Count() - 1;
  // Slides the tail along its segment: with the limit at 9.5 s and points at 9.4 and 9.6, it moves
  // halfway. Equal times are left out, as they would divide by zero.
  if (last > 0 && times_[last] < oldest && times_[last] < times_[last - 1]) {
    const double expired = (oldest - times_[last]) / (times_[last - 1] - times_[last]);
    points[last] = Lerp(points[last], points[last - 1], static_cast<float>(expired));
    times_[last] = oldest;
  }
}

}  // namespace engine
