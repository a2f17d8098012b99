/*
 * Checks how this device's character is followed, what its death leads to, and where characters
 * come in. The Tracking tests run frames so that the PlayerManager finds the local character, then
 * kill it and watch for the "Lose" page or a respawn, as AutoRespawn decides. The Spreading tests
 * ask the static spawn functions for places while other characters stand on the points.
 */
#include <gtest/gtest.h>

#include "online/character/yard.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"

namespace online {
namespace {

using engine::Ref;

/// The yard's host, with this device's player manager and a HUD that has a "Lose" page.
class Tracking : public Yard {
 protected:
  explicit Tracking(bool autoRespawn) {
    engine::BuildWhole([&] {
      const Ref<engine::Node> root = engine::CreateNode("Managers");
      players = root->Add<PlayerManager>();
      // Set while the manager is being built, because Reset goes back to the value it started
      // with.
      players->AutoRespawn = autoRespawn;
      players->SavePlayer = false;
      hud = root->Add<PlayerHUDCanvas>();
      const Ref<engine::Node> lose = root->AddChild("Lose");
      hud->Pages.push_back(lose->Add<PanelInstance>());
    });
    Corvo::playerManager = players;
    game->IsPlaying = true;
    test::RunFrames();
  }

  Ref<PlayerManager> players;
  Ref<PlayerHUDCanvas> hud;
};

class StayingDead : public Tracking {
 protected:
  // TEST_F builds its fixture without arguments, so each setting needs a class of its own.
  StayingDead() : Tracking(false) {}
};

class Respawning : public Tracking {
 protected:
  Respawning() : Tracking(true) {}
};

TEST_F(StayingDead, TheLocalCharacterIsFoundAndItsDeathOpensLose) {
  // Somebody else's character comes first, so a manager that simply took the first one would fail.
  Spawn("them", 4);
  const Ref<HumanCharacter> mine = Spawn("me", 1, {3, 0, 0});
  test::RunFrames();
  EXPECT_EQ(players->PlayingCharacter, mine);
  EXPECT_FALSE(hud->IsPanelOpened("Lose"));
  mine->ApplyDamage(200, engine::kForward, 4, 0);
  test::Advance(5);
  EXPECT_TRUE(hud->IsPanelOpened("Lose"));
  EXPECT_FALSE(mine->IsAlive) << "nobody respawns it";
}

TEST_F(Respawning, TheCharacterComesBackTheDelayAfterItWasLastSeenAlive) {
  const Ref<HumanCharacter> mine = Spawn("me", 1);
  test::RunFrames();
  mine->ApplyDamage(200, engine::kForward, 4, 0);
  // Looks 0.3 seconds before the delay is over and again 0.3 seconds after it.
  test::Advance(players->AutoRespawnDelay - 0.3f);
  EXPECT_FALSE(mine->IsAlive);
  test::Advance(0.6f);
  EXPECT_TRUE(mine->IsAlive);
  EXPECT_FALSE(hud->IsPanelOpened("Lose"));
  players->AutoRespawn = false;
  players->Reset();
  EXPECT_TRUE(players->AutoRespawn) << "the setting it started with";
}

/// Spawn points in the yard: a wide one at the middle and a narrow one ten metres off.
class Spreading : public Yard {
 protected:
  Spreading() {
    // The scale gives this point its area. Narrow keeps the default scale and counts as a point
    // without one.
    wide->node().SetLocalScale({3, 1, 3});
    test::RunFrames();
  }

  static bool StandsClear(engine::Vec3 point, const Ref<HumanCharacter>& other) {
    // Measured flat, so a difference in height does not count as room.
    return engine::Distance(engine::Flat(point), engine::Flat(other->node().Position())) >=
           PlayerSpawner::kPersonalSpace;
  }

  Ref<PlayerSpawner> wide = engine::CreateNode("Wide")->Add<PlayerSpawner>();
  Ref<PlayerSpawner> narrow = engine::CreateNode("Narrow", {10, 0, 0})->Add<PlayerSpawner>();
};

TEST_F(Spreading, NobodyComesInWhereSomebodyStands) {
  const Ref<HumanCharacter> first = Spawn("them", 4);
  // The choice is drawn, so one look proves little: a fair draw between two points would pass
  // twenty times in about one of a million runs.
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(PlayerManager::ChooseSpawner(-1), narrow) << "the point that is free";
  }
  EXPECT_EQ(PlayerManager::ChooseSpawner(0), wide) << "a point asked for by number";
  const engine::Vec3 beside = PlayerManager::FindASpawnPoint(0);
  EXPECT_TRUE(StandsClear(beside, first));
  EXPECT_LT(engine::Distance(beside, wide->node().Position()), 1.5f) << "within its area";
  // The node passed in is left out of the check, so the occupied point itself is returned.
  EXPECT_EQ(PlayerManager::FindASpawnPoint(0, &first->node()), wide->node().Position())
      << "nobody else stands there";

  const Ref<HumanCharacter> second = Spawn("others", 5, {10, 0, 0});
  const engine::Vec3 ringed = PlayerManager::FindASpawnPoint(1);
  EXPECT_TRUE(StandsClear(ringed, second)) << "a point without an area has a ring round it";
  EXPECT_NEAR(ringed.y, 0, 0.01f);
  second->ApplyDamage(200, engine::kForward, 4, 0);
  test::RunFrames(2);
  EXPECT_EQ(PlayerManager::FindASpawnPoint(1), narrow->node().Position()) << "the dead make room";
}

TEST_F(Spreading, ARespawnedPlayerComesBackClearOfTheOthers) {
  // Starts 20 metres off, so ending within 1.5 of the wide point shows that the respawn moved it.
  const Ref<HumanCharacter> mine = Spawn("me", 1, {20, 0, 0});
  Corvo::playerManager = engine::CreateNode("Players")->Add<PlayerManager>();
  const Ref<HumanCharacter> other = Spawn("them", 4);
  test::RunFrames();
  mine->ApplyDamage(200, engine::kForward, 4, 0);
  test::RunFrames(2);
  mine->ReSpawn(0);
  test::RunFrames(3);
  ASSERT_TRUE(mine->IsAlive);
  EXPECT_TRUE(StandsClear(mine->node().Position(), other));
  EXPECT_LT(engine::Distance(mine->node().Position(), wide->node().Position()), 1.5f);
  // Corvo outlives the test, so the manager must not stay registered there.
  Corvo::playerManager = nullptr;
}

}  // namespace
}  // namespace online
