#pragma once

#include "offline/ostrel/custom_ai_behaviour.h"

/// What a soldier does while it engages.
namespace ostrel {

/// Runs at its target, and stands once it is close with a clear view. A key comes first: it runs
/// there instead, and stands once close if the key is a body.
class ChargeTarget : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void AICycle() override;

  float minDistToTargetIfNotInCover = 25;  ///< Squared metres: the brain's value squared.
};

/// Hides behind cover against its target, fires from the cover's firing spot, and moves on after
/// a while or when the cover no longer protects. Without cover it charges after a few seconds.
class Cover : public CustomAIBehaviour {
 public:
  float maxTimeInCover = 10;  ///< Seconds.
  float minTimeInCover = 5;
  float minDistToTargetIfNotInCover = 5;  ///< Metres; squared when initiated.
  float maxTimeTilNoCoverCharge = 3;      ///< Seconds without cover before it charges.

  void Initiate() override;
  void AICycle() override;
  void EachFrame() override;
  void OnEndBehaviour() override { LeaveCover(); }

  void SetCover(Vec3 spot, Vec3 firingSpot, bool dynamic, Ref<CoverNodeScript> coverNode);
  void LeaveCover();
  void NoCoverFindDest();

  bool foundDynamicCover = false;
  float timeTilNoCoverCharge = 3;

 private:
  bool HoldsCover() const;
  bool StillSafe() const;
  engine::Routine LeaveCoverLater(float seconds);

  Vec3 dynamicSpot_;
  engine::RoutineHandle leaveTimer_;
};

/// Darts between random points round its target, waiting a little at each.
class Skirmish : public CustomAIBehaviour {
 public:
  float minDistFromTarget = 7;  ///< Metres; the brain's when initiated.
  float maxDistFromTarget = 20;
  bool canCrossBehindTarget = true;
  float maxTimeToWaitAtEachPoint = 3;  ///< Seconds.

  void Initiate() override;
  void AICycle() override;
  void OnEndBehaviour() override { haveADestTarget = false; }

  Vec3 GetNewDestTarget(Vec3 target);

  bool haveADestTarget = false;
  int framesUntilCanReachObject = 5;
  float timeLeftAtThisPoint = 0;
};

}  // namespace ostrel
