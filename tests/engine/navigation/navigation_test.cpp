#include <algorithm>
#include <filesystem>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_walker.h"
#include "engine/physics/collider.h"
#include "engine/platform/folders.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::Advance;
using test::AdvanceUntil;
using test::IsNear;
using test::RunFrames;

/// A yard that spans several tiles, with its floor at height 0.
class Navigation : public testing::Test {
 protected:
  Navigation() { AddBlock({0, -0.5f, 0}, {120, 1, 120}); }

  void AddBlock(Vec3 centre, Vec3 size) { yard->AddChild("Block", centre)->Add<BoxCollider>(size); }

  static Ref<NavAgent> AddAgent(Vec3 position) {
    return CreateNode("Agent", position)->Add<NavAgent>();
  }

  static bool Arrives(
      Ref<NavAgent> agent, const std::function<void()>& eachFrame = [] {}) {
    return AdvanceUntil(
        [&] {
          eachFrame();
          return !agent->IsPathPending() && agent->RemainingDistance() <= 0;
        },
        40);
  }

  Ref<Node> yard = CreateNode("Yard");
  Ref<NavSurface> surface = yard->Add<NavSurface>();
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleOnTheGroundAndFacesItsWay) {
  AddBlock({0, 1.5f, 0}, {12, 3, 4});
  const auto agent = AddAgent({0, 0.3f, -20});
  ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
  EXPECT_TRUE(agent->IsPathPending());
  RunFrames();
  EXPECT_NEAR(agent->RemainingDistance(), 42.3f, 0.8f);
  EXPECT_TRUE(Arrives(agent, [&] {
    const Vec3 at = agent->node().Position();
    ASSERT_FALSE(std::abs(at.x) < 6.2f && std::abs(at.z) < 2.2f);
    ASSERT_NEAR(at.y, 0, 0.01f);
  }));
  EXPECT_LT(Time::Now(), 13.5f);
  EXPECT_TRUE(IsNear(agent->node().Position(), {0, 0, 20}, 0.02f));
  EXPECT_GT(agent->node().Forward().z, 0.85f);
}

TEST_F(Navigation, AnAgentWaitsAtALinkUntilTheCrossingIsCompleted) {
  AddBlock({0, 0.6f, 0}, {120, 1.2f, 0.4f});
  const auto link = CreateNode("Vault")->Add<NavLink>();
  link->start = link->node().AddChild("Start", {5, 0, 1.2f});
  link->end = link->node().AddChild("End", {5, 0, -1.2f});
  const auto agent = AddAgent({0, 0, -8});
  agent->autoTraverseLinks = false;
  agent->SetDestination({0, 0, 8});
  ASSERT_TRUE(AdvanceUntil([&] { return agent->IsOnLink(); }, 10));
  Advance(2);
  EXPECT_EQ(agent->CurrentLink()->link, link);
  EXPECT_TRUE(IsNear(agent->node().Position(), {5, 0, -1.2f}, 0.5f));
  agent->CompleteLink();
  EXPECT_TRUE(IsNear(agent->node().Position(), {5, 0, 1.2f}, 0.2f));
  EXPECT_TRUE(Arrives(agent));

  agent->autoTraverseLinks = true;
  agent->SetDestination({0, 0, -8});
  EXPECT_TRUE(Arrives(agent));
  EXPECT_TRUE(IsNear(agent->node().Position(), {0, 0, -8}, 0.02f));
}

TEST_F(Navigation, AWalkerStandingRightOnTheStartOfALinkSeesTheLinkAhead) {
  // A low fence with a way over it every 1.8 m, as walls that are vaulted have.
  AddBlock({0, 0.5f, 0}, {120, 1, 0.1f});
  for (float x = -9; x <= 9; x += 1.8f) {
    const auto link = CreateNode("Vault")->Add<NavLink>();
    link->start = link->node().AddChild("Start", {x, 0.04f, -0.9f});
    link->end = link->node().AddChild("End", {x, 0.04f, 0.9f});
  }
  RunFrames();
  // Where a crossing put it down, or where it begins.
  for (const Vec3& from : {Vec3(1.8f, 0, -0.9f), Vec3(1.8f, 0, 0.9f)}) {
    const auto world = NavWorld::Current();
    NavWalker walker(world, *world->Nearest(from, kInfinity));
    ASSERT_EQ(walker.Plan({20, 0, from.z > 0 ? -10 : 10}), PathStatus::kComplete);
    const NavWalker::Outlook ahead = walker.LookAhead();
    EXPECT_TRUE(ahead.stopsAtLink) << from.z << ": not along the far end, through the fence";
    EXPECT_LT(ahead.distanceToStop, 0.01f);
    EXPECT_TRUE(IsNear(ahead.corner, walker.Position(), 0.01f));
  }
}

TEST_F(Navigation, AGoalBehindAWallGivesAPartialPathAndOneInASolidSnapsOutside) {
  AddBlock({0, 2, 0}, {120, 4, 0.4f});
  AddBlock({20, 2, -20}, {6, 4, 6});
  const auto agent = AddAgent({0, 0, -8});
  agent->SetDestination({0, 0, 8});
  EXPECT_TRUE(Arrives(agent));
  EXPECT_EQ(agent->Status(), PathStatus::kPartial);
  EXPECT_LT(agent->node().Position().z, 0);

  EXPECT_FALSE(SampleNavMesh({20, 4, -20}, 2)) << "the roof is an island";
  EXPECT_EQ(FindNavPath({0, 0, -8}, {20, 0, -20}).status, PathStatus::kComplete);
  EXPECT_TRUE(NavMeshRaycast({0, 0, -8}, {0, 0, 8}));
  EXPECT_FALSE(NavMeshRaycast({0, 0, -8}, {8, 0, -8}));
}

TEST_F(Navigation, AnAgentKeepsItsStoppingDistanceAndCanBeMovedWhileOff) {
  const auto agent = AddAgent(kZero);
  agent->stoppingDistance = 5;
  agent->SetDestination({20, 0, 0});
  Advance(8);
  EXPECT_NEAR(agent->RemainingDistance(), 5, 0.2f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(kZero));
  agent->node().SetPosition({-30, 6, 30});
  agent->SetEnabled(true);
  Advance(1);
  EXPECT_TRUE(IsNear(agent->node().Position(), {-30, 0, 30}, 0.02f));
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassAndTheHigherNumberGivesWay) {
  const auto officer = AddAgent({-8, 0, 0});
  const auto recruit = AddAgent({8, 0, 0});
  officer->avoidancePriority = 10;
  officer->SetDestination({8, 0, 0});
  recruit->SetDestination({-8, 0, 0});
  EXPECT_TRUE(Arrives(recruit, [&] {
    ASSERT_GT(Distance(officer->node().Position(), recruit->node().Position()), 0.4f);
    ASSERT_NEAR(officer->node().Position().z, 0, 0.01f);
  }));
}

TEST_F(Navigation, LongSearchesAreSpreadOverFramesAndShortOnesShareOne) {
  // A field of posts, so that a way across it runs through many polygons.
  for (float x = -54; x <= 54; x += 4) {
    for (float z = -54; z <= 54; z += 4) AddBlock({x, 1, z}, {1, 2, 1});
  }
  std::vector<Ref<NavAgent>> agents;
  for (float x : {-56.0f, -52.0f, -48.0f}) agents.push_back(AddAgent({x, 0, -56}));
  RunFrames();
  const auto pending = [&] {
    return std::ranges::count_if(agents, [](const auto& agent) { return agent->IsPathPending(); });
  };
  for (const auto& agent : agents) agent->SetDestination({56, 0, 56});
  RunFrames();
  EXPECT_EQ(pending(), 2) << "one long search fills a frame";
  RunFrames(2);
  EXPECT_EQ(pending(), 0);
  for (const auto& agent : agents) {
    EXPECT_GT(agent->RemainingDistance(), 150);
    agent->SetDestination(agent->node().Position() + Vec3(0, 0, 1.5f));
  }
  RunFrames();
  EXPECT_EQ(pending(), 0) << "three short ones share a frame";
}

TEST_F(Navigation, ABundledMeshIsReusedUntilItsCollidersChange) {
  const std::filesystem::path file = BundledFile("navigation/TestYard.navmesh");
  const auto reload = [&] {
    surface->Destroy();
    RunFrames();
    surface = yard->Add<NavSurface>("TestYard");
    return NavMeshVertices().Count();
  };
  EXPECT_FALSE(surface->IsBundled()) << "a mesh without a name is baked at every start";
  const int vertices = reload();
  EXPECT_TRUE(surface->IsBundled());
  const auto written = std::filesystem::last_write_time(file);
  EXPECT_EQ(reload(), vertices);
  EXPECT_TRUE(surface->IsBundled());
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
  AddBlock({9, 1, 9}, {3, 2, 3});
  const int blocked = reload();
  EXPECT_GT(blocked, vertices);
  const auto rewritten = std::filesystem::last_write_time(file);
  EXPECT_EQ(reload(), blocked);
  EXPECT_EQ(std::filesystem::last_write_time(file), rewritten);
  yard->Child(yard->ChildCount() - 1)->SetPosition({-9, 1, -9});  // Moved, not added: rebaked.
  reload();
  EXPECT_NE(std::filesystem::last_write_time(file), rewritten);
  std::filesystem::remove(file);
}

TEST_F(Navigation, AMeshThatCannotBeWrittenIsStillUsedAndSaysSo) {
  // A folder of that name stands where the file would go.
  const std::filesystem::path file = BundledNavMeshFile("Unwritable");
  std::filesystem::create_directories(file / "inside");
  surface->Destroy();
  RunFrames();
  surface = yard->Add<NavSurface>("Unwritable");
  RunFrames();
  EXPECT_FALSE(surface->IsBundled());
  EXPECT_GT(NavMeshVertices().Count(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    EXPECT_FALSE(entry.path().filename().string().starts_with("Unwritable.navmesh."))
        << "no draft is left behind: " << entry.path();
  }
  std::filesystem::remove_all(file);
}

}  // namespace
}  // namespace engine
