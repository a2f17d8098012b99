/*
 * Turns the list of item templates into a catalogue, then answers lookups in it and puts copies of
 * its entries into the world. OnCreate has to run first: it writes the identifiers that the
 * lookups compare and registers the templates for network spawning. Searches by identifier or name
 * yield an index, and GetItem turns that into an entry, so the -1 of a failed search ends as a
 * null result. The spawning methods copy templates and leave the catalogue's own entries as they
 * are.
 */
#include "online/framework/items/item_manager.h"

#include "engine/net/net_identity.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/sandbox/network_spawn.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

using namespace engine;

void ItemManager::OnCreate() {
  // The first manager to be created is the shared one. A later one still fills its own tables but
  // does not replace it.
  if (!Corvo::itemManager) Corvo::itemManager = this;
  ItemEquipments.clear();
  itemCount = static_cast<int>(ItemsList.Count());
  for (int index = 0; index < itemCount; ++index) {
    const Ref<ItemData>& entry = ItemsList[index];
    // An empty slot is skipped but keeps its place, so the indices of the entries after it do not
    // shift.
    if (!entry) continue;
    // With the suffix "CV", the entry at index 12 becomes "CV12". The identifier follows from the
    // position, so inserting or reordering entries changes the identifiers of those that move.
    entry->ItemID = Suffix + std::to_string(index);
    entry->ItemIndex = index;
    // Before the scene's network starts, so that peers compare the same lists.
    Network::RegisterSpawnable(Ref<Node>(entry->node()));
    if (entry->ItemFPS) TakeFirstPerson(*entry, index);
  }
  // This runs after the loop above because it copies the identifiers written there. A key outside
  // the catalogue finds no entry and is passed over.
  for (const auto& [index, placed] : PlacedObjects) {
    const Ref<ItemData> entry = GetItem(index);
    if (!placed || !entry) continue;
    if (const Ref<ObjectSpawn> spawn = placed->Get<ObjectSpawn>()) {
      spawn->ItemID = entry->ItemID;
      if (const Ref<ObjectPlacing> placing = spawn->node().Get<ObjectPlacing>()) {
        placing->SetItemID(entry->ItemID);
      }
    }
    if (placed->Get<NetIdentity>()) Network::RegisterSpawnable(placed);
  }
}

void ItemManager::TakeFirstPerson(ItemData& entry, int index) {
  const Ref<FPSItemEquipment> held = entry.ItemFPS->Get<FPSItemEquipment>();
  if (!held) return;
  held->ItemID = entry.ItemID;
  held->ItemIndex = index;
  // Entries without a first-person component never reach this, so GetFPSitem finds nothing for
  // them.
  ItemEquipments[index] = held;
  const Ref<FPSWeaponEquipment> weapon = entry.ItemFPS->Get<FPSWeaponEquipment>();
  // The weapon's way of being held overrides what was set on the body model, so both views of one
  // item agree.
  if (weapon && entry.ItemEquip) entry.ItemEquip->UsingType = weapon->UsingType;
  const Ref<FPSItemThrow> thrown = entry.ItemFPS->Get<FPSItemThrow>();
  if (thrown && thrown->Item && thrown->Item->Get<NetIdentity>()) {
    Network::RegisterSpawnable(thrown->Item);
  }
}

void ItemManager::OnDestroy() {
  // A second manager that goes away must not clear the reference to the first.
  if (Corvo::itemManager.Get() == this) Corvo::itemManager = nullptr;
}

Ref<ItemData> ItemManager::GetItem(int index) const {
  if (index < 0 || index >= ItemsList.Count()) return nullptr;
  return ItemsList[index];
}

// A linear search in which the first match wins. An unknown identifier gives -1, which GetItem
// accepts and answers with null.
int ItemManager::GetIndexByID(std::string_view itemid) const {
  for (int index = 0; index < ItemsList.Count(); ++index) {
    if (ItemsList[index] && ItemsList[index]->ItemID == itemid) return index;
  }
  return -1;
}

int ItemManager::GetIndexByName(std::string_view itemname) const {
  for (int index = 0; index < ItemsList.Count(); ++index) {
    if (ItemsList[index] && ItemsList[index]->ItemName == itemname) return index;
  }
  return -1;
}

Ref<ItemData> ItemManager::GetItemDataByID(std::string_view itemid) const {
  return GetItem(GetIndexByID(itemid));
}

Ref<ItemData> ItemManager::GetItemDataByName(std::string_view itemname) const {
  return GetItem(GetIndexByName(itemname));
}

Ref<ItemData> ItemManager::CloneItemData(const Ref<ItemData>& item) const {
  // Goes by identifier rather than by reference, so an item spawned in the world leads back to its
  // template.
  return item ? GetItemDataByID(item->ItemID) : nullptr;
}

Ref<ItemData> ItemManager::CloneItemDataByIndex(std::string_view itemID) const {
  return GetItemDataByID(itemID);
}

int ItemManager::GetItemIndexByItemData(const Ref<ItemData>& item) const {
  return item ? GetIndexByID(item->ItemID) : -1;
}

Ref<FPSItemEquipment> ItemManager::GetFPSitem(int index) const {
  const auto found = ItemEquipments.find(index);
  return found == ItemEquipments.end() ? nullptr : found->second;
}

Ref<Node> ItemManager::GetPlacedObject(std::string_view itemid) const {
  const auto found = PlacedObjects.find(GetIndexByID(itemid));
  return found == PlacedObjects.end() ? nullptr : found->second;
}

Ref<Node> ItemManager::PlacingObject(const std::string& itemid, Vec3 position, Vec3 normal) {
  const Ref<Node> placed = GetPlacedObject(itemid);
  if (!placed) return nullptr;
  // Spawned unrotated; only an object with an ObjectPlacing is turned to the surface below.
  const Ref<Node> made = SpawnOnNetwork(placed, position, Quat());
  if (!made) return nullptr;
  if (const Ref<ObjectPlacing> placing = made->Get<ObjectPlacing>()) {
    // On a floor or ceiling the normal is parallel to the up axis, which then cannot settle the
    // roll, so the forward axis stands in. The limit of 0.999 is reached within about 2.6 degrees
    // of vertical; a wall gives a product near 0 and keeps the up axis.
    const bool upright = std::abs(Dot(Normalize(normal), kUp)) > 0.999f;
    made->SetRotation(LookRotation(normal, upright ? kForward : kUp));
    placing->SetItemID(itemid);
  }
  return made;
}

Ref<Node> ItemManager::DirectPlacingObject(const std::string& itemid, const std::string& itemuid,
                                           Vec3 position, Quat rotation) {
  const Ref<Node> placed = GetPlacedObject(itemid);
  if (!placed) return nullptr;
  const Ref<Node> made = SpawnOnNetwork(placed, position, rotation);
  if (!made) return nullptr;
  if (const Ref<ObjectPlacing> placing = made->Get<ObjectPlacing>()) {
    placing->SetItemID(itemid);
    placing->SetItemUID(itemuid);
  }
  return made;
}

Ref<ItemData> ItemManager::RequestSpawnItem(const Ref<ItemData>& entry, int numtag, int num,
                                            Vec3 position, Quat rotation) {
  if (!entry || !Network::IsServerActive()) return nullptr;
  const Ref<Node> made = Instantiate(Ref<Node>(entry->node()), position, rotation);
  // The entry is itself a component of the node that was copied, so the copy has an ItemData too.
  const Ref<ItemData> item = made->Get<ItemData>();
  // Tag and count are set before the spawn, so the item already carries them when the network
  // learns of it.
  item->SetupDrop(numtag, num);
  Network::Spawn(made);
  return item;
}

Ref<Node> ItemManager::RequestSpawnObject(const Ref<Node>& source, Vec3 position, Quat rotation) {
  if (!source || !Network::IsServerActive()) return nullptr;
  const Ref<Node> made = Instantiate(source, position, rotation);
  Network::Spawn(made);
  return made;
}

}  // namespace online
