/*
 * Keeps one player's lobby row in step between the server and the clients, and on screen. On
 * entering the lobby the row joins the scene's list and registers with GameLobby; the local
 * player's row then sends its name, character and user id through commands, which store them in
 * synced variables. Hooks on the name and team bring changes back to the row. The ready state
 * takes its own path, from the ready message to OnClientReady and ShowReady.
 */
#include "online/framework/lobby/player_lobby.h"

#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/lobby/game_lobby.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/server/dedicated_manager.h"

namespace online {

using engine::Ref;

// The character index and user id are declared without a hook, so a change to either updates the
// value but redraws nothing here.
void PlayerLobby::Declare(engine::NetSchema& schema) const {
  LobbyPlayer::Declare(schema);
  schema.Variable(&PlayerLobby::playerName, &PlayerLobby::OnMyName);
  schema.Variable(&PlayerLobby::CharacterIndex);
  schema.Variable(&PlayerLobby::PlayerID);
  schema.Variable(&PlayerLobby::playerTeam, &PlayerLobby::OnMyTeam);
  schema.Command("CmdTeamChange", &PlayerLobby::CmdTeamChange);
  schema.Command("CmdNameChanged", &PlayerLobby::CmdNameChanged);
  schema.Command("CmdUpdatePlayerInfo", &PlayerLobby::CmdUpdatePlayerInfo);
  schema.Rpc("RpcUpdateCountdown", &PlayerLobby::RpcUpdateCountdown);
  schema.Rpc("RpcUpdatePlayerLobby", &PlayerLobby::RpcUpdatePlayerLobby);
}

void PlayerLobby::CmdTeamChange() { playerTeam = 0; }

void PlayerLobby::CmdNameChanged(const std::string& name) {
  playerName = PlayersManager::Clean(name);
  if (Name) Name->text = playerName;
}

// The name goes through CmdNameChanged so that it gets the same cleaning whichever command brings
// it. The user id matters later: GameNetwork::AssignPlayersToSpawn skips a row whose id is empty.
void PlayerLobby::CmdUpdatePlayerInfo(const std::string& name, int characterIndex,
                                      const std::string& playerID) {
  CmdNameChanged(name);
  CharacterIndex = characterIndex;
  PlayerID = PlayersManager::Clean(playerID);
}

// Raised by GameNetwork's countdown. The number is ignored; any call just brings up the progress
// popup.
void PlayerLobby::RpcUpdateCountdown(int) {
  if (Corvo::Hud) Corvo::Hud->ShowProcessPopup(true);
}

void PlayerLobby::RpcUpdatePlayerLobby() {
  if (IsLocalPlayer() && RemoveButton) RemoveButton->interactable = false;  // One local player.
}

void PlayerLobby::OnMyName(const std::string& newName) {
  playerName = newName;
  if (Name) Name->text = newName;
}

void PlayerLobby::OnMyTeam(std::uint8_t team) { playerTeam = team; }

void PlayerLobby::OnReadyClicked() { SendReadyToBeginMessage(); }

void PlayerLobby::OnRemovePlayerClick() {
  if (!Corvo::gameNetwork) return;
  // On the player's own row the button means leaving; on another row it kicks, and only where the
  // server runs. On a plain client another player's row does nothing.
  if (IsLocalPlayer()) return Corvo::gameNetwork->LeaveMatch();
  if (engine::Network::IsServerActive()) Corvo::gameNetwork->KickPlayer(ConnectionToClient());
}

void PlayerLobby::OnPlayerListChanged(int idx) {
  if (const auto row = node().Get<engine::Widget>()) {
    // Rows stack downwards with a gap of 3 units: with the default height of 56, index 2 lands at
    // y = -118.
    row->SetAnchoredPosition({0, -static_cast<float>(idx) * (rowHeight + 3)});
  }
}

void PlayerLobby::OnClientEnterLobby() {
  if (const Ref<engine::Node> holder = engine::FindNode("LobbyInstance")) node().SetParent(holder);
  if (GameLobby::instance) {
    GameLobby::instance->AddPlayer(this);
    // Direct means that this process hosts without the match maker; a missing network manager
    // counts as direct too.
    const bool isDirect = engine::Network::IsServerActive() &&
                          !(Corvo::gameNetwork && Corvo::gameNetwork->isMatchMaking);
    GameLobby::instance->DisplayDirectServerWarning(isDirect);
  }
  if (IsLocalPlayer()) {
    SetupLocalPlayer();
  } else {
    SetupOtherPlayer();
  }
  // Shows the name and team that the row already holds, without waiting for a later change to call
  // the hooks.
  OnMyName(playerName);
  OnMyTeam(playerTeam);
}

void PlayerLobby::OnStartAuthority() {
  if (IsClient() && IsLocalPlayer()) SetupLocalPlayer();
}

void PlayerLobby::SetupLocalPlayer() {
  // Entering the lobby and gaining authority both ask for it; once is enough.
  if (std::exchange(isSetUp_, true)) return;
  if (RemoveButton) RemoveButton->interactable = false;
  if (IsServer()) SendReadyToBeginMessage();  // The host is always ready.
  // A dedicated server's own row sends a name but no user id, and returns before the team command
  // and before becoming GameLobby's current player.
  if (OnDedicatedServer()) {
    if (Corvo::dedicatedManager) {
      Debuger::Log("adding player lobby");
      Corvo::dedicatedManager->CurrentPlayerLobby = this;
    }
    return Raise(&PlayerLobby::CmdNameChanged, std::string("Server"));
  }
  if (GameLobby::instance) {
    if (GameLobby::instance->playerListContentTransform && Corvo::gameManager) {
      const int character = Corvo::characterManager ? Corvo::characterManager->CharacterIndex : 0;
      Raise(&PlayerLobby::CmdUpdatePlayerInfo, Corvo::gameManager->UserName, character,
            Corvo::gameManager->UserID);
    }
    GameLobby::instance->currentPlayerLobby = this;
  }
  Raise(&PlayerLobby::CmdTeamChange);
}

void PlayerLobby::SetupOtherPlayer() {
  // The button shows only where the server is active, which matches what OnRemovePlayerClick can
  // do for another player's row.
  if (RemoveButton) RemoveButton->node().SetActive(engine::Network::IsServerActive());
  ShowReady(readyToBegin);
}

void PlayerLobby::OnClientReady(bool readyState) { ShowReady(readyState); }

void PlayerLobby::ShowReady(bool ready) {
  IsReady = ready;
  if (Status) Status->text = ready ? "准备" : "等待中";
}

void PlayerLobby::OnNetworkDestroy() {
  if (GameLobby::instance) GameLobby::instance->RemovePlayer(this);
}

}  // namespace online
