#pragma once

#include "content/art/people/motions.h"
#include "content/art/people/posing.h"

/// The poses of the clips: what the legs, the body and the hands do, each by itself.
namespace art::posing {

/// How the hands carry what they hold, with `kick` from 0 to 1 for the recoil of a shot.
void Carry(Pose& pose, Hold hold, art::Carry carry, float kick = 0);

/// Feet for moving along `heading` (a level direction in x and z) at `speed`, `t` of the way
/// through a stride of `cycle` seconds in which each foot is down for the share `duty`.
void Stride(Pose& pose, float t, Vec2 heading, float speed, float cycle, float duty, float lift);

/// Standing, crouching and lying, with the feet where they belong; `t` sways it.
Pose Standing(float t, bool aiming);
Pose Crouching(float t);
Pose Lying(float t);

/// A gait at a whole number of strides in its clip.
struct Gait {
  float speed;
  float cycle;
  float duty;
  float lift;
  float waistHeight;
  float lean;  ///< Degrees forward at full speed.
};

Gait GaitOf(Motion motion);

}  // namespace art::posing
