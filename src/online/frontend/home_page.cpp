#include "online/frontend/home_page.h"

#include "engine/platform/preferences.h"
#include "online/framework/core/common.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/save/player_save.h"
#include "online/frontend/character_manager.h"
#include "online/frontend/level_manager.h"

namespace online {

void HomePage::OnEnable() {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RegisterObserver("UpdateCharacterInfoPanel", {this, &HomePage::OnNotificationHandler});
  hub.RegisterObserver("UpdateCoin", {this, &HomePage::OnNotificationHandler});
  UpdateInfoPanel();
}

void HomePage::OnDisable() {
  NotificationCenter& hub = NotificationCenter::GetInstance();
  hub.RemoveObserver("UpdateCharacterInfoPanel", {this, &HomePage::OnNotificationHandler});
  hub.RemoveObserver("UpdateCoin", {this, &HomePage::OnNotificationHandler});
}

void HomePage::OnNotificationHandler(NotifyEvent&) { UpdateInfoPanel(); }

void HomePage::UpdateInfoPanel() {
  const bool hasCharacter = Corvo::playerSave && !Corvo::playerSave->LoadAllCharacters().empty();
  if (NoRolePanel) NoRolePanel->SetActive(!hasCharacter);
  if (ButtonGroup) ButtonGroup->SetActive(hasCharacter);
  if (NameLabel && Corvo::gameManager) NameLabel->text = Corvo::gameManager->UserName;
  if (Corvo::dataManager) {
    if (CoinLabel) CoinLabel->text = std::to_string(Corvo::dataManager->playerInfo().Coins);
    if (GradeLabel)
      GradeLabel->text = "Grade " + std::to_string(Corvo::dataManager->playerInfo().Grade);
  }
  const int shown = Corvo::characterManager ? Corvo::characterManager->CharacterIndex : 0;
  for (int i = 0; i < RolePreviews.Count(); ++i) {
    if (RolePreviews[i]) RolePreviews[i]->SetActive(hasCharacter && i == shown);
  }
  if (LevelNameLabel && Corvo::levelManager) {
    const int stored = engine::Preferences::GetInt(Common::ST_StartScene, 0);
    const LevelPreset* level = Corvo::levelManager->GetLevel(stored);
    LevelNameLabel->text = level ? level->LevelName : "";
  }
}

}  // namespace online
