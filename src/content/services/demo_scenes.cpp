/*
 * Builds the sample scenes in which the services can be tried without a real game.
 * ServiceDemoScenes lists the builders by scene name, and each builder starts the services, makes
 * a canvas and puts one controller component on its page or screen. The controller comes before
 * the widgets, because the buttons are bound to its methods. Where a controller needs a text,
 * button or panel later, the builder stores a reference in one of its public fields.
 */
#include "content/services/demo_scenes.h"

#include <fmt/core.h>

#include "content/art/theme/theme.h"
#include "content/services/boot_scene.h"
#include "content/services/menu_links.h"
#include "services/ads/ad_objects.h"
#include "services/ads/ad_show.h"
#include "services/demo/level_samples.h"
#include "services/demo/menu_samples.h"

namespace content {
namespace {

using engine::Node;
using engine::Ref;
using namespace services;
using ui::Icon;

// Levels are numbered from 1, so the tiles pass 1 to 5 to LevelClick.
constexpr int kSampleLevels = 5;
// Cars count from 1 as well, so CarClick gets 1 to 3.
constexpr int kSampleCars = 3;

/// The test panel's buttons: each ad point by its number.
constexpr std::pair<int, const char*> kAdPoints[] = {
    {1, "101 common"}, {2, "102 loading"},  {3, "103 win"},      {4, "104 lost"},
    {5, "105 level"},  {6, "106 home"},     {7, "107 other"},    {8, "108 playing"},
    {9, "109 pause"},  {10, "110 to game"}, {11, "Privacy"},     {12, "More"},
    {13, "Video"},     {14, "Quit"},        {144, "144 loaded"},
};

// Starts the services before anything else, so that components added to the returned page find
// them there even when the sample is the first scene to run. The page gets a fresh canvas on each
// call.
Ref<Node> DemoPage(const char* name, std::string title) {
  EnsureServices();
  const Ref<Node> canvas = ui::Canvas();
  return ui::Page(canvas, name, std::move(title), 0.2f);
}

// The one MenuSample on the page answers the grid's service buttons. The star button and the
// service links are the exceptions: menu_links gives them components of their own.
void BuildMenuSample() {
  const Ref<Node> page = DemoPage("MenuSample", "Services");
  const auto menu = page->Add<MenuSample>();
  // The chip sits in the title bar, outside the grid, and the sample keeps a reference to its
  // text.
  menu->CoinsTxt = ui::CoinChip(ui::TitleBar(page), "CoinsTxt");
  // Left, so that the social strip and the more-games panel have the right side.
  const auto grid = ui::Grid(page, "Services", {280, 56}, 3).At(ui::kTopLeft);
  ui::PrimaryButton(grid, "PlayClick", "Play", Icon::kPlay, menu, &MenuSample::PlayClick);
  ui::Button(grid, "WatchVideo", "Watch a video", Icon::kVideo, menu, &MenuSample::WatchVideo);
  ui::Button(grid, "ShowRewardVideoAd", "Video for the game", Icon::kCoin, menu,
             &MenuSample::ShowRewardVideoAd);
  ui::Button(grid, "LBClick", "Leaderboard", Icon::kScores, menu, &MenuSample::LBClick);
  ui::Button(grid, "ACHClick", "Achievements", Icon::kTrophy, menu, &MenuSample::ACHClick);
  ui::Button(grid, "SubmitScore", "Submit 1000", Icon::kSend, menu, &MenuSample::SubmitScore);
  ui::Button(grid, "MoreGamesClick", "More games", Icon::kMoreGames, menu,
             &MenuSample::MoreGamesClick);
  ui::Button(grid, "FBLoginClick", "Log in or out", Icon::kPerson, menu, &MenuSample::FBLoginClick);
  ui::Button(grid, "FBShareClick", "Share the link", Icon::kShare, menu, &MenuSample::FBShareClick);
  ui::Button(grid, "ShowAd", "Interstitial", Icon::kInfo, menu, &MenuSample::ShowAd);
  RateButton(grid);
  // Goes on the page itself, not on the grid, because the links follow whether the page shows.
  OfferServiceLinks(page);
}

void BuildLevelSelectionSample() {
  const Ref<Node> page = DemoPage("LevelSelectionSample", "Choose a level");
  const auto levels = page->Add<LevelSelectionSample>();
  ui::BackButton(page, "BackClick", levels, &LevelSelectionSample::BackClick);
  levels->CoinsTxt = ui::CoinChip(ui::TitleBar(page), "CoinsTxt");
  const auto row = ui::Row(page, "Levels").At(ui::kCentre);
  // The loop counter is both the label and the bound argument: the third tile reads "3" and calls
  // LevelClick(3). The tiles share one node name, so they cannot be told apart by it.
  for (int level = 1; level <= kSampleLevels; ++level) {
    const auto tile = ui::Tile(row, "LevelClick", levels, &LevelSelectionSample::LevelClick, level)
                          .Size(160, 160);
    ui::Display(tile, "Number", std::to_string(level)).At(ui::kCentre);
  }
  ui::Button(page, "WatchVideo", "Video for 1000", Icon::kVideo, levels,
             &LevelSelectionSample::WatchVideo)
      .At(ui::kBottom, {0, 40});
}

void BuildUpgradeSample() {
  const Ref<Node> page = DemoPage("UpgradeSample", "Choose a car");
  const auto upgrade = page->Add<UpgradeSample>();
  ui::BackButton(page, "BackClick", upgrade, &UpgradeSample::BackClick);
  upgrade->CoinsTxt = ui::CoinChip(ui::TitleBar(page), "CoinsTxt");
  const auto row = ui::Row(page, "Cars").At(ui::kCentre);
  for (int car = 1; car <= kSampleCars; ++car) {
    // The number is bound when the tile is made, so the second tile, "Car 2", calls CarClick(2).
    const auto tile =
        ui::Tile(row, "CarClick", upgrade, &UpgradeSample::CarClick, car).Size(220, 160);
    ui::Symbol(tile, "Car", Icon::kCar, 72).At(ui::kCentre, {0, 12});
    ui::Caption(tile, "Name", fmt::format("Car {}", car)).At(ui::kBottom, {0, 16});
  }
  ui::Button(page, "WatchVideo", "Video for 1000", Icon::kVideo, upgrade,
             &UpgradeSample::WatchVideo)
      .At(ui::kBottom, {0, 40});
}

// The component sits on the dialog node, while its PopUp field points to the content column
// inside. The coins and the score are fixed sample values, as no level is really played. RewardTxt
// is made without a text and handed to the panel.
void BuildLevelComplete(Ref<Node> canvas) {
  const Ref<Node> dialog = ui::Dialog(canvas, "LevelCompleteSample", "Level complete", 600);
  const auto panel = dialog->Add<LevelCompleteSample>();
  panel->PopUp = ui::Parent(dialog).Content();
  panel->LvlCompleteCoins = 500;
  panel->score = 1000;
  panel->RewardTxt = ui::Heading(dialog, "RewardTxt").Justified(engine::Align::kCentre);
  ui::Button(dialog, "WatchVideoDoubleReward", "Double it with a video", Icon::kVideo, panel,
             &LevelCompleteSample::WatchVideoDoubleReward);
  const auto row = ui::Row(dialog, "Next").Justified(engine::Align::kCentre);
  ui::Button(row, "Close", "Menu", Icon::kHome, panel, &LevelCompleteSample::Close);
  ui::Button(row, "RetryBtnClick", "Retry", Icon::kRetry, panel,
             &LevelCompleteSample::RetryBtnClick);
  ui::PrimaryButton(row, "NextBtnClick", "Next", Icon::kNext, panel,
                    &LevelCompleteSample::NextBtnClick);
}

// The smaller counterpart of the level-complete dialog: no reward, no video and no next level,
// only the menu or another try.
void BuildLevelFail(Ref<Node> canvas) {
  const Ref<Node> dialog = ui::Dialog(canvas, "LevelFailSample", "Level failed");
  const auto panel = dialog->Add<LevelFailSample>();
  panel->PopUp = ui::Parent(dialog).Content();
  const auto row = ui::Row(dialog, "Next").Justified(engine::Align::kCentre);
  ui::Button(row, "Close", "Menu", Icon::kHome, panel, &LevelFailSample::Close);
  ui::PrimaryButton(row, "RetryBtnClick", "Retry", Icon::kRetry, panel,
                    &LevelFailSample::RetryBtnClick);
}

// Offers a way back into the level. Its buttons are the two answers, and no back button is added
// here, so the player has to choose one of them.
void BuildResumeOffer(Ref<Node> canvas) {
  const Ref<Node> dialog = ui::Dialog(canvas, "PreLFPage", "Down, not out");
  const auto offer = dialog->Add<PreLFPage>();
  offer->PopUp = ui::Parent(dialog).Content();
  ui::Paragraph(dialog, "Offer", "Watch a video to get back into the fight.");
  const auto row = ui::Row(dialog, "Answers").Justified(engine::Align::kCentre);
  ui::Button(row, "GiveUpClick", "Give up", offer, &PreLFPage::GiveUpClick);
  ui::PrimaryButton(row, "ResumeClick", "Resume", Icon::kVideo, offer, &PreLFPage::ResumeClick);
}

// Calls EnsureServices itself, because it builds a bare screen without a title bar and so does not
// go through DemoPage.
void BuildInGameSample() {
  EnsureServices();
  const Ref<Node> canvas = ui::Canvas();
  const auto screen = ui::Screen(canvas, "InGameSample");
  // Added first, so that the level text and the buttons come after it among the screen's children.
  ui::Plate(screen, "Ground", ui::kNight.WithAlpha(0.8f));
  const auto game = Ref<Node>(screen)->Add<InGameSample>();
  game->LevelTxt = ui::Display(screen, "LevelTxt").At(ui::kTop, {0, 80});
  const auto row = ui::Row(screen, "Ends").At(ui::kCentre);
  // Win and Lose both start hidden. The game component holds the references, so that they can be
  // shown when the level may end.
  game->LCBtn =
      ui::PrimaryButton(row, "LCClick", "Win", Icon::kTrophy, game, &InGameSample::LCClick)
          .Hidden();
  game->LFBtn =
      ui::Button(row, "LFClick", "Lose", Icon::kSkull, game, &InGameSample::LFClick).Hidden();
  // The three dialogs are children of the canvas and not of the screen, so hiding the screen would
  // leave them as they are.
  BuildLevelComplete(canvas);
  BuildLevelFail(canvas);
  BuildResumeOffer(canvas);
}

// Lays out a button for each ad point, two test buttons, a card with the channel's links, and a
// separate corner button on its own canvas.
void BuildAdTestPanel() {
  const Ref<Node> page = DemoPage("AdScene", "Ad points");
  const auto panel = page->Add<AdScene_Controller>();
  page->Add<AdController>()->BannerName = BannerLocation::HomeBanner;
  page->Add<AdIcon>();
  const auto grid = ui::Grid(page, "Points", {200, 56}, 5).At(ui::kTop);
  // All these buttons share the name "Btn" and one handler, which tells them apart by the bound
  // number. That number is not always the one in the label: "104 lost" calls Btn(4), but "144
  // loaded" calls Btn(144).
  for (const auto& [number, label] : kAdPoints) {
    ui::Button(grid, "Btn", label, panel, &AdScene_Controller::Btn, number);
  }
  ui::PrimaryButton(grid, "AdTest", "Test ad", panel, &AdScene_Controller::AdTest);
  ui::PrimaryButton(grid, "AdComTest", "Test native", panel, &AdScene_Controller::AdComTest);

  const auto channel = ui::Card(page, "Channel").Width(560).At(ui::kBottomLeft);
  const auto event = Ref<Node>(channel)->Add<ADEvent>();
  // The label is Chinese for "customer service e-mail:". Frame() gives the label's node, which is
  // what the Email field takes.
  event->Email = ui::Label(channel, "Email", "客服邮箱:").Frame();
  const auto row = ui::Row(channel, "Links");
  // Both links call functions of AdShow directly, with no object bound. The ADEvent component only
  // gets references to the buttons.
  event->YsclBtn = ui::Button(row, "AdYscl", "Privacy", Icon::kPrivacy, AdShow::AdYscl);
  event->MoreGame = ui::Button(row, "AdMore", "More games", Icon::kMoreGames, AdShow::AdMore);
  ui::Badge(row, "AdShowIcon", "AD").Frame()->Add<AdShowIcon>();

  // It outlives the scene, so it has a canvas of its own.
  const Ref<Node> role = ui::Canvas("RoleBtnControl", 1);
  // The component goes on the canvas node and the button below it, so hiding the button leaves the
  // component active. Order 1 is far below the services' canvas at 500, so pop-ups cover the
  // button.
  const auto control = role->Add<RoleBtnControl>();
  control->RoleBtn = ui::IconButton(role, "RoleBtn", Icon::kGift, AdShow::AdMore)
                         .At(ui::kBottomRight, {40, 40})
                         .Hidden();
}

}  // namespace

// Hands over the builders without calling them, so nothing is made until a scene is loaded. Each
// scene has the same name as the page or screen that its builder creates, so keep the two in step.
std::vector<engine::SceneDefinition> ServiceDemoScenes() {
  return {{"MenuSample", BuildMenuSample},
          {"LevelSelectionSample", BuildLevelSelectionSample},
          {"UpgradeSample", BuildUpgradeSample},
          {"InGameSample", BuildInGameSample},
          {"AdScene", BuildAdTestPanel}};
}

}  // namespace content
