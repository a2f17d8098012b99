/*
 * Starts the yard's session as host or client and turns a new connection into a player. The server
 * first gives the connection a seat; the seat's owner sends its profile by command, and the server
 * then builds the character, makes it the connection's player and destroys the seat. A joiner with
 * a named yard connects only once that scene is the current one.
 */
#include "content/online/player/yard_network.h"

#include "content/art/people/outfit.h"
#include "content/online/player/player_template.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/players/player_manager.h"

namespace content::online {

using namespace engine;
using ::online::Corvo;

std::string YardPlayerTemplateName(int outfit) {
  return "OnlineYardPlayer" + std::to_string(outfit);
}

void YardNetwork::OnStart() {
  ApplySettings();
  if (joins && !yard.empty() && CurrentSceneName() != yard) LoadScene(yard);
}

void YardNetwork::OnFrame() {
  if (started_ || IsSceneLoading() || (joins && !yard.empty() && CurrentSceneName() != yard)) {
    return;
  }
  // Set before the attempt, so a failed start is logged once and not tried again each frame.
  started_ = true;
  const bool started = joins ? StartClient() : StartHost();
  if (!started)
    LogWarning("The yard could not {} on port {}", joins ? "join" : "host", networkPort);
}

void YardNetwork::OnServerAddPlayer(const ConnectionPtr& connection) {
  Network::SetPlayer(connection, Instantiate(LoadTemplate(kSeatTemplate)));
}

void YardNetwork::OnClientDisconnect() { Log("Left the yard"); }

void YardSeat::Declare(NetSchema& schema) const {
  schema.Command("CmdAskForCharacter", &YardSeat::CmdAskForCharacter);
}

void YardSeat::OnStartLocalPlayer() {
  const Ref<::online::GameManager> game = Corvo::gameManager;
  if (!game) return;
  ::online::MouseLock::MouseLocked(true);
  Raise(&YardSeat::CmdAskForCharacter, game->UserID, game->UserName);
}

void YardSeat::CmdAskForCharacter(const std::string& userID, const std::string& userName) {
  const ConnectionPtr& connection = ConnectionToClient();
  if (!connection) return;
  // One character for each profile: a second seat with the same id gets none.
  for (const Ref<::online::CharacterSystem>& each : FindAll<::online::CharacterSystem>()) {
    // Returning here leaves the seat in place as the connection's player.
    if (*each->UserID == userID) return;
  }
  const Vec3 spawn = ::online::PlayerManager::FindASpawnPoint(-1);
  // Each newcomer wears the next outfit, so that players tell one another apart.
  const int outfit = connection->Id() % std::ssize(art::kPlayerOutfits);
  // With six outfits, connection 7 gets 7 % 6 = 1 and so wears "OnlineYardPlayer1".
  const Ref<Node> made = Instantiate(LoadTemplate(YardPlayerTemplateName(outfit)), spawn, Quat());
  const Ref<::online::CharacterSystem> character = made->Get<::online::CharacterSystem>();
  // One above the connection id, as in the fallback name: connection 0 has `NetID` 1 and, without
  // a name, is "Player 1".
  character->NetID = connection->Id() + 1;
  character->UserID = userID;
  character->UserName =
      userName.empty() ? "Player " + std::to_string(connection->Id() + 1) : userName;
  Network::SetPlayer(connection, made);
  character->Raise(&::online::CharacterSystem::CmdOnSpawned, spawn);
  // The seat goes last: by now the connection has its character as player, and `connection` was
  // read through this seat.
  node().Destroy();
}

}  // namespace content::online
