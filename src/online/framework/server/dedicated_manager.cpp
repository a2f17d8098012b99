/*
 * Drives an unattended server through a cycle of lobby, match, stop and new lobby. Each frame runs
 * exactly one of three watchers: the match while the game manager says it is playing, otherwise
 * the restart wait if one is pending, otherwise the lobby. They share the single clock timeTmp, so
 * each change of phase stamps it anew before the next wait is measured. The state flags are reset
 * only when a new lobby is started. A failure to host is not handled on the spot: the lobby
 * watcher notices that no server is active and schedules a restart.
 */
#include "online/framework/server/dedicated_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/transport.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/lobby/player_lobby.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_connector.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/server/server_log.h"

namespace online {

using engine::Ref;
using engine::Settings;

namespace {

constexpr float kLongestWait = 3600;  ///< Seconds, for any of the waits.
constexpr int kMostPlayers = 256;

}  // namespace

// Each current value is passed as the default, so a setting that is absent leaves the field as it
// was.
void DedicatedManager::ApplySettings() {
  Online = Settings::GetBool("server.Online", Online);
  ServerName = Settings::GetString("server.ServerName", ServerName);
  ServerPassword = Settings::GetString("server.ServerPassword", ServerPassword);
  SceneStartIndex = Settings::GetInt("server.SceneStartIndex", SceneStartIndex, 0, kMostPlayers);
  MinimumPlayer = Settings::GetInt("server.MinimumPlayer", MinimumPlayer, 0, kMostPlayers);
  BotNumber = Settings::GetInt("server.BotNumber", BotNumber, 0, kMostPlayers);
  UpdateTime = Settings::GetFloat("server.UpdateTime", UpdateTime, 0, kLongestWait);
  RestartTime = Settings::GetFloat("server.RestartTime", RestartTime, 0, kLongestWait);
  DisconnectTime = Settings::GetFloat("server.DisconnectTime", DisconnectTime, 0, kLongestWait);
  AutoRestart = Settings::GetBool("server.AutoRestart", AutoRestart);
}

void DedicatedManager::OnCreate() { ApplySettings(); }

void DedicatedManager::OnStart() {
  StartDedicated();
  engine::SetAudioPaused(true);
}

void DedicatedManager::StartDedicated() {
  // On a restart the previous lobby node still exists and has to go before its successor is made.
  if (lobbyInstance) lobbyInstance->Destroy();
  lobbyInstance = engine::CreateNode("LobbyInstance");
  if (Corvo::gameNetwork) {
    GameNetwork& network = *Corvo::gameNetwork;
    network.IsDedicatedServer = true;
    network.matchName = ServerName;
    network.HostPassword = ServerPassword;
  }
  if (Corvo::gameManager) Corvo::gameManager->BotNumber = BotNumber;
  // Reset before hosting is tried, so that even a failed attempt leaves OnFrame in the lobby
  // phase, where the failure is picked up.
  isServerRestarting = false;
  isGameEnded = false;
  isStarted = false;
  hadPlayers_ = false;
  if (!Corvo::gameNetwork) return;
  GameNetwork& network = *Corvo::gameNetwork;
  // The settings can name a map past the last one; the server then hosts the first.
  const engine::Ref<LevelManager> levels = Corvo::levelManager;
  // Falls back only if a first map exists; with no maps at all the index stays and HostGame
  // reports the failure.
  if (levels && !levels->GetLevel(SceneStartIndex) && levels->GetLevel(0)) {
    engine::LogWarning(
        "The setting \"server.SceneStartIndex\" must be the number of a map, from 0 to {}; "
        "the first map is hosted",
        levels->LevelPresets.Count() - 1);
    SceneStartIndex = 0;
  }
  if (!network.HostGame(SceneStartIndex, Online)) {
    ServerLog::Log("No lobby was started: no map to host, or the host could not start");
    return;
  }
  if (Online) {
    ServerLog::Log("Starting new lobby on the relay service : " + network.matchName);
    return;
  }
  const std::string address = engine::LocalNetworkAddress();
  ServerLog::Log("Starting new lobby on Local network : " +
                 (address.empty() ? network.networkAddress : address));
}

void DedicatedManager::findAllPlayers() {
  if (Corvo::gameNetwork) Corvo::gameNetwork->AssignPlayersToSpawn(engine::FindAll<PlayerLobby>());
}

void DedicatedManager::OnDisconnect() {
  if (!IsEnabled() || !node().IsActive()) return;
  // Clearing this flag takes OnFrame out of WatchMatch; the restart flag below then leads it to
  // WaitToRestart.
  if (Corvo::gameManager) Corvo::gameManager->IsPlaying = false;
  Debuger::Log("Server disconnected, Restarting..");
  isServerRestarting = true;
  // The restart wait counts from this stop, replacing the time stamped when the match asked for
  // it.
  timeTmp = engine::Time::Now();
  ServerLog::Log("Stopped Host.");
}

// Unlike WatchLobby, this does not look at the number of players waiting.
void DedicatedManager::ForceStartServer() {
  ServerLog::Log("Force start match");
  if (!Corvo::gameNetwork || !engine::Network::IsServerActive()) return;
  GameNetwork& network = *Corvo::gameNetwork;
  // A second countdown would begin the match twice, and one on the map would start it again.
  if (network.startingServer || !network.IsOnLobby()) return;
  network.Run(network.ServerCountdownCoroutine());
}

void DedicatedManager::OnFrame() {
  if (Corvo::gameManager && Corvo::gameManager->IsPlaying) return WatchMatch();
  if (isServerRestarting) return WaitToRestart();
  WatchLobby();
}

bool DedicatedManager::HasRemotePlayers() {
  for (const engine::ConnectionPtr& connection : engine::Network::Connections()) {
    // The server's own local connection does not count as a player.
    if (!connection->IsLocal() && connection->IsConnected()) return true;
  }
  return false;
}

bool DedicatedManager::IsMatchOver() const {
  const Ref<NetworkGameplayManager> rules = Corvo::NetworkGameplay;
  if (rules && rules->IsBattleStart && rules->IsBattleEnded) return true;
  // A match that nobody plays any more takes nobody in either: better to host a new lobby.
  return hadPlayers_ && !HasRemotePlayers();
}

void DedicatedManager::WatchMatch() {
  const float now = engine::Time::Now();
  // Latched for the whole match: before the first remote player is seen, an empty server is still
  // waiting and must not pass for one that everybody has left.
  hadPlayers_ |= HasRemotePlayers();
  if (CurrentPlayer && CurrentPlayer->IsServer() && IsMatchOver()) {
    // Two steps on one clock: the first frame after the end only stamps the time, and later frames
    // wait for it to age. With DisconnectTime 5, a match over at 100 stops its host at 105.
    if (!isGameEnded) {
      Debuger::Log("Game is over");
      ServerLog::Log(HasRemotePlayers() ? "Match is over" : "Match is over: everybody has left");
      isGameEnded = true;
      timeTmp = now;
    } else if (!isServerRestarting && now - timeTmp >= DisconnectTime) {
      isServerRestarting = true;
      timeTmp = now;
      Debuger::Log("Stop host!");
      if (Corvo::gameNetwork) Corvo::gameNetwork->Disconnect();
    }
  }
  // The server has no view.
  if (!Corvo::playerManager) return;
  // A reference, so a camera found below is also stored in the player manager.
  Ref<engine::Node>& spectator = Corvo::playerManager->Spectre;
  if (!spectator) {
    if (const Ref<SpectreCamera> found = engine::FindFirst<SpectreCamera>()) {
      spectator = found->node();
    }
  }
  if (spectator) spectator->Destroy();
}

void DedicatedManager::WaitToRestart() {
  const float now = engine::Time::Now();
  if (now - timeTmp < RestartTime) return;
  // Stamped even when no restart follows, so "No restart" is logged once per RestartTime and not
  // on every frame.
  timeTmp = now;
  if (!AutoRestart) return ServerLog::Log("No restart");
  Debuger::Log("Restart!");
  StartDedicated();
  ServerLog::Log("Restart hosting..");
}

void DedicatedManager::WatchLobby() {
  const float now = engine::Time::Now();
  if (now - timeTmp <= UpdateTime) return;
  timeTmp = now;
  // Neither hosting nor waiting for the match maker: the lobby could not be opened.
  if (Corvo::gameNetwork && !Corvo::gameNetwork->isMatchMaking &&
      !engine::Network::IsServerActive()) {
    ServerLog::Log("Could not start the lobby");
    // The clock was stamped a few lines above, so the next attempt comes RestartTime seconds from
    // now.
    isServerRestarting = true;
    return;
  }
  if (!CurrentPlayerLobby || !CurrentPlayerLobby->IsServer() || isStarted) return;
  if (!Corvo::gameNetwork || !Corvo::gameNetwork->IsOnLobby()) return;
  // The added one is the server's own lobby player: with MinimumPlayer 1, the match starts at a
  // count of 2.
  if (Corvo::gameNetwork->GetLobbyPlayerCount() < MinimumPlayer + 1) return;
  Debuger::Log("Start Server");
  findAllPlayers();
  // If the start is refused this stays false, and the next look at the lobby tries again.
  isStarted = Corvo::gameNetwork->StartServerGame();
}

}  // namespace online
