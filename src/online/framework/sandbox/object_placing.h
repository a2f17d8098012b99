#pragma once

#include <string>

#include "engine/net/net_behaviour.h"
#include "engine/net/synced.h"

namespace online {

/// Who a placed object is: the catalogue item it was made from, the free text its placer gave it
/// and an identifier of its own, under which a storage box keeps its stock.
class ObjectPlacing : public engine::NetBehaviour {
 public:
  engine::Synced<std::string> ItemID;
  engine::Synced<std::string> ItemData;
  engine::Synced<std::string> ItemUID;

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  /// The server tells every client who this is, once its own client side stands.
  void OnStartClient() override;

  void SetItemID(const std::string& id) { ItemID = id; }
  void SetItemData(const std::string& data) { ItemData = data; }
  void SetItemUID(const std::string& uid) { ItemUID = uid; }

  /// Three upper-case hexadecimal numbers joined by "-": seconds of the calendar, microseconds of
  /// this run and a random draw. Never the same twice in one run.
  static std::string GetUniqueID();

  /// Sets the three values, then tells the object's own scripts with "OnPlacingReady".
  void RpcTellAllItemData(const std::string& itemID, const std::string& itemData,
                          const std::string& itemUID);
};

/// Stands in for a placed thing until it starts, then leaves a plain local copy of `Item` in its
/// place, told its item and identifier, and goes.
class ObjectSpawn : public engine::Component {
 public:
  std::string ItemID;
  std::string ItemUID;
  engine::Ref<engine::Node> Item;

  void SetItemID(const std::string& id) { ItemID = id; }
  void SetItemUID(const std::string& uid) { ItemUID = uid; }
  void GenItemUID() { ItemUID = ObjectPlacing::GetUniqueID(); }

  void OnStart() override;
};

}  // namespace online
