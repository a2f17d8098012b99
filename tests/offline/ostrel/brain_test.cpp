/*
 * Tests the decisions of a soldier's brain: which behaviour it takes, how fast it moves, when it
 * dodges or staggers, how it crosses links, and what it leaves at death. Tests prepare soldiers
 * before Begin and often force a look with CheckForLOSAwareness(true), so that engaging does not
 * depend on when the eyes would next check. Many then step time to just before and just after a
 * limit. States that interrupt a soldier, such as a dodge, a stagger or a pause, are followed to
 * their end to see that walking, aiming and turning come back.
 */
#include "engine/scene/scene.h"
#include "offline/ostrel/combat_behaviours.h"
#include "offline/ostrel/evasion_behaviours.h"
#include "offline/ostrel/idle_behaviours.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/tactical_nav_link.h"
#include "yard.h"

namespace ostrel::test {
namespace {

using Brain = Yard;
using AIType = BaseScript::AIType;

SoldierSetup Type(AIType type) {
  // The type is captured by value, because the returned function runs after this call has ended.
  return [type](Soldier& soldier) { soldier.brain->myAIType = type; };
}

/// A link marked as a vault, from the point 2.4 m ahead over a wall.
void MarkVault(Vec3 at) {
  // The link starts at the vault node itself and ends at its child. Placed at z 3.8 it ends at z
  // 6.2, a metre clear of either face of the wall that the tests put at z 4.8 to 5.2.
  const Ref<Node> vault = engine::CreateNode("Vault", at);
  const auto link = vault->Add<engine::NavLink>();
  link->start = vault;
  link->end = vault->AddChild("End", {0, 0, 2.4f});
  vault->Add<TacticalNavLink>()->animtype = TacticalNavLink::AnimType::Vault;
}

TEST_F(Brain, ABerserkerStandsOffWhatItChargesRatherThanRunIntoIt) {
  // What each heads for, side by side: its target alone, a key that is its target's own figure, or
  // a key that is a bystander's body while the target is off to the side. Each is stood off a few
  // metres away, well short of the arm's length that would shove a body along.
  struct Charge {
    Soldier berserker;
    Ref<Node> goal;
  };
  List<Charge> charges;
  for (int lane = 0; lane < 3; ++lane) {
    const float x = 40.0f * (lane - 1);
    // The lanes use teams 1 and 2, 3 and 4, 5 and 6 at x -40, 0 and 40. Each soldier has only the
    // other team of its lane as an enemy, so the three charges do not mix.
    const int team = 1 + 2 * lane;
    const Ref<Node> bystander = engine::CreateNode("Bystander", {x, 0, 10});
    bystander->SetLayer(kFighterLayer);
    bystander->Add<engine::CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    // In the last lane the enemy stands 15 m to the side of the berserker and the bystander 30 m
    // ahead, so going for the target instead of the key would lead elsewhere.
    const Vec3 enemyAt = lane == 2 ? Vec3(x + 15, 0, -20) : Vec3(x, 0, 10);
    const Soldier berserker = AddSoldier({x, 0, -20}, team, {team + 1}, Type(AIType::Berserker));
    const Soldier enemy = AddSoldier(enemyAt, team + 1, {team});
    if (lane == 1) berserker.brain->keyTransform = enemy.bodyNode;
    if (lane == 2) berserker.brain->keyTransform = bystander;
    charges.push_back({berserker, lane == 2 ? bystander : enemy.bodyNode});
  }
  Begin();
  for (const Charge& charge : charges) {
    charge.berserker.eyes->CheckForLOSAwareness(true);
    ASSERT_TRUE(charge.berserker.brain->engaging);
    EXPECT_TRUE(charge.berserker.brain->currentBehaviour.As<ChargeTarget>());
  }
  const auto standing = [](const Charge& charge) {
    return engine::Distance(charge.berserker.root->Position(), charge.goal->Position());
  };
  // Coming within 5.5 m is not enough, since a soldier on its way through would manage that too.
  // The two further seconds show that it has stopped there and not pressed on.
  ASSERT_TRUE(AdvanceUntil(
      [&] { return std::ranges::all_of(charges, [&](auto& c) { return standing(c) < 5.5f; }); },
      15));
  Advance(2);
  for (int lane = 0; lane < 3; ++lane) {
    EXPECT_GT(standing(charges[lane]), 3.5f) << "lane " << lane;
    EXPECT_LT(standing(charges[lane]), 5.5f) << "lane " << lane;
  }
}

TEST_F(Brain, ACustomTypeKeepsItsIdleBehaviourWhileEngaging) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    s.brain->myIdleBehaviour = BaseScript::IdleBehaviour::Wander;
  });
  AddSoldier({0, 0, 20}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  ASSERT_TRUE(soldier.brain->engaging);
  // A custom type has no combat behaviour to switch to, so the idle one stays current even with an
  // enemy in sight.
  EXPECT_FALSE(soldier.brain->combatBehaviour);
  EXPECT_TRUE(soldier.brain->currentBehaviour.As<Wander>());
}

TEST_F(Brain, ASoldierSprintsOnlyWhileEngagingAndFarFromWhereItGoes) {
  const Ref<Node> far = engine::CreateNode("Far", {0, 0, 50});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [&](Soldier& s) {
    s.brain->myIdleBehaviour = BaseScript::IdleBehaviour::MoveToTransform;
    s.brain->myAIType = AIType::Berserker;
    s.brain->keyTransform = far;
  });
  Begin();
  Advance(1);
  EXPECT_FALSE(soldier.brain->isSprinting) << "not engaging";
  EXPECT_NEAR(soldier.brain->navI->GetSpeed(), soldier.brain->idleSpeed, 1e-4f);
  AddSoldier({-30, 0, 0}, 2, {1});
  soldier.eyes->CheckForLOSAwareness(true);
  Advance(0.5f);
  EXPECT_TRUE(soldier.brain->isSprinting);
  EXPECT_NEAR(soldier.brain->navI->GetSpeed(), soldier.brain->sprintSpeed, 1e-4f);
  // Moving the goal to 10 m ahead changes only the distance. The soldier is still engaging, so it
  // drops to running speed and not to idle speed.
  far->SetPosition(soldier.root->Position() + Vec3(0, 0, 10));
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->isSprinting);
  EXPECT_NEAR(soldier.brain->navI->GetSpeed(), soldier.brain->runSpeed, 1e-4f);
}

SoldierSetup Dodger() {
  return [](Soldier& soldier) { soldier.brain->shouldTryAndDodge = true; };
}

TEST_F(Brain, ADodgeNeedsAVisibleTargetBeyondFiveMetresAndBlocksTheNextForAWhile) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, Dodger());
  const Soldier enemy = AddSoldier({0, 0, 4}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  BaseScript& brain = *soldier.brain;
  brain.CheckToSeeIfWeShouldDodge();
  EXPECT_FALSE(brain.currentBehaviour.As<Dodge>()) << "too close";
  enemy.root->SetPosition({0, 0, 20});
  // The agent is warped along with the node, so that the two agree on where the enemy is.
  enemy.brain->navI->agent->Warp({0, 0, 20});
  RunFrames();  // The body follows.
  brain.CheckToSeeIfWeShouldDodge();
  ASSERT_TRUE(brain.currentBehaviour.As<Dodge>());
  EXPECT_FALSE(brain.canOverrideBehaviour) << "a dodge is locked";
  // Both calls would normally replace the current behaviour. They come while the dodge is locked
  // and must leave it running.
  brain.StaggerAgent();
  brain.WarnOfGrenade(enemy.root, 5);
  EXPECT_TRUE(brain.currentBehaviour.As<Dodge>()) << "nothing interrupts it";
  Advance(0.2f);
  EXPECT_TRUE(brain.isDodging);
  const Vec3 before = soldier.root->Position();
  Advance(0.8f);
  EXPECT_FALSE(brain.isDodging);
  EXPECT_GT(engine::Distance(before, soldier.root->Position()), 1.5f);
  EXPECT_NEAR(brain.navI->GetAcceleration(), brain.origAcceleration, 1e-3f);
  // About 1 s has passed since the dodge began, so this request falls inside the 4.5 s block.
  // Another 3.7 s make 4.7 s, and the next request is accepted.
  brain.CheckToSeeIfWeShouldDodge();
  EXPECT_FALSE(brain.currentBehaviour.As<Dodge>()) << "4.5 s between dodges";
  Advance(3.7f);
  brain.CheckToSeeIfWeShouldDodge();
  EXPECT_TRUE(brain.currentBehaviour.As<Dodge>());
}

TEST_F(Brain, ADodgeTowardsAWallIsGivenUp) {
  // The inner faces of the walls are 1.8 m to either side of the soldier, while the way to the
  // enemy stays open. The soldier can see its target but has no room to dodge left or right.
  AddWall({2, 1, 0}, {0.4f, 2, 20});
  AddWall({-2, 1, 0}, {0.4f, 2, 20});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, Dodger());
  AddSoldier({0, 0, 20}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  soldier.brain->CheckToSeeIfWeShouldDodge();
  Advance(0.5f);
  EXPECT_FALSE(soldier.brain->isDodging);
  EXPECT_FALSE(soldier.brain->currentBehaviour.As<Dodge>());
  EXPECT_TRUE(IsNear(soldier.root->Position(), {0, 0, 0}, 0.3f));
}

TEST_F(Brain, AStaggerCutShortLeavesTheSoldierAbleToWalkAimAndTurn) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, Type(AIType::Berserker));
  AddSoldier({0, 0, 20}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  BaseScript& brain = *soldier.brain;
  brain.StaggerAgent();
  ASSERT_TRUE(brain.isStaggered);
  Advance(0.3f);
  EXPECT_FALSE(brain.navI->agent->IsEnabled());
  EXPECT_FALSE(soldier.body->currentlyRotating);
  // The stagger is ended from outside after 0.3 s. What it switched off must be switched on by
  // this way out too, or the soldier would stay without its agent and its turning.
  brain.KillOverrideBehaviour();
  Advance(0.5f);
  EXPECT_FALSE(brain.isStaggered);
  EXPECT_TRUE(brain.navI->agent->IsEnabled());
  EXPECT_TRUE(soldier.body->currentlyRotating);
  EXPECT_TRUE(soldier.aim->isEnabled);
  EXPECT_TRUE(brain.currentBehaviour.As<ChargeTarget>());
}

TEST_F(Brain, APausedSoldierStaysStillWhileItsCycleRunsOn) {
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 30});
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, IdleAs(BaseScript::IdleBehaviour::MoveToTransform, goal));
  Begin();
  Advance(1);
  soldier.brain->SetPaused(true);
  // The soldier gets 0.3 s to come to rest before its position is taken, so that slowing down does
  // not count as movement.
  Advance(0.3f);
  const Vec3 paused = soldier.root->Position();
  Advance(2);
  EXPECT_TRUE(IsNear(soldier.root->Position(), paused, 0.05f));
  EXPECT_EQ(soldier.brain->navI->GetSpeed(), 0);
  soldier.brain->SetPaused(false);
  // The agent's speed was 0 during the pause, so it is set again before the next second of walking
  // is measured.
  soldier.brain->SetProperSpeed();
  Advance(1);
  EXPECT_GT(soldier.root->Position().z, paused.z + 1);
}

TEST_F(Brain, ALinkThatNobodyMarkedIsCrossedAndTheGunIsFreeAgain) {
  // The wall is 120 m wide and crosses the path at z 4.8 to 5.2. The link below bridges it from z
  // 3.8 to 6.2, and having no mark it must be crossed without a vault.
  AddWall({0, 0.5f, 5}, {120, 1, 0.4f});
  engine::BuildWhole([&] {
    const auto link = engine::CreateNode("Gap")->Add<engine::NavLink>();
    link->start = link->node().AddChild("Start", {0, 0, 3.8f});
    link->end = link->node().AddChild("End", {0, 0, 6.2f});
  });
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 15});
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, IdleAs(BaseScript::IdleBehaviour::MoveToTransform, goal));
  Begin();
  EXPECT_TRUE(AdvanceUntil([&] { return soldier.root->Position().z > 10; }, 15));
  EXPECT_FALSE(soldier.brain->inParkour);
}

TEST_F(Brain, AMarkedVaultSlidesTheBodyOverTheWall) {
  AddWall({0, 0.5f, 5}, {120, 1, 0.4f});
  MakeController();  // Links register with it.
  engine::BuildWhole([&] { MarkVault({0, 0, 3.8f}); });
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 15});
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, IdleAs(BaseScript::IdleBehaviour::MoveToTransform, goal));
  Begin();
  ASSERT_TRUE(AdvanceUntil([&] { return soldier.brain->inParkour; }, 10));
  EXPECT_TRUE(soldier.body->onLink);
  // The wait covers the end of the motion as well as its start. The body must then be beyond the
  // wall, and the soldier must walk on toward its goal.
  ASSERT_TRUE(AdvanceUntil([&] { return !soldier.brain->inParkour; }, 5));
  EXPECT_GT(soldier.bodyNode->Position().z, 6);
  EXPECT_TRUE(AdvanceUntil([&] { return soldier.root->Position().z > 12; }, 10));
}

TEST_F(Brain, AVaultMarkedFartherThanThreeMetresAwayLeavesAPlainCrossingPlain) {
  AddWall({0, 0.5f, 5}, {120, 1, 0.4f});
  MakeController();
  engine::BuildWhole([&] {
    const auto gap = engine::CreateNode("Gap")->Add<engine::NavLink>();
    gap->start = gap->node().AddChild("Start", {0, 0, 3.8f});
    gap->end = gap->node().AddChild("End", {0, 0, 6.2f});
    // The mark is 5 m from the start of the gap, beyond the 3 m within which a mark would apply to
    // it.
    MarkVault({5, 0, 3.8f});
  });
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 15});
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, IdleAs(BaseScript::IdleBehaviour::MoveToTransform, goal));
  Begin();
  bool vaulted = false;
  EXPECT_TRUE(AdvanceUntil(
      [&] {
        // Remembers a vault seen in any frame. onLink is true only during the motion, so a look at
        // the end alone would miss it.
        vaulted = vaulted || soldier.body->onLink;
        return soldier.root->Position().z > 10;
      },
      15));
  EXPECT_FALSE(vaulted) << "the far vault's motion is not played on the gap";
  EXPECT_LT(std::abs(soldier.root->Position().x), 2) << "it went through the gap";
}

TEST_F(Brain, InPerformanceModeTheBrainDecidesEveryTwoSecondsAndDoesNotAim) {
  MakeController();
  ControllerScript::pMode = true;
  const Ref<Node> goal = engine::CreateNode("Goal", {0, 0, 30});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [&](Soldier& s) {
    s.brain->myAIType = AIType::Berserker;
    s.brain->keyTransform = goal;
  });
  AddSoldier({-20, 0, 10}, 2, {1});
  Begin();
  soldier.eyes->CheckForLOSAwareness(true);
  Advance(0.5f);
  // The goal moves 0.5 s in. At 1.5 s the brain has not decided again and the soldier keeps to its
  // old heading; by 3 s a decision has come round and turned it toward +x.
  goal->SetPosition({20, 0, 0});
  Advance(1);
  EXPECT_GT(soldier.root->Position().z, 1) << "still heading for the old point";
  Advance(1.5f);
  EXPECT_GT(soldier.root->Position().x, 1) << "the next decision turned it";
  EXPECT_FALSE(soldier.aim->isEnabled);
  EXPECT_FALSE(soldier.brain->isSprinting);
}

TEST_F(Brain, ADeadSoldierLeavesItsBodyForAWhileAndTellsItsNode) {
  // Counts the death messages that reach the soldier's own node, so that a second one would show.
  struct Listener : Component {
    int deaths = 0;
    void OnAIDeath() { ++deaths; }
    void ListMessages(engine::MessageTable& table) const override {
      table.Add("OnAIDeath", &Listener::OnAIDeath);
    }
  };
  const Soldier soldier = AddSoldier(
      {0, 0, 0}, 1, {2}, [](Soldier& s) { s.brain->timeUntilBodyIsDestroyedAfterDeath = 2; });
  const auto listener = soldier.root->Add<Listener>();
  Begin();
  soldier.brain->KillAI();
  // The second call must have no effect, so the count stays at 1. The count is read before the
  // next frame, in which the soldier's node goes away.
  soldier.brain->KillAI();
  EXPECT_EQ(listener->deaths, 1);
  RunFrames();
  EXPECT_FALSE(soldier.root);
  EXPECT_TRUE(soldier.bodyNode);
  // The body is set to last 2 s after death. It is still there one frame after the kill and gone a
  // little over 2 s later.
  Advance(2.1f);
  EXPECT_FALSE(soldier.bodyNode);
}

}  // namespace
}  // namespace ostrel::test
