#pragma once

#include <array>
#include <string>

#include "engine/ui/graphic.h"
#include "online/framework/save/character_save_data.h"

namespace online {

/// A kind of character that a player can make: its networked template, its pictures and its
/// price.
struct CharacterPreset {
  engine::Ref<engine::Node> CharacterPrefab;
  engine::SpritePtr Avatar;    ///< The head and shoulders; the whole figure stands on the stage.
  engine::SpritePtr TypeIcon;  ///< The emblem of its kind.
  std::string Name;
  std::string Description;
  int Price = 0;  ///< Coins to unlock it.
};

/// The character presets, which of them are unlocked, and the character that this player plays.
class CharacterManager : public engine::Component {
 public:
  static constexpr int kMostPresets = 6;
  /// Stored under "CharacterState", one digit a preset: '1' open, '0' locked.
  static constexpr std::string_view kDefaultCharacterState = "100000";

  int CharacterIndex = 0;  ///< The preset in use.
  engine::List<CharacterPreset> CharacterPresets;
  CharacterSaveData characterCreate;  ///< The character being made.
  CharacterSaveData SelectedCharacter;
  engine::Ref<engine::Node> CharacterSelected;  ///< The template of the preset in use.
  std::array<bool, kMostPresets> CharacterIsLocked{};

  /// Lets every preset's character be spawned, and reads which presets are open.
  void OnCreate() override;

  bool IsLocked(int index) const;
  /// Makes a character of the preset chosen by `SelectCreateCharacter`; on success the game
  /// manager plays it.
  bool CreateCharacter(const std::string& characterName);
  CreateResult SaveNewCharacter(const std::string& characterName);
  void SelectCreateCharacter(int index);
  /// Plays it, and posts "UpdateCharacterInfoPanel".
  void SetupCharacter(const CharacterSaveData& character);
  void SetCharacter();
  void RemoveCharacter(const CharacterSaveData& character);
  /// Stores the new lock state and posts "UnLockCharacter". An unknown preset is ignored.
  void UnLockCharacter(int id);
};

}  // namespace online
