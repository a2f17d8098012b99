/*
 * Keeps the lobby's players in numbered slots and starts the match when all of them are ready. A
 * new connection gets a player in the lowest free slot, whose commands then change its ready state
 * or give the slot up. The list of players is not stored but gathered from the session's objects
 * on each call, sorted by slot.
 */
#include "engine/net/lobby.h"

#include "engine/net/session/session.h"
#include "engine/platform/settings.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

LobbyManager& RunningLobby() { return *Session::Instance().manager.As<LobbyManager>(); }

}  // namespace

void LobbyPlayer::Declare(NetSchema& schema) const {
  schema.Variable(&LobbyPlayer::slot);
  schema.Variable(&LobbyPlayer::readyToBegin, &LobbyPlayer::OnReadyChanged);
  schema.Command("CmdSetReady", &LobbyPlayer::CmdSetReady);
  schema.Command("CmdRemove", &LobbyPlayer::CmdRemove);
}

void LobbyPlayer::CmdSetReady(bool ready) {
  readyToBegin = ready;
  // The new value is stored first, so the sender counts too. The third of three players to get
  // ready starts the match, and so does a player who is alone.
  const auto isReady = [](const Ref<LobbyPlayer>& player) { return *player->readyToBegin; };
  if (std::ranges::all_of(LobbyManager::LobbyPlayers(), isReady)) {
    RunningLobby().OnLobbyServerPlayersReady();
  }
}

void LobbyPlayer::CmdRemove() {
  node().Destroy();
  RunningLobby().OnLobbyServerPlayerRemoved(ConnectionToClient());
}

void LobbyPlayer::OnReadyChanged(bool ready) {
  // The hook stores the value itself, before `OnClientReady` can read it. `isInHook_` keeps the
  // assignment from running the hook again.
  readyToBegin = ready;
  OnClientReady(ready);
}

void LobbyManager::ApplySettings() {
  NetManager::ApplySettings();
  maxPlayers = Settings::GetInt("network.lobby_slots", maxPlayers, 1, 256);
}

List<Ref<LobbyPlayer>> LobbyManager::LobbyPlayers() {
  List<Ref<LobbyPlayer>> players;
  for (const auto& [id, identity] : Session::Instance().objects.ById()) {
    // A player about to be destroyed no longer holds its slot.
    if (!identity || identity->node().IsDoomed()) continue;
    if (const auto player = identity->node().Get<LobbyPlayer>()) players.push_back(player);
  }
  std::ranges::sort(players, {}, [](const Ref<LobbyPlayer>& player) { return *player->slot; });
  return players;
}

Ref<Node> LobbyManager::OnLobbyServerCreateLobbyPlayer(const ConnectionPtr&) {
  return Instantiate(LoadTemplate(lobbyPlayerTemplate));
}

std::string LobbyManager::ReasonToRefuse() const {
  if (CurrentSceneName() != lobbyScene || IsSceneLoading()) return "The match has started";
  // Counts connections, not slots: a client that gave up its slot but stayed still takes a place.
  if (std::ssize(Network::Connections()) >= maxPlayers) return "The match is full";
  return NetManager::ReasonToRefuse();
}

void LobbyManager::OnServerAddPlayer(const ConnectionPtr& connection) {
  if (CurrentSceneName() != lobbyScene) return;
  int freeSlot = 0;
  // Relies on slot order. With slots 0, 1 and 3 taken, `freeSlot` goes to 1, then 2, and stays
  // there, as 3 does not match.
  for (const Ref<LobbyPlayer>& player : LobbyPlayers()) freeSlot += player->slot == freeSlot;
  const Ref<Node> player = OnLobbyServerCreateLobbyPlayer(connection);
  player->Get<LobbyPlayer>()->slot = freeSlot;
  Network::SetPlayer(connection, player);
}

void LobbyManager::OnServerDisconnect(const ConnectionPtr& connection) {
  if (CurrentSceneName() == lobbyScene) OnLobbyServerDisconnect(connection);
}

}  // namespace engine
