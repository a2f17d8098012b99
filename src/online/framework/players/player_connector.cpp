/*
 * Carries a player from connecting to having a character. On the client, GetNetID announces the
 * player, then OnFrame asks once for a new character or, with FindPlayerObject set, for the one
 * already found in the scene. The Cmd methods are the server's half: they replace the claimed
 * connection number with the sender's own and pass the request to Corvo::gameNetwork. The
 * connector is temporary and its node is destroyed once a character has been asked for.
 */
#include "online/framework/players/player_connector.h"

#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/team_choice.h"
#include "online/framework/server/dedicated_manager.h"

namespace online {

using engine::Ref;

void PlayerConnector::Declare(engine::NetSchema& schema) const {
  schema.Variable(&PlayerConnector::PlayingCharacter);
  schema.Variable(&PlayerConnector::ConnectID);
  schema.Command("CmdTellServerMyInfo", &PlayerConnector::CmdTellServerMyInfo);
  schema.Command("CmdTellServerMyCharacter", &PlayerConnector::CmdTellServerMyCharacter);
  schema.Command("CmdRequestSpawnPlayer", &PlayerConnector::CmdRequestSpawnPlayer);
  schema.Command("CmdRequestSpawnWithTeam", &PlayerConnector::CmdRequestSpawnWithTeam);
  schema.Command("CmdRequestAuthorizedCharacter", &PlayerConnector::CmdRequestAuthorizedCharacter);
}

// The claimed number is ignored. Every command that takes one goes through here, so a client can't
// register or spawn under another connection's number.
int PlayerConnector::SendersID(int) const { return NetId(); }

void PlayerConnector::CmdTellServerMyInfo(int id, const std::string& username,
                                          const std::string& team, const std::string& gamekey) {
  ConnectID = SendersID(id);
  if (const Ref<PlayersManager> registry = engine::FindFirst<PlayersManager>()) {
    registry->UpdatePlayerInfo(ConnectID, 0, 0, username, team, gamekey, true);
  }
}

void PlayerConnector::CmdTellServerMyCharacter(Ref<engine::Node> player) {
  // Only a character that this connection owns may stand for it.
  const auto identity = player ? player->Get<engine::NetIdentity>() : nullptr;
  if (identity && identity->ConnectionToClient() == ConnectionToClient()) PlayingCharacter = player;
}

void PlayerConnector::CmdRequestSpawnPlayer(engine::Vec3 position, int connectid,
                                            const std::string& userid, const std::string& usename,
                                            int characterindex, const std::string& characterkey,
                                            int spawn) {
  // The plain request is the team request with team 0, so both share one path on the server.
  CmdRequestSpawnWithTeam(position, connectid, userid, usename, characterindex, characterkey, 0,
                          spawn);
}

void PlayerConnector::CmdRequestSpawnWithTeam(engine::Vec3 position, int connectid,
                                              const std::string& userid, const std::string& usename,
                                              int characterindex, const std::string& characterkey,
                                              std::uint8_t team, int spawn) {
  // A team other than none only where the map offers a choice of teams.
  const std::uint8_t granted = TeamChoice::Offered(team) ? team : 0;
  // ConnectionToClient names the connection that will own the character, so it must be read while
  // this connector still exists.
  if (Corvo::gameNetwork) {
    Corvo::gameNetwork->RequestSpawnPlayer(position, SendersID(connectid), userid, usename,
                                           characterindex, characterkey, granted, spawn,
                                           ConnectionToClient());
  }
  // The connector goes whether or not a character was made.
  node().Destroy();
}

void PlayerConnector::CmdRequestAuthorizedCharacter(const std::string& userID, int connectID) {
  if (Corvo::gameNetwork) {
    Corvo::gameNetwork->RequestAuthorizedCharacter(userID, SendersID(connectID),
                                                   ConnectionToClient());
  }
  node().Destroy();
}

// Client side of the spawn request. Without a character manager it asks for preset 0; without a
// game manager it does nothing and the connector stays.
void PlayerConnector::RequestSpawn(int spawnpoint) {
  if (!Corvo::gameManager) return;
  const GameManager& game = *Corvo::gameManager;
  const int character = Corvo::characterManager ? Corvo::characterManager->CharacterIndex : 0;
  Raise(&PlayerConnector::CmdRequestSpawnPlayer, engine::kZero, *ConnectID, game.UserID,
        game.UserName, character, game.CharacterKey, spawnpoint);
  // Destroyed only after Raise, which sends the command through this object.
  node().Destroy();
}

// Differs from RequestSpawn only in naming a team, which the server reduces to 0 if the map
// doesn't offer it.
void PlayerConnector::RequestSpawnWithTeam(std::uint8_t team, int spawnpoint) {
  if (!Corvo::gameManager) return;
  const GameManager& game = *Corvo::gameManager;
  const int character = Corvo::characterManager ? Corvo::characterManager->CharacterIndex : 0;
  Raise(&PlayerConnector::CmdRequestSpawnWithTeam, engine::kZero, *ConnectID, game.UserID,
        game.UserName, character, game.CharacterKey, team, spawnpoint);
  node().Destroy();
}

void PlayerConnector::OnStart() {
  // The spawn delay in OnFrame counts from here.
  timetmp_ = engine::Time::Now();
  Debuger::Log("Spawn Player connecter server " + std::to_string(IsServer()));
}

// Runs when the local player starts. Setting ConnectID to something other than -1 is also what
// lets OnFrame begin.
void PlayerConnector::GetNetID() {
  if (!engine::Network::IsClientActive() || !Corvo::gameManager) return;
  NetID = NetId();
  ConnectID = NetID;
  Raise(&PlayerConnector::CmdTellServerMyInfo, NetID, Corvo::gameManager->UserName,
        Corvo::gameManager->Team, Corvo::GameKeyVersion);
}

void PlayerConnector::OnFrame() {
  // hasAsked_ holds the connector to one request, since OnFrame may run again before the node is
  // gone.
  if (!IsLocalPlayer() || ConnectID == -1 || hasAsked_ || !Corvo::gameManager) return;
  GameManager& game = *Corvo::gameManager;
  game.PlayerNetID = ConnectID;
  // The dedicated server's own connector registers itself as the current player and never asks for
  // a character.
  if (OnDedicatedServer() && IsServer()) {
    if (Corvo::dedicatedManager) Corvo::dedicatedManager->CurrentPlayer = this;
    return;
  }
  const Ref<CharacterSystem> known =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  // Repeats each frame until the server has accepted the character and PlayingCharacter is filled.
  if (!*PlayingCharacter && known) {
    Raise(&PlayerConnector::CmdTellServerMyCharacter, Ref<engine::Node>(known->node()));
  }
  // Without FindPlayerObject a new character is asked for, unless one is already assigned. With
  // SpawnwDelay 1 and a start at 10 seconds, the request goes out on the first frame after 11.
  if (!FindPlayerObject) {
    if (*PlayingCharacter || !AutoSpawn || engine::Time::Now() - timetmp_ <= SpawnwDelay) return;
    hasAsked_ = true;
    // -1 leaves the choice of spawn point to the server, which draws one at random.
    RequestSpawn(-1);
    timetmp_ = engine::Time::Now();
    return;
  }
  // The player manager searches for the character in its own OnFrame, so this waits until that has
  // succeeded.
  if (!known) return;
  hasAsked_ = true;
  // Sent before the node is destroyed; the server looks the character up by user id and hands it
  // to this connection.
  Raise(&PlayerConnector::CmdRequestAuthorizedCharacter, game.UserID, game.PlayerNetID);
  known->node().Send("OnPlayerAuthorized");
  node().Destroy();
}

}  // namespace online
