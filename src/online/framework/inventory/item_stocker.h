#pragma once

#include <string>

#include "engine/net/net_behaviour.h"
#include "engine/net/synced.h"
#include "engine/ui/controls.h"
#include "engine/ui/pointer.h"
#include "online/framework/inventory/gui_item_loader.h"

namespace online {

class CharacterSystem;
class ObjectPlacing;

/// A storage box: an inventory of its own that players open, fill and empty through the server.
class ItemStocker : public engine::NetBehaviour {
 public:
  std::string StockID = "mybox";
  engine::Ref<CharacterInventory> inventory;
  int updateTemp = -1;
  bool stockLoaded = false;
  engine::Ref<ObjectPlacing> placing;  ///< Of a box that a player placed.
  float DistanceLimit = 2;             ///< Metres the user may walk away before it closes.
  engine::Vec3 Offset;
  std::string ActiveText = "Interactive";
  engine::Ref<CharacterSystem> characterTemp;  ///< Who uses it.
  engine::Synced<std::string> DataText;        ///< The contents, as an inventory text.
  bool AddStarterItem = false;
  bool DestroyIfEmpty = false;
  float DestroyDelay = 1;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override;
  /// Fills the box with its kit.
  void OnStartServer() override;
  void OnFrame() override;

  /// Asks the character to open this box.
  void Pickup(engine::Ref<engine::Node> character);
  /// Opens it for the character, and on the player's own device shows its contents, or hides
  /// them when they show.
  void PickUpStock(engine::Ref<CharacterSystem> character);
  void GetUpdateStock();
  void OnExit();
  /// What the player looks at: `ActiveText` beside the box.
  void GetInfo();
  void OnDataText(const std::string& text);
  /// The server's, for a placed box: what it held when last stored, or else its present contents
  /// stored as a beginning.
  void LoadStock();

 private:
  bool IsPlaced() const;
  bool destroying_ = false;
};

/// The second grid: the contents of an open box.
class GUIIStockItemLoader : public GUIItemLoader {
 public:
  static inline engine::Ref<GUIIStockItemLoader> Shown;  ///< The one that the HUD opens.

  void OnCreate() override;
  void OnDestroy() override;
  void OpenInventory(engine::Ref<CharacterInventory> inventory, const std::string& type);
  void OnEnable() override;
  void OnDisable() override;
};

/// A grid as the target of a trade: a slot of the other inventory let go here moves items, as
/// many as the count dialog says.
class DropStockArea : public engine::PointerHandler {
 public:
  engine::Ref<CharacterInventory> inventory;
  engine::Ref<GUIItemLoader> loader;
  bool IsMine = false;
  std::string Type = "Inventory";
  engine::Ref<GUIItemCollector> itemDrop;

  void OnDrop(const engine::PointerEvent& event) override;
  void Trade(int num);
};

/// The count dialog of a trade.
class TooltipTrade : public engine::Component {
 public:
  static inline engine::Ref<TooltipTrade> tooltip;

  engine::Ref<engine::TextField> Number;
  bool trading = false;
  int number = 0;

  void OnCreate() override;
  void OnDestroy() override;
  /// Like every tooltip, it goes while the mouse steers the look: once its box has closed, say.
  void OnLateFrame() override;
  bool UpdateNumber();
  void Ok() { trading = false; }
  void Cancel();
  engine::Routine Trading(ItemCollectorPtr collector, engine::Ref<DropStockArea> area);
  static engine::Ref<TooltipTrade> Instance() { return tooltip; }
};

}  // namespace online
