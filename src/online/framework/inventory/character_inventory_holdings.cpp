/*
 * Keeps `known_`, the record of what this character holds, and judges commands that name items
 * against it. When `RemoteSender()` is set, a command that spends or shows items must name things
 * the record holds; a call without a remote sender skips those checks but still updates the
 * record. Starter items, loaded records, shop goods and craft results enter the record here, and
 * the Admit methods take things out before their callers act on the result.
 */
#include "online/framework/inventory/character_inventory.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/inventory_text.h"
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_shop.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

namespace {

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

// Filters the list of shown items by what the record holds. If catalogue index 3 is held and 7 is
// not, "3,7," comes back as "3,-1,", so the refused point is shown empty and later entries do not
// shift onto other points.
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
    // An entry that is no number or has no catalogue item goes through unchanged;
    // `onReceivedStickers` passes over both.
    shown += entry + ",";
  }
  if (!refused.empty()) {
    LogWarning("Refused to show {}on {}: not held", refused, SenderName());
  }
  return shown;
}

std::string CharacterInventory::SenderName() const {
  if (character && !character->UserID->empty()) return *character->UserID;
  return RemoteSender() ? RemoteSender()->Address() : node().Name();
}

// Records what the catalogue's `CloneItemData` returns for the item, not the item passed in.
// Without a catalogue, an item or a result, the record stays as it was.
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
  // Clearing comes first, so the kit replaces the old record instead of adding to it. Resetting
  // `recordLoaded_` lets a stored record be loaded again after a fresh start.
  known_.Clear();
  recordLoaded_ = false;
  for (const ItemDataPackage& package : StarterItems) RecordGiven(package.item, package.Num);
}

// `num` and `numtag` are changed in place for a remote sender: the count by `Units`, the tag by
// what `TakeRounds` returns. Callers must go on with the changed values, not with those that
// arrived. A false result leaves the record untouched.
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

// Both things must be held, but only `spent` leaves the record; `item` stays with the character.
// Both are checked before anything is taken, and a null `spent` means the use costs nothing.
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
  // The text has to be matched before `Clear`, which empties the record whatever was admitted.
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
    // All ingredients are checked before the next loop takes the first one. If a recipe needs two
    // things and only the second is missing, the refusal comes while the first is still in the
    // record.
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
  // One call records one piece.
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
  // Set for a local call too, so a remote record that follows is refused until `RecordStarterKit`
  // resets the flag. The loaded items are added to the record, which is not cleared here.
  recordLoaded_ = true;
  RecordGivenText(text, 4);
}

}  // namespace online
