/*
 * Keeps the lobby page in step with the players in it and passes its buttons on to the network.
 * OnFrame chooses the controls by role: the server sees the start button and bot count, a client
 * the ready button. AddPlayer and RemovePlayer both end in PlayerListModified, which renumbers the
 * rows. The length of that same list limits the bots and is what StartMatch hands over for
 * spawning.
 */
#include "online/framework/lobby/game_lobby.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/net/network.h"
#include "engine/net/transport.h"
#include "engine/ui/widget.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"

namespace online {

using engine::Ref;

void GameLobby::OnFrame() {
  // Until the local player's lobby entry is known, the controls stay as they are.
  if (!currentPlayerLobby) return;
  const bool isServer = engine::Network::IsServerActive();
  if (BotNumber) {
    BotNumber->node().SetActive(isServer);
    if (isServer) ShowBotNumber();
  }
  if (ReadyButton) ReadyButton->node().SetActive(!isServer);
  if (StartButton) StartButton->node().SetActive(isServer);
  if (ReadyIcon) ReadyIcon->SetActive(currentPlayerLobby->IsReady);
}

void GameLobby::ShowBotNumber() {
  if (!Corvo::gameManager) return;
  GameManager& game = *Corvo::gameManager;
  // While the field has the focus the player is typing; the map's count stands until then.
  if (BotNumber->HasFocus()) return;
  const std::optional<int> typed = engine::ParseInt(BotNumber->Value());
  // Text that is not a number leaves the former count, which is written back to the field below.
  if (typed) game.BotNumber = *typed;
  // Bots fill the map's seats that the players in the lobby leave.
  const int seats = game.BotMax + 1;
  // With a BotMax of 9 there are 10 seats, so 3 players leave room for 7 bots. An empty list would
  // give 10, which BotMax cuts to 9, and more players than seats give 0 rather than a negative
  // limit.
  const int most = std::max(0, std::min(game.BotMax, seats - static_cast<int>(players.Count())));
  game.BotNumber = std::clamp(game.BotNumber, 0, most);
  const std::string shown = std::to_string(game.BotNumber);
  // The field is written only when its text differs, not on each frame.
  if (BotNumber->Value() != shown) BotNumber->SetValue(shown);
}

void GameLobby::StartMatch() {
  if (!currentPlayerLobby || !currentPlayerLobby->IsServer() || !Corvo::gameNetwork) return;
  Debuger::Log("+++++");
  // Players get their spawn assignment before the start is tried, and again at each new try.
  Corvo::gameNetwork->AssignPlayersToSpawn(players);
  const bool started = Corvo::gameNetwork->StartServerGame();
  if (!started && Corvo::Hud && Corvo::Hud->messageBox) {
    Corvo::Hud->messageBox->Show("Someone is not ready", 1.5f);
  }
}

void GameLobby::GetReady() {
  if (currentPlayerLobby) currentPlayerLobby->SendReadyToBeginMessage();
}

void GameLobby::DisconnectMatch() {
  if (!Corvo::gameNetwork) return;
  if (engine::Network::IsServerActive()) {
    Debuger::Log("stop lobby");
    // The server ends the match as a whole, while a client below only leaves it.
    return Corvo::gameNetwork->DestroyMatch();
  }
  Debuger::Log("leave lobby");
  Corvo::gameNetwork->LeaveMatch();
}

void GameLobby::DisplayDirectServerWarning(bool enabled) {
  if (!warningDirectPlayServer) return;
  warningDirectPlayServer->SetActive(enabled);
  const Ref<engine::Text> text = warningDirectPlayServer->Get<engine::Text>();
  // Hiding needs no text, so the address is looked up only when the warning is shown.
  if (!enabled || !text || !Corvo::gameNetwork) return;
  // What the others type on their connection page.
  const std::string address = engine::LocalNetworkAddress();
  text->text = fmt::format("Direct play: others join with {}, port {}",
                           address.empty() ? "this machine's address" : address,
                           Corvo::gameNetwork->networkPort);
}

void GameLobby::AddPlayer(Ref<PlayerLobby> player) {
  // Adding the same player twice would give it two places in the list and make the content too
  // tall.
  if (!player || players.Contains(player)) return;
  players.push_back(player);
  if (playerListContentTransform) {
    player->node().SetParent(playerListContentTransform->node(), false);
    if (const auto row = player->node().Get<engine::Widget>()) {
      // Anchored to both upper corners, the row takes the width of its parent, so its size delta
      // has a width of 0 and sets only the height.
      row->SetAnchors({0, 1}, {1, 1});
      row->SetPivot({0.5f, 1});
      row->SetSizeDelta({0, player->rowHeight});
    }
    playerListContentTransform->SetSizeDelta(
        {playerListContentTransform->SizeDelta().x, players.Count() * player->rowHeight});
  }
  // An index far beyond any real number of rows keeps the add button below the newly added player.
  if (addButtonRow) addButtonRow->SetSiblingIndex(1 << 20);
  PlayerListModified();
}

void GameLobby::RemovePlayer(Ref<PlayerLobby> player) {
  players.Remove(player);
  PlayerListModified();
}

void GameLobby::PlayerListModified() {
  // Players that have vanished go first, so that the loop calls nothing on a null entry and the
  // positions run from 0 without gaps.
  std::erase_if(players, [](const Ref<PlayerLobby>& player) { return !player; });
  for (int i = 0; i < players.Count(); ++i) players[i]->OnPlayerListChanged(i);
}

}  // namespace online
