/*
 * Builds the boot scene in code, with the service components on plain widgets, so that tests can
 * drive them frame by frame. A test first writes its optional JSON files and then calls Boot,
 * which opens the data folder, registers three scenes and loads the one at position 0. That
 * scene's builder attaches the hub, the coin sink, the receivers and the pages, and then runs the
 * test's own hook. Payments come back through the sink's two callbacks into counters of the
 * fixture, and what the services did is read from the log or from the components' instances.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "services/ads/ad_android_message.h"
#include "services/configuration/xml_reader.h"
#include "services/game_services/play_services_controller.h"
#include "services/hub/ad_manager.h"
#include "services/hub/callbacks_controller.h"
#include "services/hub/dont_destroy_on_load.h"
#include "services/notifications/notification_controller.h"
#include "services/popups/exit_pop_up.h"
#include "services/popups/page_links.h"
#include "services/popups/pop_ups.h"
#include "services/popups/rate_page.h"
#include "services/social/facebook_controller.h"
#include "services/social/social_btns_controller.h"
#include "services/web/lc_more_games.h"
#include "services/web/web_view_controller.h"
#include "support/frames.h"
#include "support/log_capture.h"

namespace services {

/// The service objects on bare widgets, in a data folder of their own, with a plain scene at
/// position 1. `balance` stands in for the offline game's coins.
class BootTest : public testing::Test {
 protected:
  // The scale is set through a static call and is not tied to one test: a test that pauses the
  // game leaves it at 0, and the next one would then start paused.
  BootTest() { engine::Time::SetScale(1); }

  /// Both write their file's JSON text; call them before `Boot`.
  void UseSettings(std::string_view json) const { Write("settings.json", json); }
  void UsePreferences(std::string_view json) const { Write("preferences.json", json); }
  /// As a launch after the first, without a network.
  void UseLaterLaunchOffline() const {
    // The flag keeps the welcome gift closed, and a stored count of 1 becomes 2 once the game has
    // booted.
    UsePreferences(R"({"IsGotWelcomeGift": "true", "SessionCount": 1})");
    // Offline, neither configuration document is loaded, so the hub keeps its defaults and the
    // first scene opens only after the eight-second wait.
    UseSettings(R"({"services": {"online": false}})");
  }

  /// Builds the boot scene and runs its first frame.
  void Boot(std::function<void()> adjust = {}) {
    // Comes before the scene loads, so that the services read the files this test wrote.
    engine::OpenDataFolder(folder.Path());
    // A scene's position is its index here: 0 is Boot, 1 is Loading, the "first scene" of the
    // tests, and 2 is Other. The builder holds its own copy of `adjust`, since it is stored and
    // may run after this statement.
    engine::SetSceneList({{"Boot", [this, adjust] { BuildBoot(adjust); }},
                          {"Loading", [] { engine::CreateNode("LoadingMarker"); }},
                          {"Other", [] { engine::CreateNode("OtherMarker"); }}});
    engine::LoadScene(0);
    test::RunFrames();
  }

  // Each box gets the same placement, so siblings made here coincide and cannot be told apart by
  // position.
  static engine::Ref<engine::Widget> Box(engine::Ref<engine::Node> parent, std::string name) {
    const auto widget = engine::AddWidget(parent, std::move(name));
    widget->Place({0.5f, 0.5f}, {-50, -50}, {100, 100});
    return widget;
  }
  static engine::Ref<engine::Text> Label(engine::Ref<engine::Node> parent, std::string name) {
    return Box(parent, std::move(name))->node().Add<engine::Text>();
  }
  // Gives back the node, where Box gives the widget and Label the text, because the pages' button
  // fields hold nodes.
  static engine::Ref<engine::Node> Button(engine::Ref<engine::Node> parent, std::string name) {
    const auto widget = Box(parent, std::move(name));
    widget->node().Add<engine::Image>()->catchesPointers = true;
    widget->node().Add<engine::Button>();
    return widget->node();
  }

  // Press and release get a frame each. Set and cleared within one frame, the key would never be
  // seen down; left down, a second call would bring no new press.
  static void PressBack() {
    engine::InputFeed::SetKey(engine::Key::kEscape, true);
    test::RunFrames();
    engine::InputFeed::SetKey(engine::Key::kEscape, false);
    test::RunFrames();
  }

  // Usable only after Boot, which creates the hub; before that there is no instance to
  // dereference.
  static AdManager& Hub() { return *AdManager::instance; }
  static bool IsFirstSceneOpen() { return engine::CurrentScenePosition() == 1; }

  engine::TemporaryFolder folder;
  // Gathers lines from the fixture's construction on, so Count gives totals for the whole test,
  // Boot included.
  test::LogCapture log;
  int balance = 0;
  int storeRefreshes = 0;

 private:
  // ReplaceFile yields a true value on failure. The assertion leaves only this function, so the
  // test is marked as failed but runs on.
  void Write(const char* name, std::string_view json) const {
    ASSERT_FALSE(engine::ReplaceFile(folder.Path() / name, json));
  }

  void BuildBoot(const std::function<void()>& adjust) {
    using engine::CreateNode;
    const auto hubNode = CreateNode("Services");
    // Keeps the hub and its sink alive when the scene at position 1 replaces the boot scene; the
    // canvas below needs the same for its pages.
    hubNode->Add<DontDestroyOnLoad>();
    const auto hub = hubNode->Add<AdManager>();
    // The category also picks the menu ad's document: with Action it is `Action.xml`.
    hub->Game_Category = AdManager::GameCategory::Action;
    hub->WelcomeGiftReward = 500;
    hub->RewardToWatchAnotherVideo = 200;
    const auto sink = hubNode->Add<CallbacksController>();
    // Both callbacks hold the fixture's address, so they may run only while the test object lives.
    sink->addCash = [this](int coins) { balance += coins; };
    sink->refreshStore = [this] { ++storeRefreshes; };
    hubNode->Add<XMLReader>();
    const auto push = hubNode->Add<NotificationController>();
    push->LocalNotifications = {"Your squad is waiting", "Supplies dropped"};
    // The three lists belong together by position: the first message pays 250 coins, the second
    // nothing. They must keep the same length.
    push->RewardTypeList = {NotificationController::RewardType::Coins,
                            NotificationController::RewardType::None};
    push->RewardCoins = {250, 0};
    hubNode->Add<PlayServicesController>()->UnlockAchievementsInLvls = {1, 2, 3};
    hubNode->Add<FacebookController>();
    // The name matters, since messages from the phone go to the node found under it.
    const auto receiver = CreateNode(engine::Activity::kReceiver);
    receiver->Add<AdAndroidMessage>();
    const auto webView = CreateNode(engine::JavaClasses::kWebViewReceiver);
    webView->Add<DontDestroyOnLoad>();
    webView->Add<WebViewController>();

    const auto canvas = CreateNode("ServicesCanvas");
    canvas->Add<DontDestroyOnLoad>();
    canvas->Add<engine::Canvas>(100);
    // The overlay that covers a later launch until the first scene opens.
    hub->Loading = Box(canvas, "Loading")->node();
    BuildPages(canvas);
    // Runs last, when the nodes exist and their fields are set, so a test can override any of them
    // while the scene is still being built.
    if (adjust) adjust();
  }

  void BuildPages(engine::Ref<engine::Node> canvas) {
    const auto gift = Box(canvas, "WelcomeGiftPage")->node().Add<WelcomeGiftPage>();
    gift->PopUp = Box(gift->node(), "PopUp")->node();
    gift->ClaimBtn = Button(gift->PopUp, "ClaimWelcomeGift");

    const auto share = Box(canvas, "SharePage")->node().Add<SharePage>();
    share->PopUp = Box(share->node(), "PopUp")->node();
    share->CloseBtn = Button(share->PopUp, "Close");
    share->Desc = Label(share->PopUp, "Desc");

    const auto rate = Box(canvas, "RatePage")->node().Add<RatePage>();
    rate->PopUp = Box(rate->node(), "PopUp")->node();
    // The stars share one name, so only their order in `FillStars` tells them apart.
    for (int star = 0; star < 5; ++star)
      rate->FillStars.push_back(Box(rate->PopUp, "Star")->node());
    rate->RateBtn = Button(rate->PopUp, "RateClick");
    rate->ThankYouBtn = Button(rate->PopUp, "ThankYouClick");
    rate->Desc = Label(rate->PopUp, "Desc");

    const auto coins = Box(canvas, "CoinsAddedPopUp")->node().Add<CoinsAddedPopUp>();
    coins->PopUp = Box(coins->node(), "PopUp")->node();
    coins->CloseBtn = Button(coins->PopUp, "Close");
    coins->Desc = Label(coins->PopUp, "Desc");
    // A starting text that a payment replaces, for example with "Thank you for Watching!" after a
    // video.
    coins->Desc->text = "Reward";
    coins->RewardDesc = Label(coins->PopUp, "RewardDesc");

    const auto menuAd = Box(canvas, "MenuAdPage")->node().Add<MenuAdPage>();
    menuAd->MenuAdImg = Box(menuAd->node(), "MenuAdImg")->node().Add<engine::Image>();
    menuAd->CloseBtn = Button(menuAd->node(), "Close");

    const auto exit = Box(canvas, "ExitPopUp")->node().Add<ExitPopUp>();
    exit->ExitInNoNet = Box(exit->node(), "ExitInNoNet")->node();
    // Sits one level deeper than the other pages' pop-ups, so hiding `ExitInNoNet` hides it and
    // both buttons too.
    exit->PopUp = Box(exit->ExitInNoNet, "PopUp")->node();
    exit->YesBtn = Button(exit->PopUp, "YesClick");
    exit->NoBtn = Button(exit->PopUp, "NoClick");

    const auto social = Box(canvas, "SocialBtns")->node().Add<SocialBtnsController>();
    social->FacebookBtn = Button(social->node(), "FacebookBtnClick");
    social->YoutubeBtn = Button(social->node(), "YoutubeBtnClick");
    social->TwitterBtn = Button(social->node(), "TwitterBtnClick");
    social->InstagramBtn = Button(social->node(), "InstagramBtnClick");
    social->FBCoinsTxt = Label(social->node(), "FBCoinsTxt");
    social->YoutubeCoinsTxt = Label(social->node(), "YoutubeCoinsTxt");
    social->TwitterCoinsTxt = Label(social->node(), "TwitterCoinsTxt");
    social->InstagramCoinsTxt = Label(social->node(), "InstagramCoinsTxt");
    social->FBRewardCoins = social->YoutubeRewardCoins = 100;
    social->TwitterRewardCoins = social->InstagramRewardCoins = 100;

    const auto moreGames = Box(canvas, "LCMoreGames")->node().Add<LCMoreGames>();
    // Three tiles, while the bundled documents bring four pictures: the hub's list may be longer
    // than the row that shows it.
    for (int tile = 0; tile < 3; ++tile) {
      moreGames->MGList.push_back(Box(moreGames->node(), "Tile")->node().Add<engine::Image>());
    }
  }
};

}  // namespace services
