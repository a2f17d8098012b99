#pragma once

#include "content/art/land/plants.h"
#include "content/art/land/prop.h"

namespace art {

/// Ground plans are drawn in x and z, which a `Vec2` holds as its x and y.
constexpr Vec2 OnPlan(Vec3 point) { return {point.x, point.z}; }
constexpr Vec3 AtHeight(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
/// Turns clockwise, as a yaw does.
Vec2 Turned(Vec2 point, float yaw);

enum class Surface { kAsphalt, kDirt, kGravel, kPaving, kConcrete, kWheat, kPloughed, kCabbages };

struct Road {
  List<Vec2> points;  ///< Its corners are rounded off.
  float width = 6;
  Surface surface = Surface::kDirt;
};

/// A yard, a square or a field. Rows of crops run along its own x.
struct Plot {
  Vec2 centre;
  Vec2 size;
  Surface surface = Surface::kDirt;
  float yaw = 0;
};

struct PlannedProp {
  PropKind kind;
  Vec2 position;
  float yaw = 0;
  int variant = 0;
  float lift = 0;  ///< Above the ground, for stacking.
};

struct PlannedPlant {
  PlantKind kind;
  Vec2 position;
};

/// A rectangle of level ground that blends into the land around it.
struct Terrace {
  Vec2 centre;
  Vec2 size;
  float yaw = 0;
};

/// A plan of what people have put on a land, from a single yard to a whole map.
struct Layout {
  List<Terrace> terraces;
  List<Road> roads;
  List<Plot> plots;
  List<PlannedProp> props;
  List<PlannedPlant> plants;
  List<Vec2> spareSpots;  ///< Each is kept free for a loose prop of up to 3 m that a game adds.

  /// Lays lengths of a wall or a fence end to end, as many as fit best.
  void AddRun(PropKind kind, Vec2 from, Vec2 to, int variant = 0);
  void AddRow(PlantKind kind, Vec2 from, Vec2 to, int count);
  /// Three lengths of sandbags that shield from the direction `yaw`.
  void AddNest(Vec2 position, float yaw);
  /// Adds a copy of another plan, turned about its origin and moved to `position`.
  void Add(const Layout& part, Vec2 position, float yaw = 0);
};

}  // namespace art
