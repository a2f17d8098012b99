#pragma once

#include <string>

#include "engine/net/connection.h"
#include "engine/scene/component.h"

namespace engine {

class NetBehaviour;

/// Makes its node one object on all peers, with the `NetBehaviour`s on that node. A copy of a
/// template is shared by `Network::Spawn`. One that stands in a scene is spawned with the scene,
/// and is switched off on a client until then. Destroying the node on the server destroys it
/// everywhere.
class NetIdentity : public Component {
 public:
  NetIdentity() = default;
  NetIdentity(const NetIdentity& source);

  bool serverOnly = false;  ///< Remote clients never get it.

  /// From 1 up; 0 until it is spawned.
  int NetId() const { return netId_; }
  bool IsServer() const { return isServer_; }
  /// Spawned on this peer; a host is a client too.
  bool IsClient() const { return netId_ != 0; }
  bool IsLocalPlayer() const { return isLocalPlayer_; }
  /// Owned by this peer's connection or, on the server, by nobody.
  bool HasAuthority() const { return isOwnedHere_ || (isServer_ && !owner_); }
  /// On the server; null when nobody owns it.
  const ConnectionPtr& ConnectionToClient() const { return owner_; }

  void OnDestroy() override;

 private:
  friend class Client;
  friend class NetBehaviour;
  friend class Server;
  friend class SpawnedObjects;
  friend class SyncedBase;

  void Attach(int netId, bool isServer);
  void Tell(std::string_view during, void (NetBehaviour::*hook)());

  std::string templateName_;
  List<Ref<NetBehaviour>> behaviours_;
  ConnectionPtr owner_;
  int sceneIndex_ = -1;
  int netId_ = 0;
  bool isServer_ = false;
  bool isOwnedHere_ = false;
  bool isLocalPlayer_ = false;
  bool wasToldOfOwning_ = false;
  /// Its session has ended, or its peer has left the scene, and it is being destroyed with them:
  /// what it raises in the rest of that frame reaches nobody, and is dropped without a word.
  bool hasLeft_ = false;
  /// On the server: a variable may have changed since the last sending. Set by the variables,
  /// so that a frame's sending passes over the many objects that stand still.
  bool hasChanges_ = false;
};

}  // namespace engine
