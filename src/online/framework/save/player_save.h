#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class CharacterSystem;

/// What a character carries and where it stands in one scene, as saved for one player.
struct PlayerSaveData {
  std::string UID;
  std::string ItemData;
  std::string EquipData;
  int FPSItemIndex = 0;
  std::string PlayerName;
  std::string CharacterKey;
  std::string Position;  ///< "x,y,z".
  std::string LevelName;
  std::uint8_t Food = 0;
  std::uint8_t Water = 0;
  std::uint8_t Health = 0;
};

/// Keeps the player's character list and the per-player records in stored preferences.
class PlayerSave : public engine::Component {
 public:
  /// Characters that separate the fields of saved and sent records; names may not hold them.
  static constexpr std::string_view kReservedInNames = "^,|";

  engine::List<PlayerSaveData> LoadedData;
  engine::Ref<CharacterSystem> MainCharacter;

  void OnCreate() override;

  /// Refuses a name that is empty or holds a reserved character.
  CreateResult CreateCharacter(CharacterSaveData character);
  bool SaveCharacter(const CharacterSaveData& character);
  bool UpdateCharacter(const CharacterSaveData& character);
  void RemoveCharacter(const CharacterSaveData& character);
  CharacterSaveData LoadCharacter(const std::string& key) const;
  engine::List<CharacterSaveData> LoadAllCharacters() const;
  static std::string GetUniqueID();
  static bool IsUsableName(const std::string& name);

  bool PlayersRegister(const std::string& uid);
  void WriteData(const PlayerSaveData& data);
  PlayerSaveData ReadData(const std::string& key) const;
  void DeleteSave();
  void DeleteSave(const std::string& userID, const std::string& characterKey,
                  const std::string& userName);
  static std::string PlayerSaveDataText(const PlayerSaveData& data);
  /// Missing or unreadable fields read empty or 0.
  static PlayerSaveData GetSaveDataFromText(const std::string& text);
  /// The character's record as it stands. Empty without a game manager or a character.
  std::string GetPlayerSaveToText(engine::Ref<CharacterSystem> character);
  void SavePlayer(engine::Ref<CharacterSystem> character);
  /// Reads this player's record of the character in this scene and applies it.
  void LoadPlayer(engine::Ref<CharacterSystem> character);
  /// A short position is ignored; a cleared record gives full health.
  void ApplyPlayerData(const PlayerSaveData& data, engine::Ref<CharacterSystem> character);
  void ApplyPlayerData(const PlayerSaveData& data) { ApplyPlayerData(data, MainCharacter); }
  void ReceiveDataAndApply(const std::string& text, engine::Ref<CharacterSystem> character) {
    ApplyPlayerData(GetSaveDataFromText(text), character);
  }
  void SaveToServer(const std::string& text);
  void SaveToLocal(const std::string& text);
  std::string GetDataFromServer(const std::string& key) const;
  std::string GetDataFromLocal(const std::string& key) const;

  /// The record suffix of a player's character in a scene.
  static std::string Suffix(const std::string& uid, const std::string& scene,
                            const std::string& characterKey, const std::string& playerName);
};

}  // namespace online
