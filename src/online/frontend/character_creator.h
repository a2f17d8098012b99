#pragma once

#include "engine/ui/controls.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class CharacterCreatorCanvas;

/// A saved character in the list of the character page: pressing it plays as that character, its
/// delete button removes it.
class CharacterBadge : public engine::Component {
 public:
  engine::Ref<engine::Image> GUIImage;  ///< The preset's avatar.
  engine::Ref<engine::Text> GUIName;
  engine::Ref<engine::Text> GUIType;  ///< The preset's name.
  CharacterSaveData CharacterData;
  int Index = 0;  ///< Its position in the saved list.
  engine::Ref<CharacterCreatorCanvas> CharacterCreatorS;

  void PlayThisCharacter();
  /// Then shows the character page afresh.
  void Delete();
};

/// The player's saved characters on the front end: loads them, makes new ones, selects the one
/// that is played and remembers it for the next start.
class CharacterCreatorCanvas : public engine::Component {
 public:
  engine::Ref<engine::Node> CharacterBadgePrefab;  ///< A row with a `CharacterBadge`.
  engine::Ref<engine::Widget> Canvas;              ///< Holds the badges.
  engine::List<CharacterSaveData> Characters;      ///< The saved list.
  /// The position in `Characters` selected at start, stored under "INDEX_CRE_CHAR".
  int indexCharacter = 0;
  CharacterSaveData characterLoaded;

  /// Selects the remembered character.
  void OnStart() override;

  void Setup();
  /// Reads the saved list, draws it and plays the character at `indexCharacter`.
  void LoadCharacters();
  void DrawCharactersToCanvas();
  void ClearCanvas();
  /// Of the preset chosen by `SelectCreateCharacter`. The new character is not played: the one
  /// selected before stays. Opens "Home" once it is made.
  bool CreateCharacter(const std::string& textName);
  /// Plays it, remembers its place in the list and opens "Home".
  void SelectCharacter(const CharacterSaveData& character);
  /// Plays the character at that place in the list and remembers the place.
  void SelectCharacter(int position);
  void SelectCreateCharacter(int index);
  /// Gives the loaded character another preset, one that is already bought.
  void ChangeCharacter(int index);
  void SetCharacter();
  /// The character selected stays selected, at its new place.
  void RemoveCharacter(int index);
  /// The first saved character of that preset, or none.
  const CharacterSaveData* FindByPreset(int preset) const;
};

}  // namespace online
