/*
 * Carries a demonstration level from its start to its end and reports each page to the hub as it
 * opens. Two buttons appear after a delay: one opens the complete page, the other the offer to
 * resume, which leads back into the level or on to the fail page. The level number is static, so
 * it outlives the scene reload with which retry and next start over.
 */
#include "services/demo/level_samples.h"

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "services/hub/ad_manager.h"

namespace services {
namespace {

using PageType = AdManager::PageType;

constexpr float kPlayTime = 3;  ///< Seconds until the level can be won or lost.

void ReloadScene() { engine::LoadScene(engine::CurrentScenePosition()); }

}  // namespace

void InGameSample::OnStart() {
  LevelTxt->text = fmt::format("Level{}", CurrentLvl);
  AdManager::instance->RunActions(PageType::InGame, CurrentLvl, 0);
  CallAfter(kPlayTime, &InGameSample::EnableBtns);
}

void InGameSample::EnableBtns() {
  LCBtn->SetActive(true);
  LFBtn->SetActive(true);
}

void InGameSample::LCClick() { LevelCompleteSample::instance->Open(); }

void InGameSample::LFClick() { PreLFPage::instance->Open(); }

void LevelCompleteSample::Open() {
  Show();
  ShowReward();
  SlideIn(PopUp);
  AdManager::instance->RunActions(PageType::LC, InGameSample::CurrentLvl, score);
}

void LevelCompleteSample::Close() { engine::LoadScene("MenuSample"); }

void LevelCompleteSample::RetryBtnClick() { ReloadScene(); }

void LevelCompleteSample::NextBtnClick() {
  // Must come before the reload, because the new scene's OnStart reads the number for its label
  // and its report.
  ++InGameSample::CurrentLvl;
  ReloadScene();
}

void LevelCompleteSample::WatchVideoDoubleReward() {
  AdManager::instance->ShowRewardVideoWithCallback(
      engine::Bind(this, &LevelCompleteSample::OnVideoEnded));
}

void LevelCompleteSample::OnVideoEnded(bool rewarded) {
  if (!rewarded) return;
  // Doubles the present amount, so a second rewarded video doubles again: 50 becomes 100, then
  // 200.
  LvlCompleteCoins *= 2;
  ShowReward();
  engine::Log("------ Menu Watched video successfully");
}

void LevelCompleteSample::ShowReward() {
  RewardTxt->text = fmt::format("Reward:{}", LvlCompleteCoins);
}

void PreLFPage::Open() {
  Show();
  SlideIn(PopUp);
  // The hub reads the level number only for a completed level, so the 1 has no effect here.
  AdManager::instance->RunActions(PageType::PreLF, 1, 0);
}

void PreLFPage::ResumeClick() {
  AdManager::instance->ShowRewardVideoWithCallback(engine::Bind(this, &PreLFPage::OnVideoEnded));
}

void PreLFPage::OnVideoEnded(bool rewarded) {
  // Without a reward the offer stays open, and the player can still give up.
  if (rewarded) Close();
}

void PreLFPage::GiveUpClick() {
  Close();
  LevelFailSample::instance->Open();
}

void LevelFailSample::Open() {
  Show();
  SlideIn(PopUp);
  AdManager::instance->RunActions(PageType::LF, InGameSample::CurrentLvl, 0);
}

void LevelFailSample::Close() { engine::LoadScene("MenuSample"); }

void LevelFailSample::RetryBtnClick() { ReloadScene(); }

}  // namespace services
