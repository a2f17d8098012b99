#pragma once

#include "engine/ui/graphic.h"
#include "online/framework/events/notification_center.h"
#include "online/framework/save/character_save_data.h"

namespace online {

class ExpSlider;
class RoleStage;

/// The home page: the character played, the profile's coins, grade and experience, and the map
/// that the next match is hosted on.
class HomePage : public engine::Component {
 public:
  engine::Ref<engine::Text> CoinLabel;
  engine::Ref<engine::Text> NameLabel;
  engine::Ref<engine::Text> GradeLabel;
  engine::Ref<engine::Text> TypeLabel;  ///< The preset's name.
  engine::Ref<engine::Text> LevelNameLabel;
  engine::Ref<engine::Image> CharacterShortcut;  ///< The preset's avatar.
  engine::Ref<engine::Image> LevelIcon;
  engine::Ref<engine::Node> NoRolePanel;  ///< Shown while the player has no character.
  engine::Ref<engine::Node> ButtonGroup;
  /// The character's name, picture, kind and grade, which show only with a character.
  engine::Ref<engine::Node> AvatarInfo;
  engine::Ref<ExpSlider> expSlider;
  int gradeUpScore = 1000;  ///< Experience a grade step; grade g is reached at 1000 × (g − 1).
  engine::Ref<RoleStage> stage;  ///< Shows the character played.
  CharacterSaveData characterSaveData;

  void OnEnable() override;
  void OnDisable() override;

  void ShowNoRolePanel();
  void HideNoRolePanel();
  void UpdateInfoPanel();
  /// Leaves whatever game this device hosts or has joined.
  void ExitGame();
  void OnNotificationHandler(NotifyEvent& event);

 private:
  void ShowProfile();
  /// The map that the next match is hosted on.
  void ShowLevel();
};

}  // namespace online
