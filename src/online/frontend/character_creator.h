#pragma once

#include "engine/ui/controls.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class CharacterCreatorCanvas;

/// A saved character in the list of the character page; pressing it plays as that character.
class CharacterBadge : public engine::Component {
 public:
  engine::Ref<engine::Text> GUIName;
  engine::Ref<engine::Text> GUIType;  ///< The preset's name.
  CharacterSaveData CharacterData;
  int Index = 0;  ///< Its position in the saved list.
  engine::Ref<CharacterCreatorCanvas> CharacterCreatorS;

  void PlayThisCharacter();
};

/// Makes the player's characters and selects one: what the character page and the front end's
/// start need of the saved list.
class CharacterCreatorCanvas : public engine::Component {
 public:
  engine::List<CharacterSaveData> Characters;
  int indexCharacter = 0;  ///< The position in `Characters` selected at start.
  engine::Ref<engine::TextField> NameInputField;
  engine::Ref<engine::Text> infoLabel;  ///< Why a name was refused.
  int selectCharacter = 0;              ///< The preset that a new character is made from.
  engine::Ref<engine::Node> CharacterBadgePrefab;  ///< A row with a `CharacterBadge`.
  engine::Ref<engine::Widget> Canvas;              ///< Holds the badges.

  void OnStart() override;

  void LoadCharacters();
  /// With the name in `NameInputField`; opens "Home" when it is made.
  void CreateCharacter();
  void SelectCreateCharacter(int index) { selectCharacter = index; }
  void SelectCharacter(int position);
  /// A badge for each saved character, stacked with 5 units between them.
  void DrawCharactersToCanvas();
};

}  // namespace online
