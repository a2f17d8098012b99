#pragma once

#include "offline/ostrel/custom_ai_behaviour.h"

/// Short actions that interrupt whatever the soldier was doing, to get out of harm's way.
namespace ostrel {

/// Side-steps quickly to the left or the right of the body, when there is room.
class Dodge : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void AICycle() override;
  void OnEndBehaviour() override { Restore(); }

  bool AquireDodgingTarget();

  float myOrigStoppingDist = 0;
  float origAcceleration = 8;
  bool dodgeRight = false;

 private:
  engine::Routine DodgeNow();
  void Restore();

  bool started_ = false;
  bool restored_ = false;
};

/// Reels back for a moment after a heavy hit, when there is room behind.
class Stagger : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void OnEndBehaviour() override;

  bool CheckIfStagger();

 private:
  engine::Routine StaggerNow();

  bool started_ = false;
};

/// Runs to a point away from a grenade that is about to go off, and gives up after a while.
class RunAwayFromGrenade : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void AICycle() override;

  Vec3 GetPositionToMoveTo();

  float timeToGiveUp = 3;  ///< Seconds.

 private:
  bool GrenadeIsLive() const;
};

/// Walks to where a sound came from, and stops once it is there or engages.
class InvestigateSound : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void AICycle() override;

  float radiusToCallOffSearch = 5;

 private:
  bool setOff_ = false;
};

}  // namespace ostrel
