#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/net_behaviour.h"

namespace online {

class AIManager;
class CharacterSystem;

/// The brain of a bot that fights hand to hand, run on the server: it patrols near its start,
/// takes the nearest living target in reach, follows it and strikes when close.
class AICharacterControllerNav : public engine::NetBehaviour {
 public:
  static constexpr float kReplanDistance = 1;  ///< Metres a goal moves before a new path.
  /// Of the striking distance, within which a character that walks after a follower stops.
  static constexpr float kCloseIn = 0.9f;

  engine::List<std::string> TargetTag{"Player"};
  float AIUpdateRate = 8;  ///< Decisions a second.
  engine::Ref<engine::Node> ObjectTarget;
  engine::Vec3 PositionTarget;
  engine::Ref<CharacterSystem> character;
  float DistanceAttack = 2;   ///< Metres; becomes the character's weapon range.
  float DistanceMoveTo = 20;  ///< Metres within which a target is taken and followed.
  float TurnSpeed = 10;
  bool BrutalMode = false;  ///< Strikes in every state, not only in state 0.
  bool RushMode = false;    ///< Takes targets at any distance.
  float PatrolRange = 10;
  engine::Vec3 positionTemp;
  int aiTime = 0;  ///< Decisions left in the current state.
  int aiState = 0;
  float attackTemp = 0;
  float AttackDelay = 0.5f;  ///< Seconds between two blows.
  float IdleSoundDelay = 10;
  float soundTime = 0;
  float soundTimeDuration = 0;
  engine::Ref<AIManager> AImange;
  /// A navigation follower's template. With one, the server makes a follower for the character,
  /// steers that over the mesh and walks the character after it, so that the character keeps to
  /// the ground and is stopped by what stands in its way; without, the brain steers the agent of
  /// its own node.
  engine::Ref<engine::Node> Follower;
  engine::Ref<engine::NavAgent> navAgent;
  engine::Vec3 targetDirectiom;
  float timeTmp = 0;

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
  bool IsLiving(const engine::Ref<engine::Node>& target);

  engine::Vec3 goal_;
  bool hasGoal_ = false;
  engine::Ref<engine::Node> follower_;
};

}  // namespace online
