/*
 * Chooses where an engaging soldier goes: each AI cycle the active behaviour may write
 * targetVector, and a cycle that writes nothing leaves the last point standing. Charging and
 * skirmishing work from the target's position alone, while cover also keeps state in the brain,
 * which has to be set on taking a spot and undone on leaving it. Cover falls back on the same
 * charge rule when it finds no spot in time. Distances are compared squared.
 */
#include "offline/ostrel/combat_behaviours.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_finder_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/sound_script.h"

namespace ostrel {
namespace {

bool ClearLine(Vec3 from, Vec3 to, engine::LayerMask mask) {
  return !engine::Linecast(from, to, mask, engine::Triggers::kIgnore);
}

/// Runs at the target, or stands when it is within reach and in view.
Vec3 ChargeRule(const BaseScript& brain, const Node& self, float standSquared,
                engine::LayerMask mask) {
  const Vec3 target = brain.targetTransform->Position();
  // The caller makes sure that there is a target. Distance is tested first, so the line is cast
  // only within reach: with 5 metres kept as 25, a soldier 4 metres off (16) stands if the view is
  // clear, and one 6 metres off (36) runs on.
  if (engine::SqrDistance(self.Position(), target) <= standSquared &&
      ClearLine(brain.GetEyePos(), target, mask)) {
    return self.Position();
  }
  return target;
}

}  // namespace

void ChargeTarget::Initiate() {
  CustomAIBehaviour::Initiate();
  if (baseScript)
    minDistToTargetIfNotInCover = engine::Square(baseScript->minDistToTargetIfNotInCover);
}

void ChargeTarget::AICycle() {
  if (!baseScript) return;
  const Ref<Node>& key = baseScript->keyTransform;
  const Ref<Node>& target = baseScript->targetTransform;
  // A body is never run into, for the soldier's arms would shove it along: one that it fights is
  // charged as any target is, and one that it only heads for is stood off as closely.
  if (key && !(target && target->IsWithin(key))) {
    // Only a key with a collider counts as a body; a bare point is run to all the way. No clear
    // view is asked for here, unlike in the charge at a target.
    const bool closeToABody = key->Get<engine::Collider>() &&
                              engine::SqrDistance(myTransform->Position(), key->Position()) <=
                                  minDistToTargetIfNotInCover;
    targetVector = closeToABody ? myTransform->Position() : key->Position();
  } else if (target) {
    targetVector = ChargeRule(*baseScript, *myTransform, minDistToTargetIfNotInCover, layerMask);
  }
}

void Cover::Initiate() {
  CustomAIBehaviour::Initiate();
  // Squares the field in place, 5 becoming 25, so this must run once for each behaviour object.
  minDistToTargetIfNotInCover = engine::Square(minDistToTargetIfNotInCover);
  timeTilNoCoverCharge = maxTimeTilNoCoverCharge;
}

bool Cover::HoldsCover() const { return baseScript && baseScript->HaveCover(); }

void Cover::AICycle() {
  if (!baseScript) return;
  BaseScript& brain = *baseScript;
  if (HoldsCover()) {
    // The soldier steps out to the firing spot while his gun fires and goes back to the hiding
    // spot when it stops. Advanced cover keeps him at the hiding spot throughout.
    const bool fireFromSpot =
        !brain.useAdvancedCover && gunScript && gunScript->IsFiring() && brain.shouldFireFromCover;
    targetVector = fireFromSpot ? brain.currentCoverNodeFiringPos : brain.currentCoverNodePos;
    // A partial path means that the spot cannot be reached, so it is given up for others to use.
    if (navI->PathPartial()) {
      LeaveCover();
    } else if (!brain.inCover && navI->ReachedDestination() &&
               engine::SqrDistance(myTransform->Position(), brain.currentCoverNodePos) < 4) {
      // Within 2 metres of the spot (4 squared) the soldier has arrived. The timer that SetCover
      // started for the way is replaced by a newly drawn one.
      brain.inCover = true;
      leaveTimer_.Stop();
      leaveTimer_ = Run(LeaveCoverLater(engine::RandomRange(minTimeInCover, maxTimeInCover)));
    }
    return;
  }
  if (coverFinderScript && brain.targetTransform) {
    const CoverData cover =
        coverFinderScript->FindStaticCover(brain.targetTransform, brain.keyTransform);
    if (cover.foundCover) {
      SetCover(cover.hidingPosition, cover.firingPosition, cover.isDynamicCover,
               cover.coverNodeScript);
      targetVector = cover.hidingPosition;
      if (soundScript) soundScript->PlayCoverAudio();
      return;
    }
  }
  // The search above comes first on each cycle, so cover found during a charge still ends the
  // charge.
  if (timeTilNoCoverCharge < 0) NoCoverFindDest();
}

void Cover::EachFrame() {
  if (!HoldsCover()) timeTilNoCoverCharge -= engine::Time::Delta();
}

void Cover::NoCoverFindDest() {
  if (!baseScript || !baseScript->targetTransform) return;
  targetVector = ChargeRule(*baseScript, *myTransform, minDistToTargetIfNotInCover, layerMask);
}

void Cover::SetCover(Vec3 spot, Vec3 firingSpot, bool dynamic, Ref<CoverNodeScript> coverNode) {
  BaseScript& brain = *baseScript;
  timeTilNoCoverCharge = maxTimeTilNoCoverCharge;
  brain.currentCoverNodePos = spot;
  brain.currentCoverNodeFiringPos = firingSpot;
  // Lets the agent go right up to the spot; LeaveCover puts the usual stopping distance back.
  navI->SetStoppingDistance(0);
  if (dynamic) {
    foundDynamicCover = true;
    brain.foundDynamicCover = true;
    // Kept because LeaveCover must hand the controller the same position that was added here.
    dynamicSpot_ = firingSpot;
    if (ControllerScript::currentController) {
      ControllerScript::currentController->AddACoverSpot(firingSpot);
    }
  } else if (coverNode) {
    brain.currentCoverNodeScript = coverNode;
    coverNode->setOccupied(true);
    if (brain.useAdvancedCover && animationScript) {
      animationScript->StartAdvancedCover(coverNode->advancedCoverDirection, coverNode->faceDir);
    }
  }
  // Leaving counts from the moment the soldier sets off: slowly on the way, fully once there.
  leaveTimer_.Stop();
  leaveTimer_ = Run(LeaveCoverLater(engine::RandomRange(minTimeInCover, maxTimeInCover)));
}

// A cover node judges its own safety. A dynamic spot is safe while something blocks the line from
// the hiding spot to the target, and without a target there is nothing to be safe from.
bool Cover::StillSafe() const {
  const BaseScript& brain = *baseScript;
  if (!brain.targetTransform) return true;
  const Vec3 target = brain.targetTransform->Position();
  if (brain.currentCoverNodeScript) return brain.currentCoverNodeScript->CheckForSafety(target);
  if (brain.foundDynamicCover) return !ClearLine(brain.currentCoverNodePos, target, layerMask);
  return true;
}

// Checks once a second and leaves early if the spot stops being safe. A second on the way costs a
// quarter, so a draw of 8 seconds allows 32 seconds of travel but 8 in cover.
engine::Routine Cover::LeaveCoverLater(float seconds) {
  float timeLeft = seconds;
  while (timeLeft > 0 && HoldsCover()) {
    co_await engine::Seconds(1);
    // The cover may have been left during the wait.
    if (!HoldsCover()) co_return;
    timeLeft -= baseScript->inCover ? 1 : 0.25f;
    if (!StillSafe()) break;
  }
  if (HoldsCover()) LeaveCover();
}

// Also runs when the behaviour ends without any cover, so each release is made only if there is
// something to release.
void Cover::LeaveCover() {
  if (!baseScript) return;
  BaseScript& brain = *baseScript;
  if (brain.currentCoverNodeScript) {
    brain.currentCoverNodeScript->setOccupied(false);
    brain.currentCoverNodeScript = nullptr;
  }
  if (foundDynamicCover && ControllerScript::currentController) {
    ControllerScript::currentController->RemoveACoverSpot(dynamicSpot_);
  }
  brain.inCover = false;
  brain.SetOrigStoppingDistance();
  foundDynamicCover = false;
  brain.foundDynamicCover = false;
  if (!brain.shouldFireFromCover && coverFinderScript) coverFinderScript->ResetLastCoverPos();
  if (animationScript) animationScript->EndAdvancedCover();
  // LeaveCoverLater may be the caller, and this stops that very routine, so it stands after the
  // clean-up.
  leaveTimer_.Stop();
}

void Skirmish::Initiate() {
  CustomAIBehaviour::Initiate();
  if (!baseScript) return;
  minDistFromTarget = baseScript->minSkirmishDistFromTarget;
  maxDistFromTarget = baseScript->maxSkirmishDistFromTarget;
  canCrossBehindTarget = baseScript->canCrossBehindTarget;
  maxTimeToWaitAtEachPoint = baseScript->maxTimeToWaitAtEachSkirmishPoint;
}

void Skirmish::AICycle() {
  if (!baseScript) return;
  // Counts AI cycles, not frames. Set to 5 with a new point, it drops below zero on the sixth
  // cycle after, and until then ReachedDestination is not asked, since it could still speak of the
  // old point.
  --framesUntilCanReachObject;
  timeLeftAtThisPoint -= baseScript->cycleTime;
  if (haveADestTarget) {
    if (framesUntilCanReachObject < 0 && navI->ReachedDestination() &&
        !baseScript->UsingDynamicObject()) {
      haveADestTarget = false;
      timeLeftAtThisPoint = engine::RandomValue() * maxTimeToWaitAtEachPoint;
    }
    return;
  }
  if (timeLeftAtThisPoint <= 0 && baseScript->targetTransform) {
    targetVector = GetNewDestTarget(baseScript->targetTransform->Position());
  }
}

Vec3 Skirmish::GetNewDestTarget(Vec3 target) {
  const float z = engine::RandomValue() - 0.5f;
  const float x = engine::RandomValue() - 0.5f;
  Vec3 direction(x, 0, z);
  // A direction that points on past the target is turned round. With the soldier at z 0, the
  // target at z 10 and a distance of 7, the point becomes z 3 instead of z 17.
  if (!canCrossBehindTarget && engine::Dot(direction, target - myTransform->Position()) > 0) {
    direction = -direction;
  }
  const Vec3 point = target + engine::Normalize(direction) *
                                  engine::RandomRange(minDistFromTarget, maxDistFromTarget);
  // The line is cast at this height so that lower obstacles do not count. If it strikes something,
  // the point moves to the near side of it, back at the target's height.
  const Vec3 lift(0, baseScript->dodgingClearHeight, 0);
  haveADestTarget = true;
  framesUntilCanReachObject = 5;
  if (const auto hit =
          engine::Linecast(target + lift, point + lift, layerMask, engine::Triggers::kIgnore)) {
    return hit->point - lift;
  }
  return point;
}

}  // namespace ostrel
