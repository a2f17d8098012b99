/*
 * Moves and animates a soldier's body apart from its navigation node. OnStart detaches the body,
 * and from then on OnLateFrame places it, feeds the walking parameters, updates cover and turns
 * it, in that order. Requests work largely through shared state: `useCustomRotation` with
 * `directionToFace` overrides the heading, `onLink` stops the body following the node, and
 * `currentlyRotating` switches turning on and off. The melee, link and object routines set such
 * flags, wait across frames while OnLateFrame acts on them, and put them back at the end.
 */
#include "offline/ostrel/animation_script.h"

#include "engine/core/log.h"
#include "offline/ostrel/action_behaviours.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"

namespace ostrel {
namespace {

constexpr float kCoverDampTime = 0.01f;
constexpr float kPerformanceTurnTolerance = 10;  ///< Degrees.
constexpr float kOtherLinkLength = 3;            ///< Seconds, for a link that is no vault or leap.
constexpr float kOtherLinkTolerance = 15;        ///< Degrees.

Quat HeadingOf(Vec3 direction) {
  const Vec3 flat = engine::Flat(direction);
  return engine::SqrLength(flat) > 1e-8f ? engine::LookRotation(flat) : Quat();
}

}  // namespace

void AnimationScript::ListMessages(engine::MessageTable& table) const {
  table.Add("PlayDeathAnimation", &AnimationScript::PlayDeathAnimation);
}

void AnimationScript::OnStart() {
  myTransform = node();
  if (!myAIBodyTransform) {
    engine::LogWarning(
        "No transform set for 'myAIBodyTransform'.  Please assign a transform in the inspector!");
    SetEnabled(false);
    return;
  }
  // The offset is read while the body is still a child of the node; after the detachment its local
  // position would no longer be relative to the node.
  bodyOffset = myAIBodyTransform->LocalPosition();
  myAIBodyTransform->SetParent(nullptr);
  // Squared once here because AnimateCover compares it with a squared distance; a value written
  // after the start has to be squared already, so 2 metres is 4.
  minDistToCrouch *= minDistToCrouch;
  if (!myBaseScript) {
    engine::LogWarning("No Base Script found!  Please add one in the inspector!");
    SetEnabled(false);
    return;
  }
  navi = myBaseScript->navI;
  lerpSpeed = myBaseScript->runSpeed;
  if (maxMovementSpeed < 0) maxMovementSpeed = myBaseScript->runSpeed;
  if (!animator) {
    engine::LogWarning("No animator component found!  Please add one in the inspector!");
    SetEnabled(false);
    return;
  }
  animator->speed = animatorSpeed;
}

void AnimationScript::OnDestroy() {
  // The detached body does not go with the node, so it is removed here, except on quitting, after
  // LeaveBody has set its time, or when it still hangs below the node.
  if (isPlaying && !bodyLeft_ && myAIBodyTransform && !myAIBodyTransform->IsWithin(node())) {
    myAIBodyTransform->Destroy();
  }
}

void AnimationScript::LeaveBody(float seconds) {
  bodyLeft_ = true;
  if (myAIBodyTransform) myAIBodyTransform->Destroy(seconds);
}

void AnimationScript::OnLateFrame() {
  if (!myAIBodyTransform || !myBaseScript || !animator) return;
  PlaceBody();
  if (!onLink && !myBaseScript->isStaggered) FeedMovement();
  AnimateCover();
  if (currentlyRotating) TurnBody();
}

void AnimationScript::PlaceBody() {
  if (!onLink && !myBaseScript->isStaggered && !enteredCover) {
    myAIBodyTransform->SetPosition(myTransform->Position() + bodyOffset);
    return;
  }
  if (!isVLerping) return;
  const float length = engine::Distance(startPos, lerpTargPos);
  // Progress is a fraction of the whole distance, so the pace stays at `lerpSpeed`: at 5 metres a
  // second over 4 metres, a frame of 0.02 seconds adds 0.025. A zero length counts as finished at
  // once.
  lerpAmt += length > 0 ? lerpSpeed / length * engine::Time::Delta() : 1;
  myAIBodyTransform->SetPosition(engine::Lerp(startPos, lerpTargPos, lerpAmt));
  if (lerpAmt >= 1) {
    isVLerping = false;
    lerpAmt = 0;
    animator->SetFloat("Forwards", 0, animationDampTime, engine::Time::Delta());
  }
}

// Splits the desired velocity along the body's own axes, so a body turned away from its path
// strafes: at full speed with the path straight to its right, Forwards is led to 0 and Horizontal
// to 1.
void AnimationScript::FeedMovement() {
  const Vec3 velocity = navi ? navi->GetDesiredVelocity() : engine::kZero;
  const float damp = myBaseScript->inCover ? kCoverDampTime : animationDampTime;
  const float delta = engine::Time::Delta();
  animator->SetFloat("Forwards",
                     engine::Dot(myAIBodyTransform->Forward(), velocity) / maxMovementSpeed, damp,
                     delta);
  animator->SetFloat("Horizontal",
                     engine::Dot(myAIBodyTransform->Right(), velocity) / maxMovementSpeed, damp,
                     delta);
}

bool AnimationScript::GunBusy() const {
  return gunScript && (gunScript->IsFiring() || gunScript->IsReloading());
}

// Plain cover only crouches near the cover node and stands up to fire. Advanced cover goes through
// stages: walk in, enter once the navigation has arrived, then lean out to fire and draw back
// afterwards.
void AnimationScript::AnimateCover() {
  const BaseScript& brain = *myBaseScript;
  const bool firingFromCover = gunScript && gunScript->IsFiring() && brain.shouldFireFromCover;
  if (!useAdvancedCover) {
    const bool crouch = brain.inCover && !firingFromCover &&
                        engine::SqrDistance(myTransform->Position(),
                                            brain.GetCurrentCoverNodePos()) < minDistToCrouch;
    animator->SetBool("Crouching", crouch);
    return;
  }
  if (!brain.inCover) {
    animator->SetBool("Cover", false);
    return;
  }
  if (!enteredCover) {
    if (navi && navi->ReachedDestination()) {
      useCustomRotation = true;
      directionToFace = coverStandDirection;
      if (!firingFromCover) {
        animator->SetBool("Cover", true);
        enteredCover = true;
      }
    }
    return;
  }
  static constexpr std::string_view kLeanOf[] = {"CoverLeft", "CoverCenter", "CoverRight"};
  if (firingFromCover) {
    if (!startedFireCycle) {
      startedFireCycle = true;
      // The gun is held back until the lean has had `coverTransitionTime` to play;
      // `startedFireCycle` sees to it that the wait is set once a volley and not anew each frame.
      timeToAimRotate = coverTransitionTime;
    }
    timeToAimRotate -= engine::Time::Delta();
    if (timeToAimRotate < 0 && rotateGunScript) rotateGunScript->stopForCover = false;
    // Side -1 picks CoverLeft, 0 CoverCenter and 1 CoverRight; clamping keeps other values, such
    // as 3, inside the table.
    animator->SetBool(kLeanOf[std::clamp(coverFaceDirection, -1, 1) + 1], true);
    return;
  }
  // Between volleys the soldier hides again: every lean is lowered.
  startedFireCycle = false;
  if (rotateGunScript) rotateGunScript->stopForCover = true;
  for (std::string_view lean : kLeanOf) animator->SetBool(lean, false);
}

void AnimationScript::TurnBody() {
  const float delta = engine::Time::Delta();
  const BaseScript& brain = *myBaseScript;
  Quat wanted;
  if (useCustomRotation) {
    wanted = HeadingOf(directionToFace);
    animator->SetFloat("Forwards", 0, animationDampTime, delta);
    animator->SetFloat("Horizontal", 0, animationDampTime, delta);
  } else if (brain.engaging && brain.targetTransform && !sprinting) {
    const Vec3 path = myTransform->Forward();
    const Vec3 toTarget =
        engine::Flat(brain.targetTransform->Position() - myAIBodyTransform->Position());
    const float a = engine::Angle(engine::Flat(path), toTarget);
    myAngle = engine::SignedAngle(engine::Flat(path), toTarget, engine::kUp);
    // With the default 65 degrees, a target 40 degrees off the path leaves the body facing along
    // the path, and one at 150 degrees makes it face the other way and walk backwards with a
    // negative speed. Between 65 and 115 degrees the body faces the target and keeps the values
    // from FeedMovement.
    if (a <= minAngleToRotateBase || a >= 180 - minAngleToRotateBase) {
      const float speed = navi ? engine::Length(navi->GetDesiredVelocity()) : 0;
      const bool backward = a >= 90;
      wanted = HeadingOf(backward ? -path : path);
      animator->SetFloat("Forwards", (backward ? -speed : speed) / maxMovementSpeed,
                         animationDampTime, delta);
      animator->SetFloat("Horizontal", 0, animationDampTime, delta);
    } else {
      wanted = HeadingOf(toTarget);
    }
  } else {
    wanted = HeadingOf(myTransform->Forward());
  }
  currRotRequired = wanted;
  if (ControllerScript::pMode &&
      engine::Angle(myAIBodyTransform->Rotation(), wanted) <= kPerformanceTurnTolerance) {
    return;
  }
  // Each frame covers a share of the angle that remains, so the turn slows as it nears the
  // heading: with a turn speed of 4 and a frame of 0.02 seconds, the share is 8 percent.
  newRotation = engine::Slerp(myAIBodyTransform->Rotation(), wanted, turnSpeed * delta);
  myAIBodyTransform->SetRotation(newRotation);
}

void AnimationScript::SetTriggerIfPresent(std::string_view name) {
  if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}

void AnimationScript::SetBoolIfPresent(std::string_view name, bool value) {
  if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

void AnimationScript::SetEngaging() {
  if (animator) animator->SetBool("Engaging", true);
}

void AnimationScript::SetDisengage() {
  if (animator) animator->SetBool("Engaging", false);
}

void AnimationScript::StartSprinting() {
  sprinting = true;
  SetBoolIfPresent("Sprinting", true);
}

void AnimationScript::StopSprinting() {
  sprinting = false;
  SetBoolIfPresent("Sprinting", false);
}

void AnimationScript::PlayFiringAnimation() {
  if (animator) animator->SetTrigger("Fire");
  if (Botfireanimator1) {
    Botfireanimator1->SetTrigger("Fire");
  } else if (Botfireanimator2) {
    Botfireanimator2->SetTrigger("Fire");
  }
}

void AnimationScript::PlayReloadAnimation() {
  if (animator) animator->SetTrigger("Reloading");
}

void AnimationScript::PlayDodgingAnimation(bool dodgeRight) {
  SetTriggerIfPresent(dodgeRight ? "DodgeRight" : "DodgeLeft");
}

// The walking values are cleared here because FeedMovement is skipped during a stagger and would
// leave the last ones standing.
void AnimationScript::PlayStaggerAnimation() {
  SetTriggerIfPresent("Stagger");
  if (!animator) return;
  animator->SetFloat("Forwards", 0);
  animator->SetFloat("Horizontal", 0);
}

void AnimationScript::PlayGrenadeAnimation() {
  SetTriggerIfPresent("Grenade");
  if (!animator) return;
  animator->SetFloat("Forwards", 0);
  animator->SetFloat("Horizontal", 0);
}

void AnimationScript::PlayDeathAnimation() {
  SetTriggerIfPresent("Death");
  if (!animator) return;
  animator->SetFloat("Forwards", 0);
  animator->SetFloat("Horizontal", 0);
}

void AnimationScript::StartAdvancedCover(Vec3 standDir, int faceDir) {
  coverStandDirection = standDir;
  coverFaceDirection = faceDir;
  useAdvancedCover = true;
  enteredCover = false;
  startedFireCycle = false;
}

// Undoes what cover may have set: the fixed heading, the hold on the gun, and the cover and lean
// parameters. Clearing `enteredCover` also lets PlaceBody follow the node again.
void AnimationScript::EndAdvancedCover() {
  useAdvancedCover = false;
  useCustomRotation = false;
  enteredCover = false;
  if (rotateGunScript) rotateGunScript->stopForCover = false;
  if (!animator) return;
  animator->SetBool("Cover", false);
  for (std::string_view lean : {"CoverLeft", "CoverCenter", "CoverRight"}) {
    animator->SetBool(lean, false);
  }
}

bool AnimationScript::BodyFaces(Vec3 direction, float tolerance) const {
  return engine::Angle(engine::Flat(myAIBodyTransform->Forward()), engine::Flat(direction)) <=
         tolerance;
}

// Turns to the target before the blow, following it as it moves; if the target is lost, the wait
// ends and the blow is played anyway. StopMelee then frees the brain for other actions.
engine::Routine AnimationScript::StartMelee() {
  useCustomRotation = true;
  const auto towardTarget = [this] {
    const Ref<Node> target = myBaseScript ? myBaseScript->targetTransform : nullptr;
    return target ? engine::Flat(target->Position() - myAIBodyTransform->Position())
                  : myAIBodyTransform->Forward();
  };
  directionToFace = towardTarget();
  while (isPlaying && myAIBodyTransform && myBaseScript && myBaseScript->targetTransform &&
         !BodyFaces(directionToFace, maxAngleDeviation)) {
    directionToFace = towardTarget();
    co_await engine::NextFrame();
  }
  if (animator) animator->SetTrigger("Melee");
  // Faster playback shortens the wait: 3 seconds at speed 2 is 1.5. The lower bound of 0.01 avoids
  // a division by zero.
  co_await engine::Seconds(meleeAnimationLength / std::max(meleeAnimationSpeed, 0.01f));
  useCustomRotation = false;
  if (myBaseScript) myBaseScript->StopMelee();
}

void AnimationScript::Parkour(Vec3 dir, const std::string& transitionName, Vec3 lerPos) {
  onLink = true;
  lerpAmt = 0;
  if (rotateGunScript) rotateGunScript->Deactivate();
  startPos = myTransform->Position();
  lerpTargPos = lerPos;
  float length = kOtherLinkLength;
  float tolerance = kOtherLinkTolerance;
  if (transitionName == "Vault") {
    length = vaultAnimationLength;
    tolerance = vaultMaxAngle;
  } else if (transitionName == "Leap") {
    length = leapAnimationLength;
    tolerance = leapMaxAngle;
  }
  Run(CrossLink(dir, transitionName, length, tolerance));
}

// The name is taken by value, since the routine lives on past its first wait, when the caller's
// string may be gone.
engine::Routine AnimationScript::CrossLink(Vec3 dir, std::string transitionName, float length,
                                           float tolerance) {
  co_await engine::Seconds(0.1f);
  useCustomRotation = true;
  directionToFace = dir;
  while (!BodyFaces(dir, tolerance) || GunBusy()) co_await engine::NextFrame();
  // Turning has to stay on until the body faces the link and the gun is neither firing nor
  // reloading; only then is the heading frozen for the animation.
  currentlyRotating = false;
  // The body rises over the obstacle while it slides across to the far end.
  isVLerping = true;
  if (animator && animator->HasParameter(transitionName)) animator->SetTrigger(transitionName);
  co_await engine::Seconds(length);
  currentlyRotating = true;
  useCustomRotation = false;
  onLink = false;
}

void AnimationScript::DynamicObjectAnimation(const std::string& transitionName, Vec3 dir,
                                             Ref<DynamicObject> dynamicObjectScript,
                                             float timeToWait) {
  Run(UseObject(transitionName, dir, dynamicObjectScript, timeToWait));
}

// Turns to the object, freezes the heading and plays the motion. With a `timeToWait` of 2 seconds
// the object is affected 1 second after the trigger and released after 2.
engine::Routine AnimationScript::UseObject(std::string transitionName, Vec3 dir,
                                           Ref<DynamicObject> dynamicObjectScript,
                                           float timeToWait) {
  useCustomRotation = true;
  directionToFace = dir;
  while (!BodyFaces(dir, maxAngleDeviation)) co_await engine::NextFrame();
  currentlyRotating = false;
  co_await engine::Seconds(0.25f);
  const bool wasAiming = rotateGunScript && rotateGunScript->isEnabled;
  if (animator && animator->HasParameter(transitionName)) animator->SetTrigger(transitionName);
  // Halfway through the motion the hands reach the object.
  co_await engine::Seconds(timeToWait / 2);
  if (dynamicObjectScript) dynamicObjectScript->AffectDynamicObject();
  co_await engine::Seconds(timeToWait / 2);
  if (wasAiming && rotateGunScript) rotateGunScript->Activate();
  currentlyRotating = true;
  if (dynamicObjectScript) dynamicObjectScript->EndDynamicObjectUsage();
  useCustomRotation = false;
}

// Lets a running transition finish, waits for the next one to begin, and then for that one to end.
// Without a further transition on layer 1 it keeps waiting while the animator exists.
engine::Routine AnimationScript::WaitForAnimationToFinish() {
  while (animator && animator->IsInTransition(1)) co_await engine::NextFrame();
  while (animator && !animator->IsInTransition(1)) co_await engine::NextFrame();
  while (animator && animator->IsInTransition(1)) co_await engine::NextFrame();
}

}  // namespace ostrel
