/*
 * Builds a camera-facing strip of quads along a line of points and queues it as one draw item.
 */
#include "engine/render/ribbon.h"

namespace engine {

void SubmitRibbon(DrawQueue& queue, std::span<const RibbonPoint> points, const Material& material,
                  Color tint) {
  const View& view = queue.GetView();
  DrawItem item{.material = &material, .tint = tint};
  std::array<Vertex, 4> corners;
  const int last = static_cast<int>(points.size()) - 1;
  // With fewer than two points no quad is made, and `share` never divides by zero.
  for (int i = 0; i <= last && last > 0; ++i) {
    const RibbonPoint& point = points[i];
    // An end point has one neighbour, so its direction is that of its only segment.
    const Vec3 along = points[std::min(i + 1, last)].position - points[std::max(i - 1, 0)].position;
    const Vec3 sight = view.orthographic ? view.rotation * kForward : point.position - view.eye;
    const Vec3 side = Normalize(Cross(sight, along)) * (point.width / 2);
    const float share = static_cast<float>(i) / last;
    // The last edge is carried over swapped, so the corners go round the quad.
    corners = {corners[3], corners[2], Vertex{point.position + side, kUp, point.color, {share, 1}},
               Vertex{point.position - side, kUp, point.color, {share, 0}}};
    item.bounds.Add(Bounds::Around(point.position, Vec3(point.width)));
    if (i > 0) queue.AddQuad(item.quads, corners);
  }
  queue.Add(item);
}

}  // namespace engine
