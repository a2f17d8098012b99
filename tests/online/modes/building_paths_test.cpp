/*
 * Lays a navigation mesh round one building at a time, with the battle maps' settings, and checks
 * that the loot inside can be reached on foot. The first test asks for paths alone, over many
 * buildings and placements; the second lets an agent walk one such way in game time. Path queries
 * name no surface, so a yard is destroyed and a frame run before the next is built.
 */
#include <gtest/gtest.h>

#include "content/art/land/prop.h"
#include "content/online/maps/battle_map.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "support/frames.h"

namespace content {
namespace {

using namespace engine;

/// Every building that can be entered, alone on open ground, under the battle maps' navigation:
/// from out in the field there is a whole way to each thing that lies on its ground floor.
TEST(BattleNavigation, BotsWalkInThroughTheDoorsToTheLootOfEveryBuilding) {
  constexpr art::PropKind kEntered[] = {
      art::PropKind::kCottage, art::PropKind::kTownHouse, art::PropKind::kBarn,
      art::PropKind::kChapel,  art::PropKind::kWarehouse, art::PropKind::kBarracks,
      art::PropKind::kBunker,  art::PropKind::kRuin,      art::PropKind::kTent};
  NavMeshSettings navigation = BattleNavigation(BattleMap{});
  // Drops the map's own area and keeps its other settings, since the yard here is not the battle
  // map.
  navigation.area = {};
  // Buildings stand anywhere and face any way; the mesh's cells do not follow them.
  const std::pair<Vec3, float> kPlaces[] = {
      {{0, 0, 0}, 0}, {{3.13f, 0, -1.71f}, 37}, {{-0.4f, 0, 2.9f}, 211}};
  // Two climates, nine kinds and three placements make 54 yards, each with a mesh of its own.
  for (const art::Climate climate : {art::Climate::kGreen, art::Climate::kDesert}) {
    for (const art::PropKind kind : kEntered) {
      for (const auto& [at, heading] : kPlaces) {
        const art::Prop& building = art::GetProp(kind, 0, climate);
        const Ref<Node> yard = CreateNode("Yard");
        // Reaches 30 metres each way, so the path's start at z = 24 is on the ground and well
        // clear of the building.
        yard->AddChild("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(60, 1, 60));
        const Ref<Node> placed = yard->AddChild("Building", at, Euler(0, heading, 0));
        art::DressAsProp(placed, building);
        // Added once the building is dressed, so that its walls and doorways are there for the
        // mesh.
        yard->Add<NavSurface>("", navigation);
        test::RunFrames();
        int inside = 0;
        for (const Vec3& local : building.lootSpots) {
          if (local.y > 1) continue;  // Upstairs, up a ladder.
          ++inside;
          // Loot spots are given in the building's own space; this applies its position and
          // heading.
          const Vec3 spot = placed->TransformPoint(local);
          const NavPath path = FindNavPath({0, 0, 24}, spot);
          EXPECT_EQ(path.status, PathStatus::kComplete)
              << "building " << static_cast<int>(kind) << " in climate "
              << static_cast<int>(climate) << " turned " << heading;
          // A failed expectation does not end the test, so the last corner is read only if there
          // is one.
          if (!path.corners.empty()) {
            // Compared across the ground, since the way ends on the mesh and the loot may lie a
            // little above it or beside it.
            EXPECT_LT(Distance(Flat(path.corners.back()), Flat(spot)), 0.6f)
                << "building " << static_cast<int>(kind) << " in climate "
                << static_cast<int>(climate) << " turned " << heading;
          }
        }
        // Without this a building with no loot on its ground floor would pass with nothing
        // checked.
        EXPECT_GT(inside, 0) << "building " << static_cast<int>(kind);
        yard->Destroy();
        test::RunFrames();
      }
    }
  }
}

TEST(BattleNavigation, AnAgentWalksFromTheFieldIntoACottageAndStandsByItsLoot) {
  const art::Prop& cottage = art::GetProp(art::PropKind::kCottage);
  NavMeshSettings navigation = BattleNavigation(BattleMap{});
  navigation.area = {};
  const Ref<Node> yard = CreateNode("Yard");
  yard->AddChild("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(60, 1, 60));
  const Ref<Node> placed = yard->AddChild("Cottage", {1.3f, 0, -0.6f}, Euler(0, 160, 0));
  art::DressAsProp(placed, cottage);
  yard->Add<NavSurface>("", navigation);
  // Made outside the yard, so destroying the yard does not remove it and it is destroyed
  // separately at the end.
  const Ref<NavAgent> agent = CreateNode("Bot", {0, 0, -20})->Add<NavAgent>();
  test::RunFrames();
  const Vec3 loot = placed->TransformPoint(cottage.lootSpots.front());
  ASSERT_TRUE(agent->SetDestination(loot));
  EXPECT_TRUE(test::AdvanceUntil(
      [&] { return Distance(Flat(agent->node().Position()), Flat(loot)) < 0.3f; }, 30));
  yard->Destroy();
  agent->node().Destroy();
  test::RunFrames();
}

}  // namespace
}  // namespace content
