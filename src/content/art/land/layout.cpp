/*
 * Fills a `Layout`, a flat plan whose `Vec2` holds x and z. `AddRun`, `AddRow` and `AddNest`
 * append props and plants in the plan's own coordinates, and `Add` copies one plan into another,
 * so that small plans can be built once and placed many times.
 */
#include "content/art/land/layout.h"

#include <cmath>

namespace art {
namespace {

/// Metres that one length of each kind covers.
float LengthOf(PropKind kind) {
  // These must match the lengths modelled in props.cpp, or a run would show gaps or overlaps. A
  // wire fence is 4 m long and takes the default.
  switch (kind) {
    case PropKind::kFence:
    case PropKind::kHedge:
      return 3;
    case PropKind::kSandbags:
      return 2.5f;
    default:
      return 4;
  }
}

/// The yaw that turns a prop's +x along `direction`.
float YawAlong(Vec2 direction) { return engine::Degrees(std::atan2(-direction.y, direction.x)); }

}  // namespace

Vec2 Turned(Vec2 point, float yaw) {
  const float radians = engine::Radians(yaw);
  const float c = std::cos(radians), s = std::sin(radians);
  return {point.x * c + point.y * s, -point.x * s + point.y * c};
}

void Layout::AddRun(PropKind kind, Vec2 from, Vec2 to, int variant) {
  const float length = engine::Distance(from, to);
  if (length < 0.5f) return;
  // A 10 m fence gives 10 / 3, rounded to 3 pieces. They are not stretched but spread 3.33 m
  // apart, with centres at 1.67, 5 and 8.33 m.
  const int count = std::max(1, engine::RoundToInt(length / LengthOf(kind)));
  const Vec2 step = (to - from) / static_cast<float>(count);
  const float yaw = YawAlong(to - from);
  for (int i = 0; i < count; ++i) {
    props.push_back({kind, from + step * (i + 0.5f), yaw, variant});
  }
}

void Layout::AddRow(PlantKind kind, Vec2 from, Vec2 to, int count) {
  for (int i = 0; i < count; ++i) {
    // A single plant stands in the middle, which also avoids 0 / 0. A count of 5 gives t = 0,
    // 0.25, 0.5, 0.75 and 1.
    const float t = count == 1 ? 0.5f : static_cast<float>(i) / (count - 1);
    plants.push_back({kind, engine::Lerp(from, to, t)});
  }
}

void Layout::AddNest(Vec2 position, float yaw) {
  // The front faces the threat; the wings fold back from its ends.
  const Vec2 ahead = Turned({0, 1}, yaw);
  props.push_back({PropKind::kSandbags, position + ahead * 1.3f, yaw});
  for (float side : {-1.0f, 1.0f}) {
    // At yaw 0 the right wing's front end falls near (1.47, 1.27), just past the end of the front
    // at (1.25, 1.3).
    const Vec2 wing = position + Turned({side * 1.9f, 0.1f}, yaw);
    props.push_back({PropKind::kSandbags, wing, yaw + side * 70});
  }
}

void Layout::Add(const Layout& part, Vec2 position, float yaw) {
  // Points turn before they move, and yaws add up. `part` must be another layout, since the loops
  // append to the lists they would then be reading.
  const auto place = [&](Vec2 point) { return position + Turned(point, yaw); };
  for (const Terrace& terrace : part.terraces) {
    terraces.push_back({place(terrace.centre), terrace.size, terrace.yaw + yaw});
  }
  for (const Road& road : part.roads) {
    Road copy = road;
    for (Vec2& point : copy.points) point = place(point);
    roads.push_back(std::move(copy));
  }
  for (const Plot& plot : part.plots) {
    plots.push_back({place(plot.centre), plot.size, plot.surface, plot.yaw + yaw});
  }
  for (const PlannedProp& prop : part.props) {
    props.push_back({prop.kind, place(prop.position), prop.yaw + yaw, prop.variant, prop.lift});
  }
  for (const PlannedPlant& plant : part.plants)
    plants.push_back({plant.kind, place(plant.position)});
  for (Vec2 spot : part.spareSpots) spareSpots.push_back(place(spot));
}

}  // namespace art
