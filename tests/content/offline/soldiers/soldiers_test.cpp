/*
 * Places soldiers of the game on a small field and lets them act over simulated time, to check
 * aiming, dying, walking round a player and fighting from cover. The fixture builds the ground,
 * wall, pool and controller before a soldier is placed. Tests switch off a soldier's scripts where
 * they need it passive, then advance until a condition holds or time runs out. Refs that turn
 * false tell that a node has been destroyed.
 */
#include "content/offline/player/first_person_player.h"
#include "content/offline/soldiers/soldier_pool.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "support/frames.h"

namespace content {
namespace {

using test::Advance;
using test::AdvanceUntil;

/// Open ground with a controller and a pool, where soldiers of the game can meet.
class Soldiers : public testing::Test {
 protected:
  Soldiers() {
    const Ref<Node> ground = engine::CreateNode("Ground");
    // Centred at -0.5 and 1 thick, so the ground's top lies at 0.
    ground->AddChild("Floor", {0, -0.5f, 0})->Add<engine::BoxCollider>(Vec3(100, 1, 100));
    ground->Add<engine::NavSurface>();
    const Ref<Node> controllerNode = engine::CreateNode("AI Controller");
    controllerNode->SetTag("AI Controller");
    FillSoldierPool(*engine::CreateNode("Pool")->Add<ostrel::ObjectPool>());
    // Reaches from 0 to 1.2 in height. The cover node stands 1 before it at 0.5, and its sight
    // offset of 0.9 looks out from 1.4, just over the top.
    ground->AddChild("Wall", {4, 0.6f, 12})->Add<engine::BoxCollider>(Vec3(3, 1.2f, 0.3f));
    engine::BuildWhole([&] {
      const auto node =
          controllerNode->AddChild("CoverNode", {4, 0.5f, 11})->Add<ostrel::CoverNodeScript>();
      node->SightNodeOffSet = {0, 0.9f, 0};
    });
    controllerNode->Add<ostrel::ControllerScript>();
  }
};

TEST_F(Soldiers, EveryKindAimsItsBarrelAtAnEnemyAndHitsHim) {
  // Kinds count from 1, hence the kind - 1 when the name is looked up.
  for (int kind = 1; kind <= static_cast<int>(SoldierKinds().size()); ++kind) {
    const Ref<Node> shooter = PlaceSoldier(kind, {0, 0, -9}, Quat(), 1, {2});
    const Ref<Node> target = PlaceSoldier(2, {0, 0, 9}, engine::Euler(0, 180, 0), 2, {1});
    target->Get<ostrel::GunScript>()->SetEnabled(false);
    target->Get<ostrel::BaseScript>()->canParkour = false;
    const auto health = target->Get<ostrel::HealthScript>();
    const float start = health->health;
    // A target killed outright takes its health script with it, so a false ref counts as a hit and
    // is tested before the value is read.
    EXPECT_TRUE(AdvanceUntil([&] { return !health || health->health < start; }, 12))
        << SoldierKinds()[kind - 1].name << " never hit";
    shooter->Destroy();
    if (target) target->Destroy();
    // Runs a frame between the pairs, so that the destroyed soldiers are gone before the next two
    // arrive.
    test::RunFrames();
  }
}

TEST_F(Soldiers, AKilledSoldierFallsAsARagdoll) {
  const Ref<Node> soldier = PlaceSoldier(1, {0, 0, 0}, Quat(), 1, {2});
  // Taken while the soldier lives: the soldier's node goes when it dies, and the body outlasts it.
  const Ref<Node> body = soldier->Find("Body");
  Advance(0.5f);
  const auto health = soldier->Get<ostrel::HealthScript>();
  health->Damage(500, false, false);
  Advance(3);
  EXPECT_FALSE(soldier);
  ASSERT_TRUE(body);
  EXPECT_LT(body->FindDescendant("NeckHead")->Position().y, 0.6f);
}

TEST_F(Soldiers, TheyWalkRoundAPlayerWhoStandsInTheWayAndPushItNowhere) {
  Ref<offline::battle::playercontroller> player;
  engine::BuildWhole([&] {
    player = BuildPlayer({.position = {0, 0.05f, 0}, .waitForLanding = false}).player;
  });
  const auto body = [&] { return engine::Flat(player->node().Position()); };
  // One runs through the place where the player stands, the other right up to it, its gun and
  // arms reaching over into the player's body, and stands there.
  const List<std::pair<Vec3, Vec3>> walks{{{0.1f, 0, -8}, {0, 0, 8}},
                                          {{8, 0, 0.1f}, engine::kZero}};
  List<Ref<Node>> soldiers;
  for (const auto& [from, to] : walks) {
    soldiers.push_back(PlaceSoldier(3, from, Quat(), 1, {2}));
    // With brain and gun off, the NavAgent alone steers, to the destination set below.
    soldiers.back()->Get<ostrel::BaseScript>()->SetEnabled(false);
    soldiers.back()->Get<ostrel::GunScript>()->SetEnabled(false);
  }
  test::RunFrames();
  for (int each = 0; each < 2; ++each) {
    const auto walk = soldiers[each]->Get<engine::NavAgent>();
    walk->speed = 4;
    // With no stopping distance the second soldier heads for the player's very centre, so it is
    // the player's body that holds it off.
    walk->stoppingDistance = 0;
    walk->SetDestination(walks[each].second);
  }
  const Vec3 stood = body();
  float closest = 10;
  float drift = 0;
  // At 60 frames a second this is 6 s; the straight 16 at speed 4 takes 4 s, which leaves time for
  // the way round.
  for (int frame = 0; frame < 6 * 60; ++frame) {
    test::RunFrames();
    for (const Ref<Node>& soldier : soldiers) {
      closest = std::min(closest, engine::Distance(engine::Flat(soldier->Position()), body()));
    }
    // Keeps the largest drift, so a push that the player recovered from would show as well.
    drift = std::max(drift, engine::Distance(body(), stood));
  }
  EXPECT_TRUE(test::IsNear(engine::Flat(soldiers[0]->Position()), {0, 0, 8}, 0.1f)) << "round it";
  EXPECT_GT(closest, 0.74f) << "kept off the player's body, as off a wall";
  EXPECT_NEAR(engine::Distance(engine::Flat(soldiers[1]->Position()), body()), 0.75f, 0.02f)
      << "the other stands against it";
  EXPECT_LT(drift, 0.01f) << "and nothing pushed it";
}

/// A soldier with the wall and its cover point before it, and beyond them an enemy that stands
/// still 30 m away.
class SoldierInCover : public Soldiers {
 protected:
  static Ref<Node> PlaceStillEnemy() {
    const Ref<Node> enemy = PlaceSoldier(2, {0, 0, 30}, engine::Euler(0, 180, 0), 2, {1});
    enemy->Get<ostrel::BaseScript>()->SetEnabled(false);
    return enemy;
  }

  // Members are set in this order after the base has built the field; the scripts below need the
  // soldier to exist first.
  const Ref<Node> soldier = PlaceSoldier(1, {0, 0, 0}, Quat(), 1, {2});
  const Ref<Node> enemy = PlaceStillEnemy();
  const Ref<ostrel::BaseScript> brain = soldier->Get<ostrel::BaseScript>();
  const Ref<ostrel::AnimationScript> body = soldier->Get<ostrel::AnimationScript>();
  const Ref<ostrel::GunScript> gun = soldier->Get<ostrel::GunScript>();
};

TEST_F(SoldierInCover, ItHidesBetweenVolleysAndRisesToFire) {
  bool hid = false;
  bool rose = false;
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        // The two moments fall in different frames, so each is remembered once seen. States from
        // before the cover do not count.
        if (body->enteredCover) {
          const std::string& state = body->animator->StateName(0);
          hid = hid || (state == "CoverHide" && !gun->IsFiring());
          rose = rose || (state == "Combat" && gun->IsFiring());
        }
        return hid && rose;
      },
      9))
      << "hid " << hid << ", rose " << rose;
  EXPECT_TRUE(brain->inCover);
  EXPECT_TRUE(test::IsNear(engine::Flat(soldier->Position()), {4, 0, 11}, 0.3f));
}

TEST_F(SoldierInCover, AHitKeepsItDownAWhileThenItAimsFromThereAgain) {
  ASSERT_TRUE(AdvanceUntil([&] { return body->enteredCover; }, 9));
  soldier->Get<ostrel::HealthScript>()->Damage(2, false, false);
  // No frame has run since the hit, so Damage itself must clear this.
  EXPECT_FALSE(brain->shouldFireFromCover) << "suppressed";
  Advance(1);
  EXPECT_FALSE(brain->shouldFireFromCover);
  const auto aimsAtTheEnemy = [&] {
    const Vec3 muzzle = gun->bulletSpawn->Position();
    return gun->IsFiring() &&
           engine::Angle(gun->bulletSpawn->Forward(), enemy->Position() - muzzle) < 10;
  };
  EXPECT_TRUE(AdvanceUntil([&] { return brain->inCover && aimsAtTheEnemy(); }, 6))
      << "firing from its cover again";
}

}  // namespace
}  // namespace content
