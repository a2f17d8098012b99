/*
 * Keeps the templates by name and the shared objects by network id. The catalogue's fingerprint
 * follows from its names alone, whereas the roots behind them may be replaced or be none.
 */
#include "engine/net/session/spawned_objects.h"

#include "engine/net/session/session.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace engine {

void Catalogue::Add(std::string name, Ref<Node> root) {
  if (!Has(name)) {
    // The line break closes each name, so "ab" then "c" folds in other bytes than "a" then "bc". A
    // name added again only replaces its root.
    for (const unsigned char letter : name + '\n') {
      fingerprint_ = (fingerprint_ ^ letter) * 0x100000001b3;
    }
  }
  roots_[std::move(name)] = root;
}

Ref<Node> Catalogue::Load(const std::string& name) const {
  if (!Has(name)) return nullptr;
  return roots_.at(name) ? roots_.at(name) : LoadTemplate(name);
}

Ref<NetIdentity> SpawnedObjects::Find(int netId) const {
  const auto found = byId_.find(netId);
  return found == byId_.end() ? nullptr : found->second;
}

void SpawnedObjects::Add(NetIdentity& identity, int netId, bool isServer) {
  identity.Attach(netId, isServer);
  byId_[netId] = identity;
}

void SpawnedObjects::DestroyAll() {
  // The map is emptied first, so code that runs during the destruction finds no entries.
  for (const auto& [id, identity] : std::exchange(byId_, {})) {
    if (!identity) continue;
    identity->hasLeft_ = true;
    identity->node().Destroy();
  }
}

List<Ref<NetIdentity>> SpawnedObjects::NumberSceneObjects() {
  List<Ref<NetIdentity>> placed;
  if (CurrentSceneName() == Session::Instance().manager->lobbyScene) return placed;
  for (const Ref<NetIdentity>& identity : FindAll<NetIdentity>()) {
    // Skips what already has an id, and what is kept alive.
    if (identity->netId_ != 0 || identity->node().Root()->IsKeptAlive()) continue;
    identity->sceneIndex_ = placed.Count();
    placed.push_back(identity);
  }
  return placed;
}

}  // namespace engine
