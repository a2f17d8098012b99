/*
 * Builds the real battlefield once for each test and probes its ground with downward rays. The
 * checks tie the mission data to the terrain: where an idle diver comes down, how high the land
 * may rise and which areas must enclose others. Plan coordinates put world z in the y of a Vec2 or
 * Rect.
 */
#include <gtest/gtest.h>

#include "content/art/land/land.h"
#include "content/offline/landscape/battlefield.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace content {
namespace {

constexpr float kHelicopterSpeed = 100;  ///< Metres a second.
constexpr float kIdleRide = 16.5f;       ///< The countdown, then the lead-in of the jump.
constexpr float kMapCameraHeight = 70;
constexpr engine::Rect kDiverArea{-1100, -940, 3100, 1590};  ///< Where soldiers' divers are held.

float GroundAt(Vec2 point) {
  // The ray covers heights from 500 down to -500. A miss returns -1000, which fails the height
  // checks instead of passing for low ground.
  const auto hit = engine::Raycast({point.x, 500, point.y}, engine::kDown, 1000);
  return hit ? hit->point.y : -1000;
}

class BattlefieldGround : public testing::Test {
 protected:
  void SetUp() override {
    // The preparation slices run in order before the build.
    for (const auto& slice : BattlefieldPreparations()) slice();
    field = BuildBattlefield(1);
    test::RunFrames(1);
  }

  Battlefield field;
};

TEST_F(BattlefieldGround, EveryMissionFliesInHighAndDropsAnIdleDiverOnItsFight) {
  ASSERT_EQ(field.missions.Count(), kBattlefieldMissions);
  for (int i = 0; i < kBattlefieldMissions; ++i) {
    const MissionGround& ground = field.missions[i];
    SCOPED_TRACE(i + 1);
    EXPECT_GT(ground.helicopterStart.y, 300);
    // The helicopter flies towards negative z, so 16.5 s at 100 m/s puts the idle jump 1650 m from
    // the start.
    const Vec2 idle = {ground.helicopterStart.x,
                       ground.helicopterStart.z - kHelicopterSpeed * kIdleRide};
    EXPECT_LT(engine::Distance(idle, art::OnPlan(ground.fightCentre)), 60);
    EXPECT_NEAR(GroundAt(idle), ground.fightCentre.y, 3);
  }
}

TEST_F(BattlefieldGround, WhereverADiverIsHeldThereIsDryGroundBelowTheMapCamera) {
  for (const engine::Rect area : {kDiverArea, field.landingArea}) {
    SCOPED_TRACE(area.y);
    for (float x = area.x; x <= area.x + area.width; x += 50) {
      for (float z = area.y; z <= area.y + area.height; z += 50) {
        const float height = GroundAt({x, z});
        EXPECT_GT(height, -2) << x << ", " << z;
        // With the camera at 70 the land has to stay below 40.
        EXPECT_LT(height, kMapCameraHeight - 30) << x << ", " << z;
      }
    }
  }
  const engine::Rect& land = field.mapArea;
  EXPECT_TRUE(land.Contains(field.landingArea.Min()));
  EXPECT_TRUE(land.Contains(field.landingArea.Max()));
  for (const MissionGround& ground : field.missions) {
    EXPECT_TRUE(field.landingArea.Contains(art::OnPlan(ground.helicopterStart)))
        << "the diver can jump out at once";
  }
}

}  // namespace
}  // namespace content
