#pragma once

#include <map>
#include <string>

#include "engine/net/net_identity.h"

namespace engine {

/// The templates that may be spawned.
class Catalogue {
 public:
  /// `root` may be none, for a template that `LoadTemplate` knows.
  void Add(std::string name, Ref<Node> root);
  bool Has(const std::string& name) const { return roots_.contains(name); }
  Ref<Node> Load(const std::string& name) const;
  /// Of the names, in the order added.
  std::uint64_t Fingerprint() const { return fingerprint_; }

 private:
  std::map<std::string, Ref<Node>> roots_;
  std::uint64_t fingerprint_ = 0;
};

/// The objects that this peer shares with the others.
class SpawnedObjects {
 public:
  /// An entry reads as none when its object was destroyed.
  const std::map<int, Ref<NetIdentity>>& ById() const { return byId_; }
  Ref<NetIdentity> Find(int netId) const;
  void Add(NetIdentity& identity, int netId, bool isServer);
  void Forget(int netId) { byId_.erase(netId); }
  void DestroyAll();

  /// Numbers the identities that stand in the scene, alike on every peer, and returns them.
  /// The lobby scene has none: what it shows, such as a preview, differs from peer to peer.
  static List<Ref<NetIdentity>> NumberSceneObjects();

 private:
  std::map<int, Ref<NetIdentity>> byId_;
};

}  // namespace engine
