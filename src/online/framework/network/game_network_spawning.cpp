/*
 * Makes player characters on the server, or finds ones already in the scene, and ties them to
 * connections. RequestSpawnPlayer and RequestAuthorizedCharacter act for a connection and share
 * one rule: a user id whose character belongs to another live connection is refused.
 * RequestSpawnPlayerObject makes a character with no connection behind it. Building the node is
 * left to Corvo::playerManager, and a request that can't be met answers null.
 */
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/log/debuger.h"
#include "online/framework/network/game_network.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/players_manager.h"

namespace online {

using engine::ConnectionPtr;
using engine::Ref;

namespace {

/// Whether a character of that user id already plays for another connection.
bool IsHeldElsewhere(const std::string& userid, const ConnectionPtr& conn) {
  // An empty id identifies nobody, so players without one never block each other.
  if (userid.empty()) return false;
  for (const Ref<CharacterSystem>& character : engine::FindAll<CharacterSystem>()) {
    if (*character->UserID != userid) continue;
    const ConnectionPtr& owner = character->node().Get<engine::NetIdentity>()->ConnectionToClient();
    // A character without an owner, one owned by the asker and one whose connection has dropped
    // don't count, so a player who reconnects can claim the character left behind.
    if (owner && owner != conn && owner->IsConnected()) return true;
  }
  return false;
}

}  // namespace

// The position argument is unused: the place follows from spawnpoint.
Ref<engine::Node> GameNetwork::RequestSpawnPlayer(engine::Vec3, int connectid,
                                                  const std::string& userid,
                                                  const std::string& usename, int characterindex,
                                                  const std::string& characterkey,
                                                  std::uint8_t team, int spawnpoint,
                                                  const ConnectionPtr& conn) {
  if (!Corvo::playerManager || !conn || !engine::Network::IsServerActive()) return nullptr;
  // What a joiner calls itself is shown to everybody and names its records: no separators, no
  // screenful. What this device's own profile makes passes unchanged.
  const std::string user = PlayersManager::Clean(userid);
  const std::string key = PlayersManager::Clean(characterkey);
  // Compared in cleaned form because InstantiatePlayer stores the cleaned id on the character; the
  // raw text could miss its match.
  if (IsHeldElsewhere(user, conn)) {
    engine::LogWarning("Refused a character for {}: its user id plays already", conn->Address());
    return nullptr;
  }
  // InstantiatePlayer takes the key before the index, the reverse of this method's own order.
  const Ref<engine::Node> made = Corvo::playerManager->InstantiatePlayer(
      connectid, user, PlayersManager::Clean(usename), key, characterindex, team, spawnpoint);
  if (!made) return nullptr;
  engine::Network::SetPlayer(conn, made);
  // The position is read from the new node, since the spawn point decided it.
  if (const Ref<CharacterSystem> character = made->Get<CharacterSystem>()) {
    character->Raise(&CharacterSystem::CmdOnSpawned, made->Position());
  }
  Debuger::Log("Spawn player Net ID" + std::to_string(connectid) + " info " +
               std::to_string(characterindex) + " key " + key);
  return made;
}

Ref<engine::Node> GameNetwork::RequestSpawnPlayerObject(
    engine::Vec3, int connectid, const std::string& userid, const std::string& usename,
    int characterindex, const std::string& characterkey, std::uint8_t team, int spawnpoint) {
  if (!Corvo::playerManager || !engine::Network::IsServerActive()) return nullptr;
  const Ref<engine::Node> made = Corvo::playerManager->InstantiatePlayer(
      connectid, userid, usename, characterkey, characterindex, team, spawnpoint);
  // Spawned without a connection, where RequestSpawnPlayer binds the node to one through
  // SetPlayer.
  if (made) engine::Network::Spawn(made);
  return made;
}

Ref<engine::Node> GameNetwork::RequestAuthorizedCharacter(const std::string& userID, int connectID,
                                                          const ConnectionPtr& conn) {
  if (userID.empty() || !conn || IsHeldElsewhere(userID, conn)) return nullptr;
  for (const Ref<CharacterSystem>& character : engine::FindAll<CharacterSystem>()) {
    if (*character->UserID != userID) continue;
    // The character still holds the number it was made with, so it is renewed before the new
    // connection takes over.
    character->NetID = connectID;
    engine::Network::SetPlayer(conn, character->node());
    Debuger::Log("Player Authorized " + std::to_string(conn->Id()));
    return character->node();
  }
  return nullptr;
}

}  // namespace online
