/*
 * Plays the built application through its widgets, from launch to quit, and checks what a player
 * would see and what is left in the data folder. One group of tests runs the real games; the other
 * puts a small menu in place of the first scene, so that its results depend on the services alone.
 * An earlier launch is played to its end where a test needs stored state, and the launch under
 * test then starts from those files.
 */
#include <fmt/core.h>

#include "content/application.h"
#include "content/art/theme/theme.h"
#include "engine/platform/calendar.h"
#include "engine/platform/preferences.h"
#include "loopback_server.h"
#include "playing/playthrough.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"
#include "services/popups/rate_page.h"

namespace services {
namespace {

using engine::Preferences;
using playtest::Driver;

constexpr char kBalance[] = "TotalcashNewHarrowmarch";
constexpr char kFirstScene[] = "StandInMenu";

/// Shows the balance that the services pay into.
class BalanceLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void OnFrame() override { text->text = fmt::format("Balance {}", Preferences::GetInt(kBalance)); }
};

/// Stands in for the game's first scene, so that the services play the same whatever the games
/// offer: it keeps the coins in the offline game's preference and asks what its pages ask.
void BuildStandInMenu() {
  // The services pay through this callback. It adds to the stored value, so coins from several
  // sources add up and outlive the launch.
  CallbacksController::instance->addCash = [](int coins) {
    Preferences::SetInt(kBalance, Preferences::GetInt(kBalance) + coins);
  };
  const auto page = ui::Page(ui::Canvas(), "Menu", "Menu");
  Ref<engine::Node>(page)->Add<BalanceLabel>()->text = ui::CoinChip(ui::TitleBar(page), "Balance");
  const auto row = ui::Row(page, "Actions").At(ui::kCentre);
  const auto hub = AdManager::instance;
  ui::Button(row, "WatchVideo", "Video",
             [hub] { hub->ShowRewardVideo(1000, AdManager::RewardType::Coins); });
  ui::Button(row, "WinLevel", "Win level 3",
             [hub] { hub->RunActions(AdManager::PageType::LC, 3, 1200); });
  ui::IconButton(row, "ShowLeaderBoards", ui::Icon::kScores, hub, &AdManager::ShowLeaderBoards);
  ui::IconButton(row, "ShowAchievements", ui::Icon::kTrophy, hub, &AdManager::ShowAchievements);
  Ref<engine::Node>(ui::Button(row, "RateUs", "Rate us"))->Add<RateBtnHandler>();
  // Reports the menu page to the services once its buttons exist, with the same call that the win
  // button makes for a completed level.
  hub->RunActions(AdManager::PageType::Menu, 1, 0);
}

class ServicesPlaythrough : public test::Playthrough {
 protected:
  engine::Application MakeApplication() const override {
    engine::Application game = content::GameApplication();
    game.scenes.insert(game.scenes.begin() + 1, {kFirstScene, BuildStandInMenu});
    return game;
  }

  /// As a launch after the first, up to the first scene with its menu ad closed.
  Driver& LaunchLater() {
    // The gift is marked as received, so its pop-up doesn't cover the menu, and the balance starts
    // without the gift's 500 coins.
    WritePreferences(R"({"IsGotWelcomeGift": "true", "SessionCount": 1})");
    Driver& game = Launch();
    game.UntilScene(kFirstScene, 1);
    game.UntilWidget("MenuAdClick", 3);
    game.TapWhenReady("Close");
    return game;
  }
};

/// The whole game, as a player starts it.
using GamePlaythrough = test::Playthrough;

TEST_F(GamePlaythrough, TheGiftIsClaimedAtTheChooserAndALaterLaunchIsThereWithinASecond) {
  PlayEarlierLaunch([](Driver& game) {
    game.UntilScene("ChooseScene", 1);
    game.TapWhenReady("ClaimWelcomeGift");
    game.Wait(1);
    EXPECT_TRUE(game.CanPress("EnterHarro"));
  });
  // Read after the earlier launch has ended, so this checks what was stored and not just what was
  // on screen.
  EXPECT_EQ(StoredPreferences()[kBalance].AsInt(), 500);

  Driver& game = Launch();
  game.UntilScene("ChooseScene", 1);
  game.UntilWidget("MenuAdClick", 2);
  EXPECT_FALSE(game.CanPress("ClaimWelcomeGift"));
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(GamePlaythrough, TheDemonstrationsVideoForTheGamePaysIntoTheGamesBalance) {
  // With the gift already taken and no balance stored, the 1000 coins of the video are the whole
  // expected sum.
  WritePreferences(R"({"IsGotWelcomeGift": "true"})");
  PlayEarlierLaunch(
      [](Driver& game) {
        game.TapWhenReady("WatchVideo");
        game.UntilText("Your reward 1000 Coins", 5);
        game.TapWhenReady("Close");
      },
      {.scene = "LevelSelectionSample"});
  EXPECT_EQ(StoredPreferences()[kBalance].AsInt(), 1000);
}

TEST_F(GamePlaythrough, AReminderOpenedWhileTheMenuAdIsAwaitedStillPays) {
  PlayEarlierLaunch([](Driver& game) { game.TapWhenReady("ClaimWelcomeGift"); });
  LoopbackServer server;
  // The server comes first because its port is part of both addresses: the picture's in the
  // configuration and the endpoint's in the settings. The configuration itself is answered at
  // once; the picture alone is stalled, which keeps the launch waiting in its boot scene.
  server.Serve("/config/Action.xml",
               fmt::format(R"(<games><common mimg="{}" linkto="" MgLink="" exitLink=""/></games>)",
                           server.Url("/menu_ad.png")));
  server.Stall("/menu_ad.png");
  // Doubled braces stand for single ones in a format string, so the file holds a services object
  // with the endpoint inside it.
  WriteSettings(fmt::format(R"({{"services": {{"endpoint": "{}"}}}})", server.Url("/config")));
  // Moves the calendar past the reminder that the earlier launch scheduled, so that the next
  // launch finds it due.
  engine::Calendar::Advance(std::chrono::hours(25));

  Driver& game = Launch();
  game.UntilWidget("OpenNotification", 3);
  EXPECT_EQ(game.Scene(), "Boot");  // Up to eight seconds more for the menu ad.
  game.Tap("OpenNotification");
  game.UntilText("Your reward 250 Coins", 2);
  game.TapWhenReady("Close");
  game.UntilScene("ChooseScene", 9);
  game.TapWhenReady("EnterHarro");
  game.TapWhenReady("ShowUpgradenow");
  // The gift of 500 from the earlier launch and the reminder's 250 make 750, now shown by the game
  // itself.
  game.UntilText("750", 2);
}

TEST_F(ServicesPlaythrough, TheFirstLaunchPaysTheGiftAndALaterOneShowsTheMenuAdOnce) {
  PlayEarlierLaunch([](Driver& game) {
    game.UntilScene(kFirstScene, 1);
    game.TapWhenReady("ClaimWelcomeGift");
    game.UntilText("Balance 500", 2);
    // The gift opens the coins pop-up without a line of thanks, unlike videos, shares and ratings.
    EXPECT_FALSE(game.Shows("Thank you"));
  });
  EXPECT_EQ(StoredPreferences()["IsGotWelcomeGift"].AsString(), "true");

  Driver& game = Launch();
  game.UntilScene(kFirstScene, 1);
  EXPECT_FALSE(game.CanPress("ClaimWelcomeGift"));
  game.UntilWidget("MenuAdClick", 3);
  game.Wait(3);
  game.Shot(DataFolder() / "menu_ad.png");
  game.TapWhenReady("Close");
  game.Wait(1);
  // The ad must stay away after it was closed, so the test waits before it looks.
  EXPECT_FALSE(game.CanPress("MenuAdClick"));
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(ServicesPlaythrough, AWatchedVideoPaysAndASkippedOneDoesNot) {
  Driver& game = LaunchLater();
  game.TapWhenReady("WatchVideo");
  game.UntilWidget("SkipVideo", 1);
  game.UntilText("Your reward 1000 Coins", 4);
  game.UntilText("Thank you for Watching!", 1);
  game.UntilText("Balance 1000", 1);
  // The pop-up has to go before the second video, or its reward text would still be on screen for
  // the check below.
  game.TapWhenReady("Close");

  game.TapWhenReady("WatchVideo");
  game.TapWhenReady("SkipVideo");
  // As long as the first video was given to bring its reward, so a late payment would show.
  game.Wait(4);
  EXPECT_FALSE(game.Shows("Your reward"));
  EXPECT_TRUE(game.Shows("Balance 1000"));
}

TEST_F(ServicesPlaythrough, SharingAndRatingPayTheirCoins) {
  Driver& game = LaunchLater();
  game.TapWhenReady("WinLevel");
  game.TapWhenReady("ShareClick");
  game.UntilText("Thank you for Sharing!", 3);
  // The share pays 250 and the rating 300, which brings the label from 250 to 550.
  game.UntilText("Balance 250", 1);
  game.TapWhenReady("Close");

  game.TapWhenReady("RateUs");
  game.UntilWidget("StarClick", 1);
  // The stars are tapped without waiting for them to be ready, so the pop-up first gets a second
  // to settle.
  game.Wait(1);
  game.Tap("StarClick", 4);
  game.TapWhenReady("RateClick");
  game.UntilText("Thank you for Rating!", 3);
  game.UntilText("Balance 550", 1);
  game.TapWhenReady("Close");
  game.Wait(1);
  EXPECT_FALSE(game.CanPress("RateUs"));
}

TEST_F(ServicesPlaythrough, AWinUnlocksItsAchievementAndPostsItsScore) {
  Driver& game = LaunchLater();
  game.TapWhenReady("WinLevel");
  game.UntilText("Achievement unlocked: Steady Hands", 2);
  game.TapWhenReady("Close");  // The share pop-up of that level.
  game.TapWhenReady("ShowLeaderBoards");
  game.UntilText("1200", 1);
  game.TapWhenReady("CloseBoard");
  game.TapWhenReady("ShowAchievements");
  game.UntilText("Steady Hands", 1);
  // Checks the stored profile as well as the screens: level 3 unlocks one achievement, and its
  // score of 1200 is kept as the best.
  const engine::Json profile =
      *engine::Json::Parse(engine::ReadFile(DataFolder() / "profile.json").value());
  EXPECT_EQ(profile["achievements"].Members().size(), 1u);
  EXPECT_TRUE(profile["achievements"]["HarrowmarchLocal02"].AsBool());
  EXPECT_EQ(profile["best_scores"]["HarrowmarchLocal00"].AsInt(), 1200);
}

TEST_F(ServicesPlaythrough, ADueReminderPaysWhenItIsOpened) {
  PlayEarlierLaunch([](Driver& game) {
    game.UntilScene(kFirstScene, 1);
    game.TapWhenReady("ClaimWelcomeGift");
    game.Wait(1);
  });
  engine::Calendar::Advance(std::chrono::hours(25));
  Driver& game = Launch();
  game.UntilWidget("OpenNotification", 3);
  EXPECT_TRUE(game.Shows("250 coins wait in the armoury"));
  game.Tap("OpenNotification");
  game.UntilText("Thank you for Watching!", 2);
  // 500 from the gift and 250 from the reminder.
  game.UntilText("Balance 750", 1);
}

TEST_F(ServicesPlaythrough, BackReachesTheExitPageAndItsQuitLeaves) {
  Driver& game = LaunchLater();
  game.Press(engine::Key::kEscape);
  game.UntilWidget("Quit", 1);
  // The second press closes the page that the first one opened; the third opens it again, so that
  // Quit can be pressed.
  game.Press(engine::Key::kEscape);
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanPress("Quit"));
  game.Press(engine::Key::kEscape);
  game.TapWhenReady("Quit");
  game.Wait(1);
  EXPECT_TRUE(game.HasQuit());
}

TEST_F(ServicesPlaythrough, BackOfflineAsksOnItsOwnPanel) {
  WritePreferences(R"({"IsGotWelcomeGift": "true"})");
  WriteSettings(R"({"services": {"online": false}})");
  Driver& game = Launch();
  // Allows far longer than the online launches do to reach the menu.
  game.UntilScene(kFirstScene, 9);
  game.Press(engine::Key::kEscape);
  game.TapWhenReady("NoClick");
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanPress("YesClick"));
  game.Press(engine::Key::kEscape);
  game.TapWhenReady("YesClick");
  game.Wait(1);
  EXPECT_TRUE(game.HasQuit());
}

}  // namespace
}  // namespace services
