/*
 * Collects spheres and lines as lists of points for the current frame and turns them into ribbons
 * when a queue asks for them. Drawing calls do nothing while markers are disabled. The store
 * empties itself at its first use in a new frame.
 */
#include "engine/render/debug_draw.h"

#include "engine/core/immortal.h"
#include "engine/render/debug_queue.h"
#include "engine/render/ribbon.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kLinePixels = 2;
constexpr int kCircleSides = 24;

struct Marker {
  std::vector<Vec3> points;
  Color color;
};

bool enabled = false;
int markerFrame = 0;

std::vector<Marker>& ThisFramesMarkers() {
  std::vector<Marker>& markers = Immortal<std::vector<Marker>>();
  // The exchange stores the present frame and yields the one of the last use; if they differ, the
  // markers are stale.
  if (std::exchange(markerFrame, Time::FrameCount()) != Time::FrameCount()) markers.clear();
  return markers;
}

}  // namespace

void SetDebugDrawEnabled(bool on) { enabled = on; }

bool IsDebugDrawEnabled() { return enabled; }

void DebugSphere(Vec3 centre, float radius, Color color) {
  if (!enabled) return;
  for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
    Marker& circle = ThisFramesMarkers().emplace_back(Marker{{}, color});
    // Runs to 24 inclusive, so 25 points in steps of 15 degrees close the circle.
    for (int i = 0; i <= kCircleSides; ++i) {
      circle.points.push_back(centre + AngleAxis(360.0f * i / kCircleSides, axis) * spoke * radius);
    }
  }
}

void DebugLine(Vec3 from, Vec3 to, Color color) {
  if (enabled) ThisFramesMarkers().push_back({{from, to}, color});
}

void SubmitDebugMarkers(DrawQueue& queue) {
  // Items refer to their material by pointer and are painted after this returns, so it has to
  // outlive the call.
  static const Material kInk{.shading = Shading::kUnlit, .blend = Blend::kAlpha, .fogged = false};
  const View& view = queue.GetView();
  // The width of two pixels at distance 1. With a halfHeight of 5 and 1000 pixels, that is 2 * 2 *
  // 5 / 1000 = 0.02 metres.
  const float width = kLinePixels * 2 * view.halfHeight / view.pixelHeight;
  for (const Marker& marker : ThisFramesMarkers()) {
    std::vector<RibbonPoint> ribbon;
    for (const Vec3& point : marker.points) {
      // A perspective shows more metres per pixel further off, so the width grows with distance;
      // an orthographic view has one scale throughout.
      const float distance = view.orthographic ? 1 : Distance(point, view.eye);
      ribbon.push_back({point, width * distance, marker.color});
    }
    SubmitRibbon(queue, ribbon, kInk);
  }
}

}  // namespace engine
