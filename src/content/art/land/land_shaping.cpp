/*
 * Turns a land's description into a grid of ground heights and then colours that grid. Roads are
 * rounded and evenly spaced first, because shaping the ground reads them from the plan rather than
 * from the layout. Natural height is worked out for each grid point, then terraces and then roads
 * are blended over it, so a road cuts through a terrace and not the other way round. Colouring
 * needs the finished heights, since slope and shore come from them. The riverbed and dune
 * functions serve both heights and colours, which keeps the tints lined up with the shapes.
 */
#include <cmath>
#include <limits>

#include "content/art/land/land_stages.h"
#include "engine/core/noise.h"
#include "engine/core/parallel.h"

namespace art::land_stages {
namespace {

constexpr float kCellSize = 4;
constexpr float kRoadStep = 3;
constexpr float kRoadShoulder = 3;  ///< Metres beyond a road's edge over which it blends in.
// Metres beyond a terrace's edge over which its level fades into the ground around it.
constexpr float kTerraceBlend = 7;
// Metres beyond the heartland over which hills or sea floor come in fully.
constexpr float kOutskirtsRamp = 160;

// Zero for a point inside the rectangle, as clamping then leaves it where it is.
float DistanceOutside(const engine::Rect& rect, Vec2 point) {
  const Vec2 nearest = glm::clamp(point, rect.Min(), rect.Max());
  return engine::Distance(nearest, point);
}

constexpr float kDuneSpacing = 46;   ///< Metres from one dune's crest to the next.
constexpr float kDuneWind = 25;      ///< Degrees from x of the wind that piles them.
constexpr float kMesaCliff = 0.14f;  ///< The share of a mesa's half-width that its cliff takes.

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 along = b - a;
  // The lower limit on the divisor covers a segment whose ends coincide: t is then 0 and the
  // result is the distance to a.
  const float t = engine::Clamp01(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-4f));
  return engine::Distance(p, a + along * t);
}

/// 1 on a mesa's top, falling steeply to 0 beyond its cliff; the rim is ragged.
float MesaShare(const LandDescription& d, const Mesa& mesa, Vec2 p) {
  const Vec2 reach = mesa.size / 2.0f;
  const Vec2 offset = p - mesa.centre;
  // Spares far points the noise. Beyond this radius the scaled distance below is at least 1.5,
  // while the scree ends at 1.4, which leaves some slack for the noise that roughens the rim.
  if (glm::dot(offset, offset) > engine::Square(std::max(reach.x, reach.y) * 1.5f)) return 0;
  // Dividing by the half-size makes the mesa's ellipse a unit circle, so 1 is the rim whatever the
  // proportions.
  const float across = engine::Length(Turned(offset, -mesa.yaw) / reach) +
                       0.08f * engine::FractalNoise(p / 16.0f, 2, d.seed + 21);
  // The top is level out to 0.86 and gone at 1. There the scree takes over with about 0.11 of the
  // mesa's height and runs out at 1.4, so the cliff ends in a gentle foot.
  const float top = 1 - engine::SmoothStep(1 - kMesaCliff, 1, across);
  const float scree = 0.12f * (1 - engine::SmoothStep(0.9f, 1.4f, across));
  return std::max(top, scree);
}

float RiverbedDepth(const LandDescription& d, Vec2 p) {
  float depth = 0;
  for (const Riverbed& bed : d.riverbeds) {
    depth = std::max(depth, bed.depth * RiverbedShare(d, p));
  }
  return depth;
}

/// The land before people levelled it.
float NaturalHeight(const LandDescription& d, Vec2 p) {
  const float rolling = 0.5f * (1 + engine::FractalNoise(p / 190.0f, 4, d.seed));
  float height = d.relief * rolling;
  // The noises of the hills and of the sea floor cost the most, so they are only made where
  // they count.
  const auto hills = [&] {
    return d.outskirtsHeight * (0.5f + 0.5f * engine::FractalNoise(p / 280.0f, 4, d.seed + 1));
  };
  const auto seaFloor = [&] {
    return d.waterLevel - 14 + 4 * engine::FractalNoise(p / 120.0f, 2, d.seed + 2);
  };
  const float ramp = engine::SmoothStep(0, kOutskirtsRamp, DistanceOutside(d.heartland, p));
  float seaRamp = 0;
  switch (d.outskirts) {
    case Outskirts::kSea:
      seaRamp = ramp;
      break;
    case Outskirts::kSouthCoast: {
      // The coast lies towards lower y: 80 m beyond the heartland's edge the sea ramp is 0.5, and
      // at 160 m it is 1.
      seaRamp = engine::SmoothStep(0, kOutskirtsRamp, d.heartland.y - p.y);
      // Moving the point up to the heartland's edge leaves only its sideways distance on the sea
      // side, so hills don't rise merely because a point lies out to sea.
      const Vec2 inland{p.x, std::max(p.y, d.heartland.y)};
      const float rise =
          engine::SmoothStep(0, kOutskirtsRamp, DistanceOutside(d.heartland, inland));
      if (rise > 0) height += rise * hills();
      break;
    }
    case Outskirts::kHills:
      if (ramp > 0) height += ramp * hills();
      break;
  }
  // The sea floor is blended in before hills, dunes and mesas are added, so these still stand up
  // from it instead of being flattened.
  if (seaRamp > 0) height = engine::Lerp(height, seaFloor(), seaRamp);
  for (const Hill& hill : d.hills) {
    // 1 at the centre and 0 from the radius outwards. Squaring it below lets the foot run out
    // smoothly: at half the radius the share is 0.75, which gives 0.56 of the height.
    const float share = engine::Clamp01(1 - glm::dot(p - hill.centre, p - hill.centre) /
                                                engine::Square(hill.radius));
    height += hill.height * share * share;
  }
  if (d.dunes > 0) height += d.dunes * DuneCrest(d, p);
  for (const Mesa& mesa : d.mesas) {
    const float share = MesaShare(d, mesa, p);
    if (share > 0) height += mesa.height * share;
  }
  if (!d.riverbeds.empty()) height -= RiverbedDepth(d, p);
  return height;
}

// Cuts corners by replacing them with points a quarter and three quarters along each segment,
// three times over, then walks the result in steps of `kRoadStep`. Both ends stay fixed during the
// cutting. The list must not be empty.
std::vector<Vec2> Rounded(const std::vector<Vec2>& points) {
  std::vector<Vec2> path = points;
  for (int pass = 0; pass < 3 && path.size() > 2; ++pass) {
    std::vector<Vec2> smoother{path.front()};
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
      smoother.push_back(engine::Lerp(path[i], path[i + 1], 0.25f));
      smoother.push_back(engine::Lerp(path[i], path[i + 1], 0.75f));
    }
    smoother.push_back(path.back());
    path = std::move(smoother);
  }
  std::vector<Vec2> even{path.front()};
  // Length walked since the last point placed, kept across segments so that the spacing doesn't
  // restart at each bend. With segments of 4 m and 5 m, the first gets a point at 3 m and carries
  // 1 m over, so the second gets its point at 2 m, which is 6 m along the path.
  float carried = 0;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    const float length = engine::Distance(path[i], path[i + 1]);
    float at = kRoadStep - carried;
    for (; at < length; at += kRoadStep)
      even.push_back(engine::Lerp(path[i], path[i + 1], at / length));
    carried = length - (at - kRoadStep);
  }
  // Without this the road could stop up to a whole step short. An end within half a metre of the
  // last point is dropped, to avoid a tiny last segment.
  if (engine::Distance(even.back(), path.back()) > 0.5f) even.push_back(path.back());
  return even;
}

}  // namespace

// 1 along the middle of a bed and 0 from its banks outwards, taking the greatest share where beds
// meet. A bed 20 m wide is at full depth out to 5.5 m from its line and ends at 10 m. A bed with
// fewer than two points has no segments and adds nothing.
float RiverbedShare(const LandDescription& d, Vec2 p) {
  float share = 0;
  for (const Riverbed& bed : d.riverbeds) {
    float nearest = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < bed.points.size(); ++i) {
      nearest = std::min(nearest, DistanceToSegment(p, bed.points[i], bed.points[i + 1]));
    }
    const float half = bed.width / 2;
    share = std::max(share, 1 - engine::SmoothStep(half * 0.55f, half, nearest));
  }
  return share;
}

float DuneCrest(const LandDescription& d, Vec2 p) {
  if (d.dunes <= 0) return 0;
  const Vec2 across = Turned(p, kDuneWind);
  // One unit of wave is one dune. The noise shifts it from place to place, so the crests wander
  // instead of running dead straight.
  const float wave =
      across.x / kDuneSpacing + 0.6f * engine::FractalNoise(p / 170.0f, 2, d.seed + 31);
  // Taking the floor keeps the phase from 0 to 1 for negative coordinates too. Of 46 m between
  // crests, about 34.5 m climb and 11.5 m fall.
  const float phase = wave - std::floor(wave);
  // A long slope up the windward side, a short steep one down the lee.
  const float profile =
      phase < 0.75f ? engine::SmoothStep(0, 0.75f, phase) : 1 - engine::SmoothStep(0.75f, 1, phase);
  // Fades whole stretches of dunes in and out, leaving level ground between them.
  const float strength =
      engine::SmoothStep(-0.25f, 0.35f, engine::FractalNoise(p / 240.0f, 2, d.seed + 32));
  return profile * strength;
}

// Turns the point back by the yaw so that the test is along the rectangle's own axes. Points
// exactly on the edge count as inside.
bool IsInside(Vec2 point, Vec2 centre, Vec2 size, float yaw, float margin) {
  const Vec2 local = Turned(point - centre, -yaw);
  return std::abs(local.x) <= size.x / 2 + margin && std::abs(local.y) <= size.y / 2 + margin;
}

void PlanRoads(LandPlan& plan) {
  plan.roads.clear();
  for (const Road& road : plan.description.layout.roads) {
    // A road needs a segment to have a direction; this also keeps empty lists away from `Rounded`.
    if (road.points.Count() < 2) continue;
    Road rounded = road;
    const std::vector<Vec2> points(road.points.begin(), road.points.end());
    rounded.points.clear();
    for (Vec2 point : Rounded(points)) rounded.points.push_back(point);
    plan.roads.push_back(std::move(rounded));
  }
}

void ShapeGround(LandPlan& plan) {
  const LandDescription& d = plan.description;
  // One more point than cells, as both edges have points: 400 m gives 101 columns.
  const int columns = engine::RoundToInt(d.area.width / kCellSize) + 1;
  const int rows = engine::RoundToInt(d.area.height / kCellSize) + 1;
  auto field = std::make_shared<engine::HeightField>(columns, rows, kCellSize);
  const auto worldOf = [&](int column, int row) {
    return d.area.Min() + Vec2(column, row) * kCellSize;
  };
  // Each call writes only the heights of its own rows and otherwise reads just the description, so
  // the bands don't depend on one another.
  engine::InParallel(rows, [&](int firstRow, int endRow) {
    for (int row = firstRow; row < endRow; ++row) {
      for (int column = 0; column < columns; ++column) {
        field->heights[field->Index(column, row)] = NaturalHeight(d, worldOf(column, row));
      }
    }
  });
  // Terraces, at the natural height of their middles.
  for (const Terrace& terrace : d.layout.terraces) {
    // Taken from the natural height and not from the field, so an overlapping terrace handled
    // earlier doesn't change this one's level.
    const float level = NaturalHeight(d, terrace.centre);
    // Half the diagonal reaches the corners at any yaw: a terrace of 30 by 40 m needs 25 m, plus
    // the blend.
    const float reach = engine::Length(terrace.size) / 2 + kTerraceBlend;
    const glm::ivec2 low =
        glm::max(glm::ivec2((terrace.centre - reach - d.area.Min()) / kCellSize), glm::ivec2(0));
    // The cast cuts off the fraction, hence the extra cell. For a terrace wholly off the grid, low
    // ends up above high and the loops do nothing.
    const glm::ivec2 high =
        glm::min(glm::ivec2((terrace.centre + reach - d.area.Min()) / kCellSize) + 1,
                 glm::ivec2(columns - 1, rows - 1));
    for (int row = low.y; row <= high.y; ++row) {
      for (int column = low.x; column <= high.x; ++column) {
        const Vec2 local = glm::abs(Turned(worldOf(column, row) - terrace.centre, -terrace.yaw)) -
                           terrace.size / 2.0f;
        // Components are negative within the terrace's sides, so raising them to 0 makes the
        // distance 0 all over its top.
        const float outside = engine::Length(glm::max(local, Vec2(0)));
        const float share = 1 - engine::SmoothStep(0, kTerraceBlend, outside);
        float& height = field->heights[field->Index(column, row)];
        height = engine::Lerp(height, level, share);
      }
    }
  }
  // Roads follow the ground, smoothed along their length, and the ground meets them.
  for (const Road& road : plan.roads) {
    std::vector<float> levels;
    for (Vec2 point : road.points) {
      // Read after the terraces and any earlier roads have been blended in, so a crossing road
      // starts from the surface already laid there.
      levels.push_back(field->HeightAt(point.x - d.area.x, point.y - d.area.y));
    }
    std::vector<float> smooth = levels;
    // The first and last levels are never altered, so the road's ends stay at the height of the
    // ground they were read from.
    for (int pass = 0; pass < 4; ++pass) {
      for (std::size_t i = 1; i + 1 < smooth.size(); ++i)
        smooth[i] = (smooth[i - 1] + 2 * smooth[i] + smooth[i + 1]) / 4;
    }
    const float half = road.width / 2;
    for (std::size_t i = 0; i + 1 < road.points.size(); ++i) {
      const Vec2 a = road.points[i], b = road.points[i + 1];
      const float reach = half + kRoadShoulder;
      const Vec2 low = glm::min(a, b) - reach - d.area.Min(),
                 high = glm::max(a, b) + reach - d.area.Min();
      for (int row = std::max(0, engine::FloorToInt(low.y / kCellSize));
           row <= std::min(rows - 1, engine::FloorToInt(high.y / kCellSize) + 1); ++row) {
        for (int column = std::max(0, engine::FloorToInt(low.x / kCellSize));
             column <= std::min(columns - 1, engine::FloorToInt(high.x / kCellSize) + 1);
             ++column) {
          const Vec2 p = worldOf(column, row);
          const Vec2 along = b - a;
          const float t =
              engine::Clamp01(glm::dot(p - a, along) / std::max(glm::dot(along, along), 1e-4f));
          const float distance = engine::Distance(p, a + along * t);
          if (distance > reach) continue;
          const float level = engine::Lerp(smooth[i], smooth[i + 1], t) - 0.05f;
          // Full road level out to the edge, then fading over the shoulder: for a road 6 m wide, 1
          // up to 3 m from its middle and 0 at 6 m.
          const float share = 1 - engine::SmoothStep(half, reach, distance);
          float& height = field->heights[field->Index(column, row)];
          height = engine::Lerp(height, level, share);
        }
      }
    }
  }
  plan.ground = std::move(field);
}

Color SurfaceColor(Surface surface, Climate climate) {
  const GroundColors& ground = GroundColorsOf(climate);
  // Desert fields show shades of the climate's dirt in place of crop colours.
  const bool bare = climate == Climate::kDesert;
  switch (surface) {
    case Surface::kAsphalt:
      return Color::Hex(0x4d4f52);
    case Surface::kDirt:
      return ground.dirt;
    case Surface::kGravel:
      return Color::Hex(0x9d978a);
    case Surface::kPaving:
      return Color::Hex(0xb3a791);
    case Surface::kConcrete:
      return Color::Hex(0xa9a69e);
    case Surface::kWheat:
      return bare ? ground.dirt.Shaded(1.1f) : Color::Hex(0xcfb25e);
    case Surface::kPloughed:
      return bare ? ground.dirt : Color::Hex(0x7a5b3e);
    case Surface::kCabbages:
      return bare ? ground.dirt.Shaded(0.95f) : Color::Hex(0x6f8a47);
  }
  return ground.dirt;
}

// Ground exactly at the water level counts as dry.
bool IsUnderWater(const LandPlan& plan, Vec2 point) {
  return plan.HeightAt(point) < plan.description.waterLevel;
}

void ColourGround(LandPlan& plan) {
  const LandDescription& d = plan.description;
  const GroundColors& colors = GroundColorsOf(d.climate);
  // Colours go into a copy that replaces the plan's field at the end, so anyone still holding the
  // old field sees no change. `ShapeGround` must have run, as the field is copied from its result.
  auto field = std::make_shared<engine::HeightField>(*plan.ground);
  engine::InParallel(field->rows, [&](int firstRow, int endRow) {
    for (int row = firstRow; row < endRow; ++row) {
      for (int column = 0; column < field->columns; ++column) {
        const Vec2 local = Vec2(column, row) * field->cellSize;
        const Vec2 p = d.area.Min() + local;
        const float height = field->heights[field->Index(column, row)];
        // The slope from the neighbouring points, which is all that the colour needs.
        const float cell = field->cellSize;
        const float dx = field->heights[field->Index(column + 1, row)] -
                         field->heights[field->Index(column - 1, row)];
        const float dz = field->heights[field->Index(column, row + 1)] -
                         field->heights[field->Index(column, row - 1)];
        // 0 on level ground, nearing 1 on a cliff. With 4 m cells, a rise of 8 m across the two
        // neighbours is 45 degrees and gives about 0.29, which is almost wholly rock below.
        const float slope = 1 - 2 * cell / engine::Length(Vec3(dx, 2 * cell, dz));
        // Starts 2 m above the water. With a relief of 10 the high colour is complete at 17 m; the
        // minimum of 1 keeps the range from shrinking to nothing on flat land.
        const float rise =
            engine::SmoothStep(0, std::max(d.relief, 1.0f) * 1.5f, height - d.waterLevel - 2);
        Color c = Lerp(colors.low, colors.high, rise);
        const float patch = engine::FractalNoise(p / 45.0f, 2, d.seed + 7);
        c = Lerp(c, colors.patch, engine::SmoothStep(0.05f, 0.35f, patch));
        // A mosaic of meadows, some lusher and some drier, that reads from high up.
        const float meadow = engine::Noise(p / 140.0f, d.seed + 11);
        // Stepped, so that meadows meet along edges as fields do when seen from the air.
        const float stepped = std::round(meadow * 3) / 3;
        // For example, a meadow of 0.4 steps to 0.33 and brightens the ground by about 6 percent.
        c = c.Shaded(1 + 0.06f * meadow + 0.1f * stepped).WithAlpha(1);
        c = Lerp(c, colors.dirt,
                 0.35f * engine::SmoothStep(0.35f, 0.6f, engine::Noise(p / 23.0f, d.seed + 12)));
        const float woods = engine::FractalNoise(p / 220.0f, 2, d.seed + 5);
        c = Lerp(c, colors.underWoods, 0.6f * engine::SmoothStep(0.25f, 0.45f, woods));
        if (d.dunes > 0) c = Lerp(c, colors.crest, 0.6f * DuneCrest(d, p));
        if (!d.riverbeds.empty()) {
          const float bed = RiverbedShare(d, p);
          if (bed > 0) c = Lerp(c, colors.dryBed.Shaded(1 + 0.05f * patch), bed);
        }
        // Rock comes after the patches, woods, dunes and beds so that it covers them on steep
        // ground; the beach follows, so it wins even on a steep shore.
        c = Lerp(c, colors.rock, engine::SmoothStep(0.12f, 0.3f, slope));
        const float shore = height - d.waterLevel;
        c = Lerp(c, colors.beach, 1 - engine::SmoothStep(0.4f, 1.6f, shore));
        // Replaces all the layers above. It starts from the beach colour at the waterline, which
        // is also what the line before gives there, so no seam shows, and reaches the water's tint
        // 3 m down.
        if (shore < 0)
          c = Lerp(colors.beach, colors.shallowWater.Shaded(0.7f),
                   engine::SmoothStep(0, 3, -shore));
        field->colors[field->Index(column, row)] = c;
      }
    }
  });
  plan.ground = std::move(field);
}

}  // namespace art::land_stages
