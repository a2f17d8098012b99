#pragma once

#include <map>
#include <string>

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "online/framework/items/item_data.h"

namespace online {

class FPSItemEquipment;

/// The catalogue of every item, in an order that every peer shares: an item is known to the
/// network by its place in it.
class ItemManager : public engine::Component {
 public:
  engine::List<engine::Ref<ItemData>> ItemsList;                ///< Templates, in catalogue order.
  std::map<int, engine::Ref<FPSItemEquipment>> ItemEquipments;  ///< First-person templates.
  /// What a placeable item puts into the world, by catalogue index: its first-person placing's.
  std::map<int, engine::Ref<engine::Node>> PlacedObjects;
  std::string Suffix = "CV";
  int itemCount = 0;

  /// Gives every entry its identifier and index, and makes it spawnable on the network.
  void OnCreate() override;
  void OnDestroy() override;

  engine::Ref<ItemData> GetItem(int index) const;
  int GetIndexByID(std::string_view itemid) const;
  int GetIndexByName(std::string_view itemname) const;
  engine::Ref<ItemData> GetItemDataByID(std::string_view itemid) const;
  engine::Ref<ItemData> GetItemDataByName(std::string_view itemname) const;
  /// The catalogue's own entry for the item: inventories never hold copies.
  engine::Ref<ItemData> CloneItemData(const engine::Ref<ItemData>& item) const;
  engine::Ref<ItemData> CloneItemDataByIndex(std::string_view itemID) const;
  int GetItemIndexByItemData(const engine::Ref<ItemData>& item) const;
  /// None for an index that has no first-person template.
  engine::Ref<FPSItemEquipment> GetFPSitem(int index) const;

  /// The placed object of the entry with that identifier; none when it places nothing.
  engine::Ref<engine::Node> GetPlacedObject(std::string_view itemid) const;
  /// The server's: puts the item's placed object into the world, facing along `normal`.
  engine::Ref<engine::Node> PlacingObject(const std::string& itemid, engine::Vec3 position,
                                          engine::Vec3 normal);
  /// The server's: puts the item's placed object into the world as it was placed before.
  engine::Ref<engine::Node> DirectPlacingObject(const std::string& itemid,
                                                const std::string& itemuid, engine::Vec3 position,
                                                engine::Quat rotation);

  /// The server's: makes a world item of the entry, with that tag and count, on every peer.
  static engine::Ref<ItemData> RequestSpawnItem(const engine::Ref<ItemData>& entry, int numtag,
                                                int num, engine::Vec3 position,
                                                engine::Quat rotation);
  /// The server's: makes the entry's world object as it is, on every peer.
  static engine::Ref<engine::Node> RequestSpawnObject(const engine::Ref<engine::Node>& source,
                                                      engine::Vec3 position, engine::Quat rotation);

 private:
  /// Names the entry's first-person item after it, and makes what it throws spawnable.
  void TakeFirstPerson(ItemData& entry, int index);
};

}  // namespace online
