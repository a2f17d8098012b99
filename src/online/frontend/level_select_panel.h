#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/events/notification_center.h"

namespace online {

/// A map's entry on the map page: its picture, name, player count, and its price while locked.
class LevelItem : public engine::Component {
 public:
  int LevelId = 0;
  engine::Ref<engine::Image> LevelShortcut;
  engine::Ref<engine::Text> LevelName;
  engine::Ref<engine::Text> Detail;
  engine::Ref<engine::Text> PlayerCount;
  engine::Ref<engine::Node> LockImg;
  engine::Ref<engine::Text> CoinLabel;  ///< Its node shows and hides with `LockImg`.

  void OnEnable() override;
  void OnDisable() override;

  void InitItem(int id, const LevelPreset& levelPreset, bool isLock);
  /// "10" for a map of exactly ten, "2-10" for two to ten.
  static std::string PlayerCountText(const LevelPreset& levelPreset);

 private:
  void ShowLock(bool shown) const;
  void OnUnLockLevel(NotifyEvent& event);
};

/// The map page: pick an open map for the next match, or buy a locked one with coins.
class LevelSelectPanel : public engine::Component {
 public:
  static constexpr float kMessageSeconds = 1.5f;

  /// One a map, in map order, each with a `LevelItem`.
  engine::List<engine::Ref<engine::Toggle>> toggles;
  /// "Button(Select)" and "Button(UnLock)", found by their nodes' names.
  engine::List<engine::Ref<engine::Button>> buttons;
  engine::Ref<engine::Text> CoinLabel;
  /// The words on "Button(UnLock)": they give the selected map's price before it is paid.
  engine::Ref<engine::Text> UnlockLabel;
  int selectLevelId = 0;

  void OnEnable() override;
  void OnDisable() override;

  void UpdateCoinLabel();
  /// Each change of a toggle; the one that goes on is the selected map.
  void OnToggleValueChanged(engine::Ref<engine::Toggle> toggle);
  void ShowButtonByName(const std::string& btnName);
  /// "Unlock for 1200".
  static std::string UnlockText(const LevelPreset& levelPreset);
  /// "Close", "Select" or "UnLock".
  void OnButtonClickedHandler(const std::string& btnName);

 private:
  void OnNotification(NotifyEvent& event);
  static void ShowMessage(const std::string& text);
};

}  // namespace online
