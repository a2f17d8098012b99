#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/component.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

class CoverNodeScript;

/// An object of the scene that a soldier of `teamsToAlert` nearby may walk to and use, now and
/// then. It serves one soldier, then waits until it is enabled again.
class DynamicObjectScript : public engine::Component {
 public:
  List<int> teamsToAlert;
  float lookForTeamsRadius = 20;     ///< Metres.
  float timeBetweenChecks = 1;       ///< Seconds.
  Ref<Node> dynamicObjectTransform;  ///< Where the soldier stands, facing its +Z, to use it.
  std::string dynamicObjectAnimationClipKey = "DynamicObject";
  /// Sent to `dynamicObjectTransform` when the soldier's hands reach it.
  std::string dynamicObjectMethod = "UseDynamicObject";
  bool requireEngaging = true;
  bool currentlyEnabled = true;
  bool showRadius = true;
  float oddsToLookEachCycle = 0.1f;
  float timeToWait = 1;  ///< Seconds of the soldier's motion.

  void OnStart() override;
  void OnLateFrame() override;

  void EnableDynamicObject() { currentlyEnabled = true; }
  void DisableDynamicObject() { currentlyEnabled = false; }

 private:
  engine::Routine LookForUsers();
  void AskNearbySoldiers();
};

/// An object that a soldier pushes over: its body gets a shove, and a cover node behind it may
/// come into use.
class DynamicObjectAddForceScript : public engine::Component {
 public:
  Ref<engine::RigidBody> rigidBodyToAddForceTo;
  float forceToAdd = 100;  ///< Impulse.
  bool shouldResetKinematic = false;
  float timeUntilIsKinematicAgain = 2;                 ///< Seconds.
  Vec3 relativeVectorToAddForceIn = engine::kForward;  ///< In the object's own axes.
  bool showVector = false;
  Ref<CoverNodeScript> coverNodeToActivate;  ///< Comes into use a second after the push.

  void OnCreate() override;
  void OnLateFrame() override;
  void ListMessages(engine::MessageTable& table) const override;

  void UseDynamicObject() { Run(Push()); }

 private:
  engine::Routine Push();
  Vec3 PushDirection() const;
};

}  // namespace ostrel
