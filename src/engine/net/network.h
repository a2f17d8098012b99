#pragma once

#include <string>
#include <vector>

#include "engine/net/net_behaviour.h"

namespace engine {

/// The running match, as game code sees it. A peer is a client or a host: a server with a client
/// of its own on the same objects. `NetManager` starts and stops it.
class Network {
 public:
  static bool IsServerActive();
  /// Connecting or connected; true on a host too.
  static bool IsClientActive();
  /// The spawned object with that id, if this peer has it.
  static Ref<Node> Find(int netId);

  /// Lets copies of a template be spawned. A name is looked up with `LoadTemplate` when it is first
  /// needed. Peers whose lists differ refuse each other, so register before hosting or joining.
  static void RegisterSpawnable(std::string templateName);
  static void RegisterSpawnable(Ref<Node> templateRoot);

  /// These are the server's; elsewhere they are a fault.
  /// Shares a copy of a registered template with every client, now and later.
  static void Spawn(Ref<Node> node, const ConnectionPtr& owner = nullptr);
  /// Makes an object the connection's player, spawning it if need be. The former player stays, and
  /// stays the connection's own. A disconnect destroys all that the connection owns.
  static void SetPlayer(const ConnectionPtr& connection, Ref<Node> node);

  /// The host's own is first. Empty on a client.
  static std::vector<ConnectionPtr> Connections();
};

}  // namespace engine
