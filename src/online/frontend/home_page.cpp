/*
 * Fills the home page from the saves, the character manager, the profile and the stored map
 * choice. Enabling the page draws everything once and then subscribes to notifications; after
 * that, a coin event redraws the profile and a character event redraws the whole character part.
 * The page has two states, with and without a character, and the two panel methods switch between
 * them.
 */
#include "online/frontend/home_page.h"

#include "engine/platform/preferences.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/exp_slider.h"
#include "online/frontend/role_stage.h"

namespace online {

void HomePage::OnEnable() {
  // Drawn before the branch, because the map is shown without a character too and ShowNoRolePanel
  // does not draw it.
  ShowLevel();
  // Only a save store that is there and empty counts as having no character; without a store the
  // page goes on with the manager's selection.
  if (Corvo::playerSave && Corvo::playerSave->LoadAllCharacters().empty()) {
    ShowNoRolePanel();
  } else {
    HideNoRolePanel();
    if (Corvo::characterManager) characterSaveData = Corvo::characterManager->SelectedCharacter;
    UpdateInfoPanel();
  }
  if (Corvo::gameManager &&
      Corvo::gameManager->Location != services::BannerLocation::LocationNone) {
    services::NativeClass::ShowAd(Corvo::gameManager->Location, true);
  }
  NotificationCenter& hub = NotificationCenter::GetInstance();
  // OnDisable removes these same two pairs of name and handler, so a hidden page is not redrawn
  // and enabling it again does not subscribe it twice. A new observer here needs its counterpart
  // there.
  hub.RegisterObserver("UpdateCharacterInfoPanel", {this, &HomePage::OnNotificationHandler});
  hub.RegisterObserver("UpdateCoin", {this, &HomePage::OnNotificationHandler});
}

void HomePage::OnDisable() {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RemoveObserver("UpdateCharacterInfoPanel", {this, &HomePage::OnNotificationHandler});
  hub.RemoveObserver("UpdateCoin", {this, &HomePage::OnNotificationHandler});
}

void HomePage::OnNotificationHandler(NotifyEvent& event) {
  if (event.Type() == "UpdateCoin") return ShowProfile();
  if (!Corvo::characterManager) return;
  // The page draws from its own copy, so the copy has to be renewed before UpdateInfoPanel runs.
  characterSaveData = Corvo::characterManager->SelectedCharacter;
  // The character may be the player's first, in which case the page is still in its state without
  // one.
  HideNoRolePanel();
  UpdateInfoPanel();
}

void HomePage::ShowNoRolePanel() {
  if (NoRolePanel) NoRolePanel->SetActive(true);
  for (const engine::Ref<engine::Node>& part : {ButtonGroup, AvatarInfo}) {
    if (part) part->SetActive(false);
  }
  if (stage) stage->Hide();
  if (CoinLabel) CoinLabel->text = "0";
}

void HomePage::HideNoRolePanel() {
  if (NoRolePanel) NoRolePanel->SetActive(false);
  for (const engine::Ref<engine::Node>& part : {ButtonGroup, AvatarInfo}) {
    if (part) part->SetActive(true);
  }
}

void HomePage::UpdateInfoPanel() {
  Debuger::Log(characterSaveData.ToString());
  if (NameLabel) NameLabel->text = characterSaveData.PlayerName;
  ShowProfile();
  // The name comes from the page's copy, but the preset comes from the manager, whose index may
  // differ from the saved one after clamping.
  const int preset = Corvo::characterManager ? Corvo::characterManager->CharacterIndex : 0;
  if (stage) stage->Show(preset);
  // An index outside the list leaves the previous kind and picture in place.
  if (Corvo::characterManager && Corvo::characterManager->CharacterPresets.HasIndex(preset)) {
    const CharacterPreset& shown = Corvo::characterManager->CharacterPresets[preset];
    if (TypeLabel) TypeLabel->text = shown.Name;
    if (CharacterShortcut) CharacterShortcut->sprite = shown.Avatar;
  }
  ShowLevel();
}

void HomePage::ExitGame() {
  Debuger::Log("退出游戏");
  if (Corvo::gameNetwork) Corvo::gameNetwork->Disconnect();
}

void HomePage::ShowLevel() {
  // MainMenuManager::LevelSelected writes this key. Until it has, the default of 0 shows the first
  // map.
  const int stored = engine::Preferences::GetInt(Common::ST_StartScene, 0);
  const LevelPreset* level = Corvo::levelManager ? Corvo::levelManager->GetLevel(stored) : nullptr;
  if (LevelNameLabel) LevelNameLabel->text = level ? level->LevelName : "";
  // An unknown map clears the name and the picture, so that no earlier map stays on show.
  if (LevelIcon) LevelIcon->sprite = level ? level->Icon : nullptr;
}

void HomePage::ShowProfile() {
  if (!Corvo::dataManager) return;
  const PlayerInfo& profile = Corvo::dataManager->playerInfo();
  if (CoinLabel) CoinLabel->text = std::to_string(profile.Coins);
  if (GradeLabel) GradeLabel->text = "Grade " + std::to_string(profile.Grade);
  // Both factors must be positive to keep the divisor above zero. With the default score, 1500
  // experience at grade 2 gives 1500 / 2000 = 0.75.
  if (expSlider && gradeUpScore > 0 && profile.Grade > 0) {
    expSlider->Value(static_cast<float>(profile.Exp) /
                     (static_cast<float>(gradeUpScore) * static_cast<float>(profile.Grade)));
  }
}

}  // namespace online
