#include <gtest/gtest.h>

#include "online/character/yard.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_manager.h"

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
  StayingDead() : Tracking(false) {}
};

class Respawning : public Tracking {
 protected:
  Respawning() : Tracking(true) {}
};

TEST_F(StayingDead, TheLocalCharacterIsFoundAndItsDeathOpensLose) {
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
  test::Advance(players->AutoRespawnDelay - 0.3f);
  EXPECT_FALSE(mine->IsAlive);
  test::Advance(0.6f);
  EXPECT_TRUE(mine->IsAlive);
  EXPECT_FALSE(hud->IsPanelOpened("Lose"));
  players->AutoRespawn = false;
  players->Reset();
  EXPECT_TRUE(players->AutoRespawn) << "the setting it started with";
}

}  // namespace
}  // namespace online
