#pragma once

#include <optional>
#include <string>

#include "engine/net/net_behaviour.h"
#include "engine/ui/graphic.h"
#include "online/framework/core/game_manager.h"

namespace online {

class ChatLog;
class EnvironmentManager;
class PlayersManager;
class ScoreManager;

/// The match rules that every mode shares: the view type, the alive count, the battle-started
/// flag, each player's end of the match and broadcast lines. One stands in every map.
class NetworkGameplayManager : public engine::NetBehaviour {
 public:
  static constexpr float kGameOverDelay = 3;  ///< Seconds from the end to the end screen.

  /// What the maps draw of a zone that shrinks.
  struct Zone {
    engine::Ref<engine::Node> safe;     ///< The ring still safe, or none.
    engine::Ref<engine::Node> closing;  ///< The ring closing in on it, or none.
    bool counting = false;              ///< Whether a step runs, to count down to.
    float secondsToShrink = 0;          ///< Until the running step's boundary starts to shrink.
  };

  engine::Ref<PlayersManager> playersManager;   ///< The same node's when not set.
  engine::Ref<ScoreManager> scoreManager;       ///< The same node's when not set.
  engine::Ref<ChatLog> chatLog;                 ///< The same node's when not set.
  engine::Ref<EnvironmentManager> environment;  ///< The world's shared state, where a map has one.
  bool MapEnabled = true;
  engine::Synced<GameView> View = GameView::FPS;
  engine::Synced<int> PlayersAlive = 0;
  engine::Synced<int> PlayersAliveMax = 0;
  int EndgameRanked = 0;  ///< This player's final place.
  engine::Synced<bool> IsBattleStart = false;
  bool IsBattleEnded = false;  ///< Kept on the server.

  /// What the match view shows of the rules, set by the map.
  engine::Ref<engine::Text> CountdownText;
  engine::Ref<engine::Text> AliveText;
  engine::Ref<engine::Text> KillText;
  engine::Ref<engine::Text> BroadcastText;
  engine::Ref<engine::Node> MiniMap;
  engine::Ref<engine::Node> BigMap;

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// On the server: the victim's place is one behind those still alive.
  void PlayerKilled(const engine::ConnectionPtr& target);
  void PlayerWin(const engine::ConnectionPtr& target);
  void Broadcast(const std::string& text, float sec);
  void GameOver(bool isWin);
  void ShowGameOverPanel();
  /// Whether the rules keep the small map off the match view now.
  virtual bool HidesMiniMap() const { return !MapEnabled; }
  /// Whether these rules count who is left alive and close a ring on them.
  virtual bool CountsSurvivors() const { return false; }
  /// None where the rules shrink nothing.
  virtual std::optional<Zone> ShrinkingZone() const { return std::nullopt; }
  /// Players' characters that are still alive, on this peer.
  static int CountAlive();

  void TargetPlayerKilled(int currentRank);
  void TargetPlayerWin();
  void RpcBroadcastText(const std::string& text, float sec);

 protected:
  /// The broadcast line for that long from now.
  void ShowBroadcast(const std::string& text, float sec);
  static void ShowText(const engine::Ref<engine::Text>& label, const std::string& text);

 private:
  float broadcastUntil_ = 0;
};

}  // namespace online
