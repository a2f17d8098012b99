/*
 * Computes the figure's pose at a moment `t` of a motion, where `t` runs from 0 to 1 over the
 * clip. Most functions take a base pose from `posing`, shift the waist, ankles and angles, and let
 * `posing::Carry` place the arms for what is held; changes to the wrists come after that call,
 * since they build on what it set. Looping motions use `Wave` with whole numbers of turns so the
 * ends meet, and one-shot actions use `Bump` so their offsets fade out again. Ankles are given in
 * the figure's space, while wrists are measured from the torso, so leaning the body carries the
 * hands along but not the feet. No state is kept between calls.
 */
#include "content/art/people/motion_poses.h"

#include <cmath>

#include "content/art/people/body_language.h"
#include "content/art/people/rig.h"

namespace art::motion_poses {
namespace {

using engine::Euler;
using engine::kPi;
using engine::SmoothStep;

// A sine counted in whole turns: `Wave(0)` and `Wave(1)` are both 0 and `Wave(0.25)` is 1. A loop
// stays seamless only while `t` is multiplied by a whole number; a phase may be added freely.
float Wave(float turns) { return std::sin(2 * kPi * turns); }
// Rises smoothly from 0 at `from` to 1 at `peak` and is back to 0 at `to`. The three must be in
// rising order. With `Bump(0, 0.35, 1, t)` the value at 0.35 is 1 - 0 = 1, and at 1 it is 1 - 1 =
// 0.
float Bump(float from, float peak, float to, float t) {
  return SmoothStep(from, peak, t) - SmoothStep(peak, to, t);
}
// Does not clamp: a `t` outside 0 to 1 overshoots the ends.
Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// Shared base of `Sit` and `Drive`. The waist drops to 0.56 and the ankles go ahead of it, so the
// knees bend; the arms are still those of standing until the caller replaces them.
Pose Seated(float t) {
  Pose pose = posing::Standing(t, false);
  pose.waist = {0, 0.56f, -0.02f};
  pose.waistAngles = {-4, 0, 0};
  pose.ankles = {Vec3(-0.14f, kAnkleHeight, 0.45f), Vec3(0.14f, kAnkleHeight, 0.42f)};
  pose.feet = {};
  return pose;
}

}  // namespace

// Angles are mixed number by number in degrees, not along the shortest turn: 170 to -170 passes
// through 0. Poses that are blended should keep their angles in the same range.
Pose Blend(const Pose& a, const Pose& b, float t) {
  // Starting from `a` keeps its value for whatever is not mixed below, such as the joint angles of
  // an arm placed by its wrist.
  Pose pose = a;
  pose.waist = Mix(a.waist, b.waist, t);
  pose.waistAngles = Mix(a.waistAngles, b.waistAngles, t);
  pose.pelvisAngles = Mix(a.pelvisAngles, b.pelvisAngles, t);
  pose.spineAngles = Mix(a.spineAngles, b.spineAngles, t);
  pose.chestAngles = Mix(a.chestAngles, b.chestAngles, t);
  pose.headAngles = Mix(a.headAngles, b.headAngles, t);
  pose.kneePole = Mix(a.kneePole, b.kneePole, t);
  pose.kneeSpread = engine::Lerp(a.kneeSpread, b.kneeSpread, t);
  for (int side : {posing::kLeft, posing::kRight}) {
    pose.ankles[side] = Mix(a.ankles[side], b.ankles[side], t);
    pose.feet[side] = Mix(a.feet[side], b.feet[side], t);
    const posing::ArmPose &from = a.arms[side], &to = b.arms[side];
    posing::ArmPose& arm = pose.arms[side];
    // An arm is either placed by its wrist or posed by joint angles. Two wrists can be mixed, but
    // the two kinds have no common measure, so otherwise the whole arm switches from `a` to `b`
    // once `t` passes 0.5.
    if (from.wrist && to.wrist) {
      arm.wrist = Mix(*from.wrist, *to.wrist, t);
      arm.hand = engine::Slerp(from.hand, to.hand, t);
      arm.elbowPole = Mix(from.elbowPole, to.elbowPole, t);
    } else if (t > 0.5f) {
      arm = to;
    }
  }
  return pose;
}

Pose Idle(float t, Hold hold, bool aiming) {
  Pose pose = posing::Standing(t, aiming);
  posing::Carry(pose, hold, aiming ? Carry::kAimed : Carry::kLowered);
  return pose;
}

Pose MenuIdle(float t, Hold hold) {
  Pose pose = posing::Standing(t, false);
  // The head turns up to 14 degrees each way, a tenth of the clip ahead of the chest, and tilts
  // twice per loop, so the parts do not move in step.
  pose.headAngles = {-4, 14 * Wave(t + 0.1f), 2 * Wave(2 * t)};
  pose.chestAngles.y = 4 * Wave(t);
  pose.waistAngles.z = 2.5f * Wave(t);
  pose.ankles[posing::kLeft] += Vec3(-0.04f, 0, 0.08f);
  pose.feet[posing::kLeft].y -= 10;
  posing::Carry(pose, hold, Carry::kLowered);
  return pose;
}

Pose CrouchIdle(float t, Hold hold) {
  Pose pose = posing::Crouching(t);
  posing::Carry(pose, hold, Carry::kAimed);
  return pose;
}

// `kick` is passed on to `Carry` as the recoil; 0 is the gun at rest.
Pose ProneIdle(float t, Hold hold, float kick) {
  Pose pose = posing::Lying(t);
  const bool twoHands = hold == Hold::kLongGun || hold == Hold::kLauncher || hold == Hold::kPistol;
  posing::Carry(pose, hold, Carry::kAimed, kick);
  // Prone, the gun lies low and ahead, at the eyes' height.
  for (auto& arm : pose.arms) {
    if (arm.wrist) *arm.wrist += Vec3(0, -0.26f, 0.12f);
  }
  // With nothing for the left hand to hold, the arm is replaced by joint angles. The new value has
  // no wrist, so callers must check for one before shifting it.
  if (!twoHands) pose.arms[posing::kLeft] = {.upper = {-150, 0, -10}, .fore = {20, 0, 0}};
  // Clears any turn of the chest and head left by the calls above, so the body lies straight
  // behind its aim.
  pose.chestAngles.y = 0;
  pose.headAngles.y = 0;
  return pose;
}

// `heading` has x to the right and y ahead. Crawling takes its own path and ignores `carry`, as
// the prone pose holds its aim.
Pose Moving(float t, Motion motion, Vec2 heading, Hold hold, Carry carry) {
  const posing::Gait gait = posing::GaitOf(motion);
  if (motion == Motion::kCrawl) {
    // The prone pose is frozen at 0, so the motion comes from the stride and the sway below.
    Pose pose = ProneIdle(0, hold);
    posing::Stride(pose, t, heading, gait.speed, gait.cycle, gait.duty, gait.lift);
    pose.waistAngles.z = 4 * Wave(t);
    // The gun swings off its aim as the elbows pull.
    for (int side : {posing::kLeft, posing::kRight}) {
      auto& arm = pose.arms[side];
      // Both hands swing sideways together, while the pull ahead of the right one is a quarter
      // turn before the left.
      if (arm.wrist) *arm.wrist += Vec3(0.04f * Wave(t), 0, 0.08f * Wave(t + 0.25f * side));
    }
    return pose;
  }
  const bool crouching = motion == Motion::kCrouchWalk;
  Pose pose = crouching ? posing::Crouching(t) : posing::Standing(0, false);
  if (crouching) {
    // Sets the feet level and side by side before `Stride` is applied, dropping the stance that
    // `Crouching` gave them.
    pose.ankles = {Vec3(-0.14f, kAnkleHeight, 0), Vec3(0.14f, kAnkleHeight, 0)};
    pose.feet = {};
  }
  pose.waist.y = gait.waistHeight;
  pose.headAngles = {};
  posing::Stride(pose, t, heading, gait.speed, gait.cycle, gait.duty, gait.lift);
  // Leans into the heading, at 0.4 of the strength sideways. With a lean of 10, going ahead
  // pitches the waist by 10 and the spine takes back 6, leaving 4 for the upper body; going right
  // rolls the waist by -4. Going backward reverses the pitch.
  pose.waistAngles += Vec3(gait.lean * heading.y, 0, -gait.lean * 0.4f * heading.x);
  pose.spineAngles.x -= gait.lean * heading.y * 0.6f;
  posing::Carry(pose, hold, carry);
  // Two waves per cycle give one rise of the hands for each of the two steps.
  const float bob = (motion == Motion::kWalk ? 0.01f : 0.02f) * Wave(2 * t);
  for (auto& arm : pose.arms) {
    if (arm.wrist) *arm.wrist += Vec3(0, bob, 0);
  }
  if (motion == Motion::kSprint && hold != Hold::kLongGun && hold != Hold::kLauncher) {
    // Empty or one-handed: the free arms pump.
    for (int side : {posing::kLeft, posing::kRight}) {
      // Whatever is held stays in the right hand, so that arm keeps its carry and the left one
      // pumps alone.
      if (hold != Hold::kBareHands && side == posing::kRight) continue;
      // Half a turn between the arms makes them swing in opposition.
      const float swing = Wave(t + (side == posing::kRight ? 0.5f : 0));
      pose.arms[side] = {.upper = {-45 * swing, 0, side == posing::kRight ? 8.0f : -8.0f},
                         .fore = {-85, 0, 0}};
    }
  }
  return pose;
}

// Handles three uses by `hold`: a blow, an item raised and lowered, and recoil for whatever
// remains. `t` is a share of the clip, so the timing stretches with the length given in the clip's
// plan.
Pose Fire(float t, Hold hold) {
  if (hold == Hold::kMelee) {
    // The right arm must have come out of `Idle` with a wrist, as it is shifted without a check.
    Pose pose = Idle(0, hold, true);
    const float strike = Bump(0, 0.35f, 1, t);
    *pose.arms[posing::kRight].wrist += Vec3(-0.05f, 0.05f, 0.28f) * strike;
    pose.chestAngles.y -= 25 * strike;
    pose.waist.z += 0.08f * strike;
    return pose;
  }
  if (hold == Hold::kItem) {
    Pose pose = Idle(0, hold, false);
    const float raise = Bump(0, 0.3f, 1, t);
    // The hand goes from in front of the body up to 0.52 and close in at 0.3 of the clip, then
    // returns to its start.
    pose.arms[posing::kRight] = posing::Grip(Mix({0.1f, 0.18f, 0.3f}, {0.03f, 0.52f, 0.14f}, raise),
                                             Euler(-40 * raise, -20, 0), {0.7f, -1, 0});
    pose.headAngles.x -= 10 * raise;
    return pose;
  }
  // The short ramp makes the kick start at 0 instead of jumping to full. At 0.04 the ramp is done
  // and the decay stands at about 0.70, or 0.82 for the launcher; by the end of the clip it is
  // close to nothing.
  const float kick =
      std::exp(-t * (hold == Hold::kLauncher ? 5.0f : 9.0f)) * SmoothStep(0, 0.04f, t);
  Pose pose = posing::Standing(0, true);
  posing::Carry(pose, hold, Carry::kAimed, kick * (hold == Hold::kLauncher ? 2.0f : 1.0f));
  pose.chestAngles.x -= 2 * kick;
  return pose;
}

Pose Reload(float t, Hold hold, bool prone) {
  Pose pose = prone ? ProneIdle(0, hold) : Idle(0, hold, true);
  // There is nothing to load, so the resting pose is returned for the whole clip.
  if (hold == Hold::kBareHands || hold == Hold::kItem) return pose;
  // Back to 0 at 0.9, so the gun is level again before the clip ends and the next one can take
  // over without a jump.
  const float tilt = Bump(0, 0.15f, 0.9f, t);
  auto& right = pose.arms[posing::kRight];
  auto& left = pose.arms[posing::kLeft];
  // Copied before the gun is tilted, so the place of the magazine stays fixed while the right hand
  // moves.
  const Vec3 grip = *right.wrist;
  *right.wrist += Vec3(-0.06f, -0.08f, -0.06f) * tilt;
  right.hand = right.hand * Euler(0, 0, 0) * engine::AngleAxis(-25 * tilt, {0, 0, 1});
  const Vec3 magazine = grip + Vec3(-0.02f, -0.12f, 0.12f);
  const Vec3 belt{-0.17f, prone ? 0.0f : -0.02f, prone ? 0.2f : 0.1f};
  const Vec3 start = *left.wrist;
  Vec3 hand = start;
  // Each leg starts where the one before it ended, so the hand never jumps. It reaches the
  // magazine at 0.25 and the belt at 0.42, waits there until 0.5, is back at 0.68, pushes up by
  // 0.06 around 0.78 and is home at 0.98. Changing a point in time means changing its neighbour
  // too.
  if (t < 0.25f)
    hand = Mix(start, magazine, SmoothStep(0.05f, 0.25f, t));
  else if (t < 0.5f)
    hand = Mix(magazine, belt, SmoothStep(0.25f, 0.42f, t));
  else if (t < 0.72f)
    hand = Mix(belt, magazine, SmoothStep(0.5f, 0.68f, t));
  else
    hand = Mix(magazine + Vec3(0, 0.06f * Bump(0.72f, 0.78f, 0.84f, t), 0), start,
               SmoothStep(0.8f, 0.98f, t));
  left.wrist = hand;
  left.hand = left.hand * engine::AngleAxis(-40 * Bump(0.1f, 0.3f, 0.9f, t), {1, 0, 0});
  pose.headAngles.x += 12 * tilt;
  return pose;
}

// The left hand throws, while the right keeps what it carries.
Pose Throw(float t, Hold hold) {
  Pose pose = posing::Standing(0, true);
  posing::Carry(pose, hold, Carry::kLowered);
  // Dividing by 1.2 turns seconds into a share of the clip, so the number must equal the throw's
  // length in its `ClipPlan`. The curve needs the release to fall after 0.45 of the clip, which is
  // 0.54 seconds.
  const float windUp = Bump(0, 0.45f, kThrowReleaseTime / 1.2f, t);
  const float release = Bump(0.42f, kThrowReleaseTime / 1.2f, 1, t);
  pose.chestAngles.y += -30 * windUp + 20 * release;
  pose.waistAngles.x += -4 * windUp + 10 * release;
  const Vec3 back{-0.25f, 0.55f, -0.3f}, over{-0.1f, 0.62f, 0.05f}, forward{-0.05f, 0.35f, 0.55f};
  // Three joined stretches: back until 0.45, up over the shoulder in the next tenth, and out ahead
  // by 0.7. The assignment below then brings the hand down to rest between 0.8 and 1.
  const Vec3 wrist = t < 0.45f   ? Mix({-0.2f, -0.1f, 0.1f}, back, SmoothStep(0, 0.45f, t))
                     : t < 0.55f ? Mix(back, over, SmoothStep(0.45f, 0.55f, t))
                                 : Mix(over, forward, SmoothStep(0.55f, 0.7f, t));
  pose.arms[posing::kLeft] = {
      .wrist = Mix(wrist, Vec3(-0.22f, -0.12f, 0.05f), SmoothStep(0.8f, 1, t)),
      .hand = Euler(-60 * windUp, 0, 0),
      .elbowPole = {-1, -0.3f, -0.6f}};
  return pose;
}

// A melee weapon uses the blow in `Fire`; other holds strike with what they carry. The 0.7 that
// divides the strike time is the clip's length in seconds and must match its `ClipPlan`.
Pose Melee(float t, Hold hold) {
  if (hold == Hold::kMelee) return Fire(t, hold);
  Pose pose = Idle(0, hold, true);
  // A butt stroke: the gun swings forward and across.
  const float strike = Bump(0, kMeleeStrikeTime / 0.7f, 1, t);
  for (auto& arm : pose.arms) {
    if (arm.wrist) *arm.wrist += Vec3(-0.08f, 0.05f, 0.22f) * strike;
  }
  pose.chestAngles.y -= 35 * strike;
  pose.waistAngles.x += 8 * strike;
  pose.ankles[posing::kLeft].z += 0.1f * strike;
  return pose;
}

Pose Hit(float t, Hold hold, float strength) {
  Pose pose = Idle(0, hold, true);
  // `strength` scales the whole recoil: at 1.6 the spine bends by 22.4 degrees instead of 14.
  const float flinch = Bump(0, 0.15f, 1, t) * strength;
  pose.spineAngles += Vec3(-14, 0, 6) * flinch;
  pose.headAngles += Vec3(-18, 10, 0) * flinch;
  pose.waist.z -= 0.06f * flinch;
  // Above 1 the figure also steps back, right foot first and then the left, and both return by the
  // end. At exactly 1 the feet stay planted.
  if (strength > 1) {
    pose.ankles[posing::kRight].z -= 0.25f * Bump(0.1f, 0.35f, 0.8f, t);
    pose.ankles[posing::kLeft].z -= 0.18f * Bump(0.25f, 0.55f, 1, t);
    pose.ankles[posing::kRight].y += 0.12f * Bump(0.1f, 0.22f, 0.35f, t);
  }
  return pose;
}

// `side` is 1 for right and -1 for left, and scales the sideways offsets directly.
Pose Dodge(float t, Hold hold, float side) {
  Pose pose = Idle(0, hold, true);
  const float lunge = Bump(0, 0.35f, 1, t);
  pose.waist += Vec3(0.35f * side, -0.2f, 0) * lunge;
  pose.waistAngles.z -= 14 * side * lunge;
  // The spine bends against the waist, taking back 10 of its 14 degrees so the upper body stays
  // nearly upright.
  pose.spineAngles.z += 10 * side * lunge;
  const int lead = side > 0 ? posing::kRight : posing::kLeft;
  // The leading foot is out by 0.3, stands until 0.6 and is drawn back by the end.
  pose.ankles[lead].x += 0.5f * side * SmoothStep(0, 0.3f, t) * (1 - SmoothStep(0.6f, 1, t));
  pose.ankles[lead].y += 0.1f * Bump(0, 0.15f, 0.3f, t);
  // `1 - lead` picks the other foot, which works because the two sides are the indices 0 and 1.
  pose.ankles[1 - lead].y += 0.08f * Bump(0.55f, 0.7f, 0.85f, t);
  return pose;
}

Pose CoverHide(float t, Hold hold) {
  Pose pose = posing::Crouching(t);
  pose.waist.y = 0.6f;
  pose.waistAngles.x = 18;
  pose.headAngles = {10, 0, 0};
  posing::Carry(pose, hold, Carry::kLowered);
  for (auto& arm : pose.arms) {
    if (arm.wrist) *arm.wrist += Vec3(-0.03f, 0.12f, -0.02f);
  }
  return pose;
}

// The waist rolls by 20 degrees and the chest by 12 more toward `side`, with that foot set out to
// support the weight.
Pose CoverLean(float t, Hold hold, float side) {
  Pose pose = posing::Standing(t, true);
  pose.waist.x += 0.18f * side;
  pose.waistAngles.z = -20 * side;
  pose.chestAngles.z = -12 * side;
  pose.ankles[side > 0 ? posing::kRight : posing::kLeft].x += 0.12f * side;
  posing::Carry(pose, hold, Carry::kAimed);
  return pose;
}

Pose Jump(float t, Hold hold);
// Its pose at 0 is also where `Jump` ends and `Land` begins, so a change here moves both seams
// along with it.
Pose Fall(float t, Hold hold) {
  Pose pose = posing::Standing(0, false);
  pose.waist.y = 1.0f;
  pose.ankles = {Vec3(-0.12f, 0.25f + 0.02f * Wave(t), 0.08f), Vec3(0.13f, 0.18f, -0.1f)};
  pose.feet = {Vec3(-20, -8, 0), Vec3(10, 8, 0)};
  pose.waistAngles.x = 4;
  posing::Carry(pose, hold, Carry::kLowered);
  return pose;
}

Pose Jump(float t, Hold hold) {
  Pose crouch = Idle(0, hold, false);
  crouch.waist.y = 0.86f;
  crouch.waistAngles.x = 12;
  crouch.ankles[posing::kLeft].z = 0.05f;
  // Dips first, deepest at 0.25, then stretches into the fall, which is reached at 0.8 and held.
  return t < 0.3f ? Blend(Idle(0, hold, false), crouch, Bump(0, 0.25f, 0.5f, t) * 1.0f)
                  : Blend(crouch, Fall(0, hold), SmoothStep(0.3f, 0.8f, t));
}

Pose Land(float t, Hold hold) {
  Pose crouch = Idle(0, hold, false);
  crouch.waist.y = 0.8f;
  crouch.waistAngles.x = 16;
  // Sinks from the fall into a crouch within a quarter of the clip, then rises to the first moment
  // of the lowered idle.
  return t < 0.25f ? Blend(Fall(0, hold), crouch, SmoothStep(0, 0.25f, t))
                   : Blend(crouch, Idle(0, hold, false), SmoothStep(0.3f, 1, t));
}

Pose Vault(float t, Hold hold) {
  Pose pose = Idle(0, hold, false);
  const float over = Bump(0.15f, 0.5f, 0.9f, t);
  pose.waist += Vec3(0.1f * over, 0.42f * over, 0);
  pose.waistAngles += Vec3(15 * over, 0, -15 * over);
  for (int side : {posing::kLeft, posing::kRight}) {
    // The ankles rise by 0.62 while the waist rises by 0.42, so the legs are drawn up by 0.2 to
    // clear the wall.
    pose.ankles[side] +=
        Vec3(0.25f * over, 0.62f * over, side == posing::kLeft ? 0.1f * over : -0.1f * over);
  }
  pose.kneePole = {0.6f, 0, 1};
  // The free hand comes down on the top of the wall.
  pose.arms[posing::kLeft] = {.wrist = Mix(*Idle(0, hold, false).arms[posing::kLeft].wrist,
                                           Vec3(-0.15f, -0.1f, 0.2f), Bump(0.05f, 0.3f, 0.6f, t)),
                              .hand = Euler(-90 * Bump(0.05f, 0.3f, 0.6f, t), 0, 0),
                              .elbowPole = {-1, 0, -1}};
  return pose;
}

Pose Leap(float t, Hold hold) {
  Pose pose = Idle(0, hold, false);
  const float air = Bump(0.2f, 0.5f, 0.8f, t);
  // Two dips, one before the take-off and one on landing, around the flight that lasts from 0.2 to
  // 0.8.
  const float crouch = Bump(0, 0.15f, 0.3f, t) + Bump(0.75f, 0.85f, 1, t);
  pose.waist.y += 0.3f * air - 0.15f * crouch;
  pose.waistAngles.x += 12 * crouch + 6 * air;
  pose.ankles[posing::kLeft] += Vec3(0, 0.35f * air, 0.35f * air);
  pose.ankles[posing::kRight] += Vec3(0, 0.45f * air, -0.35f * air);
  return pose;
}

Pose Doorway(float t) {
  Pose pose = posing::Standing(t, false);
  pose.waist = {0, 0.95f, 0};
  pose.waistAngles = {14, 0, 0};
  pose.headAngles = {30, 0, 0};
  pose.ankles = {Vec3(-0.2f, kAnkleHeight, 0.15f), Vec3(0.2f, kAnkleHeight, -0.1f)};
  // The hands grip the frame of the door on both sides, at the shoulders' height.
  pose.arms[posing::kLeft] = {.wrist = Vec3(-0.62f, 0.42f, 0.18f),
                              .hand = Euler(0, 0, 80),
                              .elbowPole = {-0.3f, -1, -0.5f}};
  pose.arms[posing::kRight] = {
      .wrist = Vec3(0.62f, 0.42f, 0.18f), .hand = Euler(0, 0, -80), .elbowPole = {0.3f, -1, -0.5f}};
  return pose;
}

// `roll` and `pitch` are degrees added to a body lying nearly flat at 80. A pitch of 55 gives 135,
// head down; -45 gives 35, almost upright.
Pose Glide(float t, float roll, float pitch) {
  // Starts from an empty pose, not from standing, so no idle sway gets in.
  Pose pose;
  pose.waist = {0, 1.0f, 0};
  pose.waistAngles = {80 + pitch, 0, roll};
  pose.headAngles = {-55, 0, 0};
  const float flutter = 0.015f * Wave(3 * t);
  // A roll lowers one hand and lifts the other: at 28 the shift is 0.112, putting the left at
  // 0.238 and the right at 0.462 before the flutter.
  pose.arms[posing::kLeft] = {.wrist = Vec3(-0.55f, 0.35f + flutter - roll * 0.004f, -0.05f),
                              .hand = Euler(0, 0, 30),
                              .elbowPole = {-0.3f, 0, -1}};
  pose.arms[posing::kRight] = {.wrist = Vec3(0.55f, 0.35f - flutter + roll * 0.004f, -0.05f),
                               .hand = Euler(0, 0, -30),
                               .elbowPole = {0.3f, 0, -1}};
  // Legs spread and bent up behind.
  const Quat body = Euler(pose.waistAngles);
  // The ankles do not follow the waist by themselves, so their offsets are turned by the body's
  // rotation here. The feet and the knees' direction are turned with it for the same reason.
  pose.ankles = {pose.waist + body * Vec3(-0.25f, -0.7f, -0.35f),
                 pose.waist + body * Vec3(0.25f, -0.7f, -0.35f)};
  pose.feet = {pose.waistAngles + Vec3(40, 0, 0), pose.waistAngles + Vec3(40, 0, 0)};
  pose.kneePole = body * Vec3(0, 0, 1);
  return pose;
}

Pose Dive(float t) {
  Pose pose = Glide(t, 0, 55);
  pose.arms[posing::kLeft] = {
      .wrist = Vec3(-0.25f, -0.35f, -0.1f), .hand = Euler(0, 0, 0), .elbowPole = {-1, 0, 0}};
  pose.arms[posing::kRight] = {
      .wrist = Vec3(0.25f, -0.35f, -0.1f), .hand = Euler(0, 0, 0), .elbowPole = {1, 0, 0}};
  const Quat body = Euler(pose.waistAngles);
  // The legs are placed anew, closer together and straight in line with the body. The feet's
  // angles and the knees' direction are kept from `Glide`.
  pose.ankles = {pose.waist + body * Vec3(-0.1f, -0.85f, 0),
                 pose.waist + body * Vec3(0.1f, -0.85f, 0)};
  return pose;
}

Pose Flare(float t) {
  Pose pose = Glide(t, 0, -45);
  // Just the wrists move; the hands' turn and the elbows stay as `Glide` set them.
  pose.arms[posing::kLeft].wrist = Vec3(-0.5f, 0.45f, 0.25f);
  pose.arms[posing::kRight].wrist = Vec3(0.5f, 0.45f, 0.25f);
  return pose;
}

Pose Canopy(float t) {
  Pose pose = posing::Standing(t, false);
  pose.waist = {0, 1.0f, 0};
  pose.waistAngles = {-4 + 2 * Wave(t), 0, 0};
  pose.ankles = {Vec3(-0.12f, 0.04f + 0.02f * Wave(t), 0.1f), Vec3(0.12f, 0.03f, 0.05f)};
  pose.feet = {Vec3(30, -5, 0), Vec3(30, 5, 0)};
  pose.headAngles = {5, 0, 0};
  pose.arms[posing::kLeft] = {
      .wrist = Vec3(-0.26f, 0.78f, 0.05f), .hand = Euler(180, 0, 0), .elbowPole = {-1, 0, 0}};
  pose.arms[posing::kRight] = {
      .wrist = Vec3(0.26f, 0.78f, 0.05f), .hand = Euler(180, 0, 0), .elbowPole = {1, 0, 0}};
  return pose;
}

Pose Sit(float t, Hold hold) {
  Pose pose = Seated(t);
  posing::Carry(pose, hold, Carry::kLowered);
  for (auto& arm : pose.arms) {
    // Lifts the hands ahead so that what they hold clears the thighs.
    if (arm.wrist) *arm.wrist += Vec3(0, 0.05f, 0.14f);
  }
  return pose;
}

Pose Drive(float t) {
  Pose pose = Seated(t);
  pose.waistAngles.x = -10;
  // One hand rises as the other sinks by the same amount, which reads as small turns of the wheel.
  const float steer = 0.02f * Wave(t);
  pose.arms[posing::kLeft] = {.wrist = Vec3(-0.19f, 0.3f + steer, 0.42f),
                              .hand = Euler(-70, 0, 30),
                              .elbowPole = {-1, -1, 0}};
  pose.arms[posing::kRight] = {.wrist = Vec3(0.19f, 0.3f - steer, 0.42f),
                               .hand = Euler(-70, 0, -30),
                               .elbowPole = {1, -1, 0}};
  return pose;
}

}  // namespace art::motion_poses
