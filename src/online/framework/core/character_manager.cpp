/*
 * Keeps the player's choice of character in step with the game manager, the save and the stored
 * unlock state. Making a character takes two steps: SelectCreateCharacter starts a draft with a
 * preset, then CreateCharacter names it, saves it and hands its name and key to the game manager.
 * Playing a saved one goes through SetupCharacter, which also picks the template to spawn.
 */
#include "online/framework/core/character_manager.h"

#include <algorithm>

#include "engine/net/network.h"
#include "engine/platform/preferences.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/lock_state.h"
#include "online/framework/core/preference_keys.h"
#include "online/framework/events/notification_center.h"
#include "online/framework/save/player_save.h"

namespace online {

void CharacterManager::OnCreate() {
  const std::string state = engine::Preferences::GetString(Common::ST_CharacterState,
                                                           std::string(kDefaultCharacterState));
  lock_state::Read(state, CharacterIsLocked);
  for (const CharacterPreset& preset : CharacterPresets) {
    if (preset.CharacterPrefab) engine::Network::RegisterSpawnable(preset.CharacterPrefab);
  }
}

bool CharacterManager::IsLocked(int index) const {
  // The limit is the size of the lock array, not of the preset list, so a seventh preset would
  // count as locked.
  return index < 0 || index >= kMostPresets || CharacterIsLocked[index];
}

void CharacterManager::SelectCreateCharacter(int index) {
  // Replaces the whole draft, so no name or key of an earlier one is carried over.
  characterCreate = {.PlayerName = "", .CharacterKey = "", .CharacterIndex = index};
}

CreateResult CharacterManager::SaveNewCharacter(const std::string& characterName) {
  if (characterName.empty() || !Corvo::gameManager || !Corvo::playerSave) return {};
  characterCreate.PlayerName = characterName;
  return Corvo::playerSave->CreateCharacter(characterCreate);
}

bool CharacterManager::CreateCharacter(const std::string& characterName) {
  if (!Corvo::gameManager || characterName.empty()) return false;
  const CreateResult made = SaveNewCharacter(characterName);
  if (!made.IsSuccess) return false;
  // Reached only after a successful save, so a failed one leaves the current name and key alone.
  Corvo::gameManager->UserName = characterName;
  Corvo::gameManager->CharacterKey = made.CharacterKey;
  return true;
}

void CharacterManager::SetupCharacter(const CharacterSaveData& character) {
  SelectedCharacter = character;
  // Must come before the post, so that listeners find the new name, key and preset in place.
  SetCharacter();
  NotificationCenter::GetInstance().PostNotification(
      NotifyEvent("UpdateCharacterInfoPanel", engine::Ref<engine::Component>(this)));
}

void CharacterManager::SetCharacter() {
  CharacterIndex = SelectedCharacter.CharacterIndex;
  if (!CharacterPresets.empty()) {
    // Guards against a saved index that the list no longer covers: with six presets, 9 becomes 5
    // and -1 becomes 0. With no presets the index stays raw, and the HasIndex check below keeps it
    // from being used.
    CharacterIndex = std::clamp(CharacterIndex, 0, CharacterPresets.Count() - 1);
  }
  if (!Corvo::gameManager) return;
  Corvo::gameManager->UserName = SelectedCharacter.PlayerName;
  Corvo::gameManager->CharacterKey = SelectedCharacter.CharacterKey;
  // Remembered for the next start, where the name stands before any character is loaded.
  Corvo::gameManager->UpdateProfile();
  if (CharacterPresets.HasIndex(CharacterIndex)) {
    CharacterSelected = CharacterPresets[CharacterIndex].CharacterPrefab;
  }
}

void CharacterManager::RemoveCharacter(const CharacterSaveData& character) {
  if (Corvo::playerSave) Corvo::playerSave->RemoveCharacter(character);
}

void CharacterManager::UnLockCharacter(int id) {
  if (id < 0 || id >= kMostPresets) return;
  CharacterIsLocked[id] = false;
  // The whole array is stored, not just the change: opening preset 2 turns "100000" into "101000".
  engine::Preferences::SetString(Common::ST_CharacterState, lock_state::Text(CharacterIsLocked));
  lock_state::PostUnlock("UnLockCharacter", "CharacterId", id,
                         engine::Ref<engine::Component>(this));
}

}  // namespace online
