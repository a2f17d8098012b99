#pragma once

#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/graphic.h"
#include "online/framework/panels/message_box.h"
#include "online/framework/panels/panels_manager.h"

namespace online {

class GUIIStockItemLoader;
class GUIKillBadgeManager;
class GUIItemEquippedLoader;
class GUIPlayerItemLoader;
class CharacterInventory;
class Minimap;
class PopProcess;
class ValueBar;

/// The match HUD: its pages, the bars, texts and pictures that other parts fill in, and what the
/// front end shares with it: the progress pop-up and the message box, which stand outside
/// `Canvas`. Each frame it shows the match view only while this device has a living character,
/// and keeps what lies over the world out from under the pages.
class PlayerHUDCanvas : public PanelsManager {
 public:
  static constexpr float kInfoLinger = 0.1f;  ///< Seconds that `Info` outlasts its last call.
  static constexpr std::string_view kTradePage = "InventoryTrade";
  static constexpr std::string_view kEndPage = "GameOverPanel";

  engine::Ref<GUIIStockItemLoader> SecondItemLoader;  ///< The open box's side of the trade.
  engine::Ref<engine::Node> Canvas;                   ///< The whole match view.
  engine::Ref<engine::Node> SystemHUD;  ///< What the view shows over the world; not under pages.
  /// What the rules tell everybody in a match, the dead too: counts, broadcasts, the kill feed.
  engine::Ref<engine::Node> MatchInfo;
  engine::Ref<ValueBar> HPbar;
  engine::Ref<ValueBar> WaterBar;  ///< The character's pills.
  engine::Ref<engine::Node> MiniMap;
  engine::Ref<engine::Node> MiniMapBig;
  engine::Ref<online::Minimap> Map;
  engine::Ref<engine::Text> AmmoText;
  engine::Ref<engine::Image> Crosshair;
  engine::Ref<engine::Image> CrosshairHit;
  engine::Ref<engine::Image> CrosshairScope;
  engine::Ref<engine::Text> GameTime;
  engine::Ref<engine::Text> AliveText;
  engine::Ref<engine::Text> KillCountLabel;
  engine::Ref<engine::Text> CountdownText;
  engine::Ref<engine::Image> ImageDrag;
  engine::Ref<engine::Text> BroadcastText;
  engine::Ref<GUIItemEquippedLoader> Equipped;
  engine::Ref<GUIItemEquippedLoader> GunShortcut;
  engine::Ref<engine::Text> Info;  ///< Beside the crosshair: what the player looks at.
  bool isShowinfo = false;
  float timeInfo = -1e9f;
  engine::Ref<engine::Node> ProcessPopup;  ///< With its `PopProcess`.
  engine::Ref<engine::Node> MobileController;
  engine::Ref<engine::Node> GradeUpPanel;
  engine::Ref<MessageBox> messageBox;
  float broadcastingTime = -1e9f;
  float broadcastDuration = 0;
  std::string broadcastText;
  /// The chat's log and its input line, which the match's chat fills.
  engine::Ref<engine::Text> ChatText;
  engine::Ref<engine::TextField> ChatField;
  engine::Ref<GUIKillBadgeManager> KillFeed;
  /// How to leave the plane and open the parachute: shown in the plane and in the free fall only,
  /// while the key still does one or the other.
  engine::Ref<engine::Node> AirHint;
  /// The counts of those alive and of this player's kills, and the big map's legend of the rings:
  /// shown only under rules that keep the last one standing inside a ring.
  engine::Ref<engine::Node> SurvivorCounts;
  engine::Ref<engine::Node> RingLegend;
  /// The key that opens the big map, shown only where the map has a picture from above.
  engine::Ref<engine::Node> MapHint;
  /// The sound switch of the pause menu; on while the sound is off.
  engine::Ref<engine::Toggle> AudioToggle;

  void OnCreate() override;
  void OnFrame() override;

  void ShowInfo(const std::string& info, engine::Vec3 position);
  void BroadcastingText(const std::string& text, float time);
  void SetMiniMapVisible(bool visible);
  void ShowMiniMapBig();
  /// Clears both shortcut lists and closes every page.
  void ResetAllHud();
  /// Opens the trade page on `inventory`, or closes it when it is open.
  void OpenSecondInventory(engine::Ref<CharacterInventory> inventory, const std::string& type);
  void CloseSecondInventory();
  /// Stops the match's clock under the pause menu; the menu starts it again as it closes.
  void OnPauseBtnClicked();
  /// `toggle` on means sound off.
  void OnAudioBtnClicked(engine::Ref<engine::Toggle> toggle);
  /// The canvas point of a world position, from the canvas's middle; (0, 0) without a camera.
  engine::Vec2 GetWorldSpaceUIposition(engine::Vec3 position) const;

  /// In a vehicle that needs a parachute to leave, or falling from one.
  static bool IsAboveTheGround(engine::Node& body);

  void ShowProcessPopup(bool shown) const;
  engine::Ref<PopProcess> Progress() const;

 private:
  /// Whether the living character's view shows; fills the bars as it goes.
  bool ShowCharacter();
  void ShowTexts();
  void SetControls(bool controls);
  /// A map seen from above exists for the map being played, or nothing says otherwise.
  static bool MapHasPicture();

  bool controls_ = false;
};

}  // namespace online
