/*
 * Brings the game from launch to its first scene and passes the pages' requests on to the other
 * services. The start-up either gives the welcome gift or waits a while for the menu ad's picture,
 * then loads the scene; the scene listener hides the loading sign and opens the ad if it is ready.
 * Two flags keep the first scene and the menu ad from opening twice in a run. The remaining
 * methods offer rating and sharing after a level and pay for links that the player follows.
 */
#include "services/hub/ad_manager.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/scene/scene_loader.h"
#include "services/configuration/service_settings.h"
#include "services/game_services/play_services_controller.h"
#include "services/hub/callbacks_controller.h"
#include "services/hub/stored_flags.h"
#include "services/popups/pop_ups.h"
#include "services/popups/rate_page.h"
#include "services/social/social_btns_controller.h"
#include "services/web/lc_more_games.h"
#include "services/web/web_view_controller.h"

namespace services {
namespace {

using engine::Preferences;

constexpr int kFirstScene = 1;
constexpr float kLongestWaitForMenuAd = 8;  ///< Seconds.
constexpr float kLinkRewardDelay = 2;
constexpr char kSessionCountKey[] = "SessionCount";
constexpr char kPushScene[] = "PushController";

/// By category.
constexpr const char* kMenuAdDocuments[] = {"Driving.xml", "Simulation.xml", "Action.xml",
                                            "Racing.xml",  "Casual.xml",     "Tapping.xml",
                                            "Match3.xml",  "Innovative.xml"};

}  // namespace

AdManager::AdManager()
    : AllCommonUrl(ServiceSettings::DocumentUrl("allcomman.xml")),
      ShareUrl(ServiceSettings::ShareUrl()) {}

void AdManager::OnCreate() {
  instance = this;
  // Puts the last ad one full delay into the past, so the first interstitial need not wait: -90 +
  // 90 gives 0. If the configuration later raises the delay to 120, the first one is due at 30
  // seconds.
  LastAdShownTime = static_cast<float>(-AdDelay);
  const auto category = static_cast<std::size_t>(Game_Category);
  // The cast turns a negative category into a huge number, so this one test refuses values on both
  // sides of the table and leaves MenuAdUrl as it was.
  if (category < std::size(kMenuAdDocuments)) {
    MenuAdUrl = ServiceSettings::DocumentUrl(kMenuAdDocuments[category]);
  }
}

void AdManager::OnEnable() {
  // The returned number is kept so that OnDisable can remove this same listener; without that, a
  // disabled hub would go on answering scene loads.
  sceneListener_ = engine::SceneLoaded().Add(engine::Bind(this, &AdManager::OnSceneLoaded));
}

void AdManager::OnDisable() { engine::SceneLoaded().Remove(sceneListener_); }

void AdManager::OnStart() {
  Loading->SetActive(true);
  LoadFirstScene();
  SessionCount = Preferences::GetInt(kSessionCountKey);
  // An edited file may hold any count; at the largest it stays there rather than wrapping round.
  if (SessionCount < std::numeric_limits<int>::max()) {
    // The stored count includes this launch while SessionCount does not: the third launch holds 2
    // and stores 3.
    Preferences::SetInt(kSessionCountKey, SessionCount + 1);
  }
  node().SetName("AdManager");
  // Until this runs both rotation positions are -1, and ShowAd refuses to show anything.
  SetInitialAdIndex();
}

void AdManager::LoadFirstScene() {
  Loading->SetActive(false);
  if (!Preferences::Has(kGotWelcomeGift)) {
    engine::Log("------Give welcome gift");
    // Stored before the page opens, so the gift is not offered again if the run ends while the
    // page is showing. A later call then takes the path below.
    SetFlag(kGotWelcomeGift);
    WelcomeGiftPage::instance->Open();
    Run(OpenMenuScene(0, false));
    return;
  }
  if (IsMenuLoaded) return;
  engine::Log("------OpenMenuScene");
  Loading->SetActive(true);
  // A picture that is already there needs no wait; otherwise the menu is held back for eight
  // seconds at most.
  Run(OpenMenuScene(menuAdImg ? 0 : kLongestWaitForMenuAd, false));
}

Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
  co_await engine::Seconds(waitTime);
  // Tested after the wait, because another call may have opened the scene meanwhile. Without this,
  // a routine still waiting would load the first scene again over whatever the player had reached.
  if (IsMenuLoaded) co_return;
  engine::Log("-------- CallToOpenMenuScene IsFromXml={}", IsFromXml ? "True" : "False");
  engine::LoadScene(kFirstScene);
  IsMenuLoaded = true;
}

void AdManager::OnSceneLoaded() {
  engine::Log("Single");  // Every load replaces the scene before it.
  if (engine::CurrentScenePosition() != kFirstScene) return;
  Loading->SetActive(false);
  // Runs at each load of the first scene, so a picture that arrives too late for the first visit
  // can still be shown when the player comes back to the menu.
  if (!IsOn(AdSlot::kMenuAd) || !menuAdImg || IsMenuAdOpened) return;
  MenuAdPage::instance->Open();
  IsMenuAdOpened = true;
}

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
  if (!isWifi_OR_Data_Availble()) return false;
  // Rating comes before sharing: a level in both lists offers the rating until the player has
  // rated, and the share pop-up on later completions.
  if (RatingPopInLevels.Contains(LvlNo) && IsFlagClear(kRated)) {
    CallAfter(PopUpDelayTime, &AdManager::ShowRatePopUp);
    return true;
  }
  if (SharingPopInLevels.Contains(LvlNo) && IsFlagClear(kShared)) {
    CallAfter(PopUpDelayTime, &AdManager::ShowSharePopUp);
    return true;
  }
  return false;
}

void AdManager::ShowRatePopUp() { RatePage::instance->Open(); }

void AdManager::ShowSharePopUp() { SharePage::instance->Open(); }

Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
  co_await engine::Seconds(waitTime);
  CallbacksController::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

void AdManager::PayForLink(int coins, RewardDescType description) {
  // An amount of zero or less starts no routine, so the link opens without a reward.
  if (coins > 0) Run(AddCoinsWithDelay(kLinkRewardDelay, coins, description));
}

void AdManager::FacebookShare(int rewardCoins) {
  CallWebView("FBShare", {ShareUrl});
  PayForLink(rewardCoins, RewardDescType::Sharing);
}

// Sharing is passed as the number 2, so a change in the order of RewardDescType changes what the
// receiver gets.
void AdManager::ShareIT() { CallWebView("shareIt", {static_cast<int>(RewardDescType::Sharing)}); }

void AdManager::YoutubeSubscribe(int rewardCoins) {
  VisitSocialPage(ServiceSettings::SocialPage("youtube"), kYoutubeUsed, rewardCoins);
}

void AdManager::TwitterFollow(int rewardCoins) {
  VisitSocialPage(ServiceSettings::SocialPage("twitter"), kTwitterUsed, rewardCoins);
}

void AdManager::FBLike(int rewardCoins) {
  VisitSocialPage(ServiceSettings::SocialPage("facebook"), kFacebookUsed, rewardCoins);
}

void AdManager::InstagramFollow(int rewardCoins) {
  VisitSocialPage(ServiceSettings::SocialPage("instagram"), kInstagramUsed, rewardCoins);
}

// The four social buttons share these steps. The flag is stored but not tested here, so limiting
// repeated payments is left to the caller.
void AdManager::VisitSocialPage(const std::string& url, const char* usedKey, int rewardCoins) {
  engine::ThePhone().device->OpenUrl(url);
  SetFlag(usedKey);
  PayForLink(rewardCoins, RewardDescType::Sharing);
}

void AdManager::ShowLeaderBoards() { PlayServicesController::instance->ShowLeaderBoards(); }

void AdManager::ShowAchievements() { PlayServicesController::instance->ShowAchievements(); }

void AdManager::SubmitScore(int score) { PlayServicesController::instance->SubmitScoreToLB(score); }

void AdManager::UnlockAchievements(int LvlNo) {
  PlayServicesController::instance->Check_UnlockAchievement(LvlNo);
}

void AdManager::ShowMoreGames() {
  // The games' buttons call this, and expect no failure to come back.
  try {
    WebViewController::instance->ShowMoreGames();
  } catch (const engine::JavaError& error) {
    engine::LogWarning("------ No more-games page: {}", error.what());
  }
}

void AdManager::ShowToast(const std::string& msg) {
  WebViewController::instance->ShowToastMsg(msg);
}

void AdManager::ShowSocialBtns() { SocialBtnsController::instance->Open(); }

void AdManager::HideSocialBtns() { SocialBtnsController::instance->Close(); }

void AdManager::ShowLCMoreGames() { LCMoreGames::instance->Open(); }

void AdManager::HideLCMoreGames() { LCMoreGames::instance->Close(); }

void AdManager::GoToPush() {
  // Tested first, so that a build without this scene stays on the present one and logs a warning.
  if (!engine::HasScene(kPushScene))
    return engine::LogWarning("------ There is no scene {}", kPushScene);
  engine::LoadScene(kPushScene);
}

bool AdManager::isWifi_OR_Data_Availble() const { return engine::ThePhone().device->IsOnline(); }

}  // namespace services
