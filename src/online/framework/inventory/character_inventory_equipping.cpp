/*
 * Puts inventory items on a character's attach points, in its hand and in its first-person view,
 * and takes them off again. A worn item is recorded in its slot's EquipIndex, in the point's
 * ItemIndex and itemCollector, and in the model under the point's node, so these have to change
 * together. Wearing goes through EquipItemToStickerByCollector, which leaves the model to
 * AttachSticker; taking in hand goes through ToggleUseEquipped, which sets the hand first and the
 * first-person view second. An item in hand keeps its place on the body, where its model is merely
 * hidden.
 */
#include "online/framework/inventory/character_inventory.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "online/framework/inventory/slot_queries.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

using namespace engine;

int CharacterInventory::CountStickersOfType(EquipType type) const {
  return static_cast<int>(std::ranges::count_if(
      itemStickers, [type](const auto& each) { return each && each->equipType == type; }));
}

void CharacterInventory::EquipItemByCollector(const ItemCollectorPtr& itemCollector) {
  if (!itemCollector || itemCollector->ItemIndex == -1 || itemCollector->Num < 1 ||
      !itemCollector->Item || !itemCollector->Item->ItemEquip) {
    return;
  }
  const EquipType type = itemCollector->Item->ItemEquip->itemType;
  // A model already worn stays where it is: moved to the next free point, it would be shown on
  // both, the first point still holding it.
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (each && each->equipType == type && each->itemCollector == itemCollector) return;
  }
  // Takes the first empty point of the type. When none is empty the loop runs out with the last
  // one chosen, and its item is replaced: with three points all full the third gives way, but with
  // the second empty the search stops there.
  Ref<ItemSticker> chosen;
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (!each || each->equipType != type) continue;
    chosen = each;
    if (each->IsEmpty()) break;
  }
  if (chosen) EquipItemToStickerByCollector(itemCollector, chosen);
}

void CharacterInventory::EquipItemByItemIndex(int index) {
  EquipItemByCollector(GetItemCollectorByItemIndex(index));
}

// Returns false, with nothing changed, when the item has no model or the model's type is not the
// point's.
bool CharacterInventory::EquipItemToStickerByCollector(const ItemCollectorPtr& itemCollector,
                                                       const Ref<ItemSticker>& sticker) {
  if (!itemCollector || !sticker || !itemCollector->Item || !itemCollector->Item->ItemEquip) {
    return false;
  }
  if (ModelType(itemCollector->Item) != sticker->equipType) return false;
  Raised();
  // A point belongs to one slot at most. If the point's Index is 4, the slot that had EquipIndex 4
  // drops to -1 and stays in the inventory unworn, and then the new slot gets 4.
  for (const ItemCollectorPtr& each : Items) {
    if (each->EquipIndex == sticker->Index) each->EquipIndex = -1;
  }
  itemCollector->EquipIndex = sticker->Index;
  AttachSticker(sticker, itemCollector->Item->ItemEquip);
  // Set after AttachSticker, because that clears the point through RemoveSticker, which puts
  // ItemIndex back to -1.
  sticker->ItemIndex = itemCollector->ItemIndex;
  sticker->itemCollector = itemCollector;
  return true;
}

bool CharacterInventory::EquipItemToStickerByCollector(const ItemCollectorPtr& itemCollector,
                                                       std::string_view tag) {
  const EquipType type = itemCollector ? ModelType(itemCollector->Item) : EquipType::None;
  return EquipItemToStickerByCollector(itemCollector, GetItemSticker(type, tag));
}

bool CharacterInventory::EquipItem(const ItemCollectorPtr& itemCollector, std::string_view tag) {
  return EquipItemToStickerByCollector(itemCollector, tag);
}

// Replaces the model under a point and leaves the records of slot and item to the caller. Without
// a model to attach it returns before the old one is removed.
void CharacterInventory::AttachSticker(const Ref<ItemSticker>& sticker,
                                       const Ref<ItemEquipment>& equip) {
  if (!sticker || !equip) return;
  RemoveSticker(sticker);
  const Quat rotation = sticker->node().Rotation() * Euler(sticker->RotationOffset);
  const Ref<Node> made = Instantiate(Ref<Node>(equip->node()), sticker->node().Position(), rotation,
                                     Ref<Node>(sticker->node()));
  const Ref<ItemEquipment> model = made->Get<ItemEquipment>();
  // RemoveSticker has just cleared TDEquipment for the hand, so it can be set only now.
  if (sticker->equipType == EquipType::PrimaryUse) TDEquipment = model;
  // Removing the old model does not change the point's visibility, so a hidden point is told again
  // now that it has a new child.
  if (!sticker->IsVisible) sticker->Visible(false);
  sticker->node().Send("OnAttached", made);
  // A negative UsingType announces no change to the character's node.
  if (model && equip->UsingType >= 0) node().Send("OnEquipChanged", equip->UsingType);
  Raised();
}

// Leaves the point's itemCollector and the slot's EquipIndex as they were; callers that take an
// item off for good clear both themselves.
void CharacterInventory::RemoveSticker(const Ref<ItemSticker>& sticker) {
  if (!sticker) return;
  Raised();
  sticker->ItemIndex = -1;
  for (const Ref<Node>& child : sticker->node().Children()) child->Destroy();
  if (sticker->equipType == EquipType::PrimaryUse) TDEquipment = nullptr;
}

void CharacterInventory::RemoveEquippedItem(const Ref<ItemSticker>& sticker) {
  if (!sticker) return;
  for (const Ref<Node>& child : sticker->node().Children()) child->Destroy();
  // Only the first-person socket has these further references to drop; for another point just the
  // models go.
  if (sticker == FPSObject) {
    FPSEquipment = nullptr;
    collectorAttachedTemp = nullptr;
    sticker->itemCollector = nullptr;
  }
}

void CharacterInventory::UnEquippedItem(const Ref<ItemSticker>& sticker) {
  if (!sticker) return;
  Raised();
  // The first-person view goes too if it shows the item worn at this point. The match is made by
  // EquipIndex, so the slot's index must still be set when this is called.
  if (FPSObject && FPSObject->itemCollector &&
      FPSObject->itemCollector->EquipIndex == sticker->Index) {
    RemoveEquippedItem(FPSObject);
  }
  RemoveSticker(sticker);
  sticker->itemCollector = nullptr;
}

void CharacterInventory::RemoveEquipItemByCollector(const ItemCollectorPtr& item) {
  const Ref<ItemSticker> sticker = GetStickerByItemCollector(item);
  if (!sticker) return;
  // The same item may also be in the hand, apart from its place on the body, so the hand is
  // emptied as well.
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (each && each->equipType == EquipType::PrimaryUse && each->itemCollector == item) {
      RemoveSticker(each);
      each->itemCollector = nullptr;
    }
  }
  if (item->InUse && FPSObject) RemoveEquippedItem(FPSObject);
  item->InUse = false;
  UnEquippedItem(sticker);
  // Comes after UnEquippedItem, which still needs the slot's EquipIndex to find the first-person
  // view.
  clearEquippedIndex(sticker->Index);
  Raised();
}

void CharacterInventory::clearEquippedIndex(int slot) {
  for (const ItemCollectorPtr& each : Items) {
    if (each->EquipIndex == slot) each->EquipIndex = -1;
  }
}

void CharacterInventory::clearUsedEquipped() {
  for (const ItemCollectorPtr& each : Items) each->InUse = false;
}

void CharacterInventory::AutoEquiping(const Ref<ItemData>& itemdata) {
  // Walks a copy, so the loop does not depend on Items staying unchanged while things are
  // equipped.
  for (const ItemCollectorPtr& each : List<ItemCollectorPtr>(Items)) {
    if (SameItem(*each, itemdata) && each->Item->ItemEquip && each->Item->ItemEquip->AutoEquip) {
      EquipItemByCollector(each);
    }
  }
}

void CharacterInventory::EquipPrimaryItem(const ItemCollectorPtr& collector) {
  if (!collector || !collector->Item) return;
  Ref<ItemSticker> hand;
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (each && each->equipType == EquipType::PrimaryUse) {
      hand = each;
      break;
    }
  }
  // An item without SavePreviousUse leaves the earlier memory alone, so EquipPreviousPrimary can
  // return to what was held before it.
  if (collector->Item->SavePreviousUse) previousPrimaryItem = collector;
  Raised();
  // Clearing all the marks first leaves this slot as the only one in use.
  clearUsedEquipped();
  collector->InUse = true;
  if (hand) {
    AttachSticker(hand, collector->Item->ItemEquip);
    hand->ItemIndex = collector->ItemIndex;
    hand->itemCollector = collector;
  }
  UpdatePrimaryInUse();
}

// Hides the body's model of the item in hand and shows the others. The hand and the first-person
// socket are skipped, since they hold the item in use and would be hidden with it.
void CharacterInventory::UpdatePrimaryInUse() {
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (!each || each->equipType == EquipType::PrimaryUse ||
        each->equipType == EquipType::FPSItemView || !each->itemCollector) {
      continue;
    }
    each->Visible(!each->itemCollector->InUse);
  }
}

void CharacterInventory::AttachFPSItemView(const Ref<Node>& item) {
  AttachFPSItemViewAndCollector(item, nullptr);
}

void CharacterInventory::AttachFPSItemViewAndCollector(const Ref<Node>& item,
                                                       const ItemCollectorPtr& itemcollector) {
  if (!FPSObject || !item) return;
  Raised();
  const Quat rotation = FPSObject->node().Rotation() * Euler(FPSObject->RotationOffset);
  // Must precede the assignments below, as it clears FPSEquipment, collectorAttachedTemp and the
  // socket's itemCollector.
  RemoveEquippedItem(FPSObject);
  const Ref<Node> made =
      Instantiate(item, FPSObject->node().Position(), rotation, Ref<Node>(FPSObject->node()));
  FPSEquipment = made->Get<FPSItemEquipment>();
  collectorAttachedTemp = itemcollector;
  FPSObject->node().Send("OnAttached", made);
  FPSObject->itemCollector = itemcollector;
  // A gun's magazine is kept in its slot while it is put away.
  if (FPSEquipment) FPSEquipment->SetCollectorSlot(itemcollector);
}

void CharacterInventory::ToggleUseEquipped(const ItemCollectorPtr& collector) {
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !collector) return;
  const Ref<ItemData> entry = catalogue->GetItem(collector->ItemIndex);
  // An item with no first-person view is not taken in hand at all; what was held stays.
  if (!entry || !entry->ItemFPS) return;
  EquipPrimaryItem(collector);
  AttachFPSItemViewAndCollector(entry->ItemFPS, collector);
  Raised();
}

void CharacterInventory::ToggleInUseEquipped() {
  for (const ItemCollectorPtr& each : List<ItemCollectorPtr>(Items)) {
    if (each->InUse) return ToggleUseEquipped(each);
  }
}

// Builds the view anew from the slot marked InUse. With no slot in use the socket is left empty.
void CharacterInventory::OnViewChanged() {
  if (FPSObject) RemoveEquippedItem(FPSObject);
  ToggleInUseEquipped();
}

// Looks for the very slot remembered; another slot with the same kind of item does not count.
bool CharacterInventory::IsPrimaryCollectorStillExist() const {
  return previousPrimaryItem && std::ranges::find(Items, previousPrimaryItem) != Items.end();
}

void CharacterInventory::EquipPreviousPrimary() {
  // A gun dropped since it was last in hand does not come back to it.
  if (!IsPrimaryCollectorStillExist()) {
    previousPrimaryItem = nullptr;
    return;
  }
  ToggleUseEquipped(previousPrimaryItem);
}

// Shows the bare hands with no slot behind them. InUse marks and the model in the hand are
// untouched, so ToggleInUseEquipped can bring the item back.
void CharacterInventory::MeleeMode() {
  if (DefaultHand) AttachFPSItemView(DefaultHand);
}

void CharacterInventory::FreeHandsChecker() {
  if (IsFreeHanded() && DefaultHand) AttachFPSItemView(DefaultHand);
}

void CharacterInventory::EquipmentOnAction(Vec3 direction, std::uint8_t num, std::uint8_t spread,
                                           std::uint8_t seed) {
  if (TDEquipment) TDEquipment->Action(direction, num, spread, seed);
}

void CharacterInventory::SwapEquppedSticker(const Ref<ItemSticker>& a, const Ref<ItemSticker>& b) {
  if (!a || !b || a == b) return;
  // Both slots and both fits are read first, because UnEquippedItem clears the points'
  // itemCollector.
  const ItemCollectorPtr onA = a->itemCollector;
  const ItemCollectorPtr onB = b->itemCollector;
  const bool aFitsB = onA && onA->Item && ModelType(onA->Item) == b->equipType;
  const bool bFitsA = onB && onB->Item && ModelType(onB->Item) == a->equipType;
  // Both come off before either goes on; otherwise taking b's item off would strip what had just
  // arrived from a. With a rifle on a and nothing on b, only the first half runs: a ends empty and
  // b holds the rifle.
  if (aFitsB) UnEquippedItem(a);
  if (bFitsA) UnEquippedItem(b);
  if (aFitsB) {
    // Its new place is b's, whether b held something or not.
    onA->EquipIndex = -1;
    EquipItemToStickerByCollector(onA, b);
  }
  if (bFitsA) {
    onB->EquipIndex = -1;
    EquipItemToStickerByCollector(onB, a);
  }
  // Taking the items off may have removed the first-person view, so it is rebuilt for the item
  // still in use.
  OnViewChanged();
}

}  // namespace online
