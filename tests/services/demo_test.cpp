/*
 * Runs the two demonstration panels on a booted hub and ends their videos by script, to check how
 * a watched or skipped video changes the coins they show.
 */
#include "boot_fixture.h"
#include "scripted_overlays.h"
#include "services/demo/level_samples.h"
#include "services/demo/menu_samples.h"

namespace services {
namespace {

using test::RunFrames;

TEST_F(BootTest, TheDemoMenuStartsAtAHundredAndAVideoAddsAThousand) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  Boot();
  const auto menu = engine::CreateNode("MenuSample")->Add<MenuSample>();
  // Assigned before the first frame, in which the menu writes its starting balance.
  menu->CoinsTxt = Label(menu->node(), "CoinsTxt");
  RunFrames();
  EXPECT_EQ(menu->CoinsTxt->text, "Coins:100");
  menu->WatchVideo();
  RunFrames();
  screens.EndVideo(true);
  // The answer needs two frames to come back through the hub; then 100 + 1000 is shown.
  RunFrames(2);
  EXPECT_EQ(menu->CoinsTxt->text, "Coins:1100");
  EXPECT_EQ(CoinsAddedPopUp::instance->RewardDesc->text, "Your reward 1000 Coins");
  EXPECT_EQ(balance, 0);  // The demonstration keeps a balance of its own.
}

TEST_F(BootTest, TheLevelRewardDoublesOnlyForAWatchedVideo) {
  ScriptedOverlays& screens = ScriptedOverlays::Install();
  UseLaterLaunchOffline();
  Boot();
  const auto panel =
      Box(engine::CreateNode("Canvas"), "LevelComplete")->node().Add<LevelCompleteSample>();
  panel->PopUp = Box(panel->node(), "PopUp")->node();
  panel->RewardTxt = Label(panel->PopUp, "RewardTxt");
  panel->LvlCompleteCoins = 500;
  RunFrames();
  panel->Open();
  EXPECT_EQ(panel->RewardTxt->text, "Reward:500");
  // The skipped video comes first: had it doubled the reward as well, 500 would end at 2000
  // instead of 1000.
  for (const bool watched : {false, true}) {
    panel->WatchVideoDoubleReward();
    RunFrames();
    screens.EndVideo(watched);
    RunFrames(2);
  }
  EXPECT_EQ(panel->RewardTxt->text, "Reward:1000");
}

}  // namespace
}  // namespace services
