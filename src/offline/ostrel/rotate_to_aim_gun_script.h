#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// Turns the soldier's spine bone every frame, after the body's animation, so that the gun points
/// at the target; and eases it back to the animated pose when there is nothing to aim at.
class RotateToAimGunScript : public engine::Component {
 public:
  enum class Restrictaxis { Xrot = 0, Yrot = 1, Zrot = 2 };

  Ref<Node> spineBone;
  Ref<Node> bulletSpawnTransform;
  Ref<Node> targetTransform;
  bool shouldDebug = false;
  Vec3 maximumRotationAngles{90, 90, 90};  ///< Degrees about each local axis; beyond, 0.
  float rotationSpeed = 5;
  float minDistToAim = 1;  ///< Metres; 10 in performance mode.
  int maxIterations = 2;
  float minAngle = 5;  ///< Squared degrees at which high-quality aiming stops early.
  bool useHighQualityAiming = false;
  Vec3 offset;  ///< Degrees.
  Restrictaxis _Currentrestrictaxis = Restrictaxis::Xrot;

  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;

  void Activate();
  void Deactivate() { isEnabled = false; }
  void SetTargetTransform(Ref<Node> x) { targetTransform = x; }

  Quat spineRotationLastFrame;
  bool isEnabled = false;
  bool stopForCover = false;
  Quat targetRot;
  bool IsRobot = false;

 private:
  void EaseBack();
  void AimSimply();
  void AimClosely();
  Vec3 AimOrigin() const;
};

}  // namespace ostrel
