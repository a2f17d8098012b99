#pragma once

#include "offline/ostrel/custom_ai_behaviour.h"

/// What a soldier does while it is not engaging.
namespace ostrel {

/// Walks to its target's place, refreshing it once it comes near.
class Search : public CustomAIBehaviour {
 public:
  float radiusToCallOffSearch = 5;  ///< Metres; the brain's when initiated.

  void Initiate() override;
  void AICycle() override;
};

/// Walks the brain's patrol nodes in order, round and round.
class Patrol : public CustomAIBehaviour {
 public:
  void AICycle() override;

  bool haveAPatrolTarget = false;
  int currentPatrolIndex = 0;
  float patrolNodeDistSquared = 25;
};

/// Strolls between random points round the key transform, or round where it stands.
class Wander : public CustomAIBehaviour {
 public:
  void AICycle() override;

  bool haveCurrentWanderPoint = false;
};

/// Goes to the brain's key transform: the player, for a mission's soldiers.
class MoveToTransform : public CustomAIBehaviour {
 public:
  void AICycle() override;
};

}  // namespace ostrel
