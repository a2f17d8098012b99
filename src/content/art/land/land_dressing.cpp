/*
 * Fills a plan's props and plants from the layout, the ground and a seeded random stream.
 * `Dresser` goes from what has a fixed place to what may stand anywhere: it marks the roads and
 * clearings, places the layout's own things, sows the fields, scatters cover and lastly lets wild
 * plants grow. The `Occupancy` grid links these steps, as the earlier ones mark ground that the
 * later ones then avoid. All draw from one random stream, so an added or dropped draw changes what
 * comes after it.
 */
#include <cmath>

#include "content/art/land/land_stages.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"

namespace art::land_stages {
namespace {

using engine::kWhite;

// Metres to a side. A mark takes every cell it touches, so it may reach almost 2 m further than
// asked.
constexpr float kOccupancyCell = 2;
constexpr float kScatterStep = 5.5f;
constexpr float kSteepestCrag = 0.6f;  ///< One less the up part of the ground's normal.

/// Which cells of the area something already stands on.
class Occupancy {
 public:
  // The extra column and row hold points on the far edges: 1024 m gives 513 columns, and a point
  // at 1024 m falls in column 512.
  explicit Occupancy(const engine::Rect& area)
      : area_(area),
        columns_(engine::FloorToInt(area.width / kOccupancyCell) + 1),
        rows_(engine::FloorToInt(area.height / kOccupancyCell) + 1),
        cells_(static_cast<std::size_t>(columns_) * rows_, false) {}

  void MarkBox(Vec2 min, Vec2 max) {
    const glm::ivec2 low = Cell(min), high = Cell(max);
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) cells_[Index(column, row)] = true;
    }
  }
  // Takes the whole square around the disc, corners included: a radius of 2 marks at least 4 by 4
  // m.
  void MarkDisc(Vec2 centre, float radius) { MarkBox(centre - radius, centre + radius); }
  bool IsTaken(Vec2 point) const { return cells_[Index(Cell(point).x, Cell(point).y)]; }

 private:
  // Points outside the area go to the nearest edge cell, so no index leaves the grid, but a box
  // wholly outside still marks cells along the edge.
  glm::ivec2 Cell(Vec2 point) const {
    const Vec2 local = (point - area_.Min()) / kOccupancyCell;
    return glm::clamp(glm::ivec2(engine::FloorToInt(local.x), engine::FloorToInt(local.y)),
                      glm::ivec2(0), glm::ivec2(columns_ - 1, rows_ - 1));
  }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * columns_ + column;
  }

  // `cells_` is sized from `columns_` and `rows_`, so it must stay declared after them.
  engine::Rect area_;
  int columns_;
  int rows_;
  std::vector<bool> cells_;
};

PlacedProp Place(const LandPlan& plan, const Prop& prop, Vec2 at, float yaw, float lift) {
  Quat rotation = engine::Euler(0, yaw, 0);
  // The yaw, on the right, is applied first and the tilt after it, so the prop turns about its own
  // up axis and then leans with the ground.
  if (!prop.isUpright) rotation = engine::FromToRotation(engine::kUp, plan.NormalAt(at)) * rotation;
  // Keeps the address of `prop`, which must therefore outlive the plan.
  return {&prop, plan.OnGround(at) + Vec3(0, lift, 0), rotation};
}

void MarkProp(Occupancy& occupancy, const PlacedProp& placed) {
  const Vec3 size = placed.prop->bounds.Size();
  // Half the longer side and a metre to spare, so the yaw does not matter: a prop of 4 by 2 m gets
  // a radius of 3.
  const float radius = std::max(size.x, size.z) / 2 + 1;
  const Vec3 centre = placed.ToWorld(placed.prop->bounds.Centre());
  occupancy.MarkDisc(OnPlan(centre), radius);
}

// The pick is even over the entries, so `kStoneWall`, listed twice, comes up 2 times in 9 and each
// other kind once.
constexpr PropKind kCoverKinds[] = {
    PropKind::kStoneWall, PropKind::kSandbags, PropKind::kCarWreck,
    PropKind::kLogPile,   PropKind::kHayBale,  PropKind::kCrateStack,
    PropKind::kRubble,    PropKind::kTankTrap, PropKind::kStoneWall};

// `pick` runs from 0 to 1 against rising limits: 0.8 is past 0.72 but under 0.88, a birch, and in
// the desert a dead tree.
PlantKind TreeFor(Climate climate, float pick) {
  if (climate == Climate::kDesert) {
    return pick < 0.35f   ? PlantKind::kPalm
           : pick < 0.7f  ? PlantKind::kAcacia
           : pick < 0.85f ? PlantKind::kDeadTree
                          : PlantKind::kCactus;
  }
  return pick < 0.38f   ? PlantKind::kPine
         : pick < 0.72f ? PlantKind::kOak
         : pick < 0.88f ? PlantKind::kBirch
                        : PlantKind::kPoplar;
}

/// What a layout's plant grows as in the climate: the desert has no broad-leaved trees or
/// flowers, only palms, thorn trees and scrub.
PlantKind PlantIn(Climate climate, PlantKind kind) {
  if (climate != Climate::kDesert) return kind;
  switch (kind) {
    case PlantKind::kOak:
      return PlantKind::kAcacia;
    case PlantKind::kPine:
    case PlantKind::kPoplar:
      return PlantKind::kPalm;
    case PlantKind::kBirch:
      return PlantKind::kDeadTree;
    case PlantKind::kFlowers:
      return PlantKind::kBush;
    default:
      return kind;
  }
}

/// A hedge would not grow in the desert: a low wall stands in its place.
PropKind PropIn(Climate climate, PropKind kind) {
  return climate == Climate::kDesert && kind == PropKind::kHedge ? PropKind::kStoneWall : kind;
}

/// Lays out what stands and grows on a land, in one pass of its random numbers: what is in the way
/// of anything more is marked on the way.
class Dresser {
 public:
  // The seed is widened before the product, so a large one does not overflow an int. Seed 1 starts
  // the stream from 7932, seed 2 from 15851.
  explicit Dresser(LandPlan& plan)
      : plan_(plan),
        occupancy_(plan.description.area),
        random_(static_cast<std::uint64_t>(plan.description.seed) * 7919 + 13),
        corner_(plan.Corner()) {}

  void Dress() {
    MarkClearings();
    PlaceLaidOut();
    SowPlots();
    ScatterCover();
    GrowWild();
  }

 private:
  // Each call draws a yaw from the shared stream. The position is stored relative to the plan's
  // corner, not in the world.
  void AddPlant(PlantKind kind, Vec2 at, float scale, Color tint) {
    const Vec3 world = plan_.OnGround(at);
    plan_.plants.push_back({.kind = static_cast<int>(kind),
                            .position = world - corner_,
                            .yaw = random_.Range(0.0f, 360.0f),
                            .scale = scale,
                            .tint = tint});
  }

  /// Roads, terraces, clearings and spare spots are kept free.
  void MarkClearings() {
    const LandDescription& d = plan_.description;
    const Layout& layout = plan_.description.layout;
    for (const Road& road : plan_.roads) {
      for (Vec2 point : road.points) occupancy_.MarkDisc(point, road.width / 2 + 1);
    }
    // Half the diagonal covers a terrace at any yaw: one of 6 by 8 m gets a radius of 5.
    for (const Terrace& terrace : layout.terraces)
      occupancy_.MarkDisc(terrace.centre, engine::Length(terrace.size) / 2);
    for (const engine::Rect& clearing : d.clearings)
      occupancy_.MarkBox(clearing.Min(), clearing.Max());
    for (Vec2 spot : layout.spareSpots) occupancy_.MarkDisc(spot, 2);
  }

  /// The props and plants that the layout places itself.
  void PlaceLaidOut() {
    const LandDescription& d = plan_.description;
    const Layout& layout = plan_.description.layout;
    // Both lists are emptied here, so this step must stay ahead of all that append to them.
    plan_.props.clear();
    plan_.plants.clear();
    // The layout's own things are placed without asking `IsTaken`, so they stand even on a road or
    // in a clearing.
    for (const PlannedProp& planned : layout.props) {
      const Prop& prop = GetProp(PropIn(d.climate, planned.kind), planned.variant, d.climate);
      plan_.props.push_back(Place(plan_, prop, planned.position, planned.yaw, planned.lift));
      MarkProp(occupancy_, plan_.props.back());
    }
    for (const PlannedPlant& planned : layout.plants) {
      AddPlant(PlantIn(d.climate, planned.kind), planned.position, random_.Range(0.9f, 1.2f),
               kWhite);
      occupancy_.MarkDisc(planned.position, 1.5f);
    }
  }

  void SowPlots() {
    const LandDescription& d = plan_.description;
    const Layout& layout = plan_.description.layout;
    // Crops in rows along each field's own x.
    for (const Plot& plot : layout.plots) {
      // Nothing is sown in the desert: its plots lie bare.
      const bool sown = d.climate != Climate::kDesert;
      const bool wheat = sown && plot.surface == Surface::kWheat,
                 cabbages = sown && plot.surface == Surface::kCabbages;
      if (wheat || cabbages) {
        const float step = wheat ? 1.5f : 1.2f;
        // Starting half a step in centres the rows: wheat across 6 m stands at -2.25, -0.75, 0.75
        // and 2.25.
        for (float x = -plot.size.x / 2 + step / 2; x < plot.size.x / 2; x += step) {
          for (float z = -plot.size.y / 2 + step / 2; z < plot.size.y / 2;
               z += step * (wheat ? 1 : 1.6f)) {
            const Vec2 at = plot.centre + Turned({x, z}, plot.yaw);
            if (!occupancy_.IsTaken(at))
              AddPlant(wheat ? PlantKind::kWheat : PlantKind::kCabbages, at,
                       random_.Range(0.9f, 1.15f), kWhite);
          }
        }
      }
      // Marked only after sowing, or the crops would find their own field taken. On a square plot
      // of 20 m the half diagonal is 14.1 m, and 0.7 of it, 9.9 m, just about reaches the sides.
      occupancy_.MarkBox(plot.centre - engine::Length(plot.size) / 2 * 0.7f,
                         plot.centre + engine::Length(plot.size) / 2 * 0.7f);
    }
  }

  void ScatterCover() {
    const LandDescription& d = plan_.description;
    // Cover across the open heartland, never far from anywhere.
    if (d.coverSpacing <= 0) return;
    const engine::Rect& heart = d.heartland;
    for (float z = heart.y + d.coverSpacing / 2; z < heart.y + heart.height; z += d.coverSpacing) {
      for (float x = heart.x + d.coverSpacing / 2; x < heart.x + heart.width; x += d.coverSpacing) {
        // A few tries for each cell, so that roads and yards leave no gaps in the cover.
        const auto isFree = [&](Vec2 p) {
          return !occupancy_.IsTaken(p) && plan_.HeightAt(p) > d.waterLevel + 0.5f;
        };
        // At a spacing of 30 m the first try lands within 10.5 m of the cell's middle, and up to
        // six more within 15 m, which still keeps to the cell. If all seven fail, the cell stays
        // empty.
        Vec2 at = Vec2(x, z) + random_.InsideUnitCircle() * (d.coverSpacing * 0.35f);
        for (int attempt = 0; attempt < 6 && !isFree(at); ++attempt) {
          at = Vec2(x, z) + random_.InsideUnitCircle() * (d.coverSpacing * 0.5f);
        }
        if (!isFree(at)) continue;
        const PropKind kind =
            kCoverKinds[random_.Range(0, static_cast<int>(std::size(kCoverKinds)))];
        const float yaw = random_.Range(0.0f, 360.0f);
        const int variant = random_.Range(0, kPropVariants);
        plan_.props.push_back(Place(plan_, GetProp(kind, variant, d.climate), at, yaw, 0));
        MarkProp(occupancy_, plan_.props.back());
      }
    }
  }

  /// Woods, and what grows in the open, on a grid of spots across the whole area.
  void GrowWild() {
    const LandDescription& d = plan_.description;
    for (float z = d.area.y + kScatterStep / 2; z < d.area.y + d.area.height; z += kScatterStep) {
      for (float x = d.area.x + kScatterStep / 2; x < d.area.x + d.area.width; x += kScatterStep) {
        // The shift is at most 2.475 m, under half a step of 2.75 m, so each spot keeps to its own
        // cell.
        GrowAt(Vec2(x, z) + random_.InsideUnitCircle() * (kScatterStep * 0.45f));
      }
    }
  }

  // Wild plants avoid what is marked but mark nothing themselves, so they may crowd each other.
  void GrowAt(Vec2 at) {
    const LandDescription& d = plan_.description;
    // More woodland lowers the bar that the noise must pass: 0.25 gives 0.175, 0.5 gives 0, and 1
    // gives -0.35.
    const float threshold = 0.35f - d.woodland * 0.7f;
    const bool green = d.climate == Climate::kGreen;
    if (occupancy_.IsTaken(at)) return;
    const float height = plan_.HeightAt(at);
    if (height < d.waterLevel + 0.4f) return;
    const float slope = 1 - plan_.NormalAt(at).y;
    // Dividing by 220 makes the noise change slowly over the ground, so that neighbouring spots
    // agree and woods form patches.
    const float woods = engine::FractalNoise(at / 220.0f, 2, d.seed + 5);
    const Color tint = Color(random_.Range(0.88f, 1.08f), random_.Range(0.9f, 1.08f),
                             random_.Range(0.88f, 1.02f), 1);
    // An up part of the normal below 0.65, or ground steeper than about 49 degrees, bears only
    // crags, and those up to about 66 degrees.
    if (slope > 0.35f) {
      // Not on a cliff, where a crag would hang in the air off its face.
      if (slope < kSteepestCrag && random_.Chance(0.12f))
        AddPlant(PlantKind::kCrag, at, random_.Range(0.8f, 1.6f), tint);
      return;
    }
    if (woods > threshold) {
      // Woods grow thicker toward their middles.
      const int trees = woods > threshold + 0.1f ? 2 : 1;
      for (int tree = 0; tree < trees; ++tree) {
        const Vec2 spot = at + random_.InsideUnitCircle() * (kScatterStep * 0.5f);
        // In the green climate each try gives a tree 75 times in 100, a bush 10 times and
        // otherwise nothing; in the desert, 35 and 26 times.
        if (random_.Chance(green ? 0.75f : 0.35f)) {
          const float size = random_.Range(0.8f, 1.4f);
          AddPlant(TreeFor(d.climate, random_.Value()), spot, size, tint);
        } else if (random_.Chance(0.4f)) {
          AddPlant(PlantKind::kBush, spot, random_.Range(0.7f, 1.3f), tint);
        }
      }
      return;
    }
    // The open desert has a lone tree here and there, and scrub.
    const float pick = random_.Value();
    const float trees = green ? 0.025f : 0.006f;
    if (pick < trees) {
      const float size = random_.Range(0.8f, 1.3f);
      AddPlant(TreeFor(d.climate, random_.Value()), at, size, tint);
    } else if (pick < (green ? 0.09f : 0.05f))
      AddPlant(PlantKind::kBush, at, random_.Range(0.6f, 1.2f), tint);
    else if (pick < 0.11f)
      AddPlant(PlantKind::kStones, at, random_.Range(0.8f, 1.5f), kWhite);
    else if (pick < 0.12f)
      AddPlant(PlantKind::kBoulder, at, random_.Range(0.6f, 1.2f), kWhite);
    else if (pick < (green ? 0.42f : 0.2f))
      AddPlant(PlantKind::kGrass, at, random_.Range(0.8f, 1.4f), tint);
    else if (green && pick < 0.47f)
      AddPlant(PlantKind::kFlowers, at, random_.Range(0.8f, 1.2f), kWhite);
  }

  LandPlan& plan_;
  Occupancy occupancy_;
  engine::Random random_;
  const Vec3 corner_;
};

}  // namespace

// The grid and the random stream last only for this call, so a second run on an unchanged plan
// builds the same lists anew.
void Dress(LandPlan& plan) { Dresser(plan).Dress(); }

}  // namespace art::land_stages
