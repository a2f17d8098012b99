/*
 * Keeps the character being played in step with its preset. SetupCharacter takes a save, has
 * SetCharacter derive the index, names and prefab from it, and then tells observers by
 * notification. Presets should be filled in before OnCreate, which registers their prefabs for
 * network spawning.
 */
#include "online/frontend/character_manager.h"

#include <algorithm>

#include "engine/net/network.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/events/notification_center.h"

namespace online {

void CharacterManager::OnCreate() {
  for (const CharacterPreset& preset : CharacterPresets) {
    if (preset.CharacterPrefab) engine::Network::RegisterSpawnable(preset.CharacterPrefab);
  }
}

void CharacterManager::SetupCharacter(const CharacterSaveData& character) {
  SelectedCharacter = character;
  SetCharacter();
  // Posted last, since observers read the manager's fields back and must find the new character in
  // them.
  NotificationCenter::GetInstance().PostNotification(
      NotifyEvent("UpdateCharacterInfoPanel", engine::Ref<engine::Component>(this)));
}

void CharacterManager::SetCharacter() {
  CharacterIndex = SelectedCharacter.CharacterIndex;
  if (!CharacterPresets.empty()) {
    // A saved index outside the list is pulled to its nearest end: with 3 presets, 7 becomes 2 and
    // -1 becomes 0. An empty list has no valid range, so the index is then left as saved.
    CharacterIndex = std::clamp(CharacterIndex, 0, CharacterPresets.Count() - 1);
  }
  if (!Corvo::gameManager) return;
  Corvo::gameManager->UserName = SelectedCharacter.PlayerName;
  Corvo::gameManager->CharacterKey = SelectedCharacter.CharacterKey;
  if (CharacterPresets.HasIndex(CharacterIndex)) {
    CharacterSelected = CharacterPresets[CharacterIndex].CharacterPrefab;
  }
}

}  // namespace online
