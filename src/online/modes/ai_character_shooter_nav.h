#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/net_behaviour.h"

namespace online {

class AIManager;
class CharacterSystem;
class FPSItemEquipment;

/// The brain of a bot that shoots, run on the server: it patrols over the navigation mesh, takes
/// the nearest target that it sees among the objects of its target tags, and fights it in bursts,
/// standing, closing in or moving about, until the target dies, runs off or stays hidden.
class AICharacterShooterNav : public engine::NetBehaviour {
 public:
  static constexpr float kGroundProbeHeight = 100;  ///< Metres above a patrol point.
  static constexpr float kReplanDistance = 1;       ///< Metres a goal moves before a new path.

  engine::List<std::string> TargetTag{"Player"};
  bool LockTarget = true;  ///< Keeps the target held even when a nearer one shows.
  float AIUpdateRate = 8;  ///< Decisions a second.
  float SyncDistance = 10;
  float Accuracy = 0.5f;  ///< 1 aims true; lower scatters by up to a metre.
  float CombatTime = 10;  ///< Seconds at most that a way of fighting lasts.
  float IdleTime = 30;    ///< Seconds at most of one patrol leg.
  engine::Ref<engine::Node> ObjectTarget;
  engine::Vec3 PositionTarget;
  engine::Vec3 PositionMove;
  engine::Ref<CharacterSystem> character;
  float DistanceAttack = 300;  ///< Metres; caps the weapon's range.
  float DistanceKill = 10;     ///< Metres within which it only stands or closes in.
  float DistanceMoveTo = 20;   ///< Metres within which a target is taken and followed.
  float TurnSpeed = 10;
  bool Fighting = true;   ///< Looks for targets at all.
  bool RushMode = false;  ///< Takes targets that it cannot see.
  float PatrolRange = 10;
  float viewRange = 30;  ///< Metres that it sees.
  engine::Vec3 positionTemp;
  float aiTime = 0;
  int aiState = 0;  ///< With a target: 0 stands and fires, 1 closes in, 2 moves about, 3 goes on.
  float attackTemp = 0;
  float AttackDelay = 0.5f;  ///< Seconds of pause after a burst.
  float SprayTimeMax = 10;   ///< Seconds at most of a burst.
  float TimeLoseTarget = 10;
  float IdleSoundDelay = 10;
  float soundTime = 0;
  float soundTimeDuration = 0;
  engine::Ref<AIManager> AImange;
  engine::Ref<engine::NavAgent> navAgent;
  engine::Vec3 targetDirection;
  float timeTmp = 0;
  engine::Ref<engine::Node> Pointer;  ///< Aims the held weapon.
  engine::Ref<engine::Node> mTransform;
  float sprayTime = 0;
  bool isShooting = false;
  float timeSprayTmp = 0;
  float currentDistanceWeapon = 0;
  float timeTmpLoseTarget = 0;
  engine::Vec3 positionMoveTmp;

  void OnStart() override;
  void OnFrame() override;

  /// Starts a burst unless one is going on.
  void Attack();
  /// Pulls the trigger once a frame while a burst lasts, then pauses.
  void attacking();
  bool canSeeTarget(engine::Vec3 from, const engine::Ref<engine::Node>& target);
  /// A point to patrol to: anywhere in the safe ring in a battle royale, else near the start.
  engine::Vec3 getRandomGo();
  /// The nearest living target in reach that it sees; none without one.
  engine::Ref<engine::Node> findTarget();
  /// False without an agent on a mesh.
  bool SetDestination(engine::Vec3 position);

 private:
  bool IsReady() const;
  void ThinkWithoutTarget();
  void ThinkAboutTarget();
  void DrawWayOfFighting(float distance);
  void AimAt(engine::Vec3 point);
  /// Walks there, asking for a new path only when the goal has moved.
  void WalkTo(engine::Vec3 position);
  void StandFacing(engine::Vec3 point);
  void FaceTheWay();
  void DropTarget();
  void Turn();
  engine::Ref<FPSItemEquipment> HeldItem() const;
  void PullTrigger();
  void ReleaseTrigger();
  /// Whether the object lives and is not part of this bot.
  bool IsLivingOther(const engine::Ref<engine::Node>& target) const;

  engine::Vec3 goal_;
  bool hasGoal_ = false;
};

}  // namespace online
