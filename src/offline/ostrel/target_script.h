#pragma once

#include <unordered_map>

#include "offline/ostrel/controller_script.h"

namespace ostrel {

class BaseScript;

/// A fighter's eyes: it notices enemies in its field of view and line of sight, forgets those it
/// has lost, picks whom to fight, shouts to allies and hands the choice to its brain. The player's
/// character may carry one too, without a brain.
class TargetScript : public engine::Component {
 public:
  Ref<Node> targetObjectTransform;  ///< Where others aim at this fighter; its own node when unset.
  Ref<Node> myLOSTarget;            ///< The point others check sight against.
  /// Divides the distance when others choose among visible enemies; negative hides the fighter.
  float targetPriority = 1;
  Ref<BaseScript> myAIBaseScript;
  Ref<Node> healthScriptHolder;  ///< Receives "Damage"; its own node when unset.
  int myTeamID = 0;
  List<int> alliedTeamsIDs;
  List<int> enemyTeamsIDs;
  float timeBeforeTargetExpiration = 15;
  float timeBetweenTargetChecksIfEngaging = 7;      ///< Seconds.
  float timeBetweenTargetChecksIfNotEngaging = 12;  ///< Seconds.
  float timeBetweenLOSChecks = 0.5f;                ///< Seconds.
  float shoutDist = 50;                             ///< Metres.
  float timeBetweenReactingToSounds = 15;           ///< Seconds.
  int maxLineOfSightChecksPerFrame = 3;
  Ref<Node> eyeTransform;
  float myFieldOfView = 130;  ///< Degrees.
  bool debugFieldOfView = false;
  bool canAcceptDynamicObjectRequests = true;
  /// Compared with squared distances after it is multiplied by 20 at creation: about 447 m.
  float maxDistToNoticeTarget = 9999;
  float distToLoseAwareness = 35;  ///< Metres.
  Ref<Node> Newpropertyobj;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override;
  void OnQuit() override { isPlaying = false; }

  void SetNewTeam(int team);
  /// Keeps what was noticed of the enemies still listed. A fighter that lost one of those, or
  /// whose target is no longer listed, then looks round and chooses at once; any other waits for
  /// its turn at the controller, which spreads such looks over frames.
  void UpdateEnemyAndAllyLists(const List<Target>& allies, const List<Target>& enemies);
  /// The look round and choice that a change of the lists asks for.
  void TakeWaitingLook();
  bool IsLookWaiting() const { return isLookWaiting_; }
  /// Rays cast for sight so far, by every fighter.
  static long SightRaysCast() { return sightRaysCast_; }
  void CheckForLOSAwareness(bool shouldCheck360Degrees);
  void NoticeATarget(const Target& target);
  void ChooseTarget();
  void CheckIfWeStillHaveAwareness();
  void AlertAlliesOfEnemy_Shout();
  void HearSound(Vec3 position);
  void WarnOfGrenade(Ref<Node> grenade, float radius);
  void ApplyDamage(float amount);
  bool UseDynamicObject(Ref<Node> transform, const std::string& animation,
                        const std::string& method, bool requireEngaging, float wait);
  const List<int>& GetEnemyTeamIDs() const { return enemyTeamsIDs; }
  int GetUniqueID() const { return myUniqueID; }
  void RemoveThisTargetFromPLay();

  int myUniqueID = 0;
  List<Target> listOfCurrentlyNoticedTargets;
  List<int> targetIDs;
  List<Target> enemyTargets;
  List<Vec3> lastKnownTargetPositions;
  bool engaging = false;
  std::optional<Target> currentEnemyTarget;
  bool shouldReactToNewSound = true;
  float effectiveFOV = 65;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);
  bool isPlaying = true;

 private:
  bool HasLiveBrain() const;
  /// Nothing on `layerMask` between the eyes and the target's place. Asked again in the same frame
  /// with both where they were, it gives the same answer without another ray: one look at many
  /// enemies chooses among those noticed after each new one, and every fighter's lists may be
  /// refreshed several times in a frame.
  bool CanSee(const Target& target);
  void DropNoticed(int index);
  void BecomeUnaware();
  void ReactToSoundsAgain() { shouldReactToNewSound = true; }
  engine::Routine LookAround();
  engine::Routine KeepChoosing();

  struct SightAnswer {
    Vec3 eye;
    Vec3 point;
    bool isClear = false;
  };

  static inline long sightRaysCast_ = 0;

  bool removed_ = false;
  bool isLookWaiting_ = false;
  int sightFrame_ = -1;
  std::unordered_map<int, SightAnswer> sightAnswers_;  ///< This frame's, by the target's id.
};

/// Moves a fighter to another team after a while.
class TeamChanger : public engine::Component {
 public:
  Ref<TargetScript> targetScriptToChange;
  float timeToWait = 0;  ///< Seconds.
  int newTeam = 0;

  void OnFrame() override;
};

/// Lets the fighters of some teams hear its place when it starts.
class SoundMaker : public engine::Component {
 public:
  float radius = 10;  ///< Metres.
  List<int> teamsThatShouldHear;
  float delayTime = 0;

  void OnStart() override;
};

}  // namespace ostrel
