/*
 * Keeps two tallies by item identifier, the units held and the rounds loaded in guns of that kind,
 * and cuts each claim to what they cover. `Give` raises both, `Take` lowers the units, and
 * `TakeRounds` lowers the rounds and then draws on spare ammunition. `TakeText` runs an inventory
 * text through the last two, entry by entry.
 */
#include "online/framework/inventory/known_holdings.h"

#include <algorithm>

#include "online/framework/inventory/inventory_text.h"
#include "online/framework/items/item_data.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

int KnownHoldings::Units(const ItemData& item, int num) {
  if (num <= 0) return 0;
  return item.Stack ? num : 1;
}

namespace {

engine::Ref<FPSWeaponEquipment> GunOf(const ItemData& item) {
  return item.ItemFPS ? item.ItemFPS->Get<FPSWeaponEquipment>() : nullptr;
}

/// The rounds in a gun of that tag: -1 is a new one's load.
int LoadOf(const FPSWeaponEquipment& gun, int numtag) {
  // `std::clamp` needs an upper bound no lower than the lower one, hence the floor of 0.
  const int most = std::max(gun.AmmoMax, 0);
  return std::clamp(numtag == -1 ? gun.Ammo : numtag, 0, most);
}

}  // namespace

int KnownHoldings::MagazineTag(const ItemData& item, int numtag) {
  const engine::Ref<FPSWeaponEquipment> gun = GunOf(item);
  if (!gun) return numtag;
  // With an `AmmoMax` of 30, a tag of 45 becomes 30 and one of -7 becomes -1.
  return std::clamp(numtag, -1, std::max(gun->AmmoMax, -1));
}

void KnownHoldings::Give(const ItemData& item, int num, int numtag) {
  const int units = Units(item, num);
  if (units <= 0) return;
  held_[item.ItemID] += units;
  GiveRounds(item, numtag);
}

void KnownHoldings::GiveRounds(const ItemData& item, int numtag) {
  const engine::Ref<FPSWeaponEquipment> gun = GunOf(item);
  if (gun && !gun->InfinityAmmo) rounds_[item.ItemID] += LoadOf(*gun, numtag);
}

int KnownHoldings::TakeRounds(const ItemData& item, int numtag) {
  const engine::Ref<FPSWeaponEquipment> gun = GunOf(item);
  if (!gun || gun->InfinityAmmo) return MagazineTag(item, numtag);
  // For a claim of 30 with 10 rounds tallied and 5 units of stackable ammunition held, 10 come
  // from the tally and 5 from the ammunition, and the result is 15.
  const int claim = LoadOf(*gun, numtag);
  const auto loaded = rounds_.find(item.ItemID);
  int carried = 0;
  if (loaded != rounds_.end()) {
    carried = static_cast<int>(std::min<std::int64_t>(claim, loaded->second));
    loaded->second -= carried;
    if (loaded->second == 0) rounds_.erase(loaded);
  }
  // The rest was loaded from the ammunition it was handed.
  if (carried < claim && gun->ItemUsed) {
    const int loadedHere = std::min(claim - carried, Count(gun->ItemUsed->ItemID));
    Take(*gun->ItemUsed, loadedHere);
    carried += loadedHere;
  }
  // -1 survives only when fully covered; a new gun's load of 30 with 12 covered leaves as 12.
  return numtag == -1 && carried == claim ? -1 : carried;
}

bool KnownHoldings::Holds(const ItemData& item, int num) const {
  const int units = Units(item, num);
  return units > 0 && Count(item.ItemID) >= units;
}

void KnownHoldings::Take(const ItemData& item, int num) {
  const auto found = held_.find(item.ItemID);
  if (found == held_.end()) return;
  // Taking no more than the tally keeps it from going negative.
  found->second -= std::min<std::int64_t>(found->second, Units(item, num));
  if (found->second == 0) held_.erase(found);
}

int KnownHoldings::Count(const std::string& itemid) const {
  const auto found = held_.find(itemid);
  // The tally has 64 bits, so it is capped before it is narrowed to `int`.
  return found == held_.end() ? 0
                              : static_cast<int>(std::min<std::int64_t>(found->second, 1 << 30));
}

std::string KnownHoldings::TakeText(const std::string& text) {
  std::string ids, nums, tags, shortcuts;
  ForEachItemInText(text, 4,
                    [&](const engine::Ref<ItemData>& item, int num, int numtag, int shortcut) {
                      // A slot of a thing that does not stack holds one, whatever it claims.
                      const int units = std::min(Units(*item, num), Count(item->ItemID));
                      if (units <= 0) return;
                      // Taken at once, so that a repeated identifier meets only the rest: with 10
                      // held of a stackable item, two entries of 8 yield 8 and 2.
                      Take(*item, units);
                      ids += item->ItemID + ",";
                      nums += std::to_string(units) + ",";
                      tags += std::to_string(TakeRounds(*item, numtag)) + ",";
                      shortcuts += std::to_string(shortcut) + ",";
                    });
  // Each list ends in a comma, whose empty last piece `ForEachItemInText` skips. With nothing held
  // the result is "|||", still four lists.
  return ids + "|" + nums + "|" + tags + "|" + shortcuts;
}

}  // namespace online
