/*
 * Carries out a soldier's special actions and two squad orders. The actions take something over
 * from the soldier, such as the gun's fire, the agent's stopping distance or the aiming, and their
 * OnEndBehaviour gives it back, also when they are cut short. Flags record what was really taken,
 * so that nothing is returned twice or without need. The squad orders mainly supply
 * `targetVector`, which their AICycle keeps up to date.
 */
#include "offline/ostrel/action_behaviours.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/object_pool.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/tactical_nav_link.h"

namespace ostrel {

void ThrowGrenade::Initiate() {
  CustomAIBehaviour::Initiate();
  if (baseScript) Run(Throw());
}

engine::Routine ThrowGrenade::Throw() {
  BaseScript& brain = *baseScript;
  StandStill();
  if (animationScript) animationScript->PlayGrenadeAnimation();
  if (brain.grenadePoolIndex >= 0 && PoolExists()) {
    currentGrenade = TakeFromPool(brain.grenadePoolIndex);
  }
  if (!currentGrenade) {
    // Nothing to throw: the soldier simply carries on.
    KillBehaviour();
    co_return;
  }
  const Ref<Node> hand = brain.grenadeSpawn ? brain.grenadeSpawn : myTransform;
  currentGrenade->SetPose(hand->Position(), hand->Rotation());
  currentGrenade->SetParent(hand);
  // Kinematic while held, so that physics does not pull the grenade out of the hand.
  if (const auto body = currentGrenade->Get<engine::RigidBody>()) body->SetKinematic(true);
  co_await engine::Seconds(brain.grenadeDelay);
  // Cut short in this frame, it has given the grenade back already.
  if (IsDying() || !currentGrenade) co_return;
  currentGrenade->SetParent(nullptr);
  if (const auto body = currentGrenade->Get<engine::RigidBody>()) body->SetKinematic(false);
  // From here on the grenade is in flight, and OnEndBehaviour must no longer take it back to the
  // pool.
  released_ = true;
  currentGrenade->Send("SetTarget", brain.targetPos);
  co_await engine::Seconds(brain.remainingAnimDelay);
  if (!IsDying()) KillBehaviour();
}

void ThrowGrenade::Recover() {
  // The exchange lets only the first call through, so a repeated end cannot clear a stagger that
  // began later.
  if (std::exchange(recovered_, true) || !baseScript) return;
  MoveOnFromTheBody();
  baseScript->isStaggered = false;
}

void ThrowGrenade::OnEndBehaviour() {
  Recover();
  // A grenade still in the hand goes back to the pool rather than with the body.
  if (currentGrenade && !released_) {
    currentGrenade->SetParent(nullptr);
    currentGrenade->SetActive(false);
  }
}

void DynamicObject::StartDynamicObject(Ref<Node> transform, const std::string& animation,
                                       const std::string& method, bool requireEngaging,
                                       float wait) {
  (void)requireEngaging;
  if (!initiated_) Initiate();
  movementTargetTransform = transform;
  dynamicObjectAnimation = animation;
  methodToCall = method;
  timeToWait = wait;
  // Saves the agent's own distance on the first start only. A second start would otherwise save
  // the 0 set below, and the real distance would be lost.
  if (!std::exchange(holdsStoppingDistance_, true)) {
    origStoppingDistance_ = navI->GetStoppingDistance();
  }
  navI->SetStoppingDistance(0);
  baseScript->usingDynamicObject = false;
}

void DynamicObject::AICycle() {
  if (!baseScript) return;
  if (!movementTargetTransform) {
    KillBehaviour();
    return;
  }
  --framesUntilCanReachObject;
  // Starting from 5, the count drops below 0 in the sixth cycle, so an arrival is not accepted
  // before then.
  if (framesUntilCanReachObject < 0 && !using_ && navI->ReachedDestination()) {
    UseDynamicObject();
  }
  // Follows an object that moves, until its use begins.
  if (!using_) targetVector = movementTargetTransform->Position();
}

void DynamicObject::UseDynamicObject() {
  using_ = true;
  baseScript->usingDynamicObject = true;
  if (gunScript) gunScript->SetCanCurrentlyFire(false);
  navI->SetSpeed(0);
  if (animationScript) {
    animationScript->DynamicObjectAnimation(dynamicObjectAnimation,
                                            movementTargetTransform->Forward(), this, timeToWait);
  }
}

void DynamicObject::AffectDynamicObject() {
  if (movementTargetTransform) movementTargetTransform->Send(methodToCall);
}

void DynamicObject::EndDynamicObjectUsage() {
  if (!baseScript) return;
  baseScript->SetProperSpeed();
  movementTargetTransform = nullptr;
  KillBehaviour();
}

void DynamicObject::OnEndBehaviour() {
  if (!baseScript) return;
  // Ended before the soldier got there, it still gives the agent its stopping distance back.
  if (std::exchange(holdsStoppingDistance_, false)) {
    navI->SetStoppingDistance(origStoppingDistance_);
  }
  // Only a use that has begun stopped the gun, so an action ended on the way there leaves the
  // firing alone.
  if (!baseScript->usingDynamicObject) return;
  baseScript->usingDynamicObject = false;
  if (gunScript) gunScript->SetCanCurrentlyFire(true);
}

void Parkour::Initiate() {
  CustomAIBehaviour::Initiate();
  if (!baseScript) return;
  // Must be read before the aiming is turned off, so that the end turns it on again only if it was
  // on.
  origRotateToAimGun = rotateToAimGunScript && rotateToAimGunScript->isEnabled;
  if (rotateToAimGunScript) rotateToAimGunScript->Deactivate();
  const auto crossing = navI->agent ? navI->agent->CurrentLink() : std::nullopt;
  const auto controller = ControllerScript::currentController;
  if (!crossing || !controller || !animationScript ||
      !controller->GetClosestParkourLink(crossing->from, linkObj)) {
    // A link that nobody marked as a vault or a leap is simply crossed.
    navI->CompleteOffMeshLink();
    KillBehaviour();
    return;
  }
  // Tells OnEndBehaviour that the link is still to be completed and the body's pose taken over. On
  // the way out above, the link is already completed and this stays false.
  started = true;
  const Vec3 direction = engine::Flat(crossing->to - crossing->from);
  animationScript->Parkour(direction, linkObj->animString, crossing->to);
}

void Parkour::EachFrame() {
  if (started && animationScript && !animationScript->onLink) KillBehaviour();
}

void Parkour::OnEndBehaviour() {
  if (!baseScript) return;
  if (started) {
    navI->CompleteOffMeshLink();
    const Ref<Node> body = Body();
    // Brings the brain's transform and the agent to where the body ended, so that all three agree
    // before the old destination is dropped.
    baseScript->myTransform->SetPose(body->Position(), body->Rotation());
    if (navI->agent) navI->agent->Warp(body->Position());
    baseScript->ForgetDestination();
  }
  baseScript->inParkour = false;
  if (origRotateToAimGun && rotateToAimGunScript) rotateToAimGunScript->Activate();
}

void FlankBehaviour::AICycle() {
  if (!baseScript) return;
  if (flankPositions.empty()) {
    engine::LogWarning("No Flank nodes set!  Please set the array in the inspector");
    return;
  }
  // Cycles alternate between choosing a node and measuring the way to it. With a distance of 5 the
  // limit is 25: 4 units away gives 16 and counts as reached, and the next cycle takes the
  // following node.
  if (!haveANodeTarget) {
    minNodeDistSquared = engine::Square(baseScript->closeEnoughToPatrolNodeDist);
    // Past the last node the order is also taken off the brain, before this behaviour ends.
    if (currentPatrolIndex >= flankPositions.Count()) {
      baseScript->tacticalBehaviour = nullptr;
      KillBehaviour();
      return;
    }
    // An empty entry keeps the previous target, which the soldier has just reached, so the route
    // soon moves on.
    if (flankPositions[currentPatrolIndex]) {
      targetVector = flankPositions[currentPatrolIndex]->Position();
    }
    ++currentPatrolIndex;
    haveANodeTarget = true;
  } else if (engine::SqrDistance(myTransform->Position(), targetVector) < minNodeDistSquared) {
    haveANodeTarget = false;
  }
}

void SuppressBehaviour::SetTransformPos(Ref<Node> position) {
  suppressPos = position;
  if (suppressPos) targetVector = suppressPos->Position();
}

void SuppressBehaviour::AICycle() {
  // Follows a position that moves; once it is gone, the last known point remains the target.
  if (suppressPos) targetVector = suppressPos->Position();
}

}  // namespace ostrel
