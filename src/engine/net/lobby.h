#pragma once

#include "engine/net/net_manager.h"

namespace engine {

/// A connection's player while the match waits in the lobby scene.
class LobbyPlayer : public NetBehaviour {
 public:
  Synced<int> slot;
  Synced<bool> readyToBegin;

  /// For the local player.
  void SendReadyToBeginMessage() { Raise(&LobbyPlayer::CmdSetReady, true); }
  /// For the local player: gives up the slot, and stays connected.
  void RemovePlayer() { Raise(&LobbyPlayer::CmdRemove); }

  virtual void OnClientEnterLobby() {}
  virtual void OnClientReady(bool) {}

  void Declare(NetSchema& schema) const override;
  void OnStartClient() override { OnClientEnterLobby(); }

 private:
  void CmdSetReady(bool ready);
  void CmdRemove();
  void OnReadyChanged(bool ready);
};

/// A manager whose matches gather in the lobby scene, and take nobody in once they have left it.
class LobbyManager : public NetManager {
 public:
  int maxPlayers = 4;  ///< Slots.
  std::string playScene;
  std::string lobbyPlayerTemplate;  ///< The name of a spawnable template with a `LobbyPlayer`.

  /// Also takes "lobby_slots".
  void ApplySettings() override;

  /// In slot order.
  static List<Ref<LobbyPlayer>> LobbyPlayers();

  virtual Ref<Node> OnLobbyServerCreateLobbyPlayer(const ConnectionPtr& connection);
  virtual void OnLobbyServerPlayerRemoved(const ConnectionPtr&) {}
  virtual void OnLobbyServerDisconnect(const ConnectionPtr&) {}
  virtual void OnLobbyServerPlayersReady() { ServerChangeScene(playScene); }

  std::string ReasonToRefuse() const override;
  /// In the lobby scene, gives the connection a lobby player in the first free slot.
  void OnServerAddPlayer(const ConnectionPtr& connection) override;
  void OnServerDisconnect(const ConnectionPtr& connection) override;
};

}  // namespace engine
