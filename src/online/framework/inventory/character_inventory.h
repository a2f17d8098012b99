#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "engine/net/synced.h"
#include "online/framework/inventory/known_holdings.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterSystem;
class FPSItemEquipment;
class ItemEquipment;
class ItemManager;
class ItemSticker;
class PlayerView;

/// What a character (or a box) carries: its slots, the models shown on its body, the item in hand
/// with its first-person view, and the shortcut bar. The owner changes it locally; other peers
/// follow only the models on the body, through `StickerTextData`.
class CharacterInventory : public engine::NetBehaviour {
 public:
  static constexpr float kSendInterval = 1;  ///< Seconds between announcements of the body.
  static constexpr float kDropReach = 3;     ///< Metres from the character a drop may land.

  engine::Ref<CharacterSystem> character;
  engine::Ref<engine::Node> DefaultHand;  ///< First-person template of the bare hands.
  engine::List<engine::Ref<ItemSticker>> itemStickers;
  engine::List<ItemCollectorPtr> Items;
  engine::Ref<PlayerView> playerView;
  engine::Ref<FPSItemEquipment> FPSEquipment;  ///< The first-person item shown now, or none.
  engine::Ref<ItemEquipment> TDEquipment;      ///< The model in the hand.
  engine::Synced<std::string> StickerTextData;
  bool Toggle = false;
  engine::List<ItemDataPackage> StarterItems;
  engine::Synced<int> UpdateCount = 0;  ///< Rises with every change; screens redraw on it.
  bool Limited = false;
  int LimitedSlot = 30;
  bool IsReady = false;
  engine::Ref<ItemSticker> FPSObject;  ///< The first-person view's socket.
  engine::Ref<engine::Node> Pointer;
  bool EquipStarter = false;
  engine::Ref<CharacterInventory> PeerTrade;  ///< The open box, while one is used.
  engine::Ref<ItemSticker> stickerTarget;     ///< Where the next item received is to be worn.
  ItemCollectorPtr previousPrimaryItem;
  ItemCollectorPtr collectorAttachedTemp;
  int LateUpdateCount = 0;

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;

  // Adding. Each returns the slot that took the items, or none.
  ItemCollectorPtr AddItemByItemData(const engine::Ref<ItemData>& item, int num, int numtag,
                                     int shortcut);
  ItemCollectorPtr AddItemByItemDataNoLimit(const engine::Ref<ItemData>& item, int num, int numtag,
                                            int shortcut);
  ItemCollectorPtr AddItemByIndex(int index, int num, int numtag);
  ItemCollectorPtr AddItemByCollector(const ItemCollectorPtr& item);
  ItemCollectorPtr AddItemByCollector(const ItemCollectorPtr& item, int num);
  ItemCollectorPtr AddItemByCollector(const ItemCollectorPtr& item, int num, int shortcut);
  bool AddItemTest(const ItemCollectorPtr& item, int num) const;
  bool AddItemTest(const engine::Ref<ItemData>& itemdata, int num) const;
  void AddItemFromText(const std::string& text);
  void SetItemsFromText(const std::string& text);

  // Removing. Each returns whether anything was taken.
  bool RemoveItem(const engine::Ref<ItemData>& itemdata, int num);
  bool RemoveItemByCollector(const ItemCollectorPtr& itemcollector, int num);
  bool RemoveItemByIndex(int index, int num);
  bool RemoveItemByCollectorIndex(int index, int num);
  void RemoveAllItem();

  // Queries.
  int GetItemNum(const engine::Ref<ItemData>& itemdata) const;
  int GetItemNumByIndex(int index) const;
  bool CheckItem(const engine::Ref<ItemData>& itemdata, int num) const;
  bool CheckItemByIndex(int index, int num) const;
  ItemCollectorPtr GetItemCollectorByItemIndex(int index) const;
  ItemCollectorPtr GetItemCollectorByEquipIndex(int index) const;
  ItemCollectorPtr GetItemCollectorByShortCutIndex(int index) const;
  ItemCollectorPtr GetLatestItemCollector() const;
  int GetCollectorFPSindex() const;
  engine::Ref<ItemSticker> GetItemSticker(EquipType type, std::string_view tag) const;
  engine::Ref<ItemSticker> GetStickerByItemCollector(const ItemCollectorPtr& collector) const;
  /// World items within reach, as slots that are not in any inventory.
  engine::List<ItemCollectorPtr> GetAllItemAround(float radius) const;
  void PickUpAllAround(float radius);
  bool IsFreeHanded() const;

  // Equipping.
  void EquipItemByCollector(const ItemCollectorPtr& itemCollector);
  void EquipItem(const ItemCollectorPtr& itemCollector) { EquipItemByCollector(itemCollector); }
  void EquipItemByItemIndex(int index);
  bool EquipItemToStickerByCollector(const ItemCollectorPtr& itemCollector,
                                     const engine::Ref<ItemSticker>& sticker);
  bool EquipItemToStickerByCollector(const ItemCollectorPtr& itemCollector, std::string_view tag);
  bool EquipItem(const ItemCollectorPtr& itemCollector, std::string_view tag);
  void UnEquipItem(const ItemCollectorPtr& itemCollector) {
    RemoveEquipItemByCollector(itemCollector);
  }
  void RemoveEquipItemByCollector(const ItemCollectorPtr& item);
  void AutoEquiping(const engine::Ref<ItemData>& itemdata);
  void EquipPrimaryItem(const ItemCollectorPtr& collector);
  void ToggleUseEquipped(const ItemCollectorPtr& collector);
  void ToggleInUseEquipped();
  void OnViewChanged();
  void EquipPreviousPrimary();
  void UpdatePrimaryInUse();
  void SwapEquppedSticker(const engine::Ref<ItemSticker>& sticker1,
                          const engine::Ref<ItemSticker>& sticker2);
  void AttachSticker(const engine::Ref<ItemSticker>& sticker,
                     const engine::Ref<ItemEquipment>& equip);
  void RemoveSticker(const engine::Ref<ItemSticker>& sticker);
  void AttachFPSItemView(const engine::Ref<engine::Node>& item);
  void AttachFPSItemViewAndCollector(const engine::Ref<engine::Node>& item,
                                     const ItemCollectorPtr& itemcollector);
  void RemoveEquippedItem(const engine::Ref<ItemSticker>& sticker);
  void UnEquippedItem(const engine::Ref<ItemSticker>& sticker);
  void clearEquippedIndex(int slot);
  void clearUsedEquipped();
  bool IsPrimaryCollectorStillExist() const;
  void MeleeMode();
  void FreeHandsChecker();
  /// Hands a shot's effects to the model in hand.
  void EquipmentOnAction(engine::Vec3 direction, std::uint8_t num, std::uint8_t spread,
                         std::uint8_t seed);

  // Shortcuts and slots.
  void SwarpShortcut(const ItemCollectorPtr& item1, const ItemCollectorPtr& item2);
  void CopyShortcut(const ItemCollectorPtr& item, const ItemCollectorPtr& source);
  void DeleteShortcut(const ItemCollectorPtr& itemCollector, int shortcut);
  void SwarpCollector(const ItemCollectorPtr& item1, const ItemCollectorPtr& item2);
  static void CopyCollector(ItemCollector& item, const ItemCollector& source);
  void PutCollector(const ItemCollectorPtr& item, int invindex);
  void PutCollectorSync(const ItemCollectorPtr& item, int invindex);
  void putCollector(const std::string& itemid, int invid, int num, int numtag);

  // The starter kit and what other peers see.
  void SetupStarterItem();
  void ApplyStarterItem();
  void UpdateInventoryToAll();
  void UpdateStickerToServer(const std::string& text);
  void onReceivedStickers(const std::string& text);
  void OnInventoryChanged(const std::string& text);
  std::string GenStickerTextData() const;
  /// Puts the things that an attach-point text names (as `GenStickerTextData` writes it) back on
  /// those points, each from a slot of that item that is worn nowhere, as a record is taken up.
  void WearAsText(const std::string& text);
  std::string GetItemDataText() const;

  // Dropping into the world.
  void DropItem(const engine::Ref<ItemData>& itemdata, int num, int numtag);
  void DropItemByCollector(const ItemCollectorPtr& item, int num);
  bool DropItemBySticker(const engine::Ref<ItemSticker>& sticker);
  bool DropItemBySameEquipType(const engine::Ref<ItemData>& itemdata);

  // Trading with `PeerTrade`, through the server.
  void AddItemByCollectorSync(const ItemCollectorPtr& item);
  void AddItemByCollectorSync(const ItemCollectorPtr& item, int num, int shortcut);
  void RemoveItemByCollectorSync(const ItemCollectorPtr& itemcollector, int num);

  /// The server's: puts the items into `PeerTrade`; what it refuses goes back to the sender. From a
  /// remote sender, only items that it is known to hold.
  void CmdAddItemSync(const std::string& itemid, int num, int numtag, int shortcut);
  /// The server's: takes them out of `PeerTrade` and hands the sender exactly what it took.
  void CmdRemoveItemSync(int index, int num);
  /// The owner's: items of a trade arrive, by the rules of `AddItemByCollector`. What finds no
  /// room falls to the ground.
  void TargetReceiveTrade(const std::string& itemid, int num, int numtag);
  /// From a remote sender, only items that it is known to hold, at its feet.
  void CmdDropitem(const std::string& itemid, int numtag, int num, engine::Vec3 position,
                   engine::Quat rotation);
  /// From a remote sender, only into an empty slot of the box, and only what it holds.
  void CmdPutCollector(const std::string& itemid, int invid, int num, int numtag);
  /// From a remote sender, an attach point shows only what the sender is known to hold: the
  /// server takes the hand's weapon and the armour worn from it.
  void CmdUpdateOtherInventory(const std::string& text);

  // Exchanges of slots with the open box. The sender names what it saw in each slot; the server
  // refuses when its box holds something else by now, and sends the box as it is.

  /// Exchanges a slot of the box with a slot of this inventory.
  void ExchangeWithStock(const ItemCollectorPtr& stock, const ItemCollectorPtr& own);
  /// Exchanges two slots of the box.
  void SwapStockSlots(const ItemCollectorPtr& a, const ItemCollectorPtr& b);
  void CmdExchangeStock(int stockSlot, const std::string& seenId, int seenNum, int ownSlot,
                        const std::string& givenId, int givenNum, int givenTag);
  /// The owner's: its slot `ownSlot`, which it gave to the box, now holds what it took.
  void TargetExchangedStock(int ownSlot, const std::string& givenId, int givenNum,
                            const std::string& takenId, int takenNum, int takenTag);
  void CmdSwapStock(int slotA, const std::string& idA, int numA, int slotB, const std::string& idB,
                    int numB);
  /// The owner's: a trade was refused, and the open box holds this inventory text.
  void TargetStockRefused(const std::string& text);

  // What the server knows this inventory's device to hold (see `KnownHoldings`). The server's
  // alone; the checks apply to commands from a remote sender, for the host's own code is trusted.

  /// Items that the server hands over.
  void RecordGiven(const engine::Ref<ItemData>& item, int num, int numtag = -1);
  /// The entries of an inventory text of `lists` lists that the server hands over.
  void RecordGivenText(const std::string& text, int lists);
  /// The starter kit, all that the device holds once it has been given.
  void RecordStarterKit();
  /// Whether `num` of the item may leave the sender's hands for the world; if so, they are
  /// taken from what it is known to hold. `what` names the command in the line that a refusal
  /// logs.
  /// From a remote sender, `num` becomes what one slot holds of a thing that does not stack, and
  /// a gun's `numtag` no more rounds than its magazine holds.
  bool AdmitLeaving(const engine::Ref<ItemData>& item, int& num, int& numtag,
                    std::string_view what);
  /// Whether the sender holds the item that it uses to place or throw a thing; if so, `spent`
  /// (when set) is taken from what it is known to hold.
  bool AdmitUse(const engine::Ref<ItemData>& item, const engine::Ref<ItemData>& spent,
                std::string_view what);
  /// Of a whole inventory text that leaves at once, the part that the sender is known to hold;
  /// all of it is taken, and nothing is known to be held after.
  std::string AdmitLeavingText(const std::string& text);

  /// The owner's, after a craft: the server spends the ingredients and counts the result.
  void CmdCrafted(int recipe);
  /// The owner's, after taking an item from a shop page of the map.
  void CmdTookFromShop(const std::string& itemid);
  /// The owner's, after filling this inventory from the player's own record on its device.
  void CmdLoadedRecord(const std::string& text);

  /// Whether this peer is the one that keeps the inventory: the player's own device, or the
  /// server for a bot or a box.
  bool IsOwningPeer() const;

 private:
  void Raised() { UpdateCount = UpdateCount + 1; }
  ItemCollectorPtr AddEntry(const engine::Ref<ItemData>& item, int num, int numtag, int shortcut,
                            bool limited);
  bool TakeFrom(const ItemCollectorPtr& collector, int num);
  void ReadText(const std::string& text, bool replace);
  /// The catalogue's, or none.
  static ItemManager* Catalogue();
  int CountStickersOfType(EquipType type) const;
  engine::Vec3 DropPosition() const;
  /// The attach-point text with each point that shows what the sender is not known to hold
  /// emptied.
  std::string OnlyHeld(const std::string& text) const;
  /// Who the sender is, for the server's log.
  std::string SenderName() const;
  /// Logs the refusal of a trade, and sends the sender the box as it is.
  void RefuseTrade(std::string_view what, const std::string& detail);
  void SendStockBack();

  KnownHoldings known_;
  bool recordLoaded_ = false;  ///< A record from the device was counted since the last kit.
};

}  // namespace online
