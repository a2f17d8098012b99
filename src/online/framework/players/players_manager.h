#pragma once

#include <string>

#include "engine/net/net_behaviour.h"

namespace online {

/// One player of the match registry.
struct PlayerData {
  int ID = -1;  ///< The connection number; records of -1 are left out of the text.
  int Score = 0;
  std::string Team;
  int Dead = 0;
  std::string Name;
};

/// The match's players: kept on the server, mirrored to every client as one text of six sections
/// joined by '|', each element followed by ','.
class PlayersManager : public engine::NetBehaviour {
 public:
  engine::Synced<std::string> PlayersData;
  engine::List<std::string> TeamsList;
  engine::List<PlayerData> PlayerList;
  float VersionCheckDelay = 5;

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override { ClearPlayers(); }

  void UpdatePlayerInfo(int id, int score, int dead, const std::string& name,
                        const std::string& team, const std::string& gameKey, bool isconnected);
  void AddScore(int id, int score, int dead);
  void RemovePlayer(int id);
  /// On any peer. A missing record is added, empty, without rewriting the text.
  PlayerData GetPlayerData(int ID);
  void AddPlayer(int id);
  void AddTeam(const std::string& team);
  void ClearPlayers();
  void rewritePlayersData();
  void ReadData(const std::string& data);
  void OnDataChanged(const std::string& data);

  /// Longest name or team that the registry keeps.
  static constexpr std::size_t kLongestText = 32;

  /// A name or team as the registry can hold it: its separators replaced, and cut to length.
  static std::string Clean(const std::string& text);
};

}  // namespace online
