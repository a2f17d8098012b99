#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/land/land_stages.h"
#include "content/art/modelling/modelling.h"
#include "engine/core/noise.h"

namespace art::land_stages {
namespace {

constexpr float kSceneryReach = 2600;  ///< Metres beyond the area that the scenery covers.
constexpr float kSceneryCell = 80;
/// Metres beyond the area out to which the scenery has its finest cells: as far as a view from the
/// ground reaches.
constexpr float kFineSceneryReach = 1500;
constexpr float kPavingLift = 0.06f;
constexpr int kPavingPiece = 30;  ///< Road points in one piece of paving.

constexpr float kBucketSize = 25;

/// The props of a land by the square of ground that they stand in, for nearby searches.
class PropBuckets {
 public:
  explicit PropBuckets(const LandPlan& plan) : plan_(plan) {
    for (int i = 0; i < plan.props.Count(); ++i)
      buckets_[KeyOf(OnPlan(plan.props[i].position))].push_back(i);
  }

  /// Whether the point lies within, or right against, any prop's solid part.
  bool IsInsideProp(Vec3 point) const {
    const glm::ivec2 cell = CellOf(OnPlan(point));
    for (int dz = -1; dz <= 1; ++dz) {
      for (int dx = -1; dx <= 1; ++dx) {
        const auto found = buckets_.find(Key(cell + glm::ivec2(dx, dz)));
        if (found == buckets_.end()) continue;
        for (int index : found->second) {
          if (IsInside(plan_.props[index], point)) return true;
        }
      }
    }
    return false;
  }

 private:
  static bool IsInside(const PlacedProp& placed, Vec3 point) {
    const Vec3 local =
        engine::Inverse(placed.rotation) * (point - placed.position) + Vec3(0, 0.5f, 0);
    for (const engine::Bounds& box : placed.prop->solidBoxes) {
      engine::Bounds grown = box;
      grown.min -= Vec3(0.25f, 0, 0.25f);
      grown.max += Vec3(0.25f, 0, 0.25f);
      if (grown.Contains(local)) return true;
    }
    return false;
  }
  static glm::ivec2 CellOf(Vec2 point) {
    return {engine::FloorToInt(point.x / kBucketSize), engine::FloorToInt(point.y / kBucketSize)};
  }
  static std::int64_t Key(glm::ivec2 cell) {
    return (static_cast<std::int64_t>(cell.x) << 32) ^ static_cast<std::uint32_t>(cell.y);
  }
  static std::int64_t KeyOf(Vec2 point) { return Key(CellOf(point)); }

  const LandPlan& plan_;
  std::unordered_map<std::int64_t, std::vector<int>> buckets_;
};

engine::MeshPtr WaterMesh(const LandPlan& plan) {
  const LandDescription& d = plan.description;
  bool wet = d.outskirts != Outskirts::kHills;
  for (std::size_t i = 0; !wet && i < plan.ground->heights.size(); ++i) {
    wet = plan.ground->heights[i] < d.waterLevel;
  }
  if (!wet) return nullptr;
  const float reach = d.outskirts == Outskirts::kHills ? 0 : kSceneryReach;
  const Vec2 min = d.area.Min() - reach, max = d.area.Max() + reach;
  const GroundColors& colors = GroundColorsOf(d.climate);
  constexpr int kTiles = 12;
  Shape water;
  for (int row = 0; row < kTiles; ++row) {
    for (int column = 0; column < kTiles; ++column) {
      const Vec2 a = engine::Lerp(min, max, 0) + (max - min) * Vec2(column, row) / float(kTiles);
      const Vec2 b = a + (max - min) / float(kTiles);
      water += Polygon({AtHeight(a, d.waterLevel), AtHeight({a.x, b.y}, d.waterLevel),
                        AtHeight(b, d.waterLevel), AtHeight({b.x, a.y}, d.waterLevel)});
    }
  }
  water.PaintCorners([&](Vec3 at, Vec3) {
    const Vec2 p = OnPlan(at);
    const bool inside = d.area.Contains(p);
    const float depth = inside ? d.waterLevel - plan.HeightAt(p) : 10;
    return Lerp(colors.shallowWater, colors.deepWater, engine::SmoothStep(0, 6, depth));
  });
  return water.Share();
}

constexpr int kSceneryWedges = 8;
/// The scenery's shapes: fine, then wide, each in wedges round the area's centre.
using SceneryWedges = std::array<std::array<Shape, kSceneryWedges>, 2>;

/// The scenery's square cells round the area, on lines counted from its corner `min_`: fine
/// within `kFineSceneryReach`, and two lines wide beyond.
class SceneryGrid {
 public:
  explicit SceneryGrid(const LandPlan& plan)
      : plan_(plan),
        d_(plan.description),
        min_(d_.area.Min() - kSceneryReach),
        max_(d_.area.Max() + kSceneryReach),
        // Cells along each side, even so that the wide cells fit.
        count_(2 * glm::ivec2(glm::ceil((max_ - min_) / (2 * kSceneryCell)))),
        fineMin_(EvenLine(d_.area.Min() - kFineSceneryReach, false)),
        fineMax_(EvenLine(d_.area.Max() + kFineSceneryReach, true)) {}

  SceneryWedges Wedges() const {
    SceneryWedges wedges;
    for (int row = 0; row < count_.y; row += 2) {
      for (int column = 0; column < count_.x; column += 2) {
        const glm::ivec2 corner(column, row);
        if (!IsFine(corner)) {
          AddCell(wedges, corner, 2);
          continue;
        }
        for (const glm::ivec2& part : {glm::ivec2(0, 0), {1, 0}, {0, 1}, {1, 1}}) {
          AddCell(wedges, corner + part, 1);
        }
      }
    }
    return wedges;
  }

 private:
  float HeightAt(Vec2 p) const {
    const Vec2 edge = glm::clamp(p, d_.area.Min(), d_.area.Max());
    const float beyond = engine::Distance(edge, p);
    const float base = plan_.HeightAt(edge);
    if (d_.outskirts == Outskirts::kSouthCoast && p.y < d_.heartland.y)
      return d_.waterLevel - 20.0f;
    const float hills =
        d_.outskirtsHeight * (0.6f + 0.8f * engine::FractalNoise(p / 600.0f, 3, d_.seed + 9));
    return engine::Lerp(base, hills, engine::SmoothStep(0, 500, beyond));
  }

  /// The fine cells' span, in cells from `min_`, on even lines.
  glm::ivec2 EvenLine(Vec2 p, bool up) const {
    const Vec2 cells = (p - min_) / (2 * kSceneryCell);
    return glm::clamp(2 * glm::ivec2(up ? glm::ceil(cells) : glm::floor(cells)), glm::ivec2(0),
                      count_);
  }

  bool IsFine(glm::ivec2 corner) const {
    return glm::all(glm::greaterThanEqual(corner, fineMin_)) &&
           glm::all(glm::lessThan(corner, fineMax_));
  }

  Vec2 PointAt(glm::ivec2 line) const { return min_ + Vec2(line) * kSceneryCell; }

  /// Whether the point lies midway along a wide cell's side that runs along `axis`.
  bool IsBesideWideCell(glm::ivec2 line, int axis) const {
    const int across = 1 - axis;
    return ((line[across] == fineMin_[across] && fineMin_[across] > 0) ||
            (line[across] == fineMax_[across] && fineMax_[across] < count_[across])) &&
           line[axis] > fineMin_[axis] && line[axis] < fineMax_[axis] && line[axis] % 2 == 1;
  }

  /// A fine point midway along a wide cell's side lies on that side, so that no crack opens.
  Vec3 CornerAt(glm::ivec2 line) const {
    const Vec2 p = PointAt(line);
    for (const int axis : {0, 1}) {
      if (!IsBesideWideCell(line, axis)) continue;
      glm::ivec2 step(0);
      step[axis] = 1;
      return AtHeight(p, (HeightAt(PointAt(line - step)) + HeightAt(PointAt(line + step))) / 2);
    }
    return AtHeight(p, HeightAt(p));
  }

  void AddCell(SceneryWedges& wedges, glm::ivec2 corner, int size) const {
    const Vec2 centre = PointAt(corner) + Vec2(size * kSceneryCell / 2);
    if (d_.area.Contains(centre)) return;
    const Vec2 out = centre - d_.area.Centre();
    const float turn = std::atan2(out.y, out.x) / (2 * engine::kPi) + 0.5f;
    Shape& wedge =
        wedges[size - 1][std::min(static_cast<int>(turn * kSceneryWedges), kSceneryWedges - 1)];
    wedge += Polygon({CornerAt(corner), CornerAt(corner + glm::ivec2(0, size)),
                      CornerAt(corner + size), CornerAt(corner + glm::ivec2(size, 0))});
  }

  const LandPlan& plan_;
  const LandDescription& d_;
  const Vec2 min_;
  const Vec2 max_;
  const glm::ivec2 count_;
  const glm::ivec2 fineMin_;
  const glm::ivec2 fineMax_;
};

/// Coarse land from the area's edge to the horizon, continuing its outskirts, in wedges round
/// the area's centre. Its cells are twice as wide beyond `kFineSceneryReach`, and the land there
/// is a mesh of its own, which only a view that reaches so far draws.
List<engine::MeshPtr> SceneryMeshes(const LandPlan& plan) {
  const LandDescription& d = plan.description;
  if (d.outskirts == Outskirts::kSea) return {};
  const GroundColors& colors = GroundColorsOf(d.climate);
  const auto paint = [&](Vec3 at, Vec3 normal) {
    const float patch = engine::FractalNoise(OnPlan(at) / 300.0f, 2, d.seed + 3);
    Color c = Lerp(colors.high, colors.underWoods, engine::SmoothStep(-0.1f, 0.35f, patch));
    return Lerp(c, colors.rock, engine::SmoothStep(0.82f, 0.65f, normal.y));
  };
  SceneryWedges wedges = SceneryGrid(plan).Wedges();
  List<engine::MeshPtr> meshes;
  for (auto& ring : wedges) {
    for (Shape& wedge : ring) {
      if (!wedge.IsEmpty()) meshes.push_back(wedge.PaintCorners(paint).Share());
    }
  }
  return meshes;
}

List<engine::MeshPtr> PavingMeshes(const LandPlan& plan) {
  List<engine::MeshPtr> pieces;
  for (const Road& road : plan.roads) {
    const Color color = SurfaceColor(road.surface, plan.description.climate);
    for (std::size_t start = 0; start + 1 < road.points.size(); start += kPavingPiece) {
      const std::size_t end = std::min(start + kPavingPiece, road.points.size() - 1);
      Shape piece;
      for (std::size_t i = start; i < end; ++i) {
        const Vec2 a = road.points[i], b = road.points[i + 1];
        const Vec2 along = engine::Normalize(b - a);
        const Vec2 side = Vec2(along.y, -along.x) * (road.width / 2);
        const auto at = [&](Vec2 p) { return AtHeight(p, plan.HeightAt(p) + kPavingLift); };
        piece += Polygon({at(a - side), at(b - side), at(b + side), at(a + side)});
      }
      pieces.push_back(piece.Paint(color).Mottle(0.04f).Share());
    }
  }
  return pieces;
}

}  // namespace

engine::MeshPtr PostsRound(const LandPlan& plan, const List<engine::TreeInstance>& plants) {
  engine::Mesh mesh;
  const Vec3 corner = plan.Corner();
  constexpr float kPlayMargin = 60;
  const engine::Rect& heart = plan.description.heartland;
  const engine::Rect play{heart.x - kPlayMargin, heart.y - kPlayMargin,
                          heart.width + 2 * kPlayMargin, heart.height + 2 * kPlayMargin};
  constexpr Vec2 kCorners[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  // Each kind is looked up once, not for each of the plants.
  std::array<const Plant*, static_cast<std::size_t>(PlantKind::kCount)> kinds{};
  const auto plantOf = [&](const engine::TreeInstance& tree) -> const Plant& {
    const Plant*& plant = kinds.at(static_cast<std::size_t>(tree.kind));
    if (!plant) plant = &GetPlant(static_cast<PlantKind>(tree.kind), plan.description.climate);
    return *plant;
  };
  const auto hasPost = [&](const engine::TreeInstance& tree) {
    // Nobody walks the far outskirts.
    return plantOf(tree).solidRadius > 0 && play.Contains(OnPlan(corner + tree.position));
  };
  // Counted first: the lists would otherwise be copied many times over as they grow.
  const auto posts = static_cast<std::size_t>(std::ranges::count_if(plants, hasPost));
  mesh.vertices.reserve(8 * posts);
  mesh.indices.reserve(24 * posts);
  for (const engine::TreeInstance& tree : plants) {
    if (!hasPost(tree)) continue;
    const Plant& plant = plantOf(tree);
    const Vec3 base = corner + tree.position;
    const float radius = plant.solidRadius * tree.scale, top = plant.solidHeight * tree.scale;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vec2 side : kCorners) {
      const Vec3 foot = base + AtHeight(side * radius, -0.5f);
      mesh.vertices.push_back({.position = foot});
      mesh.vertices.push_back({.position = foot + Vec3(0, top + 0.5f, 0)});
    }
    for (std::uint32_t i = 0; i < 4; ++i) {
      const std::uint32_t a = first + 2 * i, b = first + 2 * ((i + 1) % 4);
      // Outward-facing: from below a, up, across to b's top, and back down.
      mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
  }
  return mesh.vertices.empty() ? nullptr : engine::Share(std::move(mesh));
}

void Finish(LandPlan& plan) {
  plan.cover.clear();
  plan.crossings.clear();
  plan.lootSpots.clear();
  plan.spareSpots.clear();
  const PropBuckets buckets(plan);
  for (const PlacedProp& placed : plan.props) {
    for (const CoverSpot& spot : placed.prop->cover) {
      Vec3 at = placed.ToWorld(spot.position);
      at = plan.OnGround(OnPlan(at));
      if (IsUnderWater(plan, OnPlan(at)) || buckets.IsInsideProp(at)) continue;
      const auto level = [&](Vec3 v) { return engine::Flat(placed.rotation * v); };
      plan.cover.push_back(
          {at, engine::Normalize(level(spot.facing)), spot.low, level(spot.stepOut)});
    }
    for (const Crossing& crossing : placed.prop->crossings) {
      plan.crossings.push_back({crossing.kind, plan.OnGround(OnPlan(placed.ToWorld(crossing.from))),
                                plan.OnGround(OnPlan(placed.ToWorld(crossing.to)))});
    }
    for (Vec3 loot : placed.prop->lootSpots) plan.lootSpots.push_back(placed.ToWorld(loot));
  }
  for (Vec2 spot : plan.description.layout.spareSpots)
    plan.spareSpots.push_back(plan.OnGround(spot));
  plan.water = WaterMesh(plan);
  plan.scenery = SceneryMeshes(plan);
  plan.paving = PavingMeshes(plan);
  plan.trunksAndRocks = plan.description.solidTrees ? PostsRound(plan, plan.plants) : nullptr;
}

}  // namespace art::land_stages
