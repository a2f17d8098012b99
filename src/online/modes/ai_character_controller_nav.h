#pragma once

#include <string>

#include "online/modes/bot_brain.h"

namespace online {

/// The brain of a bot that fights hand to hand, run on the server: it patrols near its start,
/// takes the nearest living target in reach, follows it and strikes when close. `RushMode` takes
/// targets at any distance; `AttackDelay` is the pause between two blows.
class AICharacterControllerNav : public BotBrain {
 public:
  /// Of the striking distance, within which a character that walks after a follower stops.
  static constexpr float kCloseIn = 0.9f;

  float DistanceAttack = 2;  ///< Metres; becomes the character's weapon range.
  bool BrutalMode = false;   ///< Strikes in every state, not only in state 0.
  int aiTime = 0;            ///< Decisions left in the current state.
  /// A navigation follower's template. With one, the server makes a follower for the character,
  /// steers that over the mesh and walks the character after it, so that the character keeps to
  /// the ground and is stopped by what stands in its way; without, the brain steers the agent of
  /// its own node.
  engine::Ref<engine::Node> Follower;
  engine::Vec3 targetDirectiom;

  void OnStart() override;
  void OnFrame() override;

 private:
  void Think();
  /// Walks the character after its follower, or holds it at its target's side.
  void FollowTheWay();
  engine::Ref<engine::Node> FindNearest();
  void StartPatrol(int fromTicks, int toTicks);
  void Strike();
  void TurnToTarget();

  engine::Ref<engine::Node> follower_;
};

}  // namespace online
