/*
 * Gives a character its starter items and carries what it wears to the other copies.
 * `GenStickerTextData` writes one catalogue index per attach point, `CmdUpdateOtherInventory`
 * filters that text and stores it in `StickerTextData`, and `OnInventoryChanged` applies a
 * received text on copies that do not own the character. Entries are matched to `itemStickers` by
 * position alone, so that list needs the same order on every copy.
 */
#include "online/framework/inventory/character_inventory.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "online/framework/inventory/slot_queries.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"

namespace online {

using namespace engine;

namespace {

/// Calls `each(sticker, index)` for each attach point that a text of `GenStickerTextData`'s form
/// names an index for (-1 for nothing), in the points' order; entries that are not a number are
/// passed over.
template <typename Each>
void ForEachNamedPoint(const std::string& text, const List<Ref<ItemSticker>>& stickers, Each each) {
  const List<std::string> entries = Split(text, ',');
  // The shorter of the two lists ends the loop. A passed-over entry still uses up its position:
  // "4,x,9," names points 0 and 2.
  for (int index = 0; index < entries.Count() && index < stickers.Count(); ++index) {
    const std::optional<int> shown = ParseInt(Trim(entries[index]));
    if (shown && stickers[index]) each(stickers[index], *shown);
  }
}

}  // namespace

void CharacterInventory::SetupStarterItem() {
  if (node().Get<NetIdentity>() && IsServer()) RecordStarterKit();
  RemoveAllItem();
  int shortcut = 0;
  for (const ItemDataPackage& package : StarterItems) {
    if (!package.item) continue;
    // Empty packages are skipped before the counter moves, so items on both sides of one get
    // shortcuts 0 and 1 without a gap.
    AddItemByItemData(package.item, package.Num, -1, shortcut++);
  }
  // The loop walks a copy of the list, so equipping may change `Items` without disturbing it.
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
    // Only the first weapon found is considered. When it has neither auto flag, the loop still
    // ends here and nothing is taken in hand.
    break;
  }
}

void CharacterInventory::ApplyStarterItem() {
  Raised();
  IsReady = true;
  SetupStarterItem();
  // The text is made after the setup, so that it includes whatever the setup equipped.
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

// Hidden, empty and missing points are written as -1 rather than left out, which keeps the
// positions right. Three points with indexes 5, 8 and 2, the second one hidden, give "5,-1,2,".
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
  // The owner's attach points are the source of this text, so it stores the text but does not
  // apply it to itself.
  if (IsOwningPeer()) return;
  onReceivedStickers(text);
}

void CharacterInventory::onReceivedStickers(const std::string& text) {
  if (!text.empty()) IsReady = true;
  ItemManager* catalogue = Catalogue();
  ForEachNamedPoint(text, itemStickers, [&](const Ref<ItemSticker>& sticker, int shown) {
    // The first-person view is its owner's alone, whatever another copy announces of it.
    if (sticker == FPSObject) return;
    if (shown == -1) return RemoveSticker(sticker);
    const Ref<ItemData> entry = catalogue ? catalogue->GetItem(shown) : nullptr;
    // An index without an item or a model leaves the point as it is; only -1 clears it.
    if (!entry || !entry->ItemEquip) return;
    // A point that already shows this index is left alone, so a repeated text does not attach the
    // model again. The index stored after attaching is what this test reads next time.
    if (sticker->ItemIndex == shown && !sticker->IsEmpty()) return;
    AttachSticker(sticker, entry->ItemEquip);
    sticker->ItemIndex = shown;
  });
}

void CharacterInventory::WearAsText(const std::string& text) {
  ForEachNamedPoint(text, itemStickers, [&](const Ref<ItemSticker>& sticker, int shown) {
    // The hand and the first-person view show the thing in use, which is taken up on its own.
    if (shown < 0 || sticker == FPSObject || sticker->equipType == EquipType::PrimaryUse ||
        !sticker->IsEmpty()) {
      return;
    }
    // Only a slot that is not worn yet can fill the point. If none matches, the point stays empty.
    const auto unworn = std::ranges::find_if(Items, [&](const ItemCollectorPtr& each) {
      return each->ItemIndex == shown && each->EquipIndex == -1;
    });
    if (unworn != Items.end()) EquipItemToStickerByCollector(*unworn, sticker);
  });
}

// Writes four parallel lists: ids, counts, tags and shortcuts. Two "a" with tag 0 on shortcut 1
// and one "b" with tag 30 and shortcut -1 give "a,b,|2,1,|0,30,|1,-1,". A slot without an item is
// skipped in all four, so equal positions still belong together.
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

void CharacterInventory::CmdUpdateOtherInventory(const std::string& text) {
  const std::string shown = RemoteSender() ? OnlyHeld(text) : text;
  // The comparison uses the filtered text, so a command that changes nothing after filtering
  // causes no write.
  if (shown != *StickerTextData) StickerTextData = shown;
}

}  // namespace online
