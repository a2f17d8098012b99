#pragma once

#include "online/modes/bot_brain.h"

namespace online {

class FPSItemEquipment;

/// The brain of a bot that shoots, run on the server: it patrols over the navigation mesh, takes
/// the nearest target that it sees among the objects of its target tags, and fights it in bursts,
/// standing, closing in or moving about, until the target dies, runs off or stays hidden.
/// `RushMode` takes targets that it cannot see; `AttackDelay` is the pause after a burst; with a
/// target, `aiState` 0 stands and fires, 1 closes in, 2 moves about and 3 goes on its way.
class AICharacterShooterNav : public BotBrain {
 public:
  static constexpr float kGroundProbeHeight = 100;  ///< Metres above a patrol point.

  bool LockTarget = true;  ///< Keeps the target held even when a nearer one shows.
  float SyncDistance = 10;
  float Accuracy = 0.5f;  ///< 1 aims true; lower scatters by up to a metre.
  float CombatTime = 10;  ///< Seconds at most that a way of fighting lasts.
  float IdleTime = 30;    ///< Seconds at most of one patrol leg.
  engine::Vec3 PositionMove;
  float DistanceAttack = 300;  ///< Metres; caps the weapon's range.
  float DistanceKill = 10;     ///< Metres within which it only stands or closes in.
  bool Fighting = true;        ///< Looks for targets at all.
  float viewRange = 30;        ///< Metres that it sees.
  float aiTime = 0;
  float SprayTimeMax = 10;  ///< Seconds at most of a burst.
  float TimeLoseTarget = 10;
  engine::Vec3 targetDirection;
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
  void OnLateFrame() override;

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
  void StandFacing(engine::Vec3 point);
  void FaceTheWay();
  void DropTarget();
  void Turn();
  engine::Ref<FPSItemEquipment> HeldItem() const;
  void PullTrigger();
  void ReleaseTrigger();
};

}  // namespace online
