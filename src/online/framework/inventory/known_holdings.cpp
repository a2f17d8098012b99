#include "online/framework/inventory/known_holdings.h"

#include <algorithm>

#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_data.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

int KnownHoldings::Units(const ItemData& item, int num) {
  if (num <= 0) return 0;
  return item.Stack ? num : 1;
}

int KnownHoldings::MagazineTag(const ItemData& item, int numtag) {
  const engine::Ref<FPSWeaponEquipment> gun =
      item.ItemFPS ? item.ItemFPS->Get<FPSWeaponEquipment>() : nullptr;
  if (!gun) return numtag;
  return std::clamp(numtag, -1, std::max(gun->AmmoMax, -1));
}

void KnownHoldings::Give(const ItemData& item, int num) {
  const int units = Units(item, num);
  if (units > 0) held_[item.ItemID] += units;
}

bool KnownHoldings::Holds(const ItemData& item, int num) const {
  const int units = Units(item, num);
  return units > 0 && Count(item.ItemID) >= units;
}

void KnownHoldings::Take(const ItemData& item, int num) {
  const auto found = held_.find(item.ItemID);
  if (found == held_.end()) return;
  found->second -= std::min<std::int64_t>(found->second, Units(item, num));
  if (found->second == 0) held_.erase(found);
}

int KnownHoldings::Count(const std::string& itemid) const {
  const auto found = held_.find(itemid);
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
                      Take(*item, units);
                      ids += item->ItemID + ",";
                      nums += std::to_string(units) + ",";
                      tags += std::to_string(MagazineTag(*item, numtag)) + ",";
                      shortcuts += std::to_string(shortcut) + ",";
                    });
  return ids + "|" + nums + "|" + tags + "|" + shortcuts;
}

}  // namespace online
