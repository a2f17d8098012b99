#pragma once

#include "engine/ui/controls.h"
#include "online/framework/save/character_save_data.h"

namespace online {

/// Makes the player's characters and selects one: what the character page and the front end's
/// start need of the saved list.
class CharacterCreatorCanvas : public engine::Component {
 public:
  engine::List<CharacterSaveData> Characters;
  int indexCharacter = 0;  ///< The position in `Characters` selected at start.
  engine::Ref<engine::TextField> NameInputField;
  engine::Ref<engine::Text> infoLabel;  ///< Why a name was refused.
  int selectCharacter = 0;              ///< The preset that a new character is made from.

  void OnStart() override;

  void LoadCharacters();
  /// With the name in `NameInputField`; opens "Home" when it is made.
  void CreateCharacter();
  void SelectCreateCharacter(int index) { selectCharacter = index; }
  void SelectCharacter(int position);
};

}  // namespace online
