/*
 * Forwards the request unchanged to the network manager held in Corvo, or to ItemManager when
 * there is none, so callers need not know which is present.
 */
#include "online/framework/sandbox/network_spawn.h"

#include "online/framework/core/corvo.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/network/game_network.h"

namespace online {

engine::Ref<engine::Node> SpawnOnNetwork(const engine::Ref<engine::Node>& source,
                                         engine::Vec3 position, engine::Quat rotation) {
  if (Corvo::gameNetwork) return Corvo::gameNetwork->RequestSpawnObject(source, position, rotation);
  return ItemManager::RequestSpawnObject(source, position, rotation);
}

}  // namespace online
