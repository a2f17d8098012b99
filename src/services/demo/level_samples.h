#pragma once

#include "engine/ui/graphic.h"
#include "services/popups/service_page.h"

/// The level of the services' demonstration: it reports its pages to the hub as a game does.
namespace services {

class InGameSample : public Component {
 public:
  static inline Ref<InGameSample> instance;
  static inline int CurrentLvl = 1;

  Ref<engine::Text> LevelTxt;
  Ref<Node> LCBtn;
  Ref<Node> LFBtn;

  void EnableBtns();
  void LCClick();
  void LFClick();

  void OnCreate() override { instance = this; }
  void OnStart() override;
};

class LevelCompleteSample : public ServicePage<LevelCompleteSample> {
 public:
  Ref<Node> PopUp;
  Ref<engine::Text> RewardTxt;
  int LvlCompleteCoins = 0;
  int score = 0;

  void Open();
  /// Goes back to the menu.
  void Close();
  void RetryBtnClick();
  void NextBtnClick();
  void WatchVideoDoubleReward();

 private:
  void OnVideoEnded(bool rewarded);
  void ShowReward();
};

/// Offers to resume for a video, before the level fails.
class PreLFPage : public ServicePage<PreLFPage> {
 public:
  Ref<Node> PopUp;

  void Open();
  void ResumeClick();
  void GiveUpClick();

 private:
  void OnVideoEnded(bool rewarded);
};

class LevelFailSample : public ServicePage<LevelFailSample> {
 public:
  Ref<Node> PopUp;

  void Open();
  /// Goes back to the menu.
  void Close();
  void RetryBtnClick();
};

}  // namespace services
