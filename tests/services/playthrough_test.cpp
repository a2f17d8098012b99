#include <fmt/core.h>

#include "content/application.h"
#include "content/art/theme/theme.h"
#include "engine/platform/calendar.h"
#include "engine/platform/preferences.h"
#include "playing/playthrough.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"
#include "services/popups/rate_page.h"

namespace services {
namespace {

using engine::Preferences;
using playtest::Driver;

constexpr char kBalance[] = "TotalcashNewHarrowmarch";

/// Shows the balance that the services pay into.
class BalanceLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  void OnFrame() override { text->text = fmt::format("Balance {}", Preferences::GetInt(kBalance)); }
};

/// Stands in for the offline game's first scene: it keeps the coins in the game's own preference
/// and offers what the game's pages ask of the services.
void BuildStandInMenu() {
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
             [hub] { hub->RunActions(AdManager::PageType::LC, 3, 0); });
  Ref<engine::Node>(ui::Button(row, "RateUs", "Rate us"))->Add<RateBtnHandler>();
  hub->RunActions(AdManager::PageType::Menu, 1, 0);
}

class ServicesPlaythrough : public test::Playthrough {
 protected:
  engine::Application MakeApplication() const override {
    engine::Application game = content::GameApplication();
    const auto named = [](const engine::SceneDefinition& scene) { return scene.name == "Loading"; };
    if (std::ranges::none_of(game.scenes, named)) {
      game.scenes.insert(game.scenes.begin() + 1, {"Loading", BuildStandInMenu});
    }
    return game;
  }

  /// As a launch after the first, up to the first scene with its menu ad closed.
  Driver& LaunchLater() {
    WritePreferences(R"({"IsGotWelcomeGift": "true", "SessionCount": 1})");
    Driver& game = Launch();
    game.UntilScene("Loading", 1);
    game.UntilWidget("MenuAdClick", 3);
    game.TapWhenReady("Close");
    return game;
  }
};

TEST_F(ServicesPlaythrough, TheFirstLaunchPaysTheGiftAndALaterOneShowsTheMenuAdOnce) {
  PlayEarlierLaunch([](Driver& game) {
    game.UntilScene("Loading", 1);
    game.TapWhenReady("ClaimWelcomeGift");
    game.UntilText("Balance 500", 2);
    EXPECT_FALSE(game.Shows("Thank you"));
  });
  EXPECT_EQ(StoredPreferences()["IsGotWelcomeGift"].AsString(), "true");

  Driver& game = Launch();
  game.UntilScene("Loading", 1);
  EXPECT_FALSE(game.CanPress("ClaimWelcomeGift"));
  game.UntilWidget("MenuAdClick", 3);
  game.Wait(3);
  game.Shot(DataFolder() / "menu_ad.png");
  game.TapWhenReady("Close");
  game.Wait(1);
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
  game.TapWhenReady("Close");

  game.TapWhenReady("WatchVideo");
  game.TapWhenReady("SkipVideo");
  game.Wait(4);
  EXPECT_FALSE(game.Shows("Your reward"));
  EXPECT_TRUE(game.Shows("Balance 1000"));
}

TEST_F(ServicesPlaythrough, SharingAndRatingPayTheirCoins) {
  Driver& game = LaunchLater();
  game.TapWhenReady("WinLevel");
  game.TapWhenReady("ShareClick");
  game.UntilText("Thank you for Sharing!", 3);
  game.UntilText("Balance 250", 1);
  game.TapWhenReady("Close");

  game.TapWhenReady("RateUs");
  game.UntilWidget("StarClick", 1);
  game.Wait(1);
  game.Tap("StarClick", 4);
  game.TapWhenReady("RateClick");
  game.UntilText("Thank you for Rating!", 3);
  game.UntilText("Balance 550", 1);
  game.TapWhenReady("Close");
  game.Wait(1);
  EXPECT_FALSE(game.CanPress("RateUs"));
}

TEST_F(ServicesPlaythrough, ADueReminderPaysWhenItIsOpened) {
  PlayEarlierLaunch([](Driver& game) {
    game.UntilScene("Loading", 1);
    game.TapWhenReady("ClaimWelcomeGift");
    game.Wait(1);
  });
  engine::Calendar::Advance(std::chrono::hours(25));
  Driver& game = Launch();
  game.UntilWidget("OpenNotification", 3);
  EXPECT_TRUE(game.Shows("250 coins wait in the armoury"));
  game.Tap("OpenNotification");
  game.UntilText("Thank you for Watching!", 2);
  game.UntilText("Balance 750", 1);
}

TEST_F(ServicesPlaythrough, BackReachesTheExitPageAndItsQuitLeaves) {
  Driver& game = LaunchLater();
  game.Press(engine::Key::kEscape);
  game.UntilWidget("Quit", 1);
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
  game.UntilScene("Loading", 9);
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
