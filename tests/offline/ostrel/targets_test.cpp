/*
 * Checks how a fighter lists its enemies, notices them, chooses one and forgets it, and how
 * sounds, team changes and damage reach it. A dummy that joins after Begin() refreshes the lists
 * of the fighters already there, with no frame needed, while noticing it takes a look: one of the
 * soldier's own, or one that the test asks for by CheckForLOSAwareness. What the eyes decide
 * passes on to the brain and the gun, so some tests read all three.
 */
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/health_script.h"
#include "yard.h"

namespace ostrel::test {
namespace {

using Targets = Yard;

/// A fighter without a brain, as the player's character might be.
Ref<TargetScript> AddDummy(Vec3 at, int team, float priority = 1) {
  Ref<TargetScript> dummy;
  // Team and priority are set before the component starts, since its arrival sorts it into the
  // other fighters' lists by them.
  engine::BuildWhole([&] {
    dummy = engine::CreateNode("Dummy", at)->Add<TargetScript>();
    dummy->myTeamID = team;
    dummy->targetPriority = priority;
  });
  return dummy;
}

TEST_F(Targets, AnEnemyOffTheFieldOfViewIsNoticedOnlyOnceTheSoldierIsHit) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    const auto health = s.root->Add<HealthScript>();
    health->myTargetScript = s.eyes;
    health->myAIBaseScript = s.brain;
    health->canStagger = false;
  });
  Begin();
  // The enemy stands at about (18.3, 1.6, 8.1), while the soldier faces +z. After the hit no frame
  // runs, so the look round, the choice and the word to brain and gun all happen within Damage.
  const float off = engine::Radians(66);
  AddDummy({20 * std::sin(off), 1.6f, 20 * std::cos(off)}, 2);
  Advance(2);
  EXPECT_FALSE(soldier.eyes->engaging);
  soldier.root->Get<HealthScript>()->Damage(5, false, false);  // A hit makes it look round.
  EXPECT_TRUE(soldier.eyes->engaging);
  EXPECT_TRUE(soldier.brain->engaging);
  EXPECT_EQ(soldier.gun->targetTransform, soldier.eyes->currentEnemyTarget->transform);
}

TEST_F(Targets, AWallHidesAnEnemyButFightersDoNotHideEachOther) {
  AddWall({0, 1.5f, 10}, {8, 3, 0.4f});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  AddSoldier({1, 0, 5}, 1, {2});  // An ally in the way does not block the view.
  Begin();
  AddDummy({0, 1.6f, 20}, 2);
  Advance(2);
  EXPECT_FALSE(soldier.eyes->engaging);
  AddDummy({6, 1.6f, 5}, 2);
  Advance(2);
  EXPECT_TRUE(soldier.eyes->engaging);
}

TEST_F(Targets, EnemiesArrivingTogetherAreSeenExactlyWhereTheLineIsClear) {
  AddWall({0, 1.5f, 10}, {8, 3, 0.4f});
  // Only the looks that the arrivals ask for: the one at the side is seen by none other.
  const Soldier soldier =
      AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) { s.eyes->timeBetweenLOSChecks = 1000; });
  AddSoldier({-1, 0, 4}, 1, {2});  // An ally, whose own looks share the frames.
  Begin();
  struct Case {
    Vec3 at;
    bool isInSight;
  };
  // At z = 10 the wall covers x from -4 to 4. The line from the eye to (6, 1.6, 12) crosses there
  // at x = 5 and is clear; the one to (2, 1.6, 18) crosses at about 1.1 and is blocked.
  const Case cases[] = {{{6, 1.6f, 12}, true},  {{0, 1.6f, 20}, false}, {{-6, 1.6f, 12}, true},
                        {{2, 1.6f, 18}, false}, {{12, 1.6f, 4}, true},  {{-3, 1.6f, 30}, false}};
  // Each arrival refreshes every fighter's lists, several times in the one frame.
  std::vector<Ref<TargetScript>> enemies;
  for (const Case& c : cases) enemies.push_back(AddDummy(c.at, 2));
  RunFrames();
  EXPECT_FALSE(soldier.eyes->IsLookWaiting());
  const Vec3 eye = soldier.eyes->eyeTransform->Position();
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const bool isClear = !engine::Linecast(eye, cases[i].at, controller->layerMask);
    ASSERT_EQ(isClear, cases[i].isInSight) << "the yard itself, case " << i;
    EXPECT_EQ(soldier.eyes->targetIDs.Contains(enemies[i]->GetUniqueID()), cases[i].isInSight)
        << "case " << i;
  }

  // Losing a noticed enemy makes the choice again at once; the others stay noticed.
  const auto chosen = soldier.eyes->currentEnemyTarget->targetScript;
  ASSERT_TRUE(chosen);
  const int chosenID = chosen->GetUniqueID();
  chosen->node().Destroy();
  RunFrames();
  ASSERT_TRUE(soldier.eyes->currentEnemyTarget);
  EXPECT_NE(soldier.eyes->currentEnemyTarget->targetScript, chosen);
  EXPECT_EQ(soldier.eyes->targetIDs.Count(), 2);
  EXPECT_FALSE(soldier.eyes->targetIDs.Contains(chosenID));
}

TEST_F(Targets, AChoiceDividesTheSquaredDistanceByThePriority) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  // The lowest quotient wins: 100 / 1 = 100 beats 442 / 4 = 110.5, but at priority 8 the far one
  // comes to about 55 and wins.
  const auto near = AddDummy({0, 1.6f, 10}, 2, 1);
  const auto far = AddDummy({1, 1.6f, 21}, 2, 4);
  soldier.eyes->CheckForLOSAwareness(true);
  ASSERT_EQ(soldier.eyes->listOfCurrentlyNoticedTargets.Count(), 2);
  soldier.eyes->ChooseTarget();
  EXPECT_EQ(soldier.eyes->currentEnemyTarget->targetScript, near);
  far->targetPriority = 8;
  soldier.eyes->ChooseTarget();
  EXPECT_EQ(soldier.eyes->currentEnemyTarget->targetScript, far);
}

TEST_F(Targets, ANegativePriorityHidesAFighterFromEveryEnemyList) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  AddDummy({0, 1.6f, 10}, 2, -1);
  const auto seen = AddDummy({4, 1.6f, 10}, 2);
  ASSERT_EQ(soldier.eyes->enemyTargets.Count(), 1);
  EXPECT_EQ(soldier.eyes->enemyTargets[0].targetScript, seen);
}

TEST_F(Targets, AnEnemyThatSlipsAwayOutOfSightIsForgottenAndItsDeathEndsTheFight) {
  AddWall({0, 1.5f, 8}, {30, 3, 0.4f});
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  Begin();
  // This is 79 degrees off the soldier's facing, wider than the 66 degrees at which ordinary looks
  // miss an enemy above, yet the look asked for with true notices it.
  const auto enemy = AddDummy({20, 1.6f, 4}, 2);
  soldier.eyes->CheckForLOSAwareness(true);
  ASSERT_TRUE(soldier.eyes->engaging);
  enemy->node().SetPosition({0, 1.6f, 20});  // Behind the wall, but near where it was seen.
  soldier.eyes->ChooseTarget();
  EXPECT_TRUE(soldier.eyes->engaging);
  // Now 50.2 m from where it was last seen, against 25.6 m for the place before. Both are behind
  // the wall, so the distance makes the difference between remembered and forgotten.
  enemy->node().SetPosition({0, 1.6f, 50});
  soldier.eyes->ChooseTarget();
  EXPECT_FALSE(soldier.eyes->engaging);
  EXPECT_FALSE(soldier.brain->engaging);

  enemy->node().SetPosition({20, 1.6f, 4});
  soldier.eyes->CheckForLOSAwareness(true);
  ASSERT_TRUE(soldier.brain->engaging);
  enemy->node().Destroy();
  RunFrames();
  EXPECT_TRUE(soldier.eyes->enemyTargets.empty());
  EXPECT_FALSE(soldier.brain->engaging);
  EXPECT_FALSE(soldier.gun->aware);
}

TEST_F(Targets, AShotIsHeardByEnemiesWithinItsRadiusOnly) {
  const Soldier nearby = AddSoldier({0, 0, 0}, 1, {2});
  const Soldier farAway = AddSoldier({30, 0, 0}, 1, {2});
  const Soldier friendOfTheShooter = AddSoldier({2, 0, 0}, 2, {1});
  Begin();
  // The nearby listener is 4 m away and the distant one 30.3 m. The shooter's friend, at 4.5 m, is
  // within the radius of 7 m, but its team is not in the list {1}.
  controller->CreateSound({0, 0, 4}, 7, {1});
  Advance(0.5f);
  EXPECT_EQ(nearby.brain->lastHeardNoisePos, Vec3(0, 0, 4));
  EXPECT_NE(farAway.brain->lastHeardNoisePos, Vec3(0, 0, 4));
  EXPECT_NE(friendOfTheShooter.brain->lastHeardNoisePos, Vec3(0, 0, 4));
  EXPECT_FALSE(nearby.eyes->shouldReactToNewSound) << "a second sound waits 15 s";
}

TEST_F(Targets, TheControllerListsOnlyTheChildrenThatAreCoverNodes) {
  engine::BuildWhole([&] {
    controllerNode->AddChild("Node")->Add<CoverNodeScript>();
    controllerNode->AddChild("Sign");
    controllerNode->AddChild("Node")->Add<CoverNodeScript>();
  });
  // Made only now, with the children in place: the controller lists them at this point, and the
  // sign must leave no empty entry.
  MakeController();
  EXPECT_EQ(controller->GetCovers().Count(), 2);
  for (const auto& cover : controller->GetCovers()) EXPECT_TRUE(cover);
}

TEST_F(Targets, ChangingTeamsTurnsAllyIntoEnemy) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  const auto other = AddDummy({0, 1.6f, 10}, 1);
  Begin();
  EXPECT_TRUE(soldier.eyes->enemyTargets.empty());
  other->SetNewTeam(2);
  EXPECT_EQ(soldier.eyes->enemyTargets.Count(), 1);
  EXPECT_EQ(other->myTeamID, 2);
}

TEST_F(Targets, DamageSentToAFighterReachesItsHealth) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    const auto health = s.root->Add<HealthScript>();
    // Without shields the whole 30 comes off the health of 100.
    health->shields = 0;
    health->canStagger = false;
  });
  Begin();
  soldier.eyes->ApplyDamage(30);
  EXPECT_EQ(soldier.root->Get<HealthScript>()->health, 70);
}

}  // namespace
}  // namespace ostrel::test
