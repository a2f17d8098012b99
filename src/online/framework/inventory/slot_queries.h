#pragma once

#include "online/framework/items/item_data.h"
#include "online/framework/items/item_equipment.h"

namespace online {

/// Whether a slot holds the catalogue entry `item`.
inline bool SameItem(const ItemCollector& collector, const engine::Ref<ItemData>& item) {
  return collector.Item && item && collector.Item->ItemID == item->ItemID;
}

/// The kind of attach point that shows the item on a body; None for a thing with no model.
inline EquipType ModelType(const engine::Ref<ItemData>& item) {
  return item && item->ItemEquip ? item->ItemEquip->itemType : EquipType::None;
}

/// Whether an item that arrives in this slot goes straight onto the body.
inline bool EquipsWhenAdded(const ItemCollectorPtr& collector) {
  if (!collector || !collector->Item || !collector->Item->ItemEquip) return false;
  return collector->Item->ItemEquip->AutoEquip || collector->Item->ItemEquip->AutoToggle;
}

}  // namespace online
