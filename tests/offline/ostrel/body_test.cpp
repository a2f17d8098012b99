/*
 * Checks how a soldier's visible body relates to the navigation node that moves it. The two are
 * separate nodes, so turning, following and removal each need code of their own, and most checks
 * let at least one frame pass for the body to catch up.
 */
#include "engine/scene/scene.h"
#include "offline/ostrel/navmesh_interface.h"
#include "yard.h"

namespace ostrel::test {
namespace {

using Body = Yard;

TEST_F(Body, ATargetBehindMakesTheBodyWalkBackwardAndOneAsideMakesItStrafe) {
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 40});
  const Soldier walker = AddSoldier({0, 0, 0}, 1, {2}, [&](Soldier& s) {
    s.brain->myIdleBehaviour = BaseScript::IdleBehaviour::MoveToTransform;
    s.brain->keyTransform = goal;
    s.brain->canSprint = false;
  });
  const Soldier enemy = AddSoldier({0, 0, -20}, 2, {1});
  Begin();
  walker.eyes->CheckForLOSAwareness(true);
  ASSERT_TRUE(walker.brain->engaging);
  Advance(2);
  EXPECT_LT(walker.bodyNode->Forward().z, -0.95f) << "it faces its enemy";
  EXPECT_LT(walker.animator->GetFloat("Forwards"), -0.5f);

  // With its agent off, the enemy stays where the loop puts it. Facing +x while walking toward +z
  // means moving to the left, so Horizontal is negative.
  enemy.brain->navI->DisableAgent();
  for (int frame = 0; frame < 120; ++frame) {  // Kept square to the walker's path.
    enemy.root->SetPosition(walker.root->Position() + Vec3(30, 0, 0));
    RunFrames();
  }
  EXPECT_GT(walker.bodyNode->Forward().x, 0.9f);
  EXPECT_LT(walker.animator->GetFloat("Horizontal"), -0.5f) << "walking to its left";
}

TEST_F(Body, AdvancedCoverLowersEveryLeanBetweenVolleysAndFreesTheAimWhenItEnds) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  AnimationScript& body = *soldier.body;
  soldier.brain->inCover = true;
  body.StartAdvancedCover({0, 0, 1}, 1);
  // Set by hand, so that the soldier counts as in cover without walking there.
  body.enteredCover = true;
  soldier.animator->SetBool("CoverRight", true);
  RunFrames();
  EXPECT_FALSE(soldier.animator->GetBool("CoverRight"));
  EXPECT_TRUE(soldier.aim->stopForCover);
  body.EndAdvancedCover();
  EXPECT_FALSE(soldier.aim->stopForCover);
  EXPECT_FALSE(soldier.animator->GetBool("Cover"));
}

TEST_F(Body, TheBodyFollowsItsNavigationNodeWithoutBeingItsChild) {
  const Soldier soldier = AddSoldier({3, 0, 3}, 1, {2});
  Begin();
  EXPECT_FALSE(soldier.bodyNode->Parent());
  soldier.brain->navI->agent->Warp({10, 0, -4});
  RunFrames();
  EXPECT_TRUE(IsNear(soldier.bodyNode->Position(), {10, 0, -4}, 0.05f));
}

TEST_F(Body, ASoldierRemovedWithoutDyingTakesItsBodyAlong) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  soldier.root->Destroy();
  // The body is not a child of the destroyed node, so it goes only if the soldier's own code
  // removes it.
  RunFrames(2);
  EXPECT_FALSE(soldier.bodyNode);
}

}  // namespace
}  // namespace ostrel::test
