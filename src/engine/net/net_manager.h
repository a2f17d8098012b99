#pragma once

#include <string>

#include "engine/net/network.h"
#include "engine/net/relay/match_maker.h"

namespace engine {

/// Hosts, joins and leaves matches, and takes all peers from scene to scene. Keep its node alive
/// across scene loads. A class that overrides a hook calls the base's for the layer's own handling.
class NetManager : public Component {
 public:
  std::string networkAddress = "localhost";
  int networkPort = 7777;
  int maxConnections = 4;  ///< The host's own included.
  std::string matchName = "default";
  int matchSize = 4;
  std::string gameKey;     ///< Peers with another are refused.
  std::string lobbyScene;  ///< Where a peer returns when its match ends.

  /// Takes "port", "address", "max_connections" and "match_size" from the `network` settings.
  virtual void ApplySettings();

  /// Each returns false, and stays idle, when it cannot start or something runs already.
  bool StartHost();
  /// Without a port, so that nobody can join.
  bool StartSoloHost();
  bool StartHost(const MatchTicket& createdMatch);
  /// `OnClientConnect` or `OnClientDisconnect` follows.
  bool StartClient();
  bool StartClient(const MatchTicket& joinedMatch);
  /// Ends whatever runs: destroys the spawned objects and returns to the lobby scene.
  void Stop();

  /// Destroys the spawned objects and has every peer load the scene. Each client is then sent the
  /// new scene's objects and given a player.
  void ServerChangeScene(const std::string& scene);

  virtual void OnStartHost() {}
  virtual void OnStopHost() {}
  /// Why one more client cannot come in; empty when it can.
  virtual std::string ReasonToRefuse() const;
  virtual void OnServerConnect(const ConnectionPtr&) {}
  /// The client has the scene and its objects.
  virtual void OnServerAddPlayer(const ConnectionPtr&) {}
  /// What the connection owned is destroyed at the end of this frame.
  virtual void OnServerDisconnect(const ConnectionPtr&) {}
  virtual void OnServerSceneChanged(const std::string&) {}

  virtual void OnClientConnect() {}
  /// The server refused this client or could not be reached. `OnClientDisconnect` follows.
  virtual void OnClientError(const std::string&) {}
  /// The connection has ended, other than by `Stop`. The layer stops afterwards.
  virtual void OnClientDisconnect() {}
  virtual void OnStopClient() {}
  /// Also when the lobby scene is back after a match.
  virtual void OnClientSceneChanged() {}
  virtual void OnClientSignal(int) {}
  /// A host has lost its relay. The layer stops afterwards.
  virtual void OnRelayLost() {}
};

}  // namespace engine
