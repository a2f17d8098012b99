/*
 * Gives placed objects their identity and hands it on. ObjectSpawn sends its values by message
 * name to the copy it makes, where ObjectPlacing receives them through its message table; on the
 * server's own client start, ObjectPlacing sends its values out by RPC.
 */
#include "online/framework/sandbox/object_placing.h"

#include <set>

#include "engine/scene/scene.h"
#include "online/framework/save/player_save.h"

namespace online {

using namespace engine;

void ObjectPlacing::Declare(NetSchema& schema) const {
  schema.Variable(&ObjectPlacing::ItemID);
  schema.Variable(&ObjectPlacing::ItemData);
  schema.Variable(&ObjectPlacing::ItemUID);
  schema.Rpc("RpcTellAllItemData", &ObjectPlacing::RpcTellAllItemData);
}

void ObjectPlacing::ListMessages(MessageTable& table) const {
  // These names must match those that ObjectSpawn::OnStart sends.
  table.Add("SetItemID", &ObjectPlacing::SetItemID);
  table.Add("SetItemUID", &ObjectPlacing::SetItemUID);
}

void ObjectPlacing::OnStartClient() {
  if (IsServer()) Raise(&ObjectPlacing::RpcTellAllItemData, *ItemID, *ItemData, *ItemUID);
}

std::string ObjectPlacing::GetUniqueID() {
  // Two identifiers of one frame share their time parts: a repeated draw is drawn again.
  static std::set<std::string> issued;
  // The set lasts for the whole run and knows only identifiers issued here, not those taken
  // straight from PlayerSave.
  for (;;) {
    std::string id = PlayerSave::GetUniqueID();
    if (issued.insert(id).second) return id;
  }
}

void ObjectPlacing::RpcTellAllItemData(const std::string& itemID, const std::string& itemData,
                                       const std::string& itemUID) {
  SetItemID(itemID);
  SetItemData(itemData);
  SetItemUID(itemUID);
  // Sent last, so that scripts answering it find the three values already set.
  node().Send("OnPlacingReady");
}

void ObjectSpawn::OnStart() {
  if (Item) {
    const Ref<Node> copy = Instantiate(Item, node().Position(), node().Rotation());
    copy->Send("SetItemID", ItemID);
    copy->Send("SetItemUID", ItemUID);
  }
  node().Destroy();
}

}  // namespace online
