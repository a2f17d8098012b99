/*
 * Puts soldiers into single behaviours and checks what each one does and how it lets go again. A
 * test usually adds its soldiers with a setup function, calls Begin, triggers the behaviour
 * through the brain or the eyes, and then looks at currentBehaviour; the As cast comes back empty
 * when another behaviour is running. Several tests also read the agent's stopping distance, which
 * behaviours change for a while and have to hand back however they end.
 */
#include "engine/scene/scene.h"
#include "offline/ostrel/action_behaviours.h"
#include "offline/ostrel/combat_behaviours.h"
#include "offline/ostrel/evasion_behaviours.h"
#include "offline/ostrel/idle_behaviours.h"
#include "offline/ostrel/navmesh_interface.h"
#include "yard.h"

namespace ostrel::test {
namespace {

using Behaviours = Yard;
using Idle = BaseScript::IdleBehaviour;

/// A tactical soldier whose agent stops half a metre short of its points.
SoldierSetup TacticalStoppingShort() {
  return [](Soldier& s) {
    s.brain->myAIType = BaseScript::AIType::Tactical;
    // The brain's stored distance and the agent's own get the same 0.5, so a test can tell the
    // normal setting from the 0 used when a soldier must walk right up to a point.
    s.brain->origAgentStoppingDist = 0.5f;
    s.root->Get<engine::NavAgent>()->stoppingDistance = 0.5f;
  };
}

TEST_F(Behaviours, AWandererPicksPointsWithinHalfItsDiameterOfItsKey) {
  const Ref<Node> key = engine::CreateNode("Key", {10, 0, -10});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, IdleAs(Idle::Wander, key));
  Begin();
  const auto wander = soldier.brain->currentBehaviour.As<Wander>();
  ASSERT_TRUE(wander);
  // Clearing the flag makes the next cycle pick a new point without any walking. The pick varies,
  // so it is repeated 40 times.
  for (int pick = 0; pick < 40; ++pick) {
    wander->haveCurrentWanderPoint = false;
    wander->AICycle();
    const Vec3 offset = wander->targetVector - key->Position();
    // The limit holds for each axis on its own, so the area is a square of 50 m around the key. A
    // corner point may lie about 35 m away.
    ASSERT_LE(std::abs(offset.x), 25);
    ASSERT_LE(std::abs(offset.z), 25);
  }
}

TEST_F(Behaviours, APatrolVisitsItsNodesInOrderRoundAndRound) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    s.brain->myIdleBehaviour = Idle::Patrol;
    for (const Vec3& at : {Vec3(0, 0, 12), Vec3(12, 0, 12), Vec3(12, 0, 0)}) {
      s.brain->patrolNodes.push_back(engine::CreateNode("Node", at));
    }
  });
  Begin();
  List<int> visited;
  const List<Ref<Node>>& nodes = soldier.brain->patrolNodes;
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        for (int i = 0; i < nodes.Count(); ++i) {
          // The nodes are at least 12 m apart, so a soldier cannot be within 5 m of two at once.
          // The straight way from the last node back to the first passes the middle one at about
          // 8.5 m, which does not count as a visit.
          const bool near = engine::Distance(soldier.root->Position(), nodes[i]->Position()) < 5;
          // A node is noted only when it differs from the last one noted, so several frames spent
          // near it make one visit.
          if (near && (visited.empty() || visited.back() != i)) visited.push_back(i);
        }
        // Five visits are needed to see the patrol wrap from node 2 to node 0 and go on in the
        // same order.
        return visited.Count() >= 5;
      },
      40));
  EXPECT_EQ(visited, (List<int>{0, 1, 2, 0, 1}));
}

TEST_F(Behaviours, ASkirmisherThatMayNotCrossStaysOnItsOwnSide) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    s.brain->myAIType = BaseScript::AIType::Skirmish;
    s.brain->canCrossBehindTarget = false;
  });
  AddSoldier({0, 0, 30}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  const auto skirmish = soldier.brain->currentBehaviour.As<Skirmish>();
  ASSERT_TRUE(skirmish);
  const Vec3 target(0, 0, 30);
  for (int pick = 0; pick < 40; ++pick) {
    const Vec3 point = skirmish->GetNewDestTarget(target);
    // The soldier stands at z 0 and its target at z 30, so a point with a larger z would lie
    // behind the target.
    ASSERT_LE(point.z, 30.01f);
    const float distance = engine::Distance(point, target);
    ASSERT_GE(distance, 7 - 0.01f);
    ASSERT_LE(distance, 20 + 0.01f);
  }
}

TEST_F(Behaviours, AnInvestigatingSoldierWalksToTheSoundAndDropsItWhenItEngages) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  soldier.eyes->HearSound({0, 0, 20});
  Advance(2);
  ASSERT_TRUE(soldier.brain->currentBehaviour.As<InvestigateSound>());
  EXPECT_GT(soldier.root->Position().z, 2);
  // The enemy comes in only now, so that the walk to the sound is under way when the soldier
  // engages.
  AddSoldier({20, 0, 0}, 2, {1});
  soldier.eyes->CheckForLOSAwareness(true);
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<InvestigateSound>());
}

TEST_F(Behaviours, ASuppressingSoldierGoesToItsPosition) {
  const Ref<Node> post = engine::CreateNode("Post", {8, 0, 8});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  const auto suppress = soldier.root->Add<SuppressBehaviour>();
  suppress->SetTransformPos(post);
  // There is no enemy in this scene, so it is this call that makes the soldier engage. The post is
  // set beforehand, so the behaviour has its goal when it starts.
  soldier.brain->SetTacticalBehaviour(suppress);
  EXPECT_TRUE(soldier.brain->engaging);
  EXPECT_TRUE(AdvanceUntil(
      [&] { return engine::Distance(soldier.root->Position(), post->Position()) < 0.5f; }, 10));
}

TEST_F(Behaviours, ARunFromAGrenadeEndsWhenTheGrenadeIsGoneOrAfterThreeSeconds) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  const Ref<Node> grenade = engine::CreateNode("Grenade", {1, 0, 0});
  soldier.brain->WarnOfGrenade(grenade, 6);
  ASSERT_TRUE(soldier.brain->currentBehaviour.As<RunAwayFromGrenade>());
  grenade->SetActive(false);
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<RunAwayFromGrenade>()) << "switched off";

  // A fresh grenade, since the first one is switched off and would end the run at once.
  const Ref<Node> live = engine::CreateNode("Grenade", {1, 0, 0});
  soldier.brain->WarnOfGrenade(live, 6);
  const auto run = soldier.brain->currentBehaviour.As<RunAwayFromGrenade>();
  ASSERT_TRUE(run);
  run->targetVector = {0, 0, 55};  // Too far to arrive in time.
  // The run still goes on at 2.5 s and is over by 3.5 s, which brackets the limit of three
  // seconds.
  Advance(2.5f);
  EXPECT_TRUE(soldier.brain->currentBehaviour.As<RunAwayFromGrenade>());
  Advance(1);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<RunAwayFromGrenade>());
}

TEST_F(Behaviours, ACutShortThrowGivesTheGrenadeBackAndTheSoldierCarriesOn) {
  // The index of -1 leaves the throw without a pool. The soldier must then be as it was before the
  // request: not staggered, with its agent on and its body turning.
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) { s.brain->grenadePoolIndex = -1; });
  Begin();
  soldier.brain->ThrowGrenade(nullptr, {0, 0, 20}, soldier.muzzle);
  RunFrames();
  EXPECT_FALSE(soldier.brain->isStaggered) << "no pool: nothing to throw";
  EXPECT_TRUE(soldier.brain->navI->agent->IsEnabled());
  EXPECT_TRUE(soldier.body->currentlyRotating);
}

TEST_F(Behaviours, ASoldierWalksToADynamicObjectUsesItAndFiresAgain) {
  // Counts how often it is used. The brain is given only the message name, and the table ties that
  // name to Pull.
  struct Lever : Component {
    int pulls = 0;
    void Pull() { ++pulls; }
    void ListMessages(engine::MessageTable& table) const override {
      table.Add("UseDynamicObject", &Lever::Pull);
    }
  };
  const Ref<Node> spot = engine::CreateNode("Lever", {6, 0, 6});
  const auto lever = spot->Add<Lever>();
  const float stopping = 0.5f;
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [&](Soldier& s) {
    s.root->Get<engine::NavAgent>()->stoppingDistance = stopping;
  });
  Begin();
  // The fourth argument limits the request to an engaging soldier. This one has no enemy and is
  // refused, while the same request with false is accepted.
  EXPECT_FALSE(soldier.brain->SetDynamicObject(spot, "DynamicObject", "UseDynamicObject", true))
      << "only while engaging";
  ASSERT_TRUE(soldier.brain->SetDynamicObject(spot, "DynamicObject", "UseDynamicObject", false, 1));
  EXPECT_FALSE(soldier.brain->SetDynamicObject(spot, "DynamicObject", "UseDynamicObject", false))
      << "one at a time";
  ASSERT_TRUE(AdvanceUntil([&] { return soldier.brain->usingDynamicObject; }, 10));
  EXPECT_FALSE(soldier.gun->canCurrentlyFire);
  EXPECT_TRUE(AdvanceUntil([&] { return !soldier.brain->usingDynamicObject; }, 4));
  EXPECT_EQ(lever->pulls, 1);
  EXPECT_TRUE(soldier.gun->canCurrentlyFire);
  EXPECT_TRUE(IsNear(soldier.root->Position(), spot->Position(), 0.6f));
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<DynamicObject>());
  EXPECT_EQ(soldier.brain->navI->GetStoppingDistance(), stopping);

  // An object that goes away before the soldier reaches it leaves the agent as it was.
  const Ref<Node> crate = engine::CreateNode("Crate", {-6, 0, 6});
  ASSERT_TRUE(soldier.brain->SetDynamicObject(crate, "DynamicObject", "UseDynamicObject", false));
  Advance(0.5f);
  EXPECT_EQ(soldier.brain->navI->GetStoppingDistance(), 0) << "it walks right up to the object";
  // Destroying the crate on the way ends the behaviour without an arrival. The distance must be
  // put back on this path as well, or the soldier would keep the 0 for its later walks.
  crate->Destroy();
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<DynamicObject>());
  EXPECT_EQ(soldier.brain->navI->GetStoppingDistance(), stopping);
}

TEST_F(Behaviours, ASoldierLeavingItsCoverForAnObjectWalksRightUpToIt) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, TacticalStoppingShort());
  Begin();
  soldier.brain->StartEngage();
  ASSERT_TRUE(soldier.brain->currentBehaviour.As<Cover>());
  const Ref<Node> lever = engine::CreateNode("Lever", {6, 0, 6});
  // Leaving the cover puts the distance back to 0.5, while the object needs 0. The object's
  // setting therefore has to be the one made last.
  ASSERT_TRUE(soldier.brain->SetDynamicObject(lever, "DynamicObject", "UseDynamicObject", true));
  EXPECT_EQ(soldier.brain->navI->GetStoppingDistance(), 0);
}

TEST_F(Behaviours, ADodgeOnTheWayToCoverLeavesTheAgentAsLeavingCoverSetIt) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, TacticalStoppingShort());
  Begin();
  soldier.brain->StartEngage();
  const auto cover = soldier.brain->currentBehaviour.As<Cover>();
  ASSERT_TRUE(cover);
  cover->SetCover({4, 0, 4}, {4, 0, 4}, true, nullptr);
  ASSERT_EQ(soldier.brain->navI->GetStoppingDistance(), 0);
  const auto dodge = soldier.root->Add<Dodge>();
  dodge->Initiate();
  soldier.brain->SetOverrideBehaviour(dodge, true);
  ASSERT_TRUE(AdvanceUntil([&] { return soldier.brain->isDodging; }, 1));
  ASSERT_TRUE(AdvanceUntil([&] { return !soldier.brain->isDodging; }, 2));
  EXPECT_FALSE(soldier.brain->HaveCover());
  // The distance was 0 when the dodge was set up. A dodge that saved that value and wrote it back
  // at its end would undo the 0.5 and fail here.
  EXPECT_EQ(soldier.brain->navI->GetStoppingDistance(), 0.5f);
}

}  // namespace
}  // namespace ostrel::test
