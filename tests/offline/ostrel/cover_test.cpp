/*
 * Checks how a soldier finds, judges, takes and leaves cover from an enemy at (0, 0, 40). Cover
 * nodes must be placed before the first soldier, because adding a soldier makes the controller,
 * which lists the nodes that are its children at that moment. Begin() then runs the first frame,
 * after which a test calls the search directly or makes the soldier look and lets its brain act.
 */
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/combat_behaviours.h"
#include "offline/ostrel/cover_finder_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "yard.h"

namespace ostrel::test {
namespace {

/// A yard with an enemy at (0, 0, 40) and walls that cover nodes can hide behind.
class Cover : public Yard {
 protected:
  /// A node 1 m on the near side of a low wall across the enemy's view.
  Ref<CoverNodeScript> AddCoverBehindWall(Vec3 at) {
    // The centre is half the height up, so the wall stands on the ground with its top at 1.2 m.
    // That is below the node's sight point at 1.5 m, which can look over it.
    AddWall(at + Vec3(0, 0.6f, 1), {3, 1.2f, 0.3f});
    Ref<CoverNodeScript> node;
    engine::BuildWhole([&] {
      node = controllerNode->AddChild("CoverNode", at)->Add<CoverNodeScript>();
      node->SightNodeOffSet = {0, 1.5f, 0};
    });
    return node;
  }

  Soldier AddFinder(Vec3 at) {
    return AddSoldier(at, 1, {2}, [](Soldier& s) {
      s.brain->myAIType = BaseScript::AIType::Tactical;
      s.brain->coverFinderScript = s.root->Add<CoverFinderScript>();
      s.brain->coverFinderScript->shouldUseDynamicCover = false;
    });
  }

  void AddEnemy() { enemy = AddSoldier({0, 0, 40}, 2, {1}); }

  Soldier enemy;
};

TEST_F(Cover, TheCombatRangeSearchPrefersANodeInRangeToANearerOneOutOfIt) {
  // This node is 23.3 m from the enemy and 18.9 m from the finder; the other is 4.5 m from the
  // enemy and 6.3 m from the finder. Distance from the finder alone would choose the other.
  const auto inRange = AddCoverBehindWall({-12, 0, 20});
  AddCoverBehindWall({2, 0, 36});  // Near the finder but within 10 m of the enemy.
  const Soldier finder = AddFinder({4, 0, 30});
  AddEnemy();
  Begin();
  const CoverData found =
      finder.brain->coverFinderScript->FindCover(enemy.eyes->targetObjectTransform);
  ASSERT_TRUE(found.foundCover);
  EXPECT_EQ(found.coverNodeScript, inRange);
  EXPECT_FALSE(found.isDynamicCover);
}

TEST_F(Cover, TheLastCoverIsNotTakenAgainUntilItIsReset) {
  const auto only = AddCoverBehindWall({-10, 0, 20});
  const Soldier finder = AddFinder({0, 0, 0});
  AddEnemy();
  Begin();
  CoverFinderScript& search = *finder.brain->coverFinderScript;
  // The search itself records its result as the last cover: no frame runs between the two calls,
  // yet the second finds nothing, since the yard has no other node.
  ASSERT_TRUE(search.FindCover(enemy.eyes->targetObjectTransform).foundCover);
  EXPECT_FALSE(search.FindCover(enemy.eyes->targetObjectTransform).foundCover);
  search.ResetLastCoverPos();
  EXPECT_EQ(search.FindCover(enemy.eyes->targetObjectTransform).coverNodeScript, only);
}

TEST_F(Cover, AnAdvancedNodeIsUnsafeFromItsOpenSide) {
  const auto node = AddCoverBehindWall({0, 0, 20});
  Begin();
  EXPECT_EQ(node->advancedCoverDirection, Vec3(0, 0, 1)) << "the wall is ahead";
  EXPECT_TRUE(node->CheckForSafety({0, 1.3f, 40}));
  EXPECT_FALSE(node->CheckForSafety({0, 1.3f, 0})) << "from behind";
  EXPECT_TRUE(node->ValidCoverCheck({0, 1.3f, 40}));
  EXPECT_FALSE(node->ValidCoverCheck({0, 1.3f, 0}));
}

TEST_F(Cover, ASoldierTakesCoverCrouchesAndLeavesItForAnother) {
  const auto first = AddCoverBehindWall({-8, 0, 18});
  const auto second = AddCoverBehindWall({8, 0, 18});
  // Both nodes are 15.3 m from the finder and mirror each other, so either may be chosen.
  const Soldier finder = AddFinder({0, 0, 5});
  AddEnemy();
  Begin();
  finder.eyes->CheckForLOSAwareness(true);
  BaseScript& brain = *finder.brain;
  // Qualified, because the fixture's own name hides the behaviour's. No frame has run since the
  // look, so noticing the enemy must start the behaviour at once.
  ASSERT_TRUE(brain.currentBehaviour.As<ostrel::Cover>());
  ASSERT_TRUE(AdvanceUntil([&] { return brain.inCover; }, 10));
  const Ref<CoverNodeScript> taken = brain.currentCoverNodeScript;
  EXPECT_TRUE(taken == first || taken == second);
  EXPECT_TRUE(taken->isOccupied());
  EXPECT_TRUE(
      IsNear(engine::Flat(finder.root->Position()), engine::Flat(taken->GetPosition()), 0.3f));
  ASSERT_TRUE(AdvanceUntil([&] { return brain.currentCoverNodeScript != taken; }, 12));
  EXPECT_FALSE(taken->isOccupied());
  EXPECT_NEAR(brain.navI->GetStoppingDistance(), brain.origAgentStoppingDist, 1e-4f);
}

TEST_F(Cover, WithoutCoverTheSoldierChargesAfterThreeSeconds) {
  const Soldier finder = AddFinder({0, 0, 0});
  AddEnemy();
  Begin();
  finder.eyes->CheckForLOSAwareness(true);
  // The two checks lie either side of the three seconds: at 2.5 s it still stands, and by 5.5 s it
  // has had 2.5 s to run more than 5 m.
  Advance(2.5f);
  EXPECT_LT(finder.root->Position().z, 0.5f);
  Advance(3);
  EXPECT_GT(finder.root->Position().z, 5);
}

TEST_F(Cover, RaysFindAWallToHideBehindWhenNoNodeFits) {
  AddWall({6, 0.6f, 6}, {4, 1.2f, 0.3f});
  const Soldier finder = AddFinder({4, 0, 0});
  AddEnemy();
  Begin();
  CoverFinderScript& search = *finder.brain->coverFinderScript;
  search.shouldUseDynamicCover = true;
  const CoverData found = search.FindCover(enemy.eyes->targetObjectTransform);
  ASSERT_TRUE(found.foundCover);
  EXPECT_TRUE(found.isDynamicCover);
  EXPECT_LT(found.hidingPosition.z, 6);
  EXPECT_TRUE(
      engine::Linecast(found.hidingPosition, enemy.eyes->targetObjectTransform->Position()));
}

TEST_F(Cover, AMeshScanLeavesTheMeshsVerticesWhereTheyAre) {
  AddWall({0, 0.6f, 20}, {10, 1.2f, 0.3f});
  const Soldier finder = AddFinder({0, 0, 10});
  AddEnemy();
  Begin();
  CoverFinderScript& search = *finder.brain->coverFinderScript;
  search.dynamicCoverSelectionMode = CoverFinderScript::DynamicCoverMethods::NavmeshScan;
  search.useOnlyStaticCover = false;
  // Called directly, as AddFinder turned dynamic cover off. The first scan fills verts; three more
  // would add up any shift, and the comparison with the navigation mesh shows one made by the
  // first.
  search.FindDynamicCover(enemy.eyes->targetObjectTransform->Position(), nullptr);
  const List<Vec3> before = search.verts;
  for (int scan = 0; scan < 3; ++scan) {
    search.FindDynamicCover(enemy.eyes->targetObjectTransform->Position(), nullptr);
  }
  EXPECT_EQ(search.verts, before);
  EXPECT_EQ(engine::NavMeshVertices(), before);
}

}  // namespace
}  // namespace ostrel::test
