/*
 * Holds a character's items as a list of shared collectors and keeps equipment, shortcuts and the
 * network's view in step with it. Additions meet in `AddEntry`, which fills an existing stack
 * before it takes a new slot; removals meet in `TakeFrom`, which takes off the equipment before
 * the slot goes. Public changes call `Raised`, and the owning peer's `OnFrame` sends the
 * inventory's text to the server when `UpdateCount` has moved. A collector is known by three
 * different numbers: its place in `Items`, its item's catalogue index and the sticker it is
 * equipped on.
 */
#include "online/framework/inventory/character_inventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_camera.h"
#include "online/framework/control/player_view.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/inventory_text.h"
#include "online/framework/inventory/slot_queries.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"

namespace online {

using namespace engine;

namespace {

// Kept in 64 bits so that the sum in `AddEntry` is formed without overflow and only then cut back
// to what an `int` holds.
constexpr std::int64_t kFullStack = std::numeric_limits<int>::max();

/// Slots that hold an item.
int HeldSlots(const List<ItemCollectorPtr>& items) {
  // A collector without an item stays in the list but does not count against `LimitedSlot`.
  return static_cast<int>(
      std::ranges::count_if(items, [](const auto& each) { return each->Item != nullptr; }));
}

}  // namespace

// Null without an item manager, so callers check it before use.
ItemManager* CharacterInventory::Catalogue() { return Corvo::itemManager.Get(); }

void CharacterInventory::Declare(NetSchema& schema) const {
  schema.Variable(&CharacterInventory::StickerTextData, &CharacterInventory::OnInventoryChanged);
  schema.Variable(&CharacterInventory::UpdateCount);
  schema.sendInterval = kSendInterval;
  schema.Command("CmdAddItemSync", &CharacterInventory::CmdAddItemSync);
  schema.Command("CmdRemoveItemSync", &CharacterInventory::CmdRemoveItemSync);
  schema.Command("CmdDropitem", &CharacterInventory::CmdDropitem);
  schema.Command("CmdPutCollector", &CharacterInventory::CmdPutCollector);
  schema.Command("CmdUpdateOtherInventory", &CharacterInventory::CmdUpdateOtherInventory);
  schema.TargetRpc("TargetReceiveTrade", &CharacterInventory::TargetReceiveTrade);
  schema.Command("CmdExchangeStock", &CharacterInventory::CmdExchangeStock);
  schema.TargetRpc("TargetExchangedStock", &CharacterInventory::TargetExchangedStock);
  schema.Command("CmdSwapStock", &CharacterInventory::CmdSwapStock);
  schema.TargetRpc("TargetStockRefused", &CharacterInventory::TargetStockRefused);
  schema.Command("CmdCrafted", &CharacterInventory::CmdCrafted);
  schema.Command("CmdTookFromShop", &CharacterInventory::CmdTookFromShop);
  schema.Command("CmdLoadedRecord", &CharacterInventory::CmdLoadedRecord);
}

void CharacterInventory::OnCreate() {
  character = node().Get<CharacterSystem>();
  playerView = node().Get<PlayerView>();
  itemStickers = node().GetAllInChildren<ItemSticker>();
  // `Index` is the sticker's place in `itemStickers`, the same number that a collector's
  // `EquipIndex` uses in `GetStickerByItemCollector`; reordering the list later would break that
  // link. An `ItemIndex` of -1 marks a sticker that has no item yet. With several first-person
  // stickers, the last one becomes `FPSObject`.
  for (int index = 0; index < itemStickers.Count(); ++index) {
    itemStickers[index]->ItemIndex = -1;
    itemStickers[index]->Index = index;
    if (itemStickers[index]->equipType == EquipType::FPSItemView) FPSObject = itemStickers[index];
  }
}

void CharacterInventory::OnStart() {
  if (playerView && playerView->FPSCamera) Pointer = playerView->FPSCamera->RayPointer;
  if (EquipStarter) ApplyStarterItem();
  // Set last, because `OnFrame` reports to the server only once this is true: the starter items
  // are then already in the first text.
  IsReady = true;
}

// Without a character, or with one whose `NetID` is -1, the server answers for the inventory.
// Otherwise it is the peer whose character this is.
bool CharacterInventory::IsOwningPeer() const {
  if (!character) return IsServer();
  if (character->NetID == -1) return IsServer();
  return character->IsMine;
}

void CharacterInventory::OnFrame() {
  // Removing an entry shifts those behind it, so the places are numbered anew each frame: with
  // slot 1 of three gone, the former slot 2 becomes 1 here. Until then `InventoryIndex` may lag
  // behind the list.
  for (int index = 0; index < Items.Count(); ++index) Items[index]->InventoryIndex = index;
  if (IsOwningPeer()) {
    // Told on every change, also with nobody near: the server checks each shot against the
    // weapon that it knows to be in the hand.
    if (IsReady && UpdateCount != LateUpdateCount) {
      Raise(&CharacterInventory::CmdUpdateOtherInventory, GenStickerTextData());
      // Remembers the count that was sent, so several changes within one frame go out as one text.
      LateUpdateCount = UpdateCount;
    }
  } else if (!IsReady && *StickerTextData != GenStickerTextData()) {
    onReceivedStickers(StickerTextData);
  }
}

void CharacterInventory::OnLateFrame() { FreeHandsChecker(); }

// Returns the collector that now holds the item, or null when nothing was added: no catalogue, no
// item, a count below 1 or no free slot. On a merge the existing entry is returned with its own
// tag and shortcut, and `numtag` and `shortcut` are ignored.
ItemCollectorPtr CharacterInventory::AddEntry(const Ref<ItemData>& item, int num, int numtag,
                                              int shortcut, bool limited) {
  Raised();
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !item || num <= 0) return nullptr;
  const Ref<ItemData> entry = catalogue->CloneItemData(item);
  if (!entry) return nullptr;
  // Comes before the slot limit, so a full inventory still takes more of a stack that it already
  // holds.
  if (entry->Stack) {
    for (const ItemCollectorPtr& each : Items) {
      if (SameItem(*each, entry)) {
        // A stored or sent text may name any count; a full stack stays full.
        each->Num = std::min<std::int64_t>(std::int64_t{each->Num} + num, kFullStack);
        return each;
      }
    }
  }
  if (limited && Limited) {
    if (HeldSlots(Items) >= LimitedSlot) return nullptr;
  }
  auto collector = std::make_shared<ItemCollector>();
  collector->ItemIndex = catalogue->GetItemIndexByItemData(entry);
  collector->Item = entry;
  collector->NumTag = numtag;
  collector->Shortcut = shortcut;
  // -1 means that it is on no sticker; equipping is left to the callers.
  collector->EquipIndex = -1;
  // An item that does not stack enters as one piece whatever was asked: a `num` of 5 gives a
  // single slot with 1.
  collector->Num = entry->Stack ? num : 1;
  Items.push_back(collector);
  return collector;
}

ItemCollectorPtr CharacterInventory::AddItemByItemData(const Ref<ItemData>& item, int num,
                                                       int numtag, int shortcut) {
  ItemCollectorPtr collector = AddEntry(item, num, numtag, shortcut, true);
  if (collector && collector->Item->ItemEquip && collector->Item->ItemEquip->AutoEquip) {
    EquipItemByCollector(collector);
  }
  return collector;
}

// Skips both the slot limit and the automatic equipping, which suits `ReadText`: stored items come
// back complete and nothing is put on by the way.
ItemCollectorPtr CharacterInventory::AddItemByItemDataNoLimit(const Ref<ItemData>& item, int num,
                                                              int numtag, int shortcut) {
  return AddEntry(item, num, numtag, shortcut, false);
}

ItemCollectorPtr CharacterInventory::AddItemByIndex(int index, int num, int numtag) {
  ItemManager* catalogue = Catalogue();
  ItemCollectorPtr collector =
      AddEntry(catalogue ? catalogue->GetItem(index) : nullptr, num, numtag, -1, true);
  if (EquipsWhenAdded(collector)) EquipItemByCollector(collector);
  return collector;
}

ItemCollectorPtr CharacterInventory::AddItemByCollector(const ItemCollectorPtr& item) {
  return item ? AddItemByCollector(item, item->Num, item->Shortcut) : nullptr;
}

ItemCollectorPtr CharacterInventory::AddItemByCollector(const ItemCollectorPtr& item, int num) {
  return item ? AddItemByCollector(item, num, item->Shortcut) : nullptr;
}

// The given collector is only read and keeps its count. Moving items between two inventories
// therefore also takes a removal from the first.
ItemCollectorPtr CharacterInventory::AddItemByCollector(const ItemCollectorPtr& item, int num,
                                                        int shortcut) {
  if (!item) return nullptr;
  ItemCollectorPtr collector = AddEntry(item->Item, num, item->NumTag, shortcut, true);
  if (EquipsWhenAdded(collector)) EquipItemByCollector(collector);
  return collector;
}

bool CharacterInventory::AddItemTest(const ItemCollectorPtr& item, int num) const {
  return item && AddItemTest(item->Item, num);
}

// Asks the same questions as `AddEntry` in the same order but changes nothing, so a new condition
// there belongs here too. It answers true for a stack already held even when all slots are taken.
bool CharacterInventory::AddItemTest(const Ref<ItemData>& itemdata, int num) const {
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !itemdata || num <= 0) return false;
  const Ref<ItemData> entry = catalogue->CloneItemData(itemdata);
  if (!entry) return false;
  if (entry->Stack &&
      std::ranges::any_of(Items, [&](const auto& each) { return SameItem(*each, entry); })) {
    return true;
  }
  if (!Limited) return true;
  return HeldSlots(Items) < LimitedSlot;
}

void CharacterInventory::ReadText(const std::string& text, bool replace) {
  Raised();
  // Tested before anything is removed: a text with fewer than four fields leaves the present items
  // in place, also when replacing.
  if (!Catalogue() || Split(text, '|').Count() < 4) return;
  if (replace) RemoveAllItem();
  ForEachItemInText(text, 4, [this](const Ref<ItemData>& item, int num, int numtag, int shortcut) {
    AddItemByItemDataNoLimit(item, num, numtag, shortcut);
  });
}

void CharacterInventory::AddItemFromText(const std::string& text) { ReadText(text, false); }

void CharacterInventory::SetItemsFromText(const std::string& text) { ReadText(text, true); }

// Takes what there is and still reports success: 5 from a stack of 3 leaves 0 and returns true. A
// caller that needs the full number asks `CheckItem` first. False means that there was nothing to
// take from.
bool CharacterInventory::TakeFrom(const ItemCollectorPtr& collector, int num) {
  if (!collector) return false;
  if (collector->Num < 1) {
    Log("{} Is no more", collector->Item ? collector->Item->ItemName : std::string());
    return false;
  }
  collector->Num = collector->Num < num ? 0 : collector->Num - num;
  if (collector->Num < 1) {
    // The equipment comes off while the collector is still listed. `collector` may refer to an
    // element of `Items` itself, as when `RemoveItem` calls, so nothing reads it after the erase.
    RemoveEquipItemByCollector(collector);
    std::erase(Items, collector);
  }
  return true;
}

// Works on the first matching slot alone. With two slots of an item that does not stack, a `num`
// of 2 empties one of them and returns true.
bool CharacterInventory::RemoveItem(const Ref<ItemData>& itemdata, int num) {
  Raised();
  if (!Catalogue() || !itemdata || num <= 0) return false;
  const auto found =
      std::ranges::find_if(Items, [&](const auto& each) { return SameItem(*each, itemdata); });
  return found != Items.end() && TakeFrom(*found, num);
}

bool CharacterInventory::RemoveItemByCollector(const ItemCollectorPtr& itemcollector, int num) {
  Raised();
  if (!Catalogue() || !itemcollector || !itemcollector->Item || num <= 0) return false;
  // Compared by pointer: an equal item in a collector from another inventory, or one removed
  // earlier, is refused.
  if (std::ranges::find(Items, itemcollector) == Items.end()) return false;
  return TakeFrom(itemcollector, num);
}

// `index` is the item's number in the catalogue, not a place in the list;
// `RemoveItemByCollectorIndex` takes the place.
bool CharacterInventory::RemoveItemByIndex(int index, int num) {
  Raised();
  if (!Catalogue() || num <= 0) return false;
  return TakeFrom(GetItemCollectorByItemIndex(index), num);
}

bool CharacterInventory::RemoveItemByCollectorIndex(int index, int num) {
  Raised();
  if (!Catalogue() || num <= 0 || index < 0 || index >= Items.Count()) return false;
  return TakeFrom(Items[index], num);
}

void CharacterInventory::RemoveAllItem() {
  Raised();
  // Goes through a copy, so the loop holds even if taking off equipment alters `Items`.
  const List<ItemCollectorPtr> held = Items;
  for (const ItemCollectorPtr& each : held) {
    // Others may still hold the shared collector; with a count of 0, `TakeFrom` refuses it.
    each->Num = 0;
    RemoveEquipItemByCollector(each);
  }
  Items.clear();
}

// The count of the first matching slot, not a sum: two slots with one piece each give 1.
int CharacterInventory::GetItemNum(const Ref<ItemData>& itemdata) const {
  for (const ItemCollectorPtr& each : Items) {
    if (SameItem(*each, itemdata)) return each->Num;
  }
  return 0;
}

int CharacterInventory::GetItemNumByIndex(int index) const {
  const ItemCollectorPtr found = GetItemCollectorByItemIndex(index);
  return found ? found->Num : 0;
}

// One slot must hold the whole number by itself; two slots of 1 do not satisfy a `num` of 2.
bool CharacterInventory::CheckItem(const Ref<ItemData>& itemdata, int num) const {
  return std::ranges::any_of(
      Items, [&](const auto& each) { return SameItem(*each, itemdata) && each->Num >= num; });
}

bool CharacterInventory::CheckItemByIndex(int index, int num) const {
  return std::ranges::any_of(
      Items, [&](const auto& each) { return each->ItemIndex == index && each->Num >= num; });
}

ItemCollectorPtr CharacterInventory::GetItemCollectorByItemIndex(int index) const {
  for (const ItemCollectorPtr& each : Items) {
    if (each->ItemIndex == index) return each;
  }
  return nullptr;
}

// Unequipped entries carry -1, so asking for -1 finds the first of those rather than nothing.
ItemCollectorPtr CharacterInventory::GetItemCollectorByEquipIndex(int index) const {
  for (const ItemCollectorPtr& each : Items) {
    if (each->EquipIndex == index) return each;
  }
  return nullptr;
}

ItemCollectorPtr CharacterInventory::GetItemCollectorByShortCutIndex(int index) const {
  for (const ItemCollectorPtr& each : Items) {
    if (each->Shortcut == index) return each;
  }
  return nullptr;
}

// The newest slot, which need not hold the newest item: an addition merged into a stack leaves the
// order as it was.
ItemCollectorPtr CharacterInventory::GetLatestItemCollector() const {
  return Items.empty() ? nullptr : Items.back();
}

int CharacterInventory::GetCollectorFPSindex() const {
  const auto found = std::ranges::find(Items, collectorAttachedTemp);
  // 0 is returned for the first slot and also when the collector is not in the list.
  return found == Items.end() ? 0 : static_cast<int>(found - Items.begin());
}

Ref<ItemSticker> CharacterInventory::GetItemSticker(EquipType type, std::string_view tag) const {
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (each && each->equipType == type && each->Tag == tag) return each;
  }
  return nullptr;
}

Ref<ItemSticker> CharacterInventory::GetStickerByItemCollector(
    const ItemCollectorPtr& collector) const {
  if (!collector || collector->EquipIndex < 0 || collector->EquipIndex >= itemStickers.Count()) {
    return nullptr;
  }
  return itemStickers[collector->EquipIndex];
}

// Builds a fresh collector for each tagged item within `radius`, the edge included. These belong
// to no inventory, and their `Item` is the object lying in the world, which is how
// `PickUpAllAround` reaches its node. Nodes already doomed are left out, so an item on its way out
// is not offered again.
List<ItemCollectorPtr> CharacterInventory::GetAllItemAround(float radius) const {
  List<ItemCollectorPtr> around;
  const Vec3 here = node().Position();
  for (const Ref<Node>& each : FindAllWithTag("Item")) {
    const Ref<ItemData> item = each->Get<ItemData>();
    if (!item || each->IsDoomed() || Distance(each->Position(), here) > radius) continue;
    auto collector = std::make_shared<ItemCollector>();
    collector->Item = item;
    collector->ItemIndex = item->ItemIndex;
    collector->Num = item->Quantity;
    collector->NumTag = item->NumTag;
    around.push_back(collector);
  }
  return around;
}

void CharacterInventory::PickUpAllAround(float radius) {
  for (const ItemCollectorPtr& each : GetAllItemAround(radius)) {
    // Adds nothing itself; the item is told who is picking it up.
    each->Item->node().Send("Pickup", Ref<Node>(node()));
  }
}

// False as well when the body has no first-person sticker.
bool CharacterInventory::IsFreeHanded() const { return FPSObject && FPSObject->IsEmpty(); }

void CharacterInventory::SwarpShortcut(const ItemCollectorPtr& item1,
                                       const ItemCollectorPtr& item2) {
  if (!item1 || !item2) return;
  std::swap(item1->Shortcut, item2->Shortcut);
  Raised();
}

void CharacterInventory::CopyShortcut(const ItemCollectorPtr& item,
                                      const ItemCollectorPtr& source) {
  if (!item || !source) return;
  item->Shortcut = source->Shortcut;
  Raised();
}

// Gives `shortcut` to `itemCollector` and clears it from any other entry, so that the key leads to
// one item. If A holds 2 and B is given 2, A ends with -1.
void CharacterInventory::DeleteShortcut(const ItemCollectorPtr& itemCollector, int shortcut) {
  if (!itemCollector) return;
  for (const ItemCollectorPtr& each : Items) {
    if (each != itemCollector && each->Shortcut == shortcut) each->Shortcut = -1;
  }
  itemCollector->Shortcut = shortcut;
  Raised();
}

// `InUse` and `InventoryIndex` are not copied. The latter belongs to the place in the list and is
// set again by `OnFrame`.
void CharacterInventory::CopyCollector(ItemCollector& item, const ItemCollector& source) {
  item.Active = source.Active;
  item.ItemIndex = source.ItemIndex;
  item.Item = source.Item;
  item.Num = source.Num;
  item.NumTag = source.NumTag;
  item.Shortcut = source.Shortcut;
  item.EquipIndex = source.EquipIndex;
}

// Exchanges the contents and leaves the pointers where they are, so whoever holds `item1` finds
// the other item in it afterwards.
void CharacterInventory::SwarpCollector(const ItemCollectorPtr& item1,
                                        const ItemCollectorPtr& item2) {
  if (!item1 || !item2) return;
  ItemCollector temp;
  CopyCollector(temp, *item1);
  CopyCollector(*item1, *item2);
  CopyCollector(*item2, temp);
  Raised();
}

void CharacterInventory::putCollector(const std::string& itemid, int invid, int num, int numtag) {
  ItemManager* catalogue = Catalogue();
  // Overwrites an existing slot only; it does not lengthen the list.
  if (!catalogue || invid < 0 || invid >= Items.Count()) return;
  const ItemCollectorPtr& slot = Items[invid];
  slot->Item = catalogue->GetItemDataByID(itemid);
  // The slot now holds another item: its catalogue index goes with it.
  slot->ItemIndex = catalogue->GetIndexByID(itemid);
  slot->Num = num;
  slot->NumTag = numtag;
  // The shortcut was chosen for the former item, so the new one starts without a key.
  slot->Shortcut = -1;
  Raised();
}

void CharacterInventory::PutCollector(const ItemCollectorPtr& item, int invindex) {
  if (!item || !item->Item) return;
  putCollector(item->Item->ItemID, invindex, item->Num, item->NumTag);
}

void CharacterInventory::PutCollectorSync(const ItemCollectorPtr& item, int invindex) {
  if (!item || !item->Item) return;
  // Changes nothing locally. The item travels as its catalogue id, along with the slot, count and
  // tag that `putCollector` takes.
  Raise(&CharacterInventory::CmdPutCollector, item->Item->ItemID, invindex, item->Num,
        item->NumTag);
}

}  // namespace online
