#pragma once

#include <memory>
#include <vector>

#include "engine/net/net_behaviour.h"
#include "engine/net/session/protocol.h"
#include "engine/net/transport.h"

namespace engine {

class Session;

/// The player's half of a match. A host's has no transport, and finds the objects made already.
class Client {
 public:
  Client(Session& session, std::shared_ptr<Transport> transport);

  void Close();
  void Poll();
  void Flush();
  void KeepAlive() {
    if (transport_) transport_->KeepAlive();
  }
  void OnSceneLoaded();
  void SendCommand(NetBehaviour& behaviour, std::size_t call, const WireWriter& arguments);

 private:
  /// A variable that named an object which had not been spawned here yet.
  struct DanglingReference {
    Ref<NetBehaviour> behaviour;
    std::size_t variable;
    int netId;
  };

  void Receive(std::string_view packet);
  void Handle(WireReader& message);
  void Lose(const std::string& error);
  void OnScene(WireReader& message, bool isChange);
  void ReportLoaded();
  void OnSpawn(WireReader& message);
  Ref<NetIdentity> Create(WireReader& message);
  void ReadFullState(NetIdentity& identity, WireReader& message);
  void ReadVariable(NetBehaviour& behaviour, std::size_t variable, WireReader& message, bool hook);
  void ResolveReferencesTo(int netId);
  static void TakeRole(NetIdentity& identity, Role role);
  void OnState(WireReader& message);
  void OnCall(WireReader& message);
  /// None when the object has gone here.
  Ref<NetBehaviour> ReadBehaviour(WireReader& message);

  Session& session_;
  std::shared_ptr<Transport> transport_;
  const bool isHost_;
  Connection toServer_{0, ""};
  List<Ref<NetIdentity>> sceneObjects_;
  std::vector<DanglingReference> dangling_;
  int sceneNumber_ = 0;
  double startedAt_ = WallSeconds();
  bool isWelcome_ = false;
  bool isLoading_ = false;
  bool isClosed_ = false;
};

}  // namespace engine
