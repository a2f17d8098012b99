#pragma once

#include "engine/ui/graphic.h"
#include "online/framework/events/notification_center.h"

namespace online {

/// The home page's profile: the character's name, the coins, the grade and the chosen map.
class HomePage : public engine::Component {
 public:
  engine::Ref<engine::Text> CoinLabel;
  engine::Ref<engine::Text> NameLabel;
  engine::Ref<engine::Text> GradeLabel;
  engine::Ref<engine::Text> LevelNameLabel;
  engine::Ref<engine::Node> NoRolePanel;  ///< Shown while the player has no character.
  engine::Ref<engine::Node> ButtonGroup;
  /// One figure per character preset; the selected one stands on the stage.
  engine::List<engine::Ref<engine::Node>> RolePreviews;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateInfoPanel();
  void OnNotificationHandler(NotifyEvent& event);
};

}  // namespace online
