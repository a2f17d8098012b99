/*
 * Carries a game from the menu to the map and back. Hosting and joining run either directly by
 * address or through the match maker, whose answers arrive later in callbacks that start the host
 * or client. In the lobby, a ready check leads to a countdown, a begin signal to the players and a
 * scene change, after which the server spawns the map's rules object. isMatchMaking, MatchSelected
 * and currentMatchID are shared by all these paths, and decide how a join connects and what
 * leaving has to undo.
 */
#include "online/framework/network/game_network.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/level_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/lobby/player_lobby.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/pop_process.h"
#include "online/framework/network/popup.h"
#include "online/framework/panels/front_end_menu.h"
#include "online/framework/server/dedicated_manager.h"
#include "online/framework/server/server_log.h"

namespace online {

using engine::ConnectionPtr;
using engine::List;
using engine::Network;
using engine::Node;
using engine::Ref;

namespace {

// Builds a new list from the base class's players, leaving out entries that are not a PlayerLobby.
List<Ref<PlayerLobby>> AllLobbyPlayers() {
  List<Ref<PlayerLobby>> players;
  for (const Ref<engine::LobbyPlayer>& player : engine::LobbyManager::LobbyPlayers()) {
    if (const Ref<PlayerLobby> lobbyPlayer = player.As<PlayerLobby>()) {
      players.push_back(lobbyPlayer);
    }
  }
  return players;
}

}  // namespace

void GameNetwork::OnCreate() {
  if (!node().IsActive()) return;  // A newcomer beside a surviving manager root.
  gameKey = std::string(CorvoManager::kVersionText);
  ApplySettings();
  engine::Network::RegisterSpawnable(playerTemplate);
  engine::Network::RegisterSpawnable(lobbyPlayerTemplate);
}

void GameNetwork::Debug(std::string_view role) const {
  Debuger::Log("[+++++++ GameNetwork ++++++] " + std::string(role));
}

// The namespace must be spelled out: inside the class, plain ServerLog names this method and hides
// the logger.
void GameNetwork::ServerLog(const std::string& line) { online::ServerLog::Log(line); }

void GameNetwork::ShowProgress(bool shown) const {
  if (Corvo::Hud) Corvo::Hud->ShowProcessPopup(shown);
}

void GameNetwork::ShowUnableToConnect() const {
  if (Popup::Pop) Popup::Pop->Asking(std::string(kUnableToConnect), nullptr, [] {});
}

void GameNetwork::OpenMenuPanel(const std::string& name) const {
  if (FrontEndMenu::current) FrontEndMenu::current->OpenPanelByName(name);
}

void GameNetwork::ReturnMenuToPreviousPanel() const {
  if (FrontEndMenu::current) FrontEndMenu::current->OpenPreviousPanel();
}

// For an online game, true means only that the match was requested. OnMatchCreated starts the host
// later and reports a failure itself. A local or solo host starts at once, so its failure is
// returned here.
bool GameNetwork::HostGame(int levelindex, bool online, bool alone) {
  const LevelPreset* preset =
      Corvo::levelManager ? Corvo::levelManager->GetLevel(levelindex) : nullptr;
  if (!preset) return false;
  Debuger::Log("level >>> " + preset->LevelName);
  // Kept for the end of the countdown, which changes the server to this scene.
  playScene = preset->SceneName;
  // Its programs compile beside the lobby, where they would hold up the map's first frames.
  engine::WarmUpSceneInBackground(playScene);
  isMatchMaking = online;
  startingServer = false;
  NetworkGamePlay = preset->GamePlayObject;
  // Hosting drops an earlier choice from the match list; otherwise a later JoinGame would still go
  // for that match.
  MatchSelected.reset();
  if (online) {
    ShowProgress(true);
    engine::MatchMaker::CreateMatch(matchName, maxConnections, HostPassword,
                                    engine::Bind(this, &GameNetwork::OnMatchCreated));
  } else if (!(alone ? StartSoloHost() : StartHost())) {
    ShowUnableToConnect();
    return false;
  }
  Debuger::Log("Host game Max" + std::to_string(maxConnections));
  return true;
}

void GameNetwork::OnMatchCreated(std::optional<engine::MatchTicket> ticket) {
  ShowProgress(false);
  // The empty ticket is tested first, so it is never dereferenced. On either failure isMatchMaking
  // is cleared, and leaving will not try to destroy a match on the match maker.
  if (!ticket || !StartHost(*ticket)) {
    isMatchMaking = false;
    return ShowUnableToConnect();
  }
  // DestroyMatch and Disconnect need this id to take the match off the match maker.
  currentMatchID = ticket->networkId;
}

// Chooses among three ways in: by address when no match is selected, straight through the match
// maker for a public match, or after a password prompt for a private one. The current panel is
// remembered first so that LeaveMatch can return to it.
void GameNetwork::JoinGame() {
  if (FrontEndMenu::current) {
    FrontEndMenu::current->SetPreviousPanel(FrontEndMenu::current->currentPanel);
  }
  if (!MatchSelected) {
    isMatchMaking = false;
    Debuger::Log("Connecting to IP : " + networkAddress);
    if (!StartClient()) ShowUnableToConnect();
    return;
  }
  if (!MatchSelected->isPrivate) {
    ShowProgress(true);
    Debuger::Log("Connecting to matchMaker");
    return JoinSelectedMatch("");
  }
  Debuger::Log("Need password");
  if (!Popup::Pop) return;
  // The prompt is answered at some later time, so the callbacks hold a reference they can test
  // instead of relying on a bare this.
  const Ref<GameNetwork> self(this);
  Popup::Pop->AskingPassword(
      "need password ",
      [self] {
        if (!self || !Popup::Pop) return;
        const std::string password = Popup::Pop->PopupPasswordObject
                                         ? Popup::Pop->PopupPasswordObject->Password
                                         : std::string();
        Popup::Pop->HidePassword();
        self->ShowProgress(true);
        self->JoinSelectedMatch(password);
      },
      [self] {
        if (self) self->LeaveMatch();
        if (Popup::Pop) Popup::Pop->HidePassword();
      });
}

void GameNetwork::JoinSelectedMatch(const std::string& password) {
  // The selection can be cleared while the password prompt is open, for instance by a disconnect.
  if (!MatchSelected) return;
  isMatchMaking = true;
  engine::MatchMaker::JoinMatch(MatchSelected->networkId, password,
                                engine::Bind(this, &GameNetwork::OnMatchJoined));
}

void GameNetwork::OnMatchJoined(std::optional<engine::MatchTicket> ticket) {
  ShowProgress(false);
  if (!ticket || !StartClient(*ticket)) {
    // Forgets the match that failed, so the next JoinGame without a new selection connects by
    // address.
    MatchSelected.reset();
    isMatchMaking = false;
    return ShowUnableToConnect();
  }
  Debuger::Log("Connected!");
}

void GameNetwork::FindInternetMatch() {
  // Cleared before the request so that old results are not taken for new ones. An empty list
  // afterwards means that the search finished and found nothing; a failed request leaves the value
  // unset.
  MatchListResponse.reset();
  ShowProgress(true);
  Debuger::Log("00000001");
  const Ref<GameNetwork> self(this);
  engine::MatchMaker::ListMatches(HostNameFillter, 0,
                                  [self](std::optional<List<engine::MatchListing>> matches) {
                                    if (!self) return;
                                    self->ShowProgress(false);
                                    if (!matches)
                                      return Debuger::LogError("Couldn't connect to match maker");
                                    if (matches->empty())
                                      Debuger::Log("No matches in requested room!");
                                    self->MatchListResponse = std::move(*matches);
                                  });
}

void GameNetwork::MatchSelect(const engine::MatchListing& match) {
  MatchSelected = match;
  currentMatchID = match.networkId;
}

// Returns whether everyone is ready, not whether this call started anything: it is also true while
// a countdown is already running.
bool GameNetwork::StartServerGame() {
  bool allReady = true;
  for (const Ref<engine::LobbyPlayer>& player : LobbyPlayers()) {
    // Goes on after the first unready player, so the log gets one line for each of them.
    if (*player->readyToBegin) continue;
    Debuger::Log("Can't Start!, Someone is not ready");
    allReady = false;
  }
  // The coroutine holds startingServer until the begin signals are out, which keeps a second call
  // from running another countdown beside the first.
  if (allReady && !startingServer) {
    Run(ServerCountdownCoroutine());
    ShowProgress(true);
  }
  return allReady;
}

void GameNetwork::OnLobbyServerPlayersReady() {
  Debug("OnLobbyServerPlayersReady");
  if (AutoStart) StartServerGame();
}

// Runs on the server in a fixed order: prepare the map, count down, send the begin signals, wait
// for the progress display, then change scene. Since it is spread over many frames, players, the
// HUD and the server itself may go in the meantime, and it looks them up again instead of keeping
// them.
engine::Routine GameNetwork::ServerCountdownCoroutine() {
  startingServer = true;
  // The map's land is generated while the countdown runs, so that its load only builds it.
  if (engine::HasScene(playScene)) engine::PrepareScene(playScene);
  float remaining = 1;
  int lastSecond = 1;
  while (remaining > 0) {
    co_await engine::NextFrame();
    remaining -= engine::Time::Delta();
    const int second = static_cast<int>(std::floor(remaining));
    // Sends an update only when the whole second changes, not on each frame: 0.98 and 0.50 both
    // floor to 0, so the second of them is skipped.
    if (second == lastSecond) continue;
    lastSecond = second;
    ServerLog("Starting match.." + std::to_string(second));
    for (const Ref<PlayerLobby>& player : AllLobbyPlayers()) {
      player->Raise(&PlayerLobby::RpcUpdateCountdown, second);
    }
  }
  for (const Ref<PlayerLobby>& player : AllLobbyPlayers()) {
    player->Raise(&PlayerLobby::RpcUpdateCountdown, 0);
    Begin(player->ConnectionToClient());
  }
  startingServer = false;
  if (Corvo::Hud) {
    // The HUD is tested on each pass because it can disappear between two frames of the wait.
    while (Corvo::Hud && Corvo::Hud->Progress() && !Corvo::Hud->Progress()->Complete) {
      co_await engine::NextFrame();
    }
    ShowProgress(false);
  }
  // The host may have stopped during the countdown or the wait; then there is no server left to
  // change scene.
  if (Network::IsServerActive()) ServerChangeScene(playScene);
}

// Replaces the previous list with a copy of each player's values, so the entries do not depend on
// the lobby rows afterwards. Rows without a user id are left out, among them one that has not yet
// sent its details.
void GameNetwork::AssignPlayersToSpawn(const List<Ref<PlayerLobby>>& players) {
  playerWaitingSpawn.clear();
  for (const Ref<PlayerLobby>& player : players) {
    if (!player || player->PlayerID->empty()) continue;
    playerWaitingSpawn.push_back({.UserID = player->PlayerID,
                                  .PlayerName = player->playerName,
                                  .CharacterIndex = player->CharacterIndex,
                                  .PlayerTeam = player->playerTeam,
                                  .CharacterKey = ""});
  }
}

int GameNetwork::GetLobbyPlayerCount() const { return LobbyPlayers().Count(); }

bool GameNetwork::IsOnLobby(const std::string& scenename) const {
  return (scenename.empty() ? engine::CurrentSceneName() : scenename) == lobbyScene;
}

// Used by a player who backs out, also from the password prompt. It cancels match maker requests
// still under way, but does not destroy the match; DestroyMatch and Disconnect do that on the
// server.
void GameNetwork::LeaveMatch() {
  MatchSelected.reset();
  Stop();
  if (isMatchMaking) engine::MatchMaker::CancelRequests();
  ReturnMenuToPreviousPanel();
}

void GameNetwork::DestroyMatch() {
  // Checked before Stop, while the server still counts as active. Only the server's side takes the
  // match down, and nothing waits for the answer.
  if (isMatchMaking && Network::IsServerActive()) {
    engine::MatchMaker::DestroyMatch(currentMatchID, [](bool) {});
  }
  Stop();
  ReturnMenuToPreviousPanel();
}

// Like DestroyMatch, but it also forgets the selected match and leaves the menu panel as it is.
void GameNetwork::Disconnect() {
  MatchSelected.reset();
  if (isMatchMaking && Network::IsServerActive()) {
    engine::MatchMaker::DestroyMatch(currentMatchID, [](bool) {});
  }
  Stop();
}

void GameNetwork::KickPlayer(const ConnectionPtr& conn) {
  // The host's own connection cannot be kicked; the host leaves through LeaveMatch instead.
  if (!conn || conn->IsLocal()) return;
  // Sent before the disconnect, since the client could not be told the reason afterwards.
  conn->SendSignal(MsgKicked);
  conn->Disconnect();  // Whether or not the client obeys.
}

void GameNetwork::RemovePlayer(Ref<PlayerLobby> player) {
  // Removes only the local player, and only while not marked ready.
  if (player && player->IsLocalPlayer() && !*player->readyToBegin) player->RemovePlayer();
}

void GameNetwork::Begin(const ConnectionPtr& conn) {
  if (conn) conn->SendSignal(MsgBegin);
}

// Receives on the client what KickPlayer and Begin send from the server. Other signal numbers are
// ignored.
void GameNetwork::OnClientSignal(int signal) {
  if (signal == MsgKicked) KickedMessageHandler();
  if (signal == MsgBegin) BeginMessageHandler();
}

void GameNetwork::KickedMessageHandler() {
  Debuger::Log("Kicked by Server");
  MatchSelected.reset();
  Stop();
  OpenMenuPanel("Home");
  if (Popup::Pop) Popup::Pop->Asking("Kicked by Server", nullptr, [] {});
}

void GameNetwork::BeginMessageHandler() {
  Debuger::Log("Game is begin..");
  node().Send("OnGameIsBegin");
}

void GameNetwork::SetServerInfo(const std::string& status, const std::string& host) {
  Debuger::Log("Received server info " + status + " " + host);
}

// Works only on an active server and returns null elsewhere. The copy is made locally first, then
// announced to the clients by Spawn.
Ref<Node> GameNetwork::RequestSpawnObject(Ref<Node> gameobj, engine::Vec3 position,
                                          engine::Quat rotation) {
  if (!gameobj || !Network::IsServerActive()) return nullptr;
  const Ref<Node> copy = engine::Instantiate(gameobj, position, rotation);
  Network::Spawn(copy);
  return copy;
}

void GameNetwork::OnStartHost() {
  Debug("OnStartHost");
  if (FrontEndMenu::current) SetServerInfo("Hosting", networkAddress);
  if (!IsDedicatedServer) OpenMenuPanel("Lobby");  // A host is a client that never connects.
}

void GameNetwork::OnStopHost() {
  Debug("OnStopHost");
  ShowProgress(false);
  if (Corvo::dedicatedManager) Corvo::dedicatedManager->OnDisconnect();
}

void GameNetwork::OnServerConnect(const ConnectionPtr& connection) {
  Debug("OnServerConnect");
  if (!connection->IsLocal()) ServerLog(" Client:" + connection->Address() + " connected");
}

// In the lobby the base class makes the row, and then all rows are refreshed. On a map the
// connection gets a connector object instead; if the template cannot be loaded, it gets no player.
void GameNetwork::OnServerAddPlayer(const ConnectionPtr& connection) {
  Debug("OnServerAddPlayer");
  if (IsOnLobby()) {
    LobbyManager::OnServerAddPlayer(connection);
    return UpdateEveryLobbyPlayer();
  }
  const Ref<Node> connector = engine::LoadTemplate(playerTemplate);
  if (connector) Network::SetPlayer(connection, engine::Instantiate(connector, engine::kZero, {}));
}

Ref<Node> GameNetwork::OnLobbyServerCreateLobbyPlayer(const ConnectionPtr& connection) {
  Debug("OnLobbyServerCreateLobbyPlayer");
  ServerLog("Player lobby:" + connection->Address() + " created");
  return LobbyManager::OnLobbyServerCreateLobbyPlayer(connection);
}

void GameNetwork::OnLobbyServerPlayerRemoved(const ConnectionPtr& connection) {
  Debug("OnLobbyServerPlayerRemoved");
  UpdateEveryLobbyPlayer();
  ServerLog("Player lobby:" + connection->Address() + " removed");
}

void GameNetwork::OnServerDisconnect(const ConnectionPtr& connection) {
  Debug("OnServerDisconnect");
  ServerLog(" Client:" + connection->Address() + " disconnected");
  LobbyManager::OnServerDisconnect(connection);
}

void GameNetwork::OnLobbyServerDisconnect(const ConnectionPtr& connection) {
  Debug("OnLobbyServerDisconnect");
  ServerLog("Player lobby:" + connection->Address() + " disconnected");
  UpdateEveryLobbyPlayer();
}

void GameNetwork::UpdateEveryLobbyPlayer() const {
  for (const Ref<PlayerLobby>& player : AllLobbyPlayers()) {
    player->Raise(&PlayerLobby::RpcUpdatePlayerLobby);
  }
}

void GameNetwork::OnServerSceneChanged(const std::string& scene) {
  Debug("OnServerSceneChanged");
  if (IsOnLobby(scene) || !Network::IsServerActive() || !NetworkGamePlay) return;
  // A rules object that already exists is kept, so a map does not end up with two.
  if (Corvo::NetworkGameplay) return;
  RequestSpawnObject(NetworkGamePlay, engine::kZero, {});
}

void GameNetwork::OnClientConnect() {
  Debug("OnClientConnect");
  // Skipped on a host, whose lobby panel OnStartHost opens.
  if (!Network::IsServerActive()) OpenMenuPanel("Lobby");
  ServerLog(" Client:" + networkAddress + " connected");
}

void GameNetwork::OnClientError(const std::string& error) {
  Debug("OnClientError " + error);
  MatchSelected.reset();
  // Tells OnClientDisconnect that the player has already seen a message for this failure.
  wasRefused_ = true;
  if (Popup::Pop) Popup::Pop->Asking(std::string(kUnableToConnect) + "\n" + error, nullptr, [] {});
}

void GameNetwork::OnClientDisconnect() {
  Debug("OnClientDisconnect");
  MatchSelected.reset();
  // Reads and clears the flag in one step: a disconnect after an error shows no second popup,
  // while the next one without an error reports the lost connection.
  if (!std::exchange(wasRefused_, false) && Popup::Pop) {
    Popup::Pop->Asking("Lost the connection to the host", nullptr, [] {});
  }
  OpenMenuPanel("Home");
  ShowProgress(false);
  ServerLog(networkAddress + " disconnected");
}

void GameNetwork::OnStopClient() {
  Debug("OnStopClient");
  ShowProgress(false);
}

void GameNetwork::OnClientSceneChanged() {
  Debug("OnClientSceneChanged");
  ShowProgress(false);
  // Arriving in the lobby scene brings up the home panel; on a map no menu panel is opened.
  if (IsOnLobby()) OpenMenuPanel("Home");
}

void GameNetwork::OnRelayLost() {
  Debug("OnRelayLost");
  OpenMenuPanel("Home");
}

// Without a network manager the answer is false, so callers need no check of their own.
bool OnDedicatedServer() { return Corvo::gameNetwork && Corvo::gameNetwork->IsDedicatedServer; }

}  // namespace online
