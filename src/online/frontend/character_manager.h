#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/framework/save/character_save_data.h"

namespace online {

/// A kind of character that a player can make: its networked template and its description.
struct CharacterPreset {
  engine::Ref<engine::Node> CharacterPrefab;
  std::string Name;
  std::string Description;
  int Price = 0;
};

/// The character presets, and the character that this player plays.
class CharacterManager : public engine::Component {
 public:
  int CharacterIndex = 0;
  engine::List<CharacterPreset> CharacterPresets;
  CharacterSaveData SelectedCharacter;
  engine::Ref<engine::Node> CharacterSelected;

  /// Lets every preset's character be spawned.
  void OnCreate() override;

  void SetupCharacter(const CharacterSaveData& character);
  void SetCharacter();
};

}  // namespace online
