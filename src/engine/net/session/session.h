#pragma once

#include <memory>

#include "engine/net/net_manager.h"
#include "engine/net/session/client.h"
#include "engine/net/session/server.h"
#include "engine/net/session/spawned_objects.h"

namespace engine {

/// This process's part in a match, and its place in the frame. Internal to the networking library.
class Session {
 public:
  /// Public for `Immortal`; use `Instance`.
  Session();
  static Session& Instance();

  Catalogue catalogue;
  SpawnedObjects objects;
  Ref<NetManager> manager;
  /// Shared, because a hook may stop the session while one of their methods runs.
  std::shared_ptr<Server> server;
  std::shared_ptr<Client> client;

  /// A null transport admits nobody.
  bool StartHost(NetManager& host, std::shared_ptr<Transport> transport);
  bool StartClient(NetManager& joiner, std::shared_ptr<Transport> transport);
  void Stop();

  /// Calls one of the manager's hooks behind the callback boundary.
  template <class Hook, class... Args>
  void Tell(Hook hook, const Args&... args) {
    if (NetManager* told = manager.Get()) {
      told->Guard("a network hook", [&] { (told->*hook)(args...); });
    }
  }

 private:
  void Poll();
  void Flush();
  void OnSceneLoaded();

  bool isReturningToLobby_ = false;
};

}  // namespace engine
