#pragma once

#include "offline/ostrel/custom_ai_behaviour.h"

/// Short actions that a soldier performs in place of moving on: throwing a grenade, using an
/// object of the scene, crossing a parkour link.
namespace ostrel {

class TacticalNavLink;

/// Stands, throws a pooled grenade at the brain's `targetPos`, and carries on.
class ThrowGrenade : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void OnEndBehaviour() override;

  Ref<Node> currentGrenade;

 private:
  engine::Routine Throw();
  void Recover();

  bool released_ = false;
  bool recovered_ = false;
};

/// Walks to an object of the scene and uses it with a motion of the body.
class DynamicObject : public CustomAIBehaviour {
 public:
  void StartDynamicObject(Ref<Node> transform, const std::string& animation,
                          const std::string& method, bool requireEngaging, float wait);
  void AICycle() override;
  void OnEndBehaviour() override;

  void UseDynamicObject();
  /// Sends the stored method's name to the object, when the motion reaches that point.
  void AffectDynamicObject();
  void EndDynamicObjectUsage();

  Ref<Node> movementTargetTransform;
  std::string methodToCall;
  std::string dynamicObjectAnimation;
  float timeToWait = 1;
  int framesUntilCanReachObject = 5;

 private:
  bool using_ = false;
  float origStoppingDistance_ = 0;
  bool holdsStoppingDistance_ = false;  ///< The agent's stopping distance is this behaviour's.
};

/// Crosses the navigation link that the soldier stands on with a vault or a leap.
class Parkour : public CustomAIBehaviour {
 public:
  void Initiate() override;
  void EachFrame() override;
  void OnEndBehaviour() override;

  Ref<TacticalNavLink> linkObj;
  bool origRotateToAimGun = false;
  bool started = false;
};

/// Walks a squad order's flanking route node by node, and ends after the last.
class FlankBehaviour : public CustomAIBehaviour {
 public:
  void OnCreate() override { Initiate(); }
  void AICycle() override;

  void SetNodes(const List<Ref<Node>>& nodes) { flankPositions = nodes; }

  bool haveANodeTarget = false;
  int currentPatrolIndex = 0;
  float minNodeDistSquared = 25;
  List<Ref<Node>> flankPositions;
};

/// Holds a squad order's position to fire from.
class SuppressBehaviour : public CustomAIBehaviour {
 public:
  void OnCreate() override { Initiate(); }
  void AICycle() override;

  void SetTransformPos(Ref<Node> position);

  Ref<Node> suppressPos;
};

}  // namespace ostrel
