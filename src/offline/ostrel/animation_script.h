#pragma once

#include "engine/animation/animator.h"

namespace ostrel {
using namespace engine::vocabulary;

class BaseScript;
class DynamicObject;
class GunScript;
class NavmeshInterface;
class RotateToAimGunScript;

/// Drives a soldier's visible body: detached at start, it follows the invisible navigation node,
/// turns toward the target or along the path, feeds its animator the walking speed along and
/// across itself, and fires the animator's triggers on request. The gun fires only while
/// `currentlyRotating` says that the body is free.
class AnimationScript : public engine::Component {
 public:
  Ref<BaseScript> myBaseScript;
  Ref<Node> myAIBodyTransform;
  Ref<GunScript> gunScript;
  Ref<engine::Animator> animator;
  /// Robot soldiers' extra fire animators; the first makes the soldier a robot.
  Ref<engine::Animator> Botfireanimator1;
  Ref<engine::Animator> Botfireanimator2;
  Ref<RotateToAimGunScript> rotateGunScript;
  float animationDampTime = 0.1f;  ///< Seconds.
  float minDistToCrouch = 1;       ///< Metres from the cover spot; squared at start.
  /// Metres a second for a movement parameter of 1; negative takes the brain's `runSpeed`.
  float maxMovementSpeed = -1;
  float animatorSpeed = 1;
  float meleeAnimationSpeed = 1;
  float maxAngleDeviation = 10;     ///< Degrees: facing tolerance for melee and objects.
  float minAngleToRotateBase = 65;  ///< Degrees.
  float turnSpeed = 4;
  float meleeAnimationLength = 3;  ///< Seconds.
  float coverTransitionTime = 0.5f;
  float leapAnimationLength = 1.5f;
  float vaultAnimationLength = 1.5f;
  float leapMaxAngle = 15;  ///< Degrees.
  float vaultMaxAngle = 10;

  void OnStart() override;
  void OnLateFrame() override;
  void OnQuit() override { isPlaying = false; }
  /// A soldier removed for any other reason than death takes its body with it.
  void OnDestroy() override;
  void ListMessages(engine::MessageTable& table) const override;

  void SetEngaging();
  void SetDisengage();
  void StartSprinting();
  void StopSprinting();
  bool isSprinting() const { return sprinting; }
  void PlayFiringAnimation();
  void PlayReloadAnimation();
  void PlayDodgingAnimation(bool dodgeRight);
  void PlayStaggerAnimation();
  void PlayGrenadeAnimation();
  void PlayDeathAnimation();
  void StartRot() { currentlyRotating = true; }
  void StopRot() { currentlyRotating = false; }
  void StartAdvancedCover(Vec3 standDir, int faceDir);
  void EndAdvancedCover();
  void StartMeleeNow() { Run(StartMelee()); }
  engine::Routine StartMelee();
  void Parkour(Vec3 dir, const std::string& transitionName, Vec3 lerPos);
  void DynamicObjectAnimation(const std::string& transitionName, Vec3 dir,
                              Ref<DynamicObject> dynamicObjectScript, float timeToWait);
  engine::Routine WaitForAnimationToFinish();
  /// At death: the body lies where it fell for that long, whatever becomes of the soldier.
  void LeaveBody(float seconds);

  Ref<Node> myTransform;
  Ref<NavmeshInterface> navi;
  Vec3 bodyOffset;
  Quat currRotRequired;
  Quat newRotation;
  bool useCustomRotation = false;
  Vec3 directionToFace{0, 0, 1};
  float myAngle = 0;
  bool sprinting = false;
  bool useAdvancedCover = false;
  int coverFaceDirection = 0;
  Vec3 coverStandDirection{0, 0, 1};
  bool enteredCover = false;
  bool startedFireCycle = false;
  float timeToAimRotate = 0;
  bool isPlaying = true;
  bool currentlyRotating = true;
  bool onLink = false;
  Vec3 lerpTargPos;
  float lerpSpeed = 5;
  float lerpAmt = 0;
  Vec3 startPos;
  bool isVLerping = false;

 private:
  bool bodyLeft_ = false;

  void SetTriggerIfPresent(std::string_view name);
  void SetBoolIfPresent(std::string_view name, bool value);
  void PlaceBody();
  void FeedMovement();
  void AnimateCover();
  void TurnBody();
  bool BodyFaces(Vec3 direction, float tolerance) const;
  bool GunBusy() const;
  engine::Routine CrossLink(Vec3 dir, std::string transitionName, float length, float tolerance);
  engine::Routine UseObject(std::string transitionName, Vec3 dir,
                            Ref<DynamicObject> dynamicObjectScript, float timeToWait);
};

}  // namespace ostrel
