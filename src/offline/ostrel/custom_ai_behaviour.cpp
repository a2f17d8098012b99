/*
 * Gives behaviours their common ground: Initiate copies the references they need from the
 * soldier's brain, StandStill and MoveOnFromTheBody stop and resume navigation, and KillBehaviour
 * ends them. Initiate must have found a brain before the two movement methods are used, since they
 * rely on navI and myTransform.
 */
#include "offline/ostrel/custom_ai_behaviour.h"

#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"

namespace ostrel {

Ref<Node> CustomAIBehaviour::Body() const {
  if (animationScript && animationScript->myAIBodyTransform) {
    return animationScript->myAIBodyTransform;
  }
  return myTransform;
}

void CustomAIBehaviour::StandStill() {
  targetVector = myTransform->Position();
  navI->DisableAgent();
  if (rotateToAimGunScript) rotateToAimGunScript->Deactivate();
  if (animationScript) animationScript->StopRot();
}

void CustomAIBehaviour::MoveOnFromTheBody() {
  BaseScript& brain = *baseScript;
  // The body may have ended up away from the soldier's node, so the node is moved there before the
  // agent is switched on again.
  brain.myTransform->SetPosition(Body()->Position());
  navI->EnableAgent();
  brain.ForgetDestination();
  if (rotateToAimGunScript && brain.engaging) rotateToAimGunScript->Activate();
  if (animationScript) animationScript->StartRot();
  brain.SetSpeed(brain.runSpeed);
}

void CustomAIBehaviour::Initiate() {
  // Set even when no brain is found, so OnStart does not try again.
  initiated_ = true;
  baseScript = node().Get<BaseScript>();
  if (!baseScript) return;
  gunScript = baseScript->gunScript;
  soundScript = baseScript->audioScript;
  rotateToAimGunScript = baseScript->headLookScript;
  animationScript = baseScript->animationScript;
  coverFinderScript = baseScript->coverFinderScript;
  myTransform = baseScript->myTransform ? baseScript->myTransform : Ref<Node>(node());
  navI = baseScript->navI;
  layerMask = ControllerScript::currentController ? ControllerScript::currentController->layerMask
                                                  : baseScript->layerMask;
  // Until it has a point of its own, a behaviour keeps the soldier going where it was going.
  const Vec3 last = baseScript->vectorLast;
  targetVector = engine::IsFinite(last) ? last : myTransform->Position();
}

void CustomAIBehaviour::OnStart() {
  // A behaviour placed on a soldier by hand takes its place in the brain itself.
  if (initiated_ || behaveLevel == BehaviourLevel::None) return;
  Initiate();
  if (!baseScript) return;
  if (behaveLevel == BehaviourLevel::Combat) baseScript->SetCombatBehaviour(this);
  if (behaveLevel == BehaviourLevel::Idle) baseScript->SetIdleBehaviour(this);
}

void CustomAIBehaviour::KillBehaviour() {
  // OnEndBehaviour may lead back here, and the flag stops a second run.
  if (std::exchange(dying_, true)) return;
  OnEndBehaviour();
  // Cleared only if it still points here, so a successor already in place is kept.
  if (baseScript && baseScript->currentBehaviour == this) baseScript->currentBehaviour = nullptr;
  Destroy();
}

}  // namespace ostrel
