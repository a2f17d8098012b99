#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "online/framework/events/notification_center.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class CharacterCreatorCanvas;
class RoleStage;

/// A character preset's toggle on the character page, with its lock mark while it is locked.
class CharacterItem : public engine::Component {
 public:
  int CharacterId = 0;  ///< The preset.
  engine::Ref<engine::Node> LockImg;
  engine::Ref<engine::Image> CharacterIcon;

  void OnEnable() override;
  void OnDisable() override;

  void InitItem(int id, engine::SpritePtr picture, bool isLock);
  void UnLockItem();

 private:
  void OnUnLockCharacter(NotifyEvent& event);
};

/// The character page ("ChangeCharacter"): one toggle a preset. An open preset without a character
/// makes one under a name, one with a character selects it, and a locked one is bought with coins.
/// A player without any character gets one of the first preset at once, with a random name.
class ChangeCharacterPanel : public engine::Component {
 public:
  static constexpr float kMessageSeconds = 1.5f;

  engine::Ref<engine::Text> TitleLabel;
  engine::Ref<engine::Text> TypeLabel;   ///< The preset's name.
  engine::Ref<engine::Text> PriceLabel;  ///< Its parent is the price group.
  engine::Ref<engine::Text> CoinLabel;
  engine::Ref<engine::Text> infoLabel;  ///< The preset's description.
  engine::Ref<engine::TextField> NameInputField;
  engine::Ref<engine::Button> ShaiZi;  ///< Draws a random name.
  /// "Button(Create)", "Button(Select)" and "Button(UnLock)", found by their nodes' names.
  engine::List<engine::Ref<engine::Button>> Buttons;
  engine::List<engine::Ref<engine::Toggle>> CharacterItems;  ///< One a preset, each with its item.
  engine::List<CharacterSaveData> Characters;
  int selectCharacter = 0;  ///< The preset of the toggle that is on.
  engine::Ref<CharacterCreatorCanvas> creator;
  engine::Ref<RoleStage> stage;  ///< Shows the preset looked at.

  void OnEnable() override;
  void OnDisable() override;

  /// "ShaiZi", "Create", "Select" or "UnLock".
  void OnButtonClickedHandler(const std::string& btnName);
  void OnToggleValueChanged(engine::Ref<engine::Toggle> toggle);
  void ShowCreateCharacter();
  void ShowChangeCharacter();
  void ShowButton(const std::string& btnName);
  void InitCharacterItems();
  void UpdateCoin();
  /// "Player_" and a number from 100 to 9999.
  static std::string RandomName();

 private:
  void OnNotification(NotifyEvent& event);
  void ShowPreset(int preset);
  void ShowPriceGroup(bool shown) const;
  void LetNameBeChosen(bool chosen) const;
  void ShowName(const std::string& name) const;
  void ShowNameGroup(bool shown) const;
  static void ShowMessage(const std::string& text);
};

}  // namespace online
