#pragma once

#include <string>

#include "engine/net/net_behaviour.h"

namespace online {

class GUIKillBadgeManager;

/// Counts kills on the server in the match's registry and announces each to every client, where
/// it becomes a kill badge. It stands beside the match rules.
class ScoreManager : public engine::NetBehaviour {
 public:
  static constexpr int kBot = -1;  ///< The id of whatever no player controls.

  bool Toggle = false;  ///< The scoreboard is shown.
  engine::Ref<GUIKillBadgeManager> guiBadgeManager;

  void Declare(engine::NetSchema& schema) const override;

  /// On the server: the killer scores, the victim dies once more, and everybody is told.
  void UpdateScore(int killer, int victim, int score);
  void UpdatePlayerScore(int id, int score, int dead);
  void AddScore(int score, int id);
  void AddDead(int dead, int id);
  void AddKillText(int killer, int victim, const std::string& killtype, int killerscore);

  void CmdScoreUpdate(int killer, int victim, int score);
  void RpcScoreReceived(int killer, int victim, int score);

 private:
  /// The registry's name, "Bot" for a bot, "N/A" for a nameless one.
  static std::string NameOf(int id);
};

}  // namespace online
