#pragma once

#include "engine/core/layer_mask.h"
#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

class AnimationScript;
class CoverFinderScript;
class CoverNodeScript;
class CustomAIBehaviour;
class GunScript;
class NavmeshInterface;
class RotateToAimGunScript;
class SoundScript;
class TargetScript;

/// Receives the deaths of the soldiers that it has put into the world.
class WaveSpawner {
 public:
  virtual ~WaveSpawner() = default;
  virtual void AgentDied() = 0;
};

/// A soldier's brain. It keeps up to four behaviours (idle, combat, tactical and a temporary
/// override), lets the active one choose a point on each AI cycle and steers the navigation agent
/// there. Around that it owns speeds, sprinting, melee, dodging, staggering, the grenade-throw and
/// run-from-grenade overrides, heard sounds, parkour on navigation links, and death.
class BaseScript : public engine::Component {
 public:
  enum class AIType { Berserker = 0, Tactical = 1, Custom = 2, Skirmish = 3 };
  enum class IdleBehaviour { Search = 1, Patrol = 2, Wander = 3, MoveToTransform = 4, Custom = 5 };
  enum class AIBehaviour {
    GoToMoveTarget = 0,
    Cover = 1,
    Search = 2,
    Dodging = 3,
    Patrolling = 4,
    Wander = 5,
    UseDynamicObject = 6,
    InvestigateSound = 7,
    Custom = 8,
    MoveToTransform = 9,
    RunFromGrenade = 10,
    Skirmish = 11,
    Parkour = 12,
    Stagger = 13,
    ThrowGrenade = 14,
  };

  // Companions, set by the template.
  Ref<GunScript> gunScript;
  Ref<SoundScript> audioScript;
  Ref<RotateToAimGunScript> headLookScript;
  Ref<AnimationScript> animationScript;
  Ref<CoverFinderScript> coverFinderScript;
  Ref<TargetScript> myTargetScript;  ///< Set by the target script when it is created.
  Ref<NavmeshInterface> navmeshInterfaceClass;

  // Speeds, metres a second.
  float sprintSpeed = 6;
  float runSpeed = 5;
  float alertSpeed = 4;
  float idleSpeed = 3;
  float origAgentStoppingDist = 0;  ///< Metres; what cover restores.
  float dodgingSpeed = 6;
  float staggerSpeed = 4;

  AIType myAIType = AIType::Tactical;
  IdleBehaviour myIdleBehaviour = IdleBehaviour::Wander;

  float cycleTime = 0.2f;   ///< Seconds between decisions.
  float perfCycleTime = 2;  ///< The same in performance mode.
  float radiusToCallOffSearch = 5;

  // Cover.
  float timeBetweenSafetyChecks = 1;
  float maxTimeInCover = 10;
  float minTimeInCover = 5;
  bool shouldFireFromCover = true;
  float minDistToTargetIfNotInCover = 5;
  bool useAdvancedCover = false;

  // Dodging.
  float dodgingTime = 0.5f;
  float dodgingClearHeight = 1;
  float timeBetweenLoSDodges = 4;
  bool shouldTryAndDodge = true;
  float minDistToDodge = 5;

  // Patrol and wander.
  float closeEnoughToPatrolNodeDist = 5;
  List<Ref<Node>> patrolNodes;
  bool shouldShowPatrolPath = false;
  float wanderDiameter = 50;
  float distToChooseNewWanderPoint = 4;
  Ref<Node> keyTransform;  ///< Where to go, or what to wander round.

  // Melee.
  bool canMelee = false;
  float meleeDamage = 100;
  float timeBetweenMelees = 2;
  float meleeRange = 2;  ///< Squared when created.
  float timeUntilMeleeDamageIsDealt = 0.2f;

  bool canSprint = true;
  float distFromTargetToSprint = 25;  ///< Squared when created.

  // Skirmish.
  float minSkirmishDistFromTarget = 7;
  float maxSkirmishDistFromTarget = 20;
  bool canCrossBehindTarget = true;
  float maxTimeToWaitAtEachSkirmishPoint = 3;

  // The game's own fields, which no behaviour reads.
  float OffsetXvalue = 0;
  float OffsetZvalue = 0;
  bool Runnow = false;

  // Grenades.
  float distToRunFromGrenades = 10;
  bool shouldRunFromGrenades = true;
  float grenadeDelay = 0.25f;        ///< Seconds from the throw to the release.
  float remainingAnimDelay = 0.25f;  ///< Seconds from the release to the end of the throw.
  /// The pool entry that hands out this soldier's grenades; negative for none.
  int grenadePoolIndex = 9;

  bool canUseDynamicObject = true;
  bool canParkour = true;

  float staggerTime = 1.5f;
  float minDistRequiredToStagger = 2;

  float timeUntilBodyIsDestroyedAfterDeath = 60;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void GetDefaultBehaviours();
  void KillOverrideBehaviour();
  void StartEngage();
  void EndEngage();
  void SetMyTarget(Ref<Node> enemy, Ref<Node> lineOfSightTarget);
  void RemoveMyTarget() { targetTransform = nullptr; }
  void SetIdleBehaviour(Ref<CustomAIBehaviour> behaviour);
  void SetCombatBehaviour(Ref<CustomAIBehaviour> behaviour);
  void SetTacticalBehaviour(Ref<CustomAIBehaviour> behaviour);
  void SetOverrideBehaviour(Ref<CustomAIBehaviour> behaviour, bool lock);
  void CheckToSeeIfWeShouldDodge();
  void StaggerAgent();
  void ThrowGrenade(Ref<Node> grenade, Vec3 position, Ref<Node> spawn);
  void HearSound(Vec3 position);
  void WarnOfGrenade(Ref<Node> grenade, float distance);
  bool SetDynamicObject(Ref<Node> transform, const std::string& animation,
                        const std::string& method, bool requireEngaging, float wait = 1);
  void KillAI();
  void SetSpeed(float speed);
  void SetAlertSpeed() { SetSpeed(alertSpeed); }
  void SetSprintSpeed();
  void SetProperSpeed();
  void SetOrigStoppingDistance();
  void StopMelee();
  void StartParkour();
  /// Makes the next cycle send its point again, after something else has moved the agent.
  void ForgetDestination() { vectorLast = Vec3(engine::kInfinity); }
  /// Stops the navigation for a pause of the whole fight, and lets it go on afterwards.
  void SetPaused(bool paused);

  bool HaveCover() const;
  void ShouldFireFromCover(bool b) { shouldFireFromCover = b; }
  bool UsingDynamicObject() const { return usingDynamicObject; }
  Ref<Node> GetTranform() const { return myTransform; }
  bool IsEnaging() const { return engaging; }
  float MaxSpeed() const { return sprintSpeed; }
  Vec3 GetCurrentCoverNodePos() const { return currentCoverNodePos; }
  engine::LayerMask GetLayerMask() const { return layerMask; }
  bool isCurrentlyActive() const { return IsEnabled(); }
  List<int> GetEnemyTeamIDs() const { return GetEnemyIDsFromTargetObj(); }
  List<int> GetEnemyIDsFromTargetObj() const;
  Ref<engine::Component> GetAgent() const;
  float GetWanderDiameter() const { return wanderDiameter; }
  float GetDistToChooseNewWanderPoint() const { return distToChooseNewWanderPoint; }
  Vec3 GetEyePos() const;
  bool CanStartCommand() const;
  void SetWaveSpawner(WaveSpawner* spawner) { spawnerScript = spawner; }
  void SetTargetObj(Ref<TargetScript> targetScript) { myTargetScript = targetScript; }

  // State that behaviours and companions read and write.
  Ref<NavmeshInterface> navI;
  Ref<Node> myTransform;
  Ref<Node> targetTransform;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);
  bool engaging = false;
  int count = 0;
  Vec3 lastHeardNoisePos;
  bool inCover = false;
  Ref<CoverNodeScript> currentCoverNodeScript;
  Vec3 currentCoverNodePos;
  Vec3 currentCoverNodeFiringPos;
  bool foundDynamicCover = false;
  Vec3 dodgingTarget;
  Vec3 dodgeClearHeightCheckPos;
  float origAcceleration = 8;
  float timeUntilNextDodge = 0;
  bool isDodging = false;
  bool isMeleeing = false;
  bool isSprinting = false;
  Ref<CustomAIBehaviour> currentBehaviour;
  bool canOverrideBehaviour = true;
  Ref<CustomAIBehaviour> idleBehaviour;
  Ref<CustomAIBehaviour> combatBehaviour;
  Ref<CustomAIBehaviour> tacticalBehaviour;
  bool usingOverrideBehaviour = false;
  Vec3 vectorLast{engine::kInfinity};
  Ref<Node> transformToRunFrom;
  Ref<Node> grenadeTemplate;
  Vec3 targetPos;
  Ref<Node> grenadeSpawn;
  Ref<Node> movementTargetTransform;
  std::string methodToCall;
  std::string dynamicObjectAnimation;
  bool usingDynamicObject = false;
  bool inParkour = false;
  bool isStaggered = false;
  WaveSpawner* spawnerScript = nullptr;
  bool isPaused = false;

 private:
  void SetBehaviour();
  void SetCurrentBehaviour(Ref<CustomAIBehaviour> next);
  Ref<CustomAIBehaviour> GetNewBehaviour(AIBehaviour code);
  bool CanInterruptBody() const;
  void MoveAI();
  void CountDownToDodge();
  void ShowPatrolPath() const;
  engine::Routine AICycle();
  engine::Routine PerformanceAICycle();
  engine::Routine WaitBetweenDodges();
  engine::Routine Melee();
  engine::Routine HearSoundSoon(Vec3 position);
  void ActivateAim();
  void DeactivateAim();
  /// Creates an override behaviour and starts it, unless another one may not be interrupted.
  void StartOverride(AIBehaviour code, bool lock);
  void EndCurrentBehaviour();
};

}  // namespace ostrel
