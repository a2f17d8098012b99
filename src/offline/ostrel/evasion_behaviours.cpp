/*
 * Carries out four interruptions of a soldier's routine: side-stepping, reeling, fleeing a grenade
 * and checking a noise. Dodging and staggering test for room first, then take over movement in a
 * timed routine and undo their changes in `OnEndBehaviour`. Fleeing and investigating only publish
 * a `targetVector` and judge in `AICycle`, from the path's progress, when to stop. All four finish
 * through `KillBehaviour`.
 */
#include "offline/ostrel/evasion_behaviours.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"

namespace ostrel {

void Dodge::Initiate() {
  CustomAIBehaviour::Initiate();
  if (!navI) return;
  myOrigStoppingDist = navI->GetStoppingDistance();
  origAcceleration = navI->GetAcceleration();
}

bool Dodge::AquireDodgingTarget() {
  const Ref<Node> body = Body();
  dodgeRight = engine::RandomValue() < 0.5f;
  const Vec3 side = dodgeRight ? body->Right() : -body->Right();
  const Vec3 from = myTransform->Position();
  // The step is as long as the dodge can cover in its time: 6 m/s for 0.5 s puts the point 3 m
  // aside.
  const Vec3 point = from + side * (baseScript->dodgingSpeed * baseScript->dodgingTime);
  const Vec3 lift(0, baseScript->dodgingClearHeight, 0);
  // The line is raised by the clear height, so obstacles lower than that don't prevent a dodge.
  if (engine::Linecast(from + lift, point + lift, layerMask, engine::Triggers::kIgnore)) {
    return false;
  }
  baseScript->dodgingTarget = point;
  targetVector = point;
  return true;
}

void Dodge::AICycle() {
  // Cycles go on during the dodge; without this guard each would pick a new side and start another
  // routine.
  if (started_ || !baseScript) return;
  if (!AquireDodgingTarget()) {
    KillBehaviour();
    return;
  }
  started_ = true;
  Run(DodgeNow());
}

engine::Routine Dodge::DodgeNow() {
  BaseScript& brain = *baseScript;
  // Taken now rather than when created: the behaviour it replaced, leaving its cover, has since
  // set them back.
  myOrigStoppingDist = navI->GetStoppingDistance();
  origAcceleration = navI->GetAcceleration();
  brain.SetSpeed(brain.dodgingSpeed);
  // No stopping distance, so the agent goes right to the point, and a huge acceleration, so that
  // the short dodge runs at full speed almost from the start.
  navI->SetStoppingDistance(0);
  navI->SetAcceleration(10000);
  brain.isDodging = true;
  if (rotateToAimGunScript) rotateToAimGunScript->Deactivate();
  if (animationScript) animationScript->StopRot();
  navI->SetDestination(targetVector);
  // Limits the wait for a path to about a second, so a request that stays pending can't hold up
  // the dodge for good.
  const float giveUpAt = engine::Time::Now() + 1;
  co_await engine::Until([this, giveUpAt] {
    return navI->HasPath() || !navI->PathPending() || engine::Time::Now() > giveUpAt;
  });
  if (animationScript) animationScript->PlayDodgingAnimation(dodgeRight);
  co_await engine::Seconds(brain.dodgingTime);
  KillBehaviour();
}

void Dodge::Restore() {
  // Restores once, and only after a dodge that began: one refused for lack of room has changed no
  // settings and must not write any back.
  if (!started_ || std::exchange(restored_, true) || !baseScript) return;
  BaseScript& brain = *baseScript;
  // Aiming returns only in a fight, while turning returns in any case.
  if (rotateToAimGunScript && brain.engaging) rotateToAimGunScript->Activate();
  if (animationScript) animationScript->StartRot();
  navI->SetAcceleration(origAcceleration);
  navI->SetStoppingDistance(myOrigStoppingDist);
  brain.SetSpeed(brain.runSpeed);
  brain.isDodging = false;
  brain.ForgetDestination();
}

void Stagger::Initiate() {
  CustomAIBehaviour::Initiate();
  if (!baseScript) return;
  // Tested before anything is changed. On refusal `started_` stays false, so the ending clears the
  // brain's flag but doesn't move the node.
  if (!CheckIfStagger()) {
    KillBehaviour();
    return;
  }
  started_ = true;
  Run(StaggerNow());
}

bool Stagger::CheckIfStagger() {
  const Ref<Node> body = Body();
  const Vec3 from = myTransform->Position() + Vec3(0, baseScript->dodgingClearHeight, 0);
  // Measured from the drawn body's facing, since that may differ from the node's.
  const Vec3 behind = from - body->Forward() * baseScript->minDistRequiredToStagger;
  return !engine::Linecast(from, behind, layerMask, engine::Triggers::kIgnore);
}

engine::Routine Stagger::StaggerNow() {
  BaseScript& brain = *baseScript;
  StandStill();
  if (animationScript) animationScript->PlayStaggerAnimation();
  co_await engine::Seconds(brain.staggerTime);
  KillBehaviour();
}

void Stagger::OnEndBehaviour() {
  if (!baseScript) return;
  baseScript->isStaggered = false;
  // Cut short or run to its end, the soldier walks, aims and turns again.
  if (started_) MoveOnFromTheBody();
}

void RunAwayFromGrenade::Initiate() {
  CustomAIBehaviour::Initiate();
  if (!baseScript) return;
  targetVector = GetPositionToMoveTo();
}

Vec3 RunAwayFromGrenade::GetPositionToMoveTo() {
  const BaseScript& brain = *baseScript;
  const Vec3 here = myTransform->Position();
  // With nothing to run from, the soldier's own position serves as the target.
  if (!brain.transformToRunFrom) return here;
  const float reach = brain.distToRunFromGrenades;
  const Vec3 grenade = brain.transformToRunFrom->Position();
  const float z = (engine::RandomValue() - 0.5f) * reach;
  const float x = (engine::RandomValue() - 0.5f) * reach;
  const Vec3 sampled = grenade + Vec3(x, 0, z);
  if (const auto point = engine::SampleNavMesh(sampled, reach)) return *point;
  // Nothing walkable there: straight away from the grenade, as far as the mesh allows.
  const Vec3 away = here + engine::Normalize(engine::Flat(here - grenade)) * reach;
  if (const auto point = engine::SampleNavMesh(away, reach)) return *point;
  // The last resort when both searches find no walkable point: stay put.
  return here;
}

bool RunAwayFromGrenade::GrenadeIsLive() const {
  const Ref<Node>& grenade = baseScript->transformToRunFrom;
  return grenade && grenade->IsActive();
}

void RunAwayFromGrenade::AICycle() {
  if (!baseScript) return;
  // Having no path yet counts as running, because the brain may not have sent the target to the
  // agent. Arrival means a finished path with less than 1 m left.
  const bool running =
      timeToGiveUp >= 0 && GrenadeIsLive() &&
      (navI->PathPending() || navI->GetRemainingDistance() >= 1 || !navI->HasPath());
  // Time is counted in cycles: with 3 s and a cycle of 0.5 s, seven cycles may run and the eighth,
  // at -0.5, ends it.
  timeToGiveUp -= baseScript->cycleTime;
  if (!running) KillBehaviour();
}

void InvestigateSound::Initiate() {
  CustomAIBehaviour::Initiate();
  if (baseScript) radiusToCallOffSearch = baseScript->radiusToCallOffSearch;
}

void InvestigateSound::AICycle() {
  if (!baseScript) return;
  // `setOff_` keeps the first cycle from taking the remaining distance of an earlier path for
  // arrival.
  const bool arrived =
      setOff_ && !navI->PathPending() && navI->GetRemainingDistance() < radiusToCallOffSearch;
  if (arrived || baseScript->engaging) {
    KillBehaviour();
    return;
  }
  // Read again each cycle, so a newer noise redirects the soldier on the way.
  targetVector = baseScript->lastHeardNoisePos;
  setOff_ = true;
}

}  // namespace ostrel
