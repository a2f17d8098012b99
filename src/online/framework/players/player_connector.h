#pragma once

#include <cstdint>
#include <string>

#include "engine/net/net_behaviour.h"

namespace online {

/// What every connection first gets on a map: it tells the server who the player is, then asks
/// for the player's character, or for the one that already carries the player's user id.
class PlayerConnector : public engine::NetBehaviour {
 public:
  engine::Synced<engine::Ref<engine::Node>> PlayingCharacter;
  engine::Synced<int> ConnectID = -1;
  int NetID = 0;
  float SpawnwDelay = 1;  ///< Seconds after start before the spawn is asked for.
  bool AutoSpawn = true;
  bool FindPlayerObject = false;

  void Declare(engine::NetSchema& schema) const override;

  void CmdTellServerMyInfo(int id, const std::string& username, const std::string& team,
                           const std::string& gamekey);
  void CmdTellServerMyCharacter(engine::Ref<engine::Node> player);
  void CmdRequestSpawnPlayer(engine::Vec3 position, int connectid, const std::string& userid,
                             const std::string& usename, int characterindex,
                             const std::string& characterkey, int spawn);
  void CmdRequestSpawnWithTeam(engine::Vec3 position, int connectid, const std::string& userid,
                               const std::string& usename, int characterindex,
                               const std::string& characterkey, std::uint8_t team, int spawn);
  void CmdRequestAuthorizedCharacter(const std::string& userID, int connectID);

  void RequestSpawn(int spawnpoint);
  void RequestSpawnWithTeam(std::uint8_t team, int spawnpoint);
  void GetNetID();

  void OnStart() override;
  void OnStartLocalPlayer() override { GetNetID(); }
  void OnFrame() override;

 private:
  /// The sender's own connection number, whatever a remote peer claims.
  int SendersID(int claimed) const;
  bool hasAsked_ = false;
  float timetmp_ = 0;
};

}  // namespace online
