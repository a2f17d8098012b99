/*
 * Checks the pieces a land is made of, then whole lands generated from a shared sample
 * description. Budgets and loot spots are read from the props and plants themselves, and most of
 * the land tests examine the plan without a scene. The island test and the menu backdrop also run
 * frames, since they look at nodes. The longest test compares scenery triangles with their
 * neighbours to find gaps in height.
 */
#include <map>

#include "content/art/land/land.h"

#include "content/art/land/backdrop.h"
#include "content/art/land/settlements.h"
#include "engine/physics/physics.h"
#include "engine/render/terrain.h"
#include "support/frames.h"

namespace art {
namespace {

// The land the tests share: a road, a village, an outpost and a farm. Only the seed and the
// outskirts differ between tests.
LandDescription Sample(int seed, Outskirts outskirts = Outskirts::kHills) {
  LandDescription description{.seed = seed, .outskirts = outskirts};
  description.layout.roads.push_back({{{-500, 0}, {0, 10}, {500, -20}}, 7, Surface::kAsphalt});
  description.layout.Add(VillageLayout(), {0, 0});
  description.layout.Add(OutpostLayout(), {200, -180}, 20);
  description.layout.Add(FarmLayout(), {-220, 160});
  return description;
}

TEST(LandSetTest, EveryPieceKeepsItsBudget) {
  for (Climate climate : {Climate::kGreen, Climate::kDesert}) {
    for (int kind = 0; kind < static_cast<int>(PropKind::kCount); ++kind) {
      for (int variant = 0; variant < kPropVariants; ++variant) {
        const Prop& prop = GetProp(static_cast<PropKind>(kind), variant, climate);
        SCOPED_TRACE(prop.name);
        // Kinds listed before kStoneWall are taken as buildings, so a new kind's place in the
        // enumeration decides its budget.
        const bool isBuilding = kind < static_cast<int>(PropKind::kStoneWall);
        EXPECT_LE(prop.mesh->TriangleCount(), isBuilding ? 600 : 120);
        EXPECT_FALSE(prop.solidBoxes.empty());
        EXPECT_NEAR(prop.bounds.min.y, 0, 0.3f);
      }
    }
    for (int kind = 0; kind < static_cast<int>(PlantKind::kCount); ++kind) {
      const Plant& plant = GetPlant(static_cast<PlantKind>(kind), climate);
      EXPECT_LE(plant.look.mesh->TriangleCount(), 120) << plant.name;
      EXPECT_LE(plant.look.farMesh->TriangleCount(), 12) << plant.name;
    }
  }
}

TEST(LandSetTest, BuildingsThatCanBeEnteredHaveRoomInside) {
  for (PropKind kind :
       {PropKind::kCottage, PropKind::kTownHouse, PropKind::kBarn, PropKind::kChapel,
        PropKind::kWarehouse, PropKind::kBarracks, PropKind::kBunker, PropKind::kRuin,
        PropKind::kTent, PropKind::kWatchtower}) {
    const Prop& prop = GetProp(kind);
    SCOPED_TRACE(prop.name);
    ASSERT_FALSE(prop.lootSpots.empty());
    for (Vec3 spot : prop.lootSpots) {
      for (const engine::Bounds& box : prop.solidBoxes) {
        // Raised by 0.9, so that a floor under the spot does not count as blocking it.
        EXPECT_FALSE(box.Contains(spot + Vec3(0, 0.9f, 0)));
      }
    }
  }
}

// How long it takes is measured by the bench's "content-making".
TEST(LandTest, AWholeLandIsGeneratedTheSameEachTime) {
  Land land(Sample(4));
  const LandPlan& plan = land.Plan();
  Land again(Sample(4));
  EXPECT_EQ(again.Plan().props.Count(), plan.props.Count());
  EXPECT_EQ(again.Plan().plants.Count(), plan.plants.Count());
  EXPECT_EQ(again.Plan().ground->heights, plan.ground->heights);
  // Another seed must change the ground, or the equal results above would prove little. The
  // temporary land lives to the end of the statement.
  EXPECT_NE(Land(Sample(5)).Plan().ground->heights, plan.ground->heights);
}

TEST(LandTest, PropsStandOnTheGroundAndCoverIsNeverFar) {
  Land land(Sample(2));
  const LandPlan& plan = land.Plan();
  for (const PlacedProp& placed : plan.props) {
    EXPECT_NEAR(placed.position.y, plan.HeightAt(OnPlan(placed.position)), 0.05f)
        << placed.prop->name;
  }
  ASSERT_GT(plan.cover.Count(), 100);
  // A fixed seed, so each run tries the same 200 points.
  engine::Random random(9);
  const engine::Rect& heart = plan.description.heartland;
  for (int i = 0; i < 200; ++i) {
    const Vec2 point{random.Range(heart.x, heart.x + heart.width),
                     random.Range(heart.y, heart.y + heart.height)};
    float nearest = engine::kInfinity;
    for (const CoverSpot& spot : plan.cover)
      nearest = std::min(nearest, engine::Distance(OnPlan(spot.position), point));
    EXPECT_LT(nearest, 32) << point.x << ", " << point.y;
  }
}

// Flattens the scenery into one list of triangles, checks their widths against their distance from
// the land's area, then looks for height gaps where triangles meet.
TEST(LandTest, TheSceneryIsCoarserFarAwayAndHasNoCracks) {
  Land land(Sample(6));
  const LandPlan& plan = land.Plan();
  const engine::Rect& area = plan.description.area;
  std::vector<std::array<Vec3, 3>> triangles;
  for (const engine::MeshPtr& mesh : plan.scenery) {
    for (int i = 0; i < mesh->TriangleCount(); ++i) {
      triangles.push_back({mesh->vertices[mesh->indices[i * 3]].position,
                           mesh->vertices[mesh->indices[i * 3 + 1]].position,
                           mesh->vertices[mesh->indices[i * 3 + 2]].position});
    }
  }
  ASSERT_GT(triangles.size(), 1000u);
  // The triangles by the squares of 160 m that they touch.
  constexpr float kSquare = 160;
  std::map<std::pair<int, int>, std::vector<int>> squares;
  int fine = 0;
  int wide = 0;
  for (int i = 0; i < static_cast<int>(triangles.size()); ++i) {
    engine::Bounds bounds;
    for (const Vec3& corner : triangles[i]) bounds.Add(corner);
    // Rounds down, not towards zero: x = -10 belongs to square -1, and x = 10 to square 0.
    for (int x = engine::FloorToInt(bounds.min.x / kSquare);
         x <= engine::FloorToInt(bounds.max.x / kSquare); ++x) {
      for (int z = engine::FloorToInt(bounds.min.z / kSquare);
           z <= engine::FloorToInt(bounds.max.z / kSquare); ++z) {
        squares[{x, z}].push_back(i);
      }
    }
    const Vec2 centre = OnPlan(bounds.Centre());
    // Zero on an axis where the centre is within the area. If the area ended at x = 500, a centre
    // at x = 1850 would be clamped to 500 and lie 1350 outside, where the width must be 80.
    const Vec2 outside = glm::abs(glm::clamp(centre, area.Min(), area.Max()) - centre);
    const float beyond = std::max(outside.x, outside.y);
    const float width = std::max(bounds.max.x - bounds.min.x, bounds.max.z - bounds.min.z);
    // Between 1400 and 1700 either width is accepted, so only the two sides of that band are
    // checked.
    if (beyond < 1400 || beyond > 1700) {
      EXPECT_NEAR(width, beyond < 1400 ? 80 : 160, 0.01f) << centre.x << ", " << centre.y;
    }
    ++(width < 100 ? fine : wide);
  }
  EXPECT_GT(fine, 100);
  EXPECT_GT(wide, 100);
  // Every corner lies on each triangle that it touches from above, so no sky shows between them.
  const auto heightOn = [](const std::array<Vec3, 3>& t, Vec2 p) -> std::optional<float> {
    const Vec2 a = OnPlan(t[0]), b = OnPlan(t[1]), c = OnPlan(t[2]);
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    const float whole = cross(b - a, c - a);
    // The weights of corners a and b at p: each is the area of the triangle that p makes with the
    // opposite side, over the whole. Both areas are signed, so points inside get positive weights
    // whichever way the triangle is wound.
    const float u = cross(c - b, p - b) / whole, v = cross(a - c, p - c) / whole;
    const float w = 1 - u - v;
    // The slack keeps points that rounding puts just outside an edge.
    if (std::min({u, v, w}) < -1e-4f) return std::nullopt;
    return u * t[0].y + v * t[1].y + w * t[2].y;
  };
  for (const auto& triangle : triangles) {
    for (const Vec3& corner : triangle) {
      // A triangle is listed under every square its bounds touch, so the corner's own square holds
      // all that could cover it.
      const auto& near =
          squares[{engine::FloorToInt(corner.x / kSquare), engine::FloorToInt(corner.z / kSquare)}];
      for (const int other : near) {
        // A fine corner halfway along a coarse edge that runs from height 10 to 14 gets weights
        // 0.5, 0.5 and 0, so it must lie at 12.
        if (const auto height = heightOn(triangles[other], OnPlan(corner))) {
          ASSERT_NEAR(*height, corner.y, 0.01f) << corner.x << ", " << corner.z;
        }
      }
    }
  }
}

TEST(LandTest, AnIslandHasWaterAllRoundAndGroundToStandOn) {
  Land land(Sample(3, Outskirts::kSea));
  // A ray cannot hit the plan alone; the land must be in the scene first.
  land.AddToScene();
  test::RunFrames();
  const LandPlan& plan = land.Plan();
  ASSERT_TRUE(plan.water);
  EXPECT_EQ(plan.scenery.Count(), 0);
  EXPECT_LT(plan.HeightAt({-500, 0}), plan.description.waterLevel);
  EXPECT_GT(plan.HeightAt({60, -60}), plan.description.waterLevel);
  const auto hit = engine::Raycast({60, 200, -60}, engine::kDown);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, plan.HeightAt({60, -60}), 0.3f);
  EXPECT_TRUE(engine::FindNode("Land/Terrain")->Get<engine::Terrain>());
}

TEST(LandTest, TheMenuBackdropHasAStageBeforeItsCamera) {
  const Backdrop backdrop = AddMenuBackdrop();
  test::RunFrames();
  const Vec3 eye = backdrop.camera->node().Position();
  EXPECT_NEAR(engine::Distance(engine::Flat(eye), engine::Flat(backdrop.stage->Position())), 6,
              0.5f);
  // A cosine above 0.9 means the stage faces the camera to within about 26 degrees.
  EXPECT_GT(
      engine::Dot(backdrop.stage->Forward(), engine::Normalize(eye - backdrop.stage->Position())),
      0.9f);
  EXPECT_TRUE(backdrop.camera->node().HasTag("MainCamera"));
}

}  // namespace
}  // namespace art
