#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}  // namespace engine

namespace services {

using namespace engine::vocabulary;

/// The hub of the services: it opens the first scene, runs the ad schedule from the pages' reports,
/// holds the remote configuration and passes requests on. `instance` is none when the application
/// did not start through the boot scene.
class AdManager : public Component {
 public:
  /// `LC` is level complete, `LF` level failed, and `PreLF` the offer to resume before that.
  enum class PageType { Menu, LvlSelection, Upgrade, InGame, LC, LF, PreLF };
  enum class RewardType { WelcomeGift, Coins, DoubleCoins, Resume, WatchVideoAgain };
  /// Chooses the heading of the coins pop-up.
  enum class RewardDescType { WelcomeGift, WatchVideo, Sharing, Rating, Notification, Other };
  enum class GameCategory { Driving, Simulation, Action, Racing, Casual, Tapping, Match3, Other };
  using RewardVideoCallback = std::function<void(bool rewarded)>;
  using Picture = std::shared_ptr<const engine::Sprite>;

  static inline Ref<AdManager> instance;

  Ref<Node> Loading;  ///< Shown while the first scene waits for the menu ad.
  GameCategory Game_Category = GameCategory::Driving;
  float menuAdDelay = 1;     ///< Seconds from the first scene to the menu ad.
  float PopUpDelayTime = 1;  ///< Seconds from a level's end to the rate or share pop-up.
  int WelcomeGiftReward = 0;
  int RewardToWatchAnotherVideo = 0;
  std::string AllCommonUrl;
  std::string MenuAdUrl;

  // The remote configuration replaces these.
  List<int> RatingPopInLevels;
  List<int> SharingPopInLevels;
  std::string ShareUrl;
  std::string RateDesc;
  std::string ShareDesc;
  int RateCoins = 0;
  int ShareCoins = 0;
  /// Slot k is on when it holds k + 1: menu ad, level selection, upgrade, LC, PreLF, LF.
  std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
  List<int> RotationAdsList{1, 2, 3};  ///< Ad networks 1 to 3 in turn; 0 is switched off.
  List<int> RotationVideoAdsList{1, 2, 3};
  int AdDelay = 90;     ///< The least seconds between two interstitials.
  float LcAdDelay = 0;  ///< Seconds from a page's report to its interstitial.
  float LfAdDelay = 0;
  float PreLfAdDelay = 0;
  float LsAdDelay = 0;  ///< For level selection and upgrade alike.
  std::string MenuAdImgLink;
  std::string MenuAdLinkTo;
  std::string MgLink;
  std::string ExitLink;
  Picture menuAdImg;
  List<Picture> MgImgList;  ///< None where a picture has not arrived.
  List<std::string> MgImgLinkList;
  List<std::string> MgLinkToList;

  int SessionCount = 0;  ///< Earlier launches.
  bool IsMenuLoaded = false;
  bool IsMenuAdOpened = false;
  bool isPopUpOpened = false;
  int AdIndexAtRAdsList = -1;  ///< -1 in an empty rotation.
  int AdIndexAtVideoRAdsList = -1;
  int RotationAdCheckCount = 0;
  int RotationVideoAdCheckCount = 0;
  float LastAdShownTime = 0;  ///< Play time.
  int VideoRewardCoins = 0;
  RewardType VideoRewardType = RewardType::WelcomeGift;
  RewardVideoCallback RewardSuccessEvent;

  AdManager();

  /// Pages report here whenever they open.
  void RunActions(PageType CurrentPage, int LvlNo, int score);

  /// Sets about opening the scene at position 1, which happens once in a run.
  void LoadFirstScene();
  Routine OpenMenuScene(float waitTime, bool IsFromXml);

  /// Restarts both rotations.
  void SetInitialAdIndex();
  void RequestAd();
  void RequestAdWithDelay();
  void RequestRewardVideo();
  void ShowAd();
  /// A video whose reward the hub pays.
  void ShowRewardVideo(int coins, RewardType type);
  void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
  void VideoWatchedSuccessfully(bool isRewarded);

  /// Schedules the rate or the share pop-up for a completed level, and says whether it did.
  bool CheckAndDisplayPopUp(int LvlNo);
  void ShowRatePopUp();
  void ShowSharePopUp();
  Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);
  /// Pays after the two seconds that a player takes to leave for another application.
  void PayForLink(int coins, RewardDescType description);

  /// Both throw `engine::JavaError`, and then pay nothing.
  void FacebookShare(int rewardCoins);
  void ShareIT();
  void YoutubeSubscribe(int rewardCoins);
  void TwitterFollow(int rewardCoins);
  void FBLike(int rewardCoins);
  void InstagramFollow(int rewardCoins);

  void ShowLeaderBoards();
  void ShowAchievements();
  void SubmitScore(int score);
  void UnlockAchievements(int LvlNo);
  /// Only logs when the web view fails.
  void ShowMoreGames();
  void ShowToast(const std::string& msg);
  void ShowSocialBtns();
  void HideSocialBtns();
  void ShowLCMoreGames();
  void HideLCMoreGames();
  void GoToPush();
  bool isWifi_OR_Data_Availble() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  enum class AdSlot { kMenuAd, kLevelSelection, kUpgrade, kComplete, kBeforeFail, kFailed };

  bool IsOn(AdSlot slot) const;
  void ScheduleAd(AdSlot slot, float delay);
  float NextAdTime() const { return LastAdShownTime + static_cast<float>(AdDelay); }
  void PlayVideo();
  void OnSceneLoaded();
  void VisitSocialPage(const std::string& url, const char* usedKey, int rewardCoins);

  int sceneListener_ = 0;
};

}  // namespace services
