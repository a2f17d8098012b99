#pragma once

#include "engine/ui/graphic.h"
#include "services/hub/ad_manager.h"

/// The menus of the services' demonstration. They have a coin balance of their own.
namespace services {

class SampleMenuPage : public Component {
 public:
  Ref<engine::Text> CoinsTxt;

  void AddCoins(int value);

 protected:
  /// Shows the balance and reports the page.
  void Begin(AdManager::PageType page);
};

/// A button for each service.
class MenuSample : public SampleMenuPage {
 public:
  static inline Ref<MenuSample> instance;

  void PlayClick();
  /// Pays into the demonstration's balance.
  void WatchVideo();
  void LBClick();
  void ACHClick();
  void MoreGamesClick();
  void FBLoginClick();
  void FBShareClick();
  void SubmitScore();
  void ShowAd();
  /// Pays through the hub, into the game's balance.
  void ShowRewardVideoAd();

  void OnCreate() override { instance = this; }
  void OnStart() override { Begin(AdManager::PageType::Menu); }

 private:
  void OnVideoEnded(bool rewarded);
};

class LevelSelectionSample : public SampleMenuPage {
 public:
  static inline Ref<LevelSelectionSample> instance;

  void BackClick();
  void LevelClick(int LvlIndex);
  void WatchVideo();

  void OnCreate() override { instance = this; }
  void OnStart() override { Begin(AdManager::PageType::LvlSelection); }
};

class UpgradeSample : public SampleMenuPage {
 public:
  static inline Ref<UpgradeSample> instance;

  void BackClick();
  void CarClick(int lvlIndex);
  void WatchVideo();

  void OnCreate() override { instance = this; }
  void OnStart() override { Begin(AdManager::PageType::Upgrade); }
};

}  // namespace services
