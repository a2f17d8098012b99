/*
 * Builds small yards out of box colliders, has a navigation mesh made from them, and checks
 * planning and walking on it. Some tests drive whole agents over many frames. Others use a
 * NavWalker or the NavWorld directly, to look at a single step of planning. The last two cover the
 * mesh file: when it is reused, when it is written anew, and what happens if it cannot be written.
 * Geometry is placed before the mesh is first asked for, and expected lengths follow from the
 * sizes of the blocks.
 */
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
  // The block is 1 high and centred at -0.5, which puts its top at 0. The members below are
  // already initialised when this body runs, so the yard can be added to.
  Navigation() { AddBlock({0, -0.5f, 0}, {120, 1, 120}); }

  void AddBlock(Vec3 centre, Vec3 size) { yard->AddChild("Block", centre)->Add<BoxCollider>(size); }

  static Ref<NavAgent> AddAgent(Vec3 position) {
    return CreateNode("Agent", position)->Add<NavAgent>();
  }

  // The callback runs before the check, so its assertions also cover the frame of arrival. An
  // agent whose path was dropped reports a remaining distance of 0 as well, so a true result does
  // not prove that the goal was reached; tests that care compare the position or the status too.
  static bool Arrives(
      Ref<NavAgent> agent, const std::function<void()>& eachFrame = [] {}) {
    return AdvanceUntil(
        [&] {
          eachFrame();
          return !agent->IsPathPending() && agent->RemainingDistance() <= 0;
        },
        40);
  }

  // Must stay above surface, which is created from it: members are initialised in the order they
  // are declared.
  Ref<Node> yard = CreateNode("Yard");
  Ref<NavSurface> surface = yard->Add<NavSurface>();
};

TEST_F(Navigation, AnAgentWalksRoundAnObstacleOnTheGroundAndFacesItsWay) {
  AddBlock({0, 1.5f, 0}, {12, 3, 4});
  const auto agent = AddAgent({0, 0.3f, -20});
  ASSERT_TRUE(agent->SetDestination({0, 0, 20}));
  EXPECT_TRUE(agent->IsPathPending());
  RunFrames();
  // Straight ahead would be 40. Round corners half a metre off the block, at (6.5, -2.5) and (6.5,
  // 2.5), it is 18.67 + 5 + 18.67 = 42.3.
  EXPECT_NEAR(agent->RemainingDistance(), 42.3f, 0.8f);
  EXPECT_TRUE(Arrives(agent, [&] {
    const Vec3 at = agent->node().Position();
    // The block reaches 6 by 2 from its centre, so the agent's own centre has to stay 0.2 clear of
    // its sides.
    ASSERT_FALSE(std::abs(at.x) < 6.2f && std::abs(at.z) < 2.2f);
    ASSERT_NEAR(at.y, 0, 0.01f);
  }));
  EXPECT_LT(Time::Now(), 13.5f);
  EXPECT_TRUE(IsNear(agent->node().Position(), {0, 0, 20}, 0.02f));
  EXPECT_GT(agent->node().Forward().z, 0.85f);
}

TEST_F(Navigation, AnAgentWaitsAtALinkUntilTheCrossingIsCompleted) {
  // The wall runs across the whole yard, which leaves the link as the only way to the other side.
  AddBlock({0, 0.6f, 0}, {120, 1.2f, 0.4f});
  const auto link = CreateNode("Vault")->Add<NavLink>();
  link->start = link->node().AddChild("Start", {5, 0, 1.2f});
  // The agent sets out on this side, so it enters the link by its end and leaves by its start. The
  // way back further down uses it in the other direction.
  link->end = link->node().AddChild("End", {5, 0, -1.2f});
  const auto agent = AddAgent({0, 0, -8});
  agent->autoTraverseLinks = false;
  agent->SetDestination({0, 0, 8});
  ASSERT_TRUE(AdvanceUntil([&] { return agent->IsOnLink(); }, 10));
  // Two seconds pass to show that the agent stays at the entry by itself.
  Advance(2);
  EXPECT_EQ(agent->CurrentLink()->link, link);
  EXPECT_TRUE(IsNear(agent->node().Position(), {5, 0, -1.2f}, 0.5f));
  agent->CompleteLink();
  // Checked without a frame in between: completing the link puts the agent across at once.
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
  // The seventh link stands at -9 + 6 * 1.8 = 1.8, right where the walkers below are placed.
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
    // The goal is always beyond the fence from where the walker stands, so the route has to begin
    // with the link under its feet.
    ASSERT_EQ(walker.Plan({20, 0, from.z > 0 ? -10 : 10}), PathStatus::kComplete);
    const NavWalker::Outlook ahead = walker.LookAhead();
    EXPECT_TRUE(ahead.stopsAtLink) << from.z << ": not along the far end, through the fence";
    EXPECT_LT(ahead.distanceToStop, 0.01f);
    // The stop is here and now: the next corner is the walker's own position, at no distance.
    EXPECT_TRUE(IsNear(ahead.corner, walker.Position(), 0.01f));
  }
}

TEST_F(Navigation, AWalkerReusesItsLastLookOnlyWhileTheCornerAndTheStopAreFar) {
  AddBlock({0, 1.5f, 0}, {12, 3, 4});
  RunFrames();
  const auto world = NavWorld::Current();
  NavWalker walker(world, *world->Nearest({0, 0, -20}, kInfinity));
  // LookedAhead hands back the last outlook without a new search, or nothing if there is none or
  // if the corner or the stop is nearer than the distance given.
  EXPECT_FALSE(walker.LookedAhead(1)) << "nothing seen yet";
  ASSERT_EQ(walker.Plan({0, 0, 20}), PathStatus::kComplete);
  const NavWalker::Outlook first = walker.LookAhead();
  ASSERT_GT(first.distanceToStop, 30);  // The stop is in sight from the start.
  const Vec3 corner = first.corner;
  // Exactly one metre towards the corner, since the direction is normalised. The remembered corner
  // stays the same and the distance to the stop shrinks by that metre.
  walker.SlideTo(walker.Position() + Normalize(Flat(corner - walker.Position())));
  const std::optional<NavWalker::Outlook> again = walker.LookedAhead(2);
  ASSERT_TRUE(again);
  EXPECT_TRUE(IsNear(again->corner, corner, 1e-4f));
  EXPECT_NEAR(again->distanceToStop, first.distanceToStop - 1, 0.05f) << "less the metre walked";
  EXPECT_NEAR(again->distanceToStop, walker.LookAhead().distanceToStop, 0.05f);
  const float toCorner = Length(Flat(corner - walker.Position()));
  // Asking for a tenth more than what is left to the corner is enough to have the remembered look
  // refused.
  EXPECT_FALSE(walker.LookedAhead(toCorner + 0.1f)) << "the corner is near";
  walker.Shorten();
  EXPECT_FALSE(walker.LookedAhead(1)) << "the path has changed since";
  walker.LookAhead();
  ASSERT_TRUE(walker.LookedAhead(1));
  walker.Plan({0, 0, -10});
  EXPECT_FALSE(walker.LookedAhead(1)) << "a new path";
}

TEST_F(Navigation, AGoalBehindAWallGivesAPartialPathAndOneInASolidSnapsOutside) {
  // No link crosses this wall, so the far side cannot be reached and the path ends on the near
  // side, at z below 0.
  AddBlock({0, 2, 0}, {120, 4, 0.4f});
  AddBlock({20, 2, -20}, {6, 4, 6});
  const auto agent = AddAgent({0, 0, -8});
  agent->SetDestination({0, 0, 8});
  EXPECT_TRUE(Arrives(agent));
  EXPECT_EQ(agent->Status(), PathStatus::kPartial);
  EXPECT_LT(agent->node().Position().z, 0);

  EXPECT_FALSE(SampleNavMesh({20, 4, -20}, 2)) << "the roof is an island";
  // The goal is inside the second block at ground level. It moves to walkable ground beside it,
  // which can be reached, so the path counts as complete.
  EXPECT_EQ(FindNavPath({0, 0, -8}, {20, 0, -20}).status, PathStatus::kComplete);
  EXPECT_TRUE(NavMeshRaycast({0, 0, -8}, {0, 0, 8}));
  EXPECT_FALSE(NavMeshRaycast({0, 0, -8}, {8, 0, -8}));
}

TEST_F(Navigation, AGoalThatNoPolygonIsNearDropsThePathAndTheSearchesGoOnToTheNext) {
  const auto astray = AddAgent({0, 0, -8});
  const auto next = AddAgent({8, 0, -8});
  ASSERT_TRUE(astray->SetDestination({0, 0, 8}));
  RunFrames();
  ASSERT_TRUE(astray->HasPath());
  // The yard ends at z = 60. The call still succeeds, since the failure is found only by the
  // search in the next frame, and the earlier path must not live on after it.
  ASSERT_TRUE(astray->SetDestination({0, 0, 9000}));
  ASSERT_TRUE(next->SetDestination({8, 0, 8}));
  RunFrames();
  EXPECT_FALSE(astray->IsPathPending());
  EXPECT_FALSE(astray->HasPath());
  EXPECT_EQ(astray->Status(), PathStatus::kInvalid);
  EXPECT_EQ(astray->RemainingDistance(), 0);
  // The search that failed must not use up the frame or hold up those queued behind it.
  EXPECT_TRUE(next->HasPath()) << "searched in the same frame";
  EXPECT_EQ(next->Status(), PathStatus::kComplete);
}

TEST_F(Navigation, AnAgentKeepsItsStoppingDistanceAndCanBeMovedWhileOff) {
  const auto agent = AddAgent(kZero);
  agent->stoppingDistance = 5;
  agent->SetDestination({20, 0, 0});
  Advance(8);
  EXPECT_NEAR(agent->RemainingDistance(), 5, 0.2f);
  agent->SetEnabled(false);
  EXPECT_FALSE(agent->SetDestination(kZero));
  // Moved while off and 6 above the floor: once enabled again, the agent is set down at the new
  // place and does not walk on to its old goal.
  agent->node().SetPosition({-30, 6, 30});
  agent->SetEnabled(true);
  Advance(1);
  EXPECT_TRUE(IsNear(agent->node().Position(), {-30, 0, 30}, 0.02f));
}

TEST_F(Navigation, AgentsThatMeetHeadOnPassAndTheHigherNumberGivesWay) {
  const auto officer = AddAgent({-8, 0, 0});
  const auto recruit = AddAgent({8, 0, 0});
  // The lower number keeps its line, which the z check below holds to a centimetre. The recruit
  // has the default priority and does all of the stepping aside.
  officer->avoidancePriority = 10;
  officer->SetDestination({8, 0, 0});
  recruit->SetDestination({-8, 0, 0});
  EXPECT_TRUE(Arrives(recruit, [&] {
    ASSERT_GT(Distance(officer->node().Position(), recruit->node().Position()), 0.4f);
    ASSERT_NEAR(officer->node().Position().z, 0, 0.01f);
  }));
}

TEST_F(Navigation, AgentsGoRoundAnObstacleInTheirWayAndOneThatComesUpMovesThemAside) {
  const auto obstacle = CreateNode("Obstacle", kZero)->Add<NavObstacle>();
  // The gap between the two edges, seen from above: 0 when they touch and negative when they
  // overlap.
  const auto clear = [&](const Ref<NavAgent>& agent) {
    return Distance(Flat(agent->node().Position()), Flat(obstacle->node().Position())) -
           (agent->radius + obstacle->radius);
  };
  // Walking straight through the place where it stands, and to a goal right on it.
  const auto passer = AddAgent({0, 0, -8});
  const auto comer = AddAgent({8, 0, 0});
  passer->SetDestination({0, 0, 8});
  comer->SetDestination(kZero);
  float closest = 1;
  // Only the passer can arrive. The comer's goal is the spot the obstacle stands on, so it stops
  // against the edge with a gap of about 0.
  EXPECT_TRUE(Arrives(passer, [&] { closest = std::min({closest, clear(passer), clear(comer)}); }));
  EXPECT_TRUE(IsNear(passer->node().Position(), {0, 0, 8}, 0.02f)) << "it went round";
  EXPECT_GT(closest, -0.01f) << "and neither came into it";
  EXPECT_NEAR(clear(comer), 0, 0.05f) << "the other stands against it";
  EXPECT_TRUE(IsNear(obstacle->node().Position(), kZero)) << "which gave no way";

  // Moved up to one that stands, it moves that one aside; one far above it is in no one's way.
  passer->ResetPath();
  // Half a metre from the standing passer, whose path has just been dropped, so that only the
  // obstacle can move it. One frame has to be enough.
  obstacle->node().SetPosition({0, 0, 7.5f});
  RunFrames();
  EXPECT_GT(clear(passer), -0.01f);
  // Three metres up it no longer blocks the ground, and the comer reaches the very spot it was
  // kept from.
  obstacle->node().SetPosition({0, 3, 0});
  comer->SetDestination(kZero);
  EXPECT_TRUE(Arrives(comer));
  EXPECT_TRUE(IsNear(comer->node().Position(), kZero, 0.02f));
}

TEST_F(Navigation, LongSearchesAreSpreadOverFramesAndShortOnesShareOne) {
  // A field of posts, so that a way across it runs through many polygons.
  for (float x = -54; x <= 54; x += 4) {
    // 28 posts each way make 784 in all. The agents start in the gaps: x = -52, for instance, is
    // midway between the posts at -54 and -50.
    for (float z = -54; z <= 54; z += 4) AddBlock({x, 1, z}, {1, 2, 1});
  }
  std::vector<Ref<NavAgent>> agents;
  for (float x : {-56.0f, -52.0f, -48.0f}) agents.push_back(AddAgent({x, 0, -56}));
  RunFrames();
  const auto pending = [&] {
    return std::ranges::count_if(agents, [](const auto& agent) { return agent->IsPathPending(); });
  };
  const auto world = NavWorld::Current();
  for (const auto& agent : agents) agent->SetDestination({56, 0, 56});
  RunFrames();
  EXPECT_EQ(pending(), 3) << "a long search goes on in the next frame";
  // Starts at one for the frame already run above. The limit of 60 ends the loop should a search
  // never finish.
  int frames = 1;
  for (; pending() > 0 && frames < 60; ++frames) {
    const std::uint64_t before = world->PolygonsSearched();
    RunFrames();
    // Bounds the work of each single frame, however long the routes are.
    EXPECT_LE(world->PolygonsSearched() - before, 600) << "a frame's share, and a way back";
  }
  EXPECT_EQ(pending(), 0);
  EXPECT_GT(frames, 3);
  for (const auto& agent : agents) {
    const Vec3 from = agent->node().Position();
    const List<Vec3> atOnce = FindNavPath(from, {56, 0, 56}).corners;
    float length = 0;
    for (int i = 1; i < atOnce.Count(); ++i) length += Distance(atOnce[i - 1], atOnce[i]);
    // Spreading a search over frames may not change its result, so the length is compared with the
    // corners of a search made in one go.
    EXPECT_NEAR(agent->RemainingDistance(), length, 1) << "the route of a search made at once";
    // Goals 1.5 away need little searching, so all three have to be done within the one frame that
    // follows.
    agent->SetDestination(from + Vec3(0, 0, 1.5f));
  }
  RunFrames();
  EXPECT_EQ(pending(), 0) << "three short ones share a frame";
}

TEST_F(Navigation, AWalkerThatWalkedOnDuringASearchTakesItsRouteFromWhereItIs) {
  for (float x = -54; x <= 54; x += 4) {
    for (float z = -54; z <= 54; z += 4) AddBlock({x, 1, z}, {1, 2, 1});
  }
  RunFrames();
  const auto world = NavWorld::Current();
  const Vec3 goal(56, 0, 56);
  // The diagonal offsets move the walker after the search was begun from its old place, so the
  // finished route starts somewhere it no longer stands.
  for (const Vec3& walked : {Vec3(0.5f, 0, 0.5f), Vec3(-4, 0, -4)}) {  // Along the route, and back.
    NavWalker walker(world, *world->Nearest({-40, 0, -40}, kInfinity));
    world->BeginRoute(walker.Place(), *world->Nearest(goal, kInfinity));
    // The search goes on in shares of 100 until it reports that it is done; only then is its route
    // collected by FinishRoute.
    for (bool isDone = false; !isDone;) world->ContinueRoute(100, isDone);
    walker.SlideTo(walker.Position() + walked);
    const Vec3 here = walker.Position();
    // On the mesh, whose surface stands half a cell of its height above the ground.
    ASSERT_TRUE(IsNear(Flat(here), Flat(Vec3(-40, 0, -40) + walked), 0.05f));
    ASSERT_NEAR(here.y, 0, 0.1f);
    EXPECT_EQ(walker.Follow(world->FinishRoute()), PathStatus::kComplete);
    const List<Vec3> atOnce = FindNavPath(here, goal).corners;
    float length = 0;
    for (int i = 1; i < atOnce.Count(); ++i) length += Distance(atOnce[i - 1], atOnce[i]);
    EXPECT_NEAR(walker.RemainingDistance(), length, 1) << walked.x;
    // A short step to the next corner must land where it was aimed. A walker still tied to the
    // place where the search began would be pulled back there.
    const Vec3 step = Normalize(Flat(walker.LookAhead().corner - here)) * 0.2f;
    walker.SlideTo(here + step);
    EXPECT_TRUE(IsNear(walker.Position(), here + step, 0.01f)) << walked.x << ": not put back";
  }
}

TEST_F(Navigation, ABundledMeshIsReusedUntilItsCollidersChange) {
  const std::filesystem::path file = BundledFile("navigation/TestYard.navmesh");
  // The old surface needs a frame to go before a named one takes its place. The vertex count
  // returned serves as a rough mark of which mesh is in use.
  const auto reload = [&] {
    surface->Destroy();
    RunFrames();
    surface = yard->Add<NavSurface>("TestYard");
    return NavMeshVertices().Count();
  };
  EXPECT_FALSE(surface->IsBundled()) << "a mesh without a name is baked at every start";
  const int vertices = reload();
  EXPECT_TRUE(surface->IsBundled());
  // The file's write time tells reuse from baking: the same time after a reload means the file was
  // read and not written again.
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
  // The last child is the block added above. Mirrored to the other side it may well give the same
  // number of vertices, so the write time is compared and not the count.
  yard->Child(yard->ChildCount() - 1)->SetPosition({-9, 1, -9});  // Moved, not added: rebaked.
  reload();
  EXPECT_NE(std::filesystem::last_write_time(file), rewritten);
  // Removed so that the next run again starts without a file.
  std::filesystem::remove(file);
}

TEST_F(Navigation, AMeshThatCannotBeWrittenIsStillUsedAndSaysSo) {
  // A folder of that name stands where the file would go.
  const std::filesystem::path file = BundledNavMeshFile("Unwritable");
  // The folder is given content so that a finished file cannot simply take its place.
  std::filesystem::create_directories(file / "inside");
  surface->Destroy();
  RunFrames();
  surface = yard->Add<NavSurface>("Unwritable");
  RunFrames();
  EXPECT_FALSE(surface->IsBundled());
  // The bake itself succeeded, so paths can still be found with the mesh in memory.
  EXPECT_GT(NavMeshVertices().Count(), 0);
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    // The dot at the end matters: it matches drafts named after the file, but not the folder
    // itself.
    EXPECT_FALSE(entry.path().filename().string().starts_with("Unwritable.navmesh."))
        << "no draft is left behind: " << entry.path();
  }
  std::filesystem::remove_all(file);
}

}  // namespace
}  // namespace engine
