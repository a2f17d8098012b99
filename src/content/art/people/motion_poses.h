#pragma once

#include "content/art/people/motions.h"
#include "content/art/people/posing.h"

/// The whole figure's pose in each motion of the shared rig, `t` the share of its clip played:
/// the clips of `PersonClip` are recorded from these.
namespace art::motion_poses {

using posing::Pose;

/// Every part of one pose moved toward another's by `t`.
Pose Blend(const Pose& a, const Pose& b, float t);

/// Standing still.
Pose Idle(float t, Hold hold, bool aiming);
Pose MenuIdle(float t, Hold hold);
Pose CrouchIdle(float t, Hold hold);
Pose ProneIdle(float t, Hold hold, float kick = 0);

/// Moving along `heading` in the gait of `motion`.
Pose Moving(float t, Motion motion, Vec2 heading, Hold hold, Carry carry);

/// Actions, each from its start to its end.
Pose Fire(float t, Hold hold);
/// The free hand to the magazine, down to the belt, back and up to the action.
Pose Reload(float t, Hold hold, bool prone);
Pose Throw(float t, Hold hold);
Pose Melee(float t, Hold hold);
Pose Hit(float t, Hold hold, float strength);
Pose Dodge(float t, Hold hold, float side);
Pose CoverHide(float t, Hold hold);
Pose CoverLean(float t, Hold hold, float side);
Pose Fall(float t, Hold hold);
Pose Jump(float t, Hold hold);
Pose Land(float t, Hold hold);
Pose Vault(float t, Hold hold);
Pose Leap(float t, Hold hold);

/// In the air and in seats, with the hands empty but for the wheel.
Pose Doorway(float t);
Pose Glide(float t, float roll = 0, float pitch = 0);
Pose Dive(float t);
Pose Flare(float t);
Pose Canopy(float t);
Pose Sit(float t, Hold hold);
Pose Drive(float t);

}  // namespace art::motion_poses
