#include "online/framework/character/character_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"
#include "online/framework/save/player_save.h"
#include "online/framework/survival/character_living.h"

namespace online {

using namespace engine;

void CharacterSystem::RemoveCharacterData() {
  // The owner keeps the record itself unless it saves to the host: clearing only the server's
  // would give a dead player its dropped loot back.
  if (!Corvo::playerSave || (!IsServer() && !IsMine)) return;
  Corvo::playerSave->DeleteSave(UserID, CharacterKey, UserName);
}

std::string CharacterSystem::SaveKey() const {
  return PlayerSave::Suffix(UserID, CurrentSceneName(), CharacterKey, UserName);
}

void CharacterSystem::SaveCharacterData(bool saveToHost) {
  if (!Corvo::playerSave) return;
  const std::string text = Corvo::playerSave->GetPlayerSaveToText(Ref<CharacterSystem>(this));
  if (text.empty()) return;
  if (!saveToHost || IsServer()) {
    Corvo::playerSave->WriteData(PlayerSave::GetSaveDataFromText(text));
  } else {
    Raise(&CharacterSystem::CmdSaveCharacterData, text);
  }
}

void CharacterSystem::LoadCharacterData(bool saveToHost) {
  if (!Corvo::playerSave) return;
  if (saveToHost) return Raise(&CharacterSystem::CmdGetSaveData, SaveKey());
  Corvo::playerSave->ReceiveDataAndApply(Corvo::playerSave->GetDataFromLocal(SaveKey()),
                                         Ref<CharacterSystem>(this));
}

namespace {

/// Three finite numbers, as a record keeps a position, or nothing at all.
bool IsSoundPosition(const std::string& text) {
  if (text.empty()) return true;
  const List<std::string> parts = Split(text, ',');
  return parts.Count() == 3 && std::ranges::all_of(parts, [](const std::string& part) {
           const std::optional<float> value = ParseFloat(Trim(part));
           return value && std::isfinite(*value);
         });
}

}  // namespace

void CharacterSystem::CmdSaveCharacterData(const std::string& savedata) {
  if (!Corvo::playerSave) return;
  const PlayerSaveData record = PlayerSave::GetSaveDataFromText(savedata);
  if (record.UID.empty() || record.UID != *UserID || record.CharacterKey != *CharacterKey ||
      record.PlayerName != *UserName || !IsSoundPosition(record.Position)) {
    return LogWarning("Refused a saved record of {} from the character of {}", record.UID, *UserID);
  }
  Corvo::playerSave->WriteData(record);
}

void CharacterSystem::CmdGetSaveData(const std::string&) {
  if (!Corvo::playerSave || UserID->empty()) return;
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetGetData,
          Corvo::playerSave->GetDataFromServer(SaveKey()));
}

void CharacterSystem::TargetGetData(const std::string& data) {
  if (!Corvo::playerSave) return;
  Corvo::playerSave->ApplyPlayerData(PlayerSave::GetSaveDataFromText(data),
                                     Ref<CharacterSystem>(this));
}

void CharacterSystem::RestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water) {
  // Off the network the levels are this device's own.
  if (!Network::IsClientActive()) return CmdRestoreLevels(health, food, water);
  Raise(&CharacterSystem::CmdRestoreLevels, health, food, water);
}

void CharacterSystem::CmdRestoreLevels(std::uint8_t health, std::uint8_t food, std::uint8_t water) {
  // A fresh life starts full: a record that could raise a level would let a client heal or
  // feed itself whenever it liked.
  if (HP == 0 || std::exchange(levelsRestored_, true)) {
    return LogWarning("Refused restored levels for the character of {}", *UserID);
  }
  HP = std::clamp<std::uint8_t>(health, 1, *HP);
  if (const Ref<CharacterLiving> living = node().Get<CharacterLiving>()) {
    living->Hungry = std::min(food, *living->Hungry);
    living->Water = std::min(water, *living->Water);
  }
}

}  // namespace online
