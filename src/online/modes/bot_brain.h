#pragma once

#include <string>
#include <vector>

#include "engine/core/list.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/net_behaviour.h"

namespace online {

class AIManager;
class CharacterSystem;

/// What every bot's brain shares, run on the server: the tags of the objects it hunts, the pace
/// of its decisions, its idle sounds and a walk that asks for a new path only when the goal moves.
class BotBrain : public engine::NetBehaviour {
 public:
  static constexpr float kReplanDistance = 1;  ///< Metres a goal moves before a new path.

  engine::List<std::string> TargetTag{"Player"};
  float AIUpdateRate = 8;  ///< Decisions a second.
  engine::Ref<engine::Node> ObjectTarget;
  engine::Vec3 PositionTarget;
  engine::Ref<CharacterSystem> character;
  float DistanceMoveTo = 20;  ///< Metres within which a target is taken and followed.
  float TurnSpeed = 10;
  bool RushMode = false;
  float PatrolRange = 10;     ///< Metres from the start point that a patrol wanders.
  engine::Vec3 positionTemp;  ///< The start point.
  int aiState = 0;
  float attackTemp = 0;
  float AttackDelay = 0.5f;
  float IdleSoundDelay = 10;  ///< Seconds at most between two idle sounds.
  float soundTime = 0;
  float soundTimeDuration = 0;
  engine::Ref<AIManager> AImange;
  engine::Ref<engine::NavAgent> navAgent;
  float timeTmp = 0;

 protected:
  struct Candidate {
    float distance;
    engine::Ref<engine::Node> target;
  };

  /// Finds the character, the agent and the manager; on the server also draws the timers, notes
  /// the start point and makes the character nobody's. False on a client.
  bool StartBrain();
  /// Plays an idle sound when one is due.
  void MakeIdleSound(float now);
  /// Whether the time for the next decision has come; it then counts from now.
  bool DecisionDue(float now);
  /// Walks there, asking for a new path only when the goal has moved.
  void WalkTo(engine::Vec3 position);
  /// Forgets the goal, so that the next walk asks for a path at once.
  void ForgetGoal() { hasGoal_ = false; }
  /// Whether the object lives and is not part of this bot.
  bool IsLivingOther(const engine::Ref<engine::Node>& target) const;
  /// The living objects of the target tags within `reach` metres, nearest first.
  std::vector<Candidate> TargetsWithin(float reach);
  /// A point within the patrol range of the start point, at its height.
  engine::Vec3 PatrolPoint() const;

 private:
  engine::Vec3 goal_;
  bool hasGoal_ = false;
};

}  // namespace online
