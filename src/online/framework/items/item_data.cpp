/*
 * Hands world items to characters by sending them a message with the item and then destroying its
 * node. The count and tag are synced variables, which `SetupDrop` fills for a dropped item.
 */
#include "online/framework/items/item_data.h"

#include "engine/net/network.h"
#include "engine/scene/node.h"

namespace online {

using namespace engine;

void ItemData::Declare(NetSchema& schema) const {
  schema.Variable(&ItemData::Quantity);
  schema.Variable(&ItemData::NumTag);
}

void ItemData::ListMessages(MessageTable& table) const {
  table.Add("Pickup", &ItemData::Pickup);
  table.Add("GetInfo", &ItemData::GetInfo);
}

void ItemData::Pickup(Ref<Node> character) {
  // Taken already this frame, by another hand or a repeated request: it goes only once.
  if (!character || node().IsDoomed()) return;
  character->Send("PickupItemCallback", Ref<ItemData>(this));
  RemoveItem();
}

void ItemData::RemoveItem() { node().Destroy(); }

void ItemData::SetupDrop(int numtag, int num) {
  NumTag = numtag;
  Quantity = num;
}

void ItemBackpack::Pickup(Ref<Node> character) {
  if (!character || node().IsDoomed()) return;
  // A message of its own passes the bag as an `ItemBackpack`, so the receiver can reach its
  // contents.
  character->Send("PickupItemBackpackCallback", Ref<ItemBackpack>(this));
  RemoveItem();
}

// `Num`, `Active` and `EquipMod` keep their old values, so a null `Item` is what marks a cleared
// slot.
void ItemCollector::Clear() {
  Item = nullptr;
  InUse = false;
  NumTag = -1;
  Shortcut = -1;
  EquipIndex = -1;
  InventoryIndex = -1;
  ItemIndex = -1;
}

}  // namespace online
