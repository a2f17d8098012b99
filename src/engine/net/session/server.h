#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/net/net_behaviour.h"
#include "engine/net/session/protocol.h"
#include "engine/net/transport.h"

namespace engine {

class Session;

/// The host's half of a match: connections, the objects' ids and what is sent about them.
class Server {
 public:
  Server(Session& session, std::shared_ptr<Transport> transport);

  void Open();
  void Close();
  void Poll();
  void Flush();
  void KeepAlive() {
    if (transport_) transport_->KeepAlive();
  }
  void ChangeScene(const std::string& scene);
  void OnSceneLoaded();

  void Spawn(NetIdentity& identity, const ConnectionPtr& owner);
  void SetPlayer(const ConnectionPtr& connection, NetIdentity& identity);
  /// To `target`, or to everybody when it is null.
  void SendCall(NetBehaviour& behaviour, std::size_t call, const WireWriter& arguments,
                const ConnectionPtr& target);
  /// With `onlyDue`, behaviours whose send interval has not passed are left for later.
  void SendChanges(NetIdentity& identity, bool onlyDue = false);

  std::vector<ConnectionPtr> AdmittedConnections() const;
  /// What the host's own client has been sent since the last call.
  std::vector<std::string> TakeLocalPackets();
  /// Takes a packet from the host's own client.
  void ReceiveLocal(std::string_view packet);

 private:
  void Receive(const ConnectionPtr& connection, std::string_view packet);
  void OnHello(const ConnectionPtr& connection, WireReader& message);
  void OnLoaded(const ConnectionPtr& connection, WireReader& message);
  void OnCommand(const ConnectionPtr& connection, WireReader& message);
  void Admit(const ConnectionPtr& connection);
  void MakeReady(const ConnectionPtr& connection);
  void Drop(const ConnectionPtr& connection);
  void SendPackets(Connection& connection);

  void SpawnSceneObjects();
  /// Sends a new object to the remote clients, unless that is done.
  void Announce(NetIdentity& identity);
  void SendSpawn(NetIdentity& identity, Connection& connection);
  void RefreshRole(NetIdentity& identity, Connection& connection);
  static Role RoleOf(const NetIdentity& identity, const Connection& connection);
  static bool Sees(const Connection& connection, const NetIdentity& identity);

  Session& session_;
  std::shared_ptr<Transport> transport_;
  std::map<int, ConnectionPtr> connections_;  ///< By peer; the host's own is 0.
  List<Ref<NetIdentity>> unannounced_;
  std::string scene_;
  int sceneNumber_ = 0;  ///< Tells a late report of the last scene from one of this.
  int lastNetId_ = 0;
  bool isLoading_ = false;
  bool isClosed_ = false;
};

}  // namespace engine
