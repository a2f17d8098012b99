#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

class PlayerConnector;
class PlayerLobby;

/// Runs the game unattended: hosts a lobby, starts the match once enough players wait in it,
/// disconnects a while after the battle has ended, and hosts a new lobby a while later.
class DedicatedManager : public engine::Component {
 public:
  engine::Ref<PlayerLobby> CurrentPlayerLobby;  ///< The server's own, which sets it.
  engine::Ref<PlayerConnector> CurrentPlayer;   ///< The server's own on the map, which sets it.
  bool Online = true;  ///< Through the match maker and its relay; false hosts on the local network.
  std::string ServerName = "Corvo BG dedicated server";
  std::string ServerPassword;  ///< Of a match hosted through the relay.
  int SceneStartIndex = 0;     ///< The map preset.
  int MinimumPlayer = 1;       ///< Players needed besides the server's own lobby player.
  int BotNumber = 1;
  float UpdateTime = 1;      ///< Seconds between two looks at the lobby.
  float RestartTime = 5;     ///< Seconds from the stop of the host to the new lobby.
  float DisconnectTime = 5;  ///< Seconds from the end of the battle to the stop of the host.
  bool AutoRestart = true;
  float timeTmp = 0;
  bool isServerRestarting = false;
  bool isGameEnded = false;
  bool isStarted = false;
  engine::Ref<engine::Node> lobbyInstance;  ///< Where the lobby players gather.

  /// Takes each value above that the `server` object of the settings names.
  void ApplySettings();

  void StartDedicated();
  void findAllPlayers();
  /// The host has stopped, for whatever reason.
  void OnDisconnect();
  /// Starts the countdown without the ready check, in the lobby and unless one runs already.
  void ForceStartServer();

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void WatchMatch();
  void WaitToRestart();
  void WatchLobby();
  /// The rules have ended the battle, or every player has left.
  bool IsMatchOver() const;
  static bool HasRemotePlayers();

  bool hadPlayers_ = false;  ///< Somebody has played the match that runs.
};

}  // namespace online
