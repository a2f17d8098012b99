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
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_shop.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/log/debuger.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

using namespace engine;

namespace {

constexpr std::int64_t kFullStack = std::numeric_limits<int>::max();

/// A number of an inventory text; what does not parse counts as 0.
int Number(const List<std::string>& list, int index) {
  return ParseInt(Trim(list[index])).value_or(0);
}

bool SameItem(const ItemCollector& collector, const Ref<ItemData>& item) {
  return collector.Item && item && collector.Item->ItemID == item->ItemID;
}

/// Slots that hold an item.
int HeldSlots(const List<ItemCollectorPtr>& items) {
  return static_cast<int>(
      std::ranges::count_if(items, [](const auto& each) { return each->Item != nullptr; }));
}

EquipType ModelType(const Ref<ItemData>& item) {
  return item && item->ItemEquip ? item->ItemEquip->itemType : EquipType::None;
}

/// Whether the slot holds what a sender saw in it.
bool HoldsAsSeen(const ItemCollectorPtr& slot, const std::string& itemid, int num) {
  return slot && slot->Item && slot->Item->ItemID == itemid && slot->Num == num;
}

ItemCollectorPtr SlotAt(const List<ItemCollectorPtr>& items, int index) {
  return index >= 0 && index < items.Count() ? items[index] : nullptr;
}

/// Whether a shop page of this map, shown or not, offers the item.
bool AShopOffers(const std::string& itemid) {
  for (const Ref<Node>& root : RootNodes()) {
    for (const Ref<ItemShop>& shop : root->GetAllInChildren<ItemShop>()) {
      if (std::ranges::any_of(shop->Items,
                              [&](const auto& item) { return item && item->ItemID == itemid; })) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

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
  for (int index = 0; index < itemStickers.Count(); ++index) {
    itemStickers[index]->ItemIndex = -1;
    itemStickers[index]->Index = index;
    if (itemStickers[index]->equipType == EquipType::FPSItemView) FPSObject = itemStickers[index];
  }
}

void CharacterInventory::OnStart() {
  if (playerView && playerView->FPSCamera) Pointer = playerView->FPSCamera->RayPointer;
  if (EquipStarter) ApplyStarterItem();
  IsReady = true;
}

bool CharacterInventory::IsOwningPeer() const {
  if (!character) return IsServer();
  if (character->NetID == -1) return IsServer();
  return character->IsMine;
}

void CharacterInventory::OnFrame() {
  for (int index = 0; index < Items.Count(); ++index) Items[index]->InventoryIndex = index;
  if (IsOwningPeer()) {
    // Told on every change, also with nobody near: the server checks each shot against the
    // weapon that it knows to be in the hand.
    if (IsReady && UpdateCount != LateUpdateCount) {
      Raise(&CharacterInventory::CmdUpdateOtherInventory, GenStickerTextData());
      LateUpdateCount = UpdateCount;
    }
  } else if (!IsReady && *StickerTextData != GenStickerTextData()) {
    onReceivedStickers(StickerTextData);
  }
}

void CharacterInventory::OnLateFrame() { FreeHandsChecker(); }

// ----------------------------------------------------------------------------------------------
// Adding

ItemCollectorPtr CharacterInventory::AddEntry(const Ref<ItemData>& item, int num, int numtag,
                                              int shortcut, bool limited) {
  Raised();
  ItemManager* catalogue = Catalogue();
  if (!catalogue || !item || num <= 0) return nullptr;
  const Ref<ItemData> entry = catalogue->CloneItemData(item);
  if (!entry) return nullptr;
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
  collector->EquipIndex = -1;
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

ItemCollectorPtr CharacterInventory::AddItemByItemDataNoLimit(const Ref<ItemData>& item, int num,
                                                              int numtag, int shortcut) {
  return AddEntry(item, num, numtag, shortcut, false);
}

namespace {

bool EquipsWhenAdded(const ItemCollectorPtr& collector) {
  if (!collector || !collector->Item || !collector->Item->ItemEquip) return false;
  return collector->Item->ItemEquip->AutoEquip || collector->Item->ItemEquip->AutoToggle;
}

}  // namespace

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

bool ForEachItemInText(
    const std::string& text, int lists,
    const std::function<void(const Ref<ItemData>& item, int num, int numtag, int shortcut)>& each) {
  ItemManager* catalogue = Corvo::itemManager.Get();
  const List<std::string> parts = Split(text, '|');
  if (!catalogue || parts.Count() < lists) return false;
  List<List<std::string>> columns;
  for (int list = 0; list < lists; ++list) columns.push_back(Split(parts[list], ','));
  for (int index = 0; index < columns[0].Count(); ++index) {
    if (columns[0][index].empty()) continue;
    // An entry that the other lists do not reach is a broken record, and is left out.
    if (std::ranges::any_of(columns, [index](const auto& list) { return index >= list.Count(); })) {
      continue;
    }
    const Ref<ItemData> entry = catalogue->GetItemDataByID(columns[0][index]);
    if (!entry) continue;
    each(entry, Number(columns[1], index), Number(columns[2], index),
         lists > 3 ? Number(columns[3], index) : -1);
  }
  return true;
}

void CharacterInventory::ReadText(const std::string& text, bool replace) {
  Raised();
  if (!Catalogue() || Split(text, '|').Count() < 4) return;
  if (replace) RemoveAllItem();
  ForEachItemInText(text, 4, [this](const Ref<ItemData>& item, int num, int numtag, int shortcut) {
    AddItemByItemDataNoLimit(item, num, numtag, shortcut);
  });
}

void CharacterInventory::AddItemFromText(const std::string& text) { ReadText(text, false); }

void CharacterInventory::SetItemsFromText(const std::string& text) { ReadText(text, true); }

// ----------------------------------------------------------------------------------------------
// Removing

bool CharacterInventory::TakeFrom(const ItemCollectorPtr& collector, int num) {
  if (!collector) return false;
  if (collector->Num < 1) {
    Log("{} Is no more", collector->Item ? collector->Item->ItemName : std::string());
    return false;
  }
  collector->Num = collector->Num < num ? 0 : collector->Num - num;
  if (collector->Num < 1) {
    RemoveEquipItemByCollector(collector);
    std::erase(Items, collector);
  }
  return true;
}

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
  if (std::ranges::find(Items, itemcollector) == Items.end()) return false;
  return TakeFrom(itemcollector, num);
}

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
  const List<ItemCollectorPtr> held = Items;
  for (const ItemCollectorPtr& each : held) {
    each->Num = 0;
    RemoveEquipItemByCollector(each);
  }
  Items.clear();
}

// ----------------------------------------------------------------------------------------------
// Queries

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

ItemCollectorPtr CharacterInventory::GetLatestItemCollector() const {
  return Items.empty() ? nullptr : Items.back();
}

int CharacterInventory::GetCollectorFPSindex() const {
  const auto found = std::ranges::find(Items, collectorAttachedTemp);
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
    each->Item->node().Send("Pickup", Ref<Node>(node()));
  }
}

bool CharacterInventory::IsFreeHanded() const { return FPSObject && FPSObject->IsEmpty(); }

// ----------------------------------------------------------------------------------------------
// Equipping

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

bool CharacterInventory::EquipItemToStickerByCollector(const ItemCollectorPtr& itemCollector,
                                                       const Ref<ItemSticker>& sticker) {
  if (!itemCollector || !sticker || !itemCollector->Item || !itemCollector->Item->ItemEquip) {
    return false;
  }
  if (ModelType(itemCollector->Item) != sticker->equipType) return false;
  Raised();
  for (const ItemCollectorPtr& each : Items) {
    if (each->EquipIndex == sticker->Index) each->EquipIndex = -1;
  }
  itemCollector->EquipIndex = sticker->Index;
  AttachSticker(sticker, itemCollector->Item->ItemEquip);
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

void CharacterInventory::AttachSticker(const Ref<ItemSticker>& sticker,
                                       const Ref<ItemEquipment>& equip) {
  if (!sticker || !equip) return;
  RemoveSticker(sticker);
  const Quat rotation = sticker->node().Rotation() * Euler(sticker->RotationOffset);
  const Ref<Node> made = Instantiate(Ref<Node>(equip->node()), sticker->node().Position(), rotation,
                                     Ref<Node>(sticker->node()));
  const Ref<ItemEquipment> model = made->Get<ItemEquipment>();
  if (sticker->equipType == EquipType::PrimaryUse) TDEquipment = model;
  if (!sticker->IsVisible) sticker->Visible(false);
  sticker->node().Send("OnAttached", made);
  if (model && equip->UsingType >= 0) node().Send("OnEquipChanged", equip->UsingType);
  Raised();
}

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
  if (sticker == FPSObject) {
    FPSEquipment = nullptr;
    collectorAttachedTemp = nullptr;
    sticker->itemCollector = nullptr;
  }
}

void CharacterInventory::UnEquippedItem(const Ref<ItemSticker>& sticker) {
  if (!sticker) return;
  Raised();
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
  for (const Ref<ItemSticker>& each : itemStickers) {
    if (each && each->equipType == EquipType::PrimaryUse && each->itemCollector == item) {
      RemoveSticker(each);
      each->itemCollector = nullptr;
    }
  }
  if (item->InUse && FPSObject) RemoveEquippedItem(FPSObject);
  item->InUse = false;
  UnEquippedItem(sticker);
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
  if (collector->Item->SavePreviousUse) previousPrimaryItem = collector;
  Raised();
  clearUsedEquipped();
  collector->InUse = true;
  if (hand) {
    AttachSticker(hand, collector->Item->ItemEquip);
    hand->ItemIndex = collector->ItemIndex;
    hand->itemCollector = collector;
  }
  UpdatePrimaryInUse();
}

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

void CharacterInventory::OnViewChanged() {
  if (FPSObject) RemoveEquippedItem(FPSObject);
  ToggleInUseEquipped();
}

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
  const ItemCollectorPtr onA = a->itemCollector;
  const ItemCollectorPtr onB = b->itemCollector;
  const bool aFitsB = onA && onA->Item && ModelType(onA->Item) == b->equipType;
  const bool bFitsA = onB && onB->Item && ModelType(onB->Item) == a->equipType;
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
  OnViewChanged();
}

// ----------------------------------------------------------------------------------------------
// Shortcuts and slots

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

void CharacterInventory::DeleteShortcut(const ItemCollectorPtr& itemCollector, int shortcut) {
  if (!itemCollector) return;
  for (const ItemCollectorPtr& each : Items) {
    if (each != itemCollector && each->Shortcut == shortcut) each->Shortcut = -1;
  }
  itemCollector->Shortcut = shortcut;
  Raised();
}

void CharacterInventory::CopyCollector(ItemCollector& item, const ItemCollector& source) {
  item.Active = source.Active;
  item.ItemIndex = source.ItemIndex;
  item.Item = source.Item;
  item.Num = source.Num;
  item.NumTag = source.NumTag;
  item.Shortcut = source.Shortcut;
  item.EquipIndex = source.EquipIndex;
}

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
  if (!catalogue || invid < 0 || invid >= Items.Count()) return;
  const ItemCollectorPtr& slot = Items[invid];
  slot->Item = catalogue->GetItemDataByID(itemid);
  // The slot now holds another item: its catalogue index goes with it.
  slot->ItemIndex = catalogue->GetIndexByID(itemid);
  slot->Num = num;
  slot->NumTag = numtag;
  slot->Shortcut = -1;
  Raised();
}

void CharacterInventory::PutCollector(const ItemCollectorPtr& item, int invindex) {
  if (!item || !item->Item) return;
  putCollector(item->Item->ItemID, invindex, item->Num, item->NumTag);
}

void CharacterInventory::PutCollectorSync(const ItemCollectorPtr& item, int invindex) {
  if (!item || !item->Item) return;
  Raise(&CharacterInventory::CmdPutCollector, item->Item->ItemID, invindex, item->Num,
        item->NumTag);
}

// ----------------------------------------------------------------------------------------------
// Starter kit and announcements

void CharacterInventory::SetupStarterItem() {
  if (node().Get<NetIdentity>() && IsServer()) RecordStarterKit();
  RemoveAllItem();
  int shortcut = 0;
  for (const ItemDataPackage& package : StarterItems) {
    if (!package.item) continue;
    AddItemByItemData(package.item, package.Num, -1, shortcut++);
  }
  for (const ItemCollectorPtr& each : List<ItemCollectorPtr>(Items)) {
    const EquipType type = ModelType(each->Item);
    if (type != EquipType::PrimaryGun && type != EquipType::SecondaryGun &&
        type != EquipType::MeleeWeapon) {
      continue;
    }
    const Ref<ItemEquipment>& model = each->Item->ItemEquip;
    if (model->AutoEquip || model->AutoToggle) {
      EquipItemByCollector(each);
      EquipPrimaryItem(each);
      if (each->Item->ItemFPS) AttachFPSItemViewAndCollector(each->Item->ItemFPS, each);
      Raised();
    }
    break;
  }
}

void CharacterInventory::ApplyStarterItem() {
  Raised();
  IsReady = true;
  SetupStarterItem();
  Raise(&CharacterInventory::CmdUpdateOtherInventory, GenStickerTextData());
}

void CharacterInventory::UpdateInventoryToAll() {
  IsReady = true;
  Raise(&CharacterInventory::CmdUpdateOtherInventory, GenStickerTextData());
}

void CharacterInventory::UpdateStickerToServer(const std::string& text) {
  StickerTextData = text;
  Raise(&CharacterInventory::CmdUpdateOtherInventory, *StickerTextData);
  IsReady = true;
}

std::string CharacterInventory::GenStickerTextData() const {
  std::string text;
  for (const Ref<ItemSticker>& each : itemStickers) {
    const bool shows = each && each->ItemIndex != -1 && !each->IsEmpty() && each->IsVisible;
    text += (shows ? std::to_string(each->ItemIndex) : "-1") + ",";
  }
  return text;
}

void CharacterInventory::OnInventoryChanged(const std::string& text) {
  StickerTextData = text;
  if (IsOwningPeer()) return;
  onReceivedStickers(text);
}

void CharacterInventory::onReceivedStickers(const std::string& text) {
  if (!text.empty()) IsReady = true;
  ItemManager* catalogue = Catalogue();
  const List<std::string> entries = Split(text, ',');
  for (int index = 0; index < entries.Count() && index < itemStickers.Count(); ++index) {
    if (entries[index].empty()) continue;
    const std::optional<int> shown = ParseInt(Trim(entries[index]));
    const Ref<ItemSticker>& sticker = itemStickers[index];
    // The first-person view is its owner's alone, whatever another copy announces of it.
    if (!shown || !sticker || sticker == FPSObject) continue;
    if (*shown == -1) {
      RemoveSticker(sticker);
      continue;
    }
    const Ref<ItemData> entry = catalogue ? catalogue->GetItem(*shown) : nullptr;
    if (!entry || !entry->ItemEquip) continue;
    if (sticker->ItemIndex == *shown && !sticker->IsEmpty()) continue;
    AttachSticker(sticker, entry->ItemEquip);
    sticker->ItemIndex = *shown;
  }
}

std::string CharacterInventory::GetItemDataText() const {
  std::string ids, nums, tags, shortcuts;
  for (const ItemCollectorPtr& each : Items) {
    if (!each->Item) continue;
    ids += each->Item->ItemID + ",";
    nums += std::to_string(each->Num) + ",";
    tags += std::to_string(each->NumTag) + ",";
    shortcuts += std::to_string(each->Shortcut) + ",";
  }
  return ids + "|" + nums + "|" + tags + "|" + shortcuts;
}

// ----------------------------------------------------------------------------------------------
// Dropping

Vec3 CharacterInventory::DropPosition() const { return node().Position(); }

void CharacterInventory::DropItem(const Ref<ItemData>& itemdata, int num, int numtag) {
  Raised();
  if (!itemdata) return;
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
  const Ref<ItemData> entry = item->Item;
  const int numtag = item->NumTag;
  if (!RemoveItemByCollector(item, num)) return;
  Raise(&CharacterInventory::CmdDropitem, entry->ItemID, numtag, removed, DropPosition(),
        entry->node().Rotation());
}

bool CharacterInventory::DropItemBySticker(const Ref<ItemSticker>& sticker) {
  if (!sticker) return false;
  const ItemCollectorPtr shown = GetItemCollectorByEquipIndex(sticker->Index);
  if (!shown) return false;
  DropItemByCollector(shown, shown->Num);
  return true;
}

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
  if (worn < points || !wornOne) return false;
  DropItemByCollector(wornOne, wornOne->Num);
  return true;
}

// ----------------------------------------------------------------------------------------------
// Trading

void CharacterInventory::AddItemByCollectorSync(const ItemCollectorPtr& item) {
  if (item) AddItemByCollectorSync(item, item->Num, item->Shortcut);
}

void CharacterInventory::AddItemByCollectorSync(const ItemCollectorPtr& item, int num,
                                                int shortcut) {
  if (!item || !item->Item) return;
  Raise(&CharacterInventory::CmdAddItemSync, item->Item->ItemID, num, item->NumTag, shortcut);
}

void CharacterInventory::RemoveItemByCollectorSync(const ItemCollectorPtr& itemcollector, int num) {
  if (!itemcollector) return;
  Raise(&CharacterInventory::CmdRemoveItemSync, itemcollector->InventoryIndex, num);
}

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
  const Ref<ItemData> item = slot->Item;
  const int numtag = slot->NumTag;
  const int taken = std::min(num, slot->Num);
  if (!item || !PeerTrade->RemoveItemByCollectorIndex(index, num) || taken < 1) return;
  known_.Give(*item, taken, numtag);
  RaiseOn(ConnectionToClient(), &CharacterInventory::TargetReceiveTrade, item->ItemID, taken,
          numtag);
}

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
    const bool empty = slot && (!slot->Item || slot->Num < 1);
    if (!item || !empty) {
      return RefuseTrade("a slot write", fmt::format("{} into slot {}", itemid, invid));
    }
    if (!AdmitLeaving(item, num, numtag, "a slot write")) return SendStockBack();
  }
  PeerTrade->putCollector(itemid, invid, num, numtag);
}

void CharacterInventory::CmdUpdateOtherInventory(const std::string& text) {
  const std::string shown = RemoteSender() ? OnlyHeld(text) : text;
  if (shown != *StickerTextData) StickerTextData = shown;
}

std::string CharacterInventory::OnlyHeld(const std::string& text) const {
  ItemManager* catalogue = Catalogue();
  std::string shown;
  std::string refused;
  const List<std::string> entries = Split(text, ',');
  for (int at = 0; at < entries.Count(); ++at) {
    const std::string& entry = entries[at];
    // Each point keeps its place; what follows the last ',' is no point.
    if (at == entries.Count() - 1 && entry.empty()) break;
    const std::optional<int> index = ParseInt(Trim(entry));
    const Ref<ItemData> item = catalogue && index ? catalogue->GetItem(*index) : nullptr;
    if (item && !known_.Holds(*item, 1)) {
      refused += item->ItemID + " ";
      shown += "-1,";
      continue;
    }
    shown += entry + ",";
  }
  if (!refused.empty()) {
    LogWarning("Refused to show {}on {}: not held", refused, SenderName());
  }
  return shown;
}

// ----------------------------------------------------------------------------------------------
// Exchanges with the open box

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
  if (slotA == slotB || !HoldsAsSeen(a, idA, numA) || !HoldsAsSeen(b, idB, numB)) {
    return RefuseTrade("a swap", fmt::format("slots {} and {} no longer hold {} x{} and {} x{}",
                                             slotA, slotB, idA, numA, idB, numB));
  }
  const ItemCollector was = *a;
  PeerTrade->putCollector(b->Item->ItemID, slotA, b->Num, b->NumTag);
  PeerTrade->putCollector(was.Item->ItemID, slotB, was.Num, was.NumTag);
}

void CharacterInventory::TargetStockRefused(const std::string& text) {
  if (PeerTrade) PeerTrade->SetItemsFromText(text);
}

void CharacterInventory::SendStockBack() {
  if (PeerTrade && RemoteSender()) {
    RaiseOn(RemoteSender(), &CharacterInventory::TargetStockRefused, PeerTrade->GetItemDataText());
  }
}

// ----------------------------------------------------------------------------------------------
// What the server knows the device to hold

std::string CharacterInventory::SenderName() const {
  if (character && !character->UserID->empty()) return *character->UserID;
  return RemoteSender() ? RemoteSender()->Address() : node().Name();
}

void CharacterInventory::RefuseTrade(std::string_view what, const std::string& detail) {
  LogWarning("Refused {} from {}: {}", what, SenderName(), detail);
  SendStockBack();
}

void CharacterInventory::RecordGiven(const Ref<ItemData>& item, int num, int numtag) {
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> entry = catalogue && item ? catalogue->CloneItemData(item) : nullptr;
  if (entry) known_.Give(*entry, num, numtag);
}

void CharacterInventory::RecordGivenText(const std::string& text, int lists) {
  ForEachItemInText(text, lists, [this](const Ref<ItemData>& item, int num, int numtag, int) {
    known_.Give(*item, num, numtag);
  });
}

void CharacterInventory::RecordStarterKit() {
  known_.Clear();
  recordLoaded_ = false;
  for (const ItemDataPackage& package : StarterItems) RecordGiven(package.item, package.Num);
}

bool CharacterInventory::AdmitLeaving(const Ref<ItemData>& item, int& num, int& numtag,
                                      std::string_view what) {
  if (!item || num <= 0) return false;
  if (RemoteSender()) {
    num = KnownHoldings::Units(*item, num);
    if (!known_.Holds(*item, num)) {
      LogWarning("Refused {} from {}: {} x{} is not held", what, SenderName(), item->ItemID, num);
      return false;
    }
    numtag = known_.TakeRounds(*item, numtag);
  }
  known_.Take(*item, num);
  return true;
}

bool CharacterInventory::AdmitUse(const Ref<ItemData>& item, const Ref<ItemData>& spent,
                                  std::string_view what) {
  if (!item) return false;
  if (RemoteSender()) {
    for (const Ref<ItemData>& needed : {item, spent}) {
      if (needed && !known_.Holds(*needed, 1)) {
        LogWarning("Refused {} from {}: {} is not held", what, SenderName(), needed->ItemID);
        return false;
      }
    }
  }
  if (spent) known_.Take(*spent, 1);
  return true;
}

std::string CharacterInventory::AdmitLeavingText(const std::string& text) {
  std::string admitted = RemoteSender() ? known_.TakeText(text) : text;
  known_.Clear();
  return admitted;
}

void CharacterInventory::CmdCrafted(int recipe) {
  const Ref<ItemCrafterManager> crafts = Corvo::itemCraftManager;
  if (!crafts || recipe < 0 || recipe >= crafts->ItemCraftList.Count()) return;
  const ItemCrafter& made = crafts->ItemCraftList[recipe];
  if (!made.ItemResult) return;
  for (const ItemNeeded& need : made.ItemNeeds) {
    if (RemoteSender() && need.Item && !known_.Holds(*need.Item, need.Num)) {
      return LogWarning("Refused a craft from {}: {} x{} is not held", SenderName(),
                        need.Item->ItemID, need.Num);
    }
  }
  for (const ItemNeeded& need : made.ItemNeeds) {
    if (need.Item) known_.Take(*need.Item, need.Num);
  }
  RecordGiven(made.ItemResult, made.NumResult);
}

void CharacterInventory::CmdTookFromShop(const std::string& itemid) {
  ItemManager* catalogue = Catalogue();
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!item) return;
  if (RemoteSender() && !AShopOffers(itemid)) {
    return LogWarning("Refused a shop's {} for {}: no shop here offers it", itemid, SenderName());
  }
  known_.Give(*item, 1);
}

void CharacterInventory::CmdLoadedRecord(const std::string& text) {
  if (RemoteSender()) {
    // A map that keeps players' records on their own devices takes the record once a life.
    const bool kept = Corvo::playerManager && Corvo::playerManager->SavePlayer;
    if (!kept || recordLoaded_) {
      return LogWarning("Refused a record from {}: {}", SenderName(),
                        kept ? "one was loaded already" : "this map keeps none");
    }
  }
  recordLoaded_ = true;
  RecordGivenText(text, 4);
}

}  // namespace online
