#pragma once

#include "engine/ui/graphic.h"
#include "services/hub/ad_manager.h"
#include "services/popups/service_page.h"

/// The pop-ups that offer or confirm coins, and the menu ad.
namespace services {

/// The gift of the first run.
class WelcomeGiftPage : public ServicePage<WelcomeGiftPage> {
 public:
  Ref<Node> PopUp;
  Ref<Node> ClaimBtn;

  void Open();
  /// Also has the hub open the first scene, if that is still to come.
  void Close();
  void claimBtnClick();
};

/// Offers coins for sharing the game's link.
class SharePage : public ServicePage<SharePage> {
 public:
  Ref<Node> PopUp;
  Ref<Node> CloseBtn;
  Ref<engine::Text> Desc;

  void Open();
  void ShareClick();
};

/// Confirms a reward, and offers more for one more video.
class CoinsAddedPopUp : public ServicePage<CoinsAddedPopUp> {
 public:
  Ref<Node> PopUp;
  Ref<Node> CloseBtn;
  Ref<engine::Text> Desc;        ///< The heading.
  Ref<engine::Text> RewardDesc;  ///< The amount.

  void Open(int Coins, AdManager::RewardDescType rewardType);
  void WatchVideoClick();

 private:
  void OnVideoEnded(bool rewarded);
};

/// A picture of another of the maker's games, once in a run.
class MenuAdPage : public ServicePage<MenuAdPage> {
 public:
  Ref<engine::Image> MenuAdImg;
  Ref<Node> CloseBtn;

  /// Shows it after the hub's `menuAdDelay`.
  void Open();
  void showMenuAd();
  void SetMenuAdTexture();
  void MenuAdClick();
};

}  // namespace services
