/*
 * Polls on a timer and offers an object to the soldiers that the controller finds in range, until
 * one accepts. A second script answers the "UseDynamicObject" message by shoving a rigid body and
 * activating a cover node. Acceptance switches the offer off, so `EnableDynamicObject` has to be
 * called before anyone is asked again.
 */
#include "offline/ostrel/dynamic_object_script.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/debug_draw.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void DynamicObjectScript::OnStart() {
  if (!dynamicObjectTransform) {
    engine::LogError(
        "No Dynamic HostaEngine.Object Transform found!  Please assign it in the inspector!");
    return;
  }
  Run(LookForUsers());
}

engine::Routine DynamicObjectScript::LookForUsers() {
  co_await engine::Seconds(timeBetweenChecks);
  // `currentlyEnabled` only pauses the asking; disabling the component ends the loop, which
  // `OnStart` alone begins.
  while (IsEnabled()) {
    // With the defaults, one check a second at odds of 0.1, soldiers are asked about once in ten
    // seconds.
    if (currentlyEnabled && engine::RandomValue() < oddsToLookEachCycle) AskNearbySoldiers();
    co_await engine::Seconds(timeBetweenChecks);
  }
}

void DynamicObjectScript::AskNearbySoldiers() {
  const auto controller = ControllerScript::currentController;
  if (!controller || !dynamicObjectTransform) return;
  for (const Target& soldier :
       controller->GetCurrentAIsWithinRadius(teamsToAlert, lookForTeamsRadius, node().Position())) {
    // The first soldier to accept ends the search, so the object is never promised to two at once.
    if (soldier.targetScript && soldier.targetScript->UseDynamicObject(
                                    dynamicObjectTransform, dynamicObjectAnimationClipKey,
                                    dynamicObjectMethod, requireEngaging, timeToWait)) {
      currentlyEnabled = false;
      return;
    }
  }
}

void DynamicObjectScript::OnLateFrame() {
  if (!showRadius || !engine::IsDebugDrawEnabled()) return;
  engine::DebugSphere(node().Position(), lookForTeamsRadius, engine::Color::Hex(0x40C0C0));
}

void DynamicObjectAddForceScript::OnCreate() {
  // It stays where it is when the object moves off.
  if (coverNodeToActivate) coverNodeToActivate->node().SetParent(nullptr);
}

void DynamicObjectAddForceScript::ListMessages(engine::MessageTable& table) const {
  table.Add("UseDynamicObject", &DynamicObjectAddForceScript::UseDynamicObject);
}

Vec3 DynamicObjectAddForceScript::PushDirection() const {
  const Node& self = node();
  const Vec3 along = relativeVectorToAddForceIn;
  // The vector is not normalised, so its length scales the shove: (0, 0, 2) pushes twice as hard
  // as (0, 0, 1).
  return self.Forward() * along.z + self.Up() * along.y + self.Right() * along.x;
}

engine::Routine DynamicObjectAddForceScript::Push() {
  if (rigidBodyToAddForceTo) {
    // A kinematic body ignores forces, so it has to be released before the impulse.
    rigidBodyToAddForceTo->SetKinematic(false);
    rigidBodyToAddForceTo->AddForce(forceToAdd * PushDirection(), engine::ForceMode::kImpulse);
  }
  if (coverNodeToActivate) coverNodeToActivate->ActivateNode(1);
  if (!shouldResetKinematic) co_return;
  co_await engine::Seconds(timeUntilIsKinematicAgain);
  // Tested again because the body may have gone during the wait.
  if (rigidBodyToAddForceTo) rigidBodyToAddForceTo->SetKinematic(true);
}

void DynamicObjectAddForceScript::OnLateFrame() {
  if (!showVector || !engine::IsDebugDrawEnabled()) return;
  const Vec3 from = node().Position();
  engine::DebugLine(from, from + PushDirection(), engine::Color::Hex(0xF0F040));
}

}  // namespace ostrel
