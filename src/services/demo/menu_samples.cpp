/*
 * Leads from the menu through level selection and upgrade into the level, and passes the service
 * buttons' clicks on. Each page starts by showing the stored coin balance and reporting itself to
 * the hub. Videos pay in two ways: the menu's own callback adds to the balance kept here, while
 * the others name an amount that the hub pays out itself.
 */
#include "services/demo/menu_samples.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene_loader.h"
#include "services/demo/level_samples.h"
#include "services/popups/pop_ups.h"
#include "services/social/facebook_controller.h"

namespace services {
namespace {

constexpr char kCoinsKey[] = "MyCoins";
constexpr int kFirstCoins = 100;
constexpr int kVideoCoins = 1000;
constexpr int kSampleScore = 1000;

// The default holds until the first write: a fresh device shows 100, and one menu video then
// stores 1100.
int Coins() { return engine::Preferences::GetInt(kCoinsKey, kFirstCoins); }

std::string CoinsLabel() { return fmt::format("Coins:{}", Coins()); }

void ShowHubVideo() {
  AdManager::instance->ShowRewardVideo(kVideoCoins, AdManager::RewardType::Coins);
}

}  // namespace

void SampleMenuPage::Begin(AdManager::PageType page) {
  CoinsTxt->text = CoinsLabel();
  // Level and score are fillers, since the hub reads them only for a completed level.
  AdManager::instance->RunActions(page, 1, 0);
}

void SampleMenuPage::AddCoins(int value) {
  engine::Preferences::SetInt(kCoinsKey, Coins() + value);
  CoinsTxt->text = CoinsLabel();
  engine::Log("------ Menu Watched video successfully");
}

void MenuSample::PlayClick() {
  engine::Log("PlayClick");
  engine::LoadScene("LevelSelectionSample");
}

void MenuSample::WatchVideo() {
  engine::Log("---- MenuWatchVideo Click");
  AdManager::instance->ShowRewardVideoWithCallback(engine::Bind(this, &MenuSample::OnVideoEnded));
}

void MenuSample::OnVideoEnded(bool rewarded) {
  // The hub also answers false when its rotation has no network to play, so nothing may be paid
  // before this test.
  if (!rewarded) return;
  AddCoins(kVideoCoins);
  CoinsAddedPopUp::instance->Open(kVideoCoins, AdManager::RewardDescType::WatchVideo);
}

void MenuSample::LBClick() { AdManager::instance->ShowLeaderBoards(); }

void MenuSample::ACHClick() { AdManager::instance->ShowAchievements(); }

void MenuSample::MoreGamesClick() { AdManager::instance->ShowMoreGames(); }

void MenuSample::FBLoginClick() { FacebookController::instance->FBLogIn(); }

void MenuSample::FBShareClick() { FacebookController::instance->FBShare(); }

void MenuSample::SubmitScore() { AdManager::instance->SubmitScore(kSampleScore); }

void MenuSample::ShowAd() { AdManager::instance->ShowAd(); }

void MenuSample::ShowRewardVideoAd() { ShowHubVideo(); }

void LevelSelectionSample::BackClick() { engine::LoadScene("MenuSample"); }

void LevelSelectionSample::LevelClick(int LvlIndex) {
  // Stays in the static field while the upgrade scene is open, until the level reads it at its
  // start.
  InGameSample::CurrentLvl = LvlIndex;
  engine::LoadScene("UpgradeSample");
}

void LevelSelectionSample::WatchVideo() { ShowHubVideo(); }

void UpgradeSample::BackClick() { engine::LoadScene("LevelSelectionSample"); }

void UpgradeSample::CarClick(int) { engine::LoadScene("InGameSample"); }

void UpgradeSample::WatchVideo() { ShowHubVideo(); }

}  // namespace services
