/*
 * Moves items from an inventory to the ground, and between an inventory and the box in
 * `PeerTrade`. The player's side raises Cmd methods; these check the request against `known_` and
 * the box's present content, change both, and answer through Target methods. A deposit has already
 * left the sender's inventory, so what the box does not take is sent back, while an exchange
 * changes the sender's slot only when the answer arrives. A refused slot write, exchange or swap
 * from a remote sender is answered with the box's current content, which replaces the outdated
 * copy.
 */
#include "online/framework/inventory/character_inventory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "online/framework/inventory/slot_queries.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/log/debuger.h"

namespace online {

using namespace engine;

namespace {

/// Whether the slot holds what a sender saw in it.
bool HoldsAsSeen(const ItemCollectorPtr& slot, const std::string& itemid, int num) {
  // The tag is not compared, so a caller that needs it must read it from the slot and not rely on
  // what the sender saw.
  return slot && slot->Item && slot->Item->ItemID == itemid && slot->Num == num;
}

// An index out of range gives null, which `HoldsAsSeen` treats as a mismatch. Callers can
// therefore pass on indexes from a command unchecked.
ItemCollectorPtr SlotAt(const List<ItemCollectorPtr>& items, int index) {
  return index >= 0 && index < items.Count() ? items[index] : nullptr;
}

}  // namespace

Vec3 CharacterInventory::DropPosition() const { return node().Position(); }

void CharacterInventory::DropItem(const Ref<ItemData>& itemdata, int num, int numtag) {
  Raised();
  if (!itemdata) return;
  // Read before the removal, since afterwards the count would already be lower. With 4 held and 10
  // asked for, a removal that succeeds puts 4 on the ground.
  const int held = GetItemNum(itemdata);
  if (!RemoveItem(itemdata, num)) return;
  const int removed = std::min(num, held);
  const Quat rotation = itemdata->node().Rotation();
  Raise(&CharacterInventory::CmdDropitem, itemdata->ItemID, numtag, removed, DropPosition(),
        rotation);
}

void CharacterInventory::DropItemByCollector(const ItemCollectorPtr& item, int num) {
  Raised();
  if (!item || !item->Item) return;
  // What lands on the ground is what left the inventory, never more.
  const int removed = std::min(num, item->Num);
  // The item and its tag are copied out before the removal, which may empty the slot they are read
  // from.
  const Ref<ItemData> entry = item->Item;
  const int numtag = item->NumTag;
  if (!RemoveItemByCollector(item, num)) return;
  Raise(&CharacterInventory::CmdDropitem, entry->ItemID, numtag, removed, DropPosition(),
        entry->node().Rotation());
}

// Drops the whole stack of the slot shown on this attach point. False means there was no sticker
// or nothing in it.
bool CharacterInventory::DropItemBySticker(const Ref<ItemSticker>& sticker) {
  if (!sticker) return false;
  const ItemCollectorPtr shown = GetItemCollectorByEquipIndex(sticker->Index);
  if (!shown) return false;
  DropItemByCollector(shown, shown->Num);
  return true;
}

// Makes room by dropping at most one slot, and returns whether it did. The first matching unique
// item that is not worn goes at once; a worn one goes only when the worn items fill all points of
// the type. With two points and one worn item nothing is dropped; with two worn, the later one in
// `Items` goes.
bool CharacterInventory::DropItemBySameEquipType(const Ref<ItemData>& itemdata) {
  // Only unique things that are worn make room for themselves.
  if (!itemdata || !itemdata->UniqueItem || !itemdata->ItemEquip) return false;
  const EquipType type = itemdata->ItemEquip->itemType;
  const int points = CountStickersOfType(type);
  int worn = 0;
  ItemCollectorPtr wornOne;
  for (const ItemCollectorPtr& each : List<ItemCollectorPtr>(Items)) {
    if (!each->Item || !each->Item->UniqueItem || ModelType(each->Item) != type) continue;
    if (each->EquipIndex == -1) {
      Log("Drop from inventory {}", each->Item->ItemName);
      DropItemByCollector(each, each->Num);
      return true;
    }
    ++worn;
    wornOne = each;
  }
  // `wornOne` is tested as well because a character without any point of this type gives 0 worn
  // for 0 points, and there is nothing to drop.
  if (worn < points || !wornOne) return false;
  DropItemByCollector(wornOne, wornOne->Num);
  return true;
}

// ----------------------------------------------------------------------------------------------
// Trading

void CharacterInventory::AddItemByCollectorSync(const ItemCollectorPtr& item) {
  if (item) AddItemByCollectorSync(item, item->Num, item->Shortcut);
}

// Only raises the command and leaves the inventory alone. The item travels as its id, which the
// receiving side looks up in its own catalogue.
void CharacterInventory::AddItemByCollectorSync(const ItemCollectorPtr& item, int num,
                                                int shortcut) {
  if (!item || !item->Item) return;
  Raise(&CharacterInventory::CmdAddItemSync, item->Item->ItemID, num, item->NumTag, shortcut);
}

void CharacterInventory::RemoveItemByCollectorSync(const ItemCollectorPtr& itemcollector, int num) {
  if (!itemcollector) return;
  // The command names a slot of the box and no item, so the sender gets whatever that slot holds
  // when the command arrives.
  Raise(&CharacterInventory::CmdRemoveItemSync, itemcollector->InventoryIndex, num);
}

// Deposits are all or nothing: `kept` ends as `num` or 0. If 5 pieces are sent and the box accepts
// them, 5 leave the record and no answer is raised. If the box refuses or is gone, none leave the
// record and 5 go back to the sender.
void CharacterInventory::CmdAddItemSync(const std::string& itemid, int num, int numtag,
                                        int shortcut) {
  Debuger::Log("***Reciev Trad from " + itemid);
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> entry = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!entry || num <= 0) return;
  // One slot of a thing that does not stack holds one, whatever the count says.
  num = KnownHoldings::Units(*entry, num);
  if (RemoteSender()) {
    if (!known_.Holds(*entry, num)) {
      return RefuseTrade("a deposit", fmt::format("{} x{} is not held", itemid, num));
    }
    numtag = known_.TakeRounds(*entry, numtag);
  }
  // The sender has let go of them already: what the box does not take, it gets back. Its copy of
  // the box may be older than the box, or the box closed while the command travelled.
  int kept = 0;
  if (PeerTrade && PeerTrade->AddItemByItemData(entry, num, numtag, shortcut)) kept = num;
  known_.Take(*entry, kept);
  if (kept < num) {
    if (RemoteSender()) known_.GiveRounds(*entry, numtag);  // It goes back with its rounds.
    RaiseOn(ConnectionToClient(), &CharacterInventory::TargetReceiveTrade, itemid, num - kept,
            numtag);
  }
}

void CharacterInventory::CmdRemoveItemSync(int index, int num) {
  if (!PeerTrade) return;
  Debuger::Log("Remove " + PeerTrade->node().Name() + " index " + std::to_string(index));
  if (index < 0 || index >= PeerTrade->Items.Count()) return;
  // The slot as it is now, which the sender's copy of the box may not yet show.
  const ItemCollectorPtr slot = PeerTrade->Items[index];
  // Item, tag and count are read before the removal changes the slot. A request for 10 from a slot
  // of 6 counts as 6, and that number goes both into the record and into the answer.
  const Ref<ItemData> item = slot->Item;
  const int numtag = slot->NumTag;
  const int taken = std::min(num, slot->Num);
  if (!item || !PeerTrade->RemoveItemByCollectorIndex(index, num) || taken < 1) return;
  // The record gains the items before the answer is raised, because the receiver may have no room
  // and drop them at once, and that drop is checked against the record.
  known_.Give(*item, taken, numtag);
  RaiseOn(ConnectionToClient(), &CharacterInventory::TargetReceiveTrade, item->ItemID, taken,
          numtag);
}

// Takes in what came out of the box or was returned by it. Without room the items go on to the
// ground through `CmdDropitem`, which works because they are in the sender's record by then: a
// withdrawal adds them first, and a returned deposit never left it.
void CharacterInventory::TargetReceiveTrade(const std::string& itemid, int num, int numtag) {
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!item || num <= 0) return;
  if (!AddItemTest(item, num)) {
    Raise(&CharacterInventory::CmdDropitem, itemid, numtag, num, DropPosition(),
          item->node().Rotation());
    return;
  }
  const ItemCollectorPtr collector = AddEntry(item, num, numtag, -1, true);
  if (EquipsWhenAdded(collector)) EquipItemByCollector(collector);
}

void CharacterInventory::CmdDropitem(const std::string& itemid, int numtag, int num, Vec3 position,
                                     Quat rotation) {
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  // `AdmitLeaving` may change the count and the tag, so the spawn below uses the admitted values.
  if (!item || !AdmitLeaving(item, num, numtag, "a drop")) return;
  // A player drops things at its own feet, not across the map.
  if (RemoteSender() && Distance(position, node().Position()) > kDropReach) {
    position = node().Position();
  }
  ItemManager::RequestSpawnItem(item, numtag, num, position, rotation);
}

void CharacterInventory::CmdPutCollector(const std::string& itemid, int invid, int num,
                                         int numtag) {
  if (!PeerTrade) return;
  if (RemoteSender()) {
    // A write by slot numbers alone could overwrite what the sender never saw, or name what it
    // never had: from afar it only fills an empty slot, with the sender's own items.
    ItemManager* catalogue = Catalogue();
    const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
    const ItemCollectorPtr slot = SlotAt(PeerTrade->Items, invid);
    // A slot that still names an item but has a count below 1 is empty too. A slot number out of
    // range gives null, which does not count as empty and is refused.
    const bool empty = slot && (!slot->Item || slot->Num < 1);
    if (!item || !empty) {
      return RefuseTrade("a slot write", fmt::format("{} into slot {}", itemid, invid));
    }
    // `AdmitLeaving` has already logged the reason, so only the box's content is sent, without a
    // second message from `RefuseTrade`.
    if (!AdmitLeaving(item, num, numtag, "a slot write")) return SendStockBack();
  }
  PeerTrade->putCollector(itemid, invid, num, numtag);
}

// Sends both slots as this side sees them and changes nothing yet. The own slot is rewritten in
// `TargetExchangedStock`, once the exchange has been accepted.
void CharacterInventory::ExchangeWithStock(const ItemCollectorPtr& stock,
                                           const ItemCollectorPtr& own) {
  if (!stock || !stock->Item || !own || !own->Item) return;
  Raise(&CharacterInventory::CmdExchangeStock, stock->InventoryIndex, stock->Item->ItemID,
        stock->Num, own->InventoryIndex, own->Item->ItemID, own->Num, own->NumTag);
}

void CharacterInventory::SwapStockSlots(const ItemCollectorPtr& a, const ItemCollectorPtr& b) {
  if (!a || !a->Item || !b || !b->Item) return;
  Raise(&CharacterInventory::CmdSwapStock, a->InventoryIndex, a->Item->ItemID, a->Num,
        b->InventoryIndex, b->Item->ItemID, b->Num);
}

// The box's slot is checked first and the given item admitted second, so an outdated view costs
// the sender nothing. If the slot holds 3 of A and the sender gives 1 of B, the box ends with 1 B
// in that slot, while the record loses 1 B and gains 3 A.
void CharacterInventory::CmdExchangeStock(int stockSlot, const std::string& seenId, int seenNum,
                                          int ownSlot, const std::string& givenId, int givenNum,
                                          int givenTag) {
  if (!PeerTrade) return;
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> given = catalogue ? catalogue->GetItemDataByID(givenId) : nullptr;
  const ItemCollectorPtr slot = SlotAt(PeerTrade->Items, stockSlot);
  if (!given || !HoldsAsSeen(slot, seenId, seenNum)) {
    return RefuseTrade("an exchange",
                       fmt::format("slot {} no longer holds {} x{}", stockSlot, seenId, seenNum));
  }
  if (!AdmitLeaving(given, givenNum, givenTag, "an exchange")) return SendStockBack();
  // What the slot held is copied before `putCollector` writes the given item over it; the record
  // and the answer both need the old content.
  const Ref<ItemData> taken = slot->Item;
  const int takenNum = slot->Num;
  const int takenTag = slot->NumTag;
  PeerTrade->putCollector(givenId, stockSlot, givenNum, givenTag);
  known_.Give(*taken, takenNum, takenTag);
  RaiseOn(ConnectionToClient(), &CharacterInventory::TargetExchangedStock, ownSlot, givenId,
          givenNum, taken->ItemID, takenNum, takenTag);
}

void CharacterInventory::TargetExchangedStock(int ownSlot, const std::string& givenId, int givenNum,
                                              const std::string& takenId, int takenNum,
                                              int takenTag) {
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> taken = catalogue ? catalogue->GetItemDataByID(takenId) : nullptr;
  if (!taken || takenNum <= 0) return;
  const ItemCollectorPtr slot = SlotAt(Items, ownSlot);
  // The own slot may be overwritten only while it still holds exactly what was given. Otherwise
  // something else that has moved there would be lost.
  if (HoldsAsSeen(slot, givenId, givenNum)) {
    // What was worn or in hand there went into the box.
    RemoveEquipItemByCollector(slot);
    slot->InUse = false;
    putCollector(takenId, ownSlot, takenNum, takenTag);
    return;
  }
  // The slot moved or changed while the answer travelled: the given items leave wherever they
  // are now, and the taken ones arrive as any other.
  if (const Ref<ItemData> gone = catalogue->GetItemDataByID(givenId)) RemoveItem(gone, givenNum);
  AddEntry(taken, takenNum, takenTag, -1, false);
}

void CharacterInventory::CmdSwapStock(int slotA, const std::string& idA, int numA, int slotB,
                                      const std::string& idB, int numB) {
  if (!PeerTrade) return;
  const ItemCollectorPtr a = SlotAt(PeerTrade->Items, slotA);
  const ItemCollectorPtr b = SlotAt(PeerTrade->Items, slotB);
  // Both slots must match before either is written, and a slot cannot be swapped with itself. The
  // items stay in the box, so the record is not involved.
  if (slotA == slotB || !HoldsAsSeen(a, idA, numA) || !HoldsAsSeen(b, idB, numB)) {
    return RefuseTrade("a swap", fmt::format("slots {} and {} no longer hold {} x{} and {} x{}",
                                             slotA, slotB, idA, numA, idB, numB));
  }
  // A copy by value, not another pointer: the first write may change the very slot that `a` points
  // to, and slot B would then get its own content back.
  const ItemCollector was = *a;
  PeerTrade->putCollector(b->Item->ItemID, slotA, b->Num, b->NumTag);
  PeerTrade->putCollector(was.Item->ItemID, slotB, was.Num, was.NumTag);
}

void CharacterInventory::TargetStockRefused(const std::string& text) {
  // The text replaces this side's copy of the box as a whole, not just the slot the refused
  // command named.
  if (PeerTrade) PeerTrade->SetItemsFromText(text);
}

void CharacterInventory::SendStockBack() {
  if (PeerTrade && RemoteSender()) {
    RaiseOn(RemoteSender(), &CharacterInventory::TargetStockRefused, PeerTrade->GetItemDataText());
  }
}

// Callers use this before they have changed the record or the box, so there is nothing to undo on
// this side. A sender that is not remote gets only the log line, as `SendStockBack` does nothing
// for it.
void CharacterInventory::RefuseTrade(std::string_view what, const std::string& detail) {
  LogWarning("Refused {} from {}: {}", what, SenderName(), detail);
  SendStockBack();
}

}  // namespace online
