/*
 * Works out what a finished match earned, adds it to the player's profile and fills the end page.
 * Showing the page runs Reward and then ShowResult, in that order because the second draws the
 * numbers the first stores. When the page is shown again for the same match, Reward returns early
 * and the stored numbers are drawn once more. The grade banner follows later through a delayed
 * call.
 */
#include "online/modes/end_match_hud.h"

#include <algorithm>

#include "engine/ui/widget.h"
#include "online/framework/control/fps_fly_camera.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/frontend/exp_slider.h"
#include "services/ads/ad_show.h"

namespace online {

using namespace engine;

namespace {

void ShowText(const Ref<Text>& label, const std::string& text) {
  if (label) label->text = text;
}

void ShowPicture(const Ref<Image>& image, const SpritePtr& sprite) {
  if (!image) return;
  image->sprite = sprite;
  image->preserveAspect = true;
  // A picture waits hidden on the page until there is one to show.
  if (sprite) image->node().SetActive(true);
}

}  // namespace

bool EndMatchHUD::RaiseGrade(PlayerInfo& info, int gradeUpScore) {
  // Experience is a running total that is not spent on a grade, so the threshold grows with the
  // grade. With a step of 1000, grade 1 and 2500 experience pass 1000 and 2000 and stop below
  // 3000, at grade 3. The floor of 1 keeps the loop finite, since a step of 0 would never outgrow
  // the experience.
  const int step = std::max(1, gradeUpScore);
  bool rose = false;
  while (info.Exp >= step * info.Grade) {
    ++info.Grade;
    rose = true;
  }
  return rose;
}

void EndMatchHUD::OnEnable() {
  services::AdShow::AdWin();
  Reward();
  ShowResult();
}

void EndMatchHUD::Reward() {
  const Ref<NetworkGameplayManager> rules = Corvo::NetworkGameplay;
  // A match pays once: a later showing, as when the zone kills the winner, keeps the first place.
  if (!rules || rules == paidFor_) return;
  // Noted before anything is paid, so that a new match, with its own rules object, is what opens
  // the next payment.
  paidFor_ = rules;
  gradeUp = false;
  // The changes below are made to this member and reach the profile only when it is handed back
  // after the grade is raised.
  if (Corvo::dataManager) playerInfo = Corvo::dataManager->playerInfo();
  killCount = 0;
  if (rules->playersManager && Corvo::gameManager) {
    killCount = rules->playersManager->GetPlayerData(Corvo::gameManager->PlayerNetID).Score;
  }
  ranking = rules->EndgameRanked;
  score_ = Corvo::gameManager ? Corvo::gameManager->CalScore(killCount, ranking) : 0;
  playerInfo.Coins += score_;
  playerInfo.Exp += score_;
  if (Corvo::characterManager) characterSaveData = Corvo::characterManager->SelectedCharacter;
  gradeUp = RaiseGrade(playerInfo, gradeUpScore);
  if (Corvo::dataManager) Corvo::dataManager->playerInfo(playerInfo);
  CallAfter(kGradeUpDelay, &EndMatchHUD::ShowGradeUpEffect);
}

void EndMatchHUD::ShowResult() {
  ShowText(ScoreLabel, std::to_string(score_));
  ShowText(NikeName, characterSaveData.PlayerName);
  if (Corvo::characterManager &&
      Corvo::characterManager->CharacterPresets.HasIndex(characterSaveData.CharacterIndex)) {
    const CharacterPreset& preset =
        Corvo::characterManager->CharacterPresets[characterSaveData.CharacterIndex];
    ShowPicture(PlayerShorcut, preset.Avatar);
    ShowPicture(_characterTypeIcon, preset.TypeIcon);
  }
  ShowText(KillCount, std::to_string(killCount));
  ShowText(RankSmallLabel, std::to_string(ranking));
  ShowText(RankBigLabel, fmt::format("第{}名", ranking));
  ShowText(GradeLabel, std::to_string(playerInfo.Grade));

  const List<SpritePtr> icons =
      Corvo::playerManager ? Corvo::playerManager->gradeIcons : List<SpritePtr>{};
  const int grade = playerInfo.Grade;
  // Grades count from 1 and icons from 0: grade 3 shows icons 2 and 3. The grade must stay below
  // the icon count for the next icon to exist.
  if (!icons.empty() && grade > 0 && grade < icons.Count()) {
    ShowPicture(curGradeIcon, icons[grade - 1]);
    ShowPicture(nextGradeIcon, icons[grade]);
  } else if (nextGradeIcon) {
    nextGradeIcon->node().SetActive(false);
  }

  if (!expSlider) return;
  const int nextExp = std::max(1, gradeUpScore) * grade;
  Debuger::Log(
      fmt::format("curExp = {} | nextExp = {} | grade = {}", playerInfo.Exp, nextExp, grade));
  // The bar shows total experience against the next threshold, not progress since the last grade:
  // 2500 at grade 3 fills 2500 / 3000, about 0.83.
  expSlider->Value(std::max(0.0f, static_cast<float>(playerInfo.Exp) / nextExp));
  expSlider->UpdateSlider();
}

void EndMatchHUD::ShowGradeUpEffect() {
  // Runs when the delay is over, so the HUD is looked up afresh and may be gone by then.
  if (gradeUp && Corvo::Hud && Corvo::Hud->GradeUpPanel) Corvo::Hud->GradeUpPanel->SetActive(true);
}

void EndMatchHUD::EnableSpectre(bool enable) {
  if (!Corvo::playerManager) return;
  Corvo::playerManager->SpectreMode(enable);
  // The rest of the match shows only once this screen is out of the way; the pause menu still
  // leaves it.
  if (enable && Corvo::Hud) Corvo::Hud->ClosePanelByName(std::string(PlayerHUDCanvas::kEndPage));
}

void EndMatchHUD::QutGame() {
  if (Corvo::gameManager) Corvo::gameManager->QuitGame();
}

}  // namespace online
