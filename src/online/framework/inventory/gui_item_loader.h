#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterInventory;

/// The local player's inventory, when this device has a character.
engine::Ref<CharacterInventory> LocalInventory();
/// Frees the mouse while an inventory page is open, and gives it back to the look when it closes.
void FreeMouseForPage(bool open);

/// One slot of an inventory screen. `Type` names where its item lives: "Inventory", "Ground",
/// "Stock" or "Equipped".
class GUIItemCollector : public engine::Component {
 public:
  ItemCollectorPtr Item;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Num;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Node> Details;  ///< Shown while the slot is empty.
  bool UpdateEnabled = true;
  engine::Ref<CharacterInventory> currentInventory;
  std::string Type;

  void OnPhysicsStep() override;
  void Show();
};

/// A grid of an inventory's slots, drawn again whenever the inventory changes.
class GUIItemLoader : public engine::Component {
 public:
  engine::Ref<engine::Node> Canvas;  ///< Where the slots go.
  engine::Ref<engine::Node> Item;    ///< The slot template.
  int Size = 5;                      ///< Columns.
  float Spacing = 3;
  int updateTmp = -1;
  int numRaw = 0;
  int numItem = 0;
  std::string Type = "Inventory";
  engine::Ref<CharacterInventory> currentInventory;

  void OnFrame() override;
  void UpdateGUIInventory();
  void AddItemToRaw(const ItemCollectorPtr& collector);
  /// Whether the grid shows that slot.
  static bool Lists(const ItemCollector& collector);

 private:
  /// Whether the slots drawn are no longer the inventory's. A copy that follows the server, as a
  /// box's on a client, is rebuilt from the server's text, and the server's count, which it also
  /// receives, may then equal the one that was drawn.
  bool IsStale() const;

  engine::List<ItemCollectorPtr> drawn_;
};

/// The local player's own grid. While it is open the mouse is free to drag and click.
class GUIPlayerItemLoader : public GUIItemLoader {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};

/// The world items within reach of the local player, as "Ground" slots to pick up.
class GUIItemGroundLoader : public engine::Component {
 public:
  static constexpr float kReach = 2;  ///< Metres.

  engine::Ref<engine::Node> Canvas;
  engine::Ref<engine::Node> Item;  ///< The slot template.
  int Size = 5;
  float Spacing = 3;
  engine::Ref<engine::Node> ContentPanel;
  engine::Ref<engine::Node> Panel;  ///< Shown while something is within reach.
  engine::Ref<engine::Node> HandBtn;
  int updateTmp = 0;
  int numRaw = 0;
  int numItem = 0;
  engine::List<ItemCollectorPtr> getitems;
  std::string tmp;  ///< The catalogue indexes of the last list.

  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnBtnClicked(const std::string& name);

 private:
  void Redraw();
};

class ItemSticker;

/// An equipment slot: the item worn on one attach point of the local player.
class GUIItemEquipped : public engine::PointerHandler {
 public:
  ItemCollectorPtr CurrentItemCollector;
  engine::Ref<ItemSticker> CurrentSticker;
  std::string Tag;
  EquipType Type = EquipType::None;
  engine::Ref<GUIItemCollector> guiItem;
  /// The slot's buttons, which act on what it holds: shown only while it holds something.
  engine::Ref<engine::Node> Actions;

  void OnCreate() override;
  void OnFrame() override;
  void SetupCollector();
  /// Another slot let go here: worn, swapped or picked up onto this attach point.
  void OnDrop(const engine::PointerEvent& event) override;
  /// Takes the slot's item in hand.
  void Toggle();
  void DropBackToInventory();
  void DropToGround();
};

/// Binds each equipment slot to the attach point of its type and tag.
class GUIItemEquippedLoader : public engine::Component {
 public:
  engine::List<engine::Ref<GUIItemEquipped>> ItemEquippeds;
  bool setup = false;

  void OnEnable() override;
  void OnFrame() override;
  void UpdateEquippedShortcut();
  void RestEquipShortcut();

 private:
  engine::Ref<CharacterInventory> bound_;
};

/// The use and drop buttons of a slot; a click of the secondary button on the slot uses it too.
class GUIItemUse : public engine::PointerHandler {
 public:
  engine::Ref<GUIItemCollector> guiitem;
  engine::Ref<engine::Node> UseBT;
  engine::Ref<engine::Node> DropBT;

  void OnStart() override;
  void OnFrame() override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void Use();
  void DropToGround();
};

}  // namespace online
