/*
 * Fills in a Pose one layer at a time. Standing, Crouching and Lying each return a fresh base
 * pose, Stride adds the steps and sway of a gait to it, and Carry sets the arms and turns the
 * chest and head to suit. Stride and Carry add to angles already there, so each needs a base pose
 * and should run once on it. An aimed Carry clears the spine angles, so a Stride after it would
 * bring the sway back.
 */
#include "content/art/people/body_language.h"

#include <cmath>

#include "content/art/gear/weapons.h"

namespace art::posing {
namespace {

using engine::Euler;
using engine::kPi;

// Takes whole turns, not radians: 0.25 gives 1, and 0 and 1 give the same value, so a clip driven
// by it loops.
float Wave(float turns) { return std::sin(2 * kPi * turns); }

/// The fist of the free hand round a point of the gun, with the fingers along `fingers`.
ArmPose LeftOnGun(Vec3 grip, Quat turn, Vec3 point, Vec3 fingers, Vec3 pole) {
  // `point` and `fingers` are given in the gun's own space, so the hand follows the gun through
  // aim and recoil.
  const Vec3 fist = grip + turn * point;
  const Quat hand = turn * engine::FromToRotation({0, -1, 0}, engine::Normalize(fingers));
  // Works back from the fist to the wrist: taking away the turned offset leaves the fist exactly
  // on the point.
  return {.wrist = fist - hand * kFistOffset, .hand = hand, .elbowPole = pole};
}

ArmPose Hanging(int side, float swing) {
  const float x = side == kRight ? 1.0f : -1.0f;
  return {.wrist = Vec3(0.22f * x, -0.12f, 0.04f + swing),
          .hand = Euler(-10, 0, 0),
          .elbowPole = {0.2f * x, -0.2f, -1}};
}

constexpr Vec3 kRightElbow{0.7f, -1, -0.1f};
constexpr Vec3 kLeftElbow{-0.5f, -1, 0};

}  // namespace

void Carry(Pose& pose, Hold hold, art::Carry carry, float kick) {
  const bool aimed = carry == art::Carry::kAimed;
  // At full kick the grip goes 5 cm back and 1 cm up, and `rise` pitches it by 8 degrees. The
  // pistol scales these to 7 cm, 1.4 cm and 14.4 degrees.
  const Vec3 back{0, 0.01f * kick, -0.05f * kick};
  const Vec3 rise{-8 * kick, 0, 0};
  // Binds by position, so the left arm has to be the first element.
  auto& [left, right] = pose.arms;
  if (aimed) {
    pose.levelSpine = true;
    pose.spineAngles = {};
  }
  switch (hold) {
    case Hold::kLongGun: {
      const Vec3 grip = aimed ? Vec3(0.13f, 0.39f, 0.27f) : Vec3(0.14f, 0.24f, 0.2f);
      // Only an aimed gun pitches with the kick, but the push back applies to both ways of
      // carrying it.
      const Quat turn = Euler(aimed ? rise : Vec3(32, -28, 8));
      // The chest turns side-on and the head's yaw goes 26 of those 28 degrees the other way.
      if (aimed) pose.chestAngles += Vec3(0, 28, 0), pose.headAngles += Vec3(6, -26, 4);
      right = Grip(grip + back, turn, kRightElbow);
      // `hold` does not tell which long gun it is, so the left-hand point of kWarden serves for
      // all of them.
      left = LeftOnGun(grip + back, turn, SpecOf(Weapon::kWarden).leftHand + Vec3(0, -0.02f, 0),
                       {1, 0.3f, 0}, {-0.3f, -1, 0});
      return;
    }
    case Hold::kPistol: {
      if (!aimed) {
        right = Grip({0.2f, -0.03f, 0.14f}, Euler(70, 0, 0), kRightElbow);
        left = Hanging(kLeft, 0);
        return;
      }
      const Vec3 grip{0.04f, 0.44f, 0.44f};
      const Quat turn = Euler(rise * 1.8f);
      pose.chestAngles += Vec3(0, 6, 0);
      right = Grip(grip + back * 1.4f, turn, kRightElbow);
      left = LeftOnGun(grip + back * 1.4f, turn, {-0.02f, -0.03f, 0.0f}, {1, -0.2f, 0.3f},
                       {-1, -1, 0});
      return;
    }
    case Hold::kLauncher: {
      const Vec3 grip{0.17f, 0.27f, 0.2f};
      const Quat turn = Euler(aimed ? rise * 1.5f : Vec3(-18, 0, 0));
      pose.chestAngles += Vec3(0, 12, 0);
      pose.headAngles += Vec3(4, -10, 8);
      right = Grip(grip + back * 1.5f, turn, kRightElbow);
      left = LeftOnGun(grip + back * 1.5f, turn, SpecOf(Weapon::kLauncher).leftHand, {1, 0.2f, 0},
                       {-0.3f, -1, 0});
      return;
    }
    // This hold and the ones below ignore `kick`.
    case Hold::kMelee:
      if (aimed) {
        right = Grip({0.15f, 0.24f, 0.3f}, Euler(75, 0, 0), kRightElbow);
        left = Grip({-0.12f, 0.33f, 0.26f}, Euler(-20, 0, 0), kLeftElbow);
      } else {
        right = Grip({0.21f, -0.05f, 0.08f}, Euler(10, 0, 0), kRightElbow);
        left = Hanging(kLeft, 0);
      }
      return;
    case Hold::kItem:
      right = Grip({0.1f, 0.18f, 0.3f}, Euler(0, -20, 0), kRightElbow);
      left = aimed ? Grip({-0.06f, 0.16f, 0.3f}, Euler(0, 20, 0), kLeftElbow) : Hanging(kLeft, 0);
      return;
    case Hold::kBareHands:
      if (aimed) {
        right = Grip({0.12f, 0.35f, 0.26f}, Euler(-70, 0, 0), kRightElbow);
        left = Grip({-0.12f, 0.38f, 0.3f}, Euler(-70, 0, 0), kLeftElbow);
      } else {
        right = Hanging(kRight, 0);
        left = Hanging(kLeft, 0);
      }
      return;
  }
}

void Stride(Pose& pose, float t, Vec2 heading, float speed, float cycle, float duty, float lift) {
  const float stride = speed * cycle;
  // Half the ground that a foot covers while it is down. Speed 2, cycle 1 and duty 0.6 give a
  // stride of 2 and a reach of 0.6, so the foot goes from 0.6 ahead to 0.6 behind.
  const float reach = stride * duty / 2;
  const Vec3 along(heading.x, 0, heading.y);
  for (int side : {kLeft, kRight}) {
    // The right foot runs half a stride ahead of the left, wrapped back into one cycle.
    const float phase = engine::Repeat(t + (side == kRight ? 0.5f : 0), 1);
    float offset, height = 0;
    if (phase < duty) {
      // Moves back exactly as fast as the body moves forward, so the planted foot does not slide.
      offset = reach - stride * phase;
    } else {
      const float swing = (phase - duty) / (1 - duty);
      // Starts at -reach and ends at +reach, where the foot left the ground and where it lands, so
      // there is no jump between the two halves.
      offset = reach * (2 * engine::SmoothStep(0, 1, swing) - 1);
      height = lift * std::sin(kPi * swing);
    }
    // The toes tilt most about 0.31 of the way through the swing and are level again from 0.625
    // on, in time to land flat.
    const float toes =
        phase < duty ? 0 : -25 * std::sin(kPi * std::min(1.0f, 1.6f * (phase - duty) / (1 - duty)));
    pose.ankles[side] += along * offset + Vec3(0, height, 0);
    // Scaled by the forward part of the heading: a sidestep leaves the feet level, and walking
    // backwards reverses the tilt.
    pose.feet[side] += Vec3(toes * heading.y, 0, 0);
  }
  // The body rises as a foot passes under it, and turns a little with the legs.
  pose.waist.y += 0.025f * speed / 4 * std::cos(4 * kPi * t) - 0.01f;
  pose.pelvisAngles.y += 10 * Wave(t) * heading.y;
  pose.spineAngles.y -= 3 * Wave(t) * heading.y;
}

Pose Standing(float t, bool aiming) {
  Pose pose;
  const float breath = Wave(t);
  pose.waist = {0.01f * Wave(t), 1.015f + 0.004f * breath, 0};
  pose.chestAngles = {-1.5f * breath, 0, 0};
  if (aiming) {
    pose.ankles = {Vec3(-0.12f, kAnkleHeight, 0.14f), Vec3(0.15f, kAnkleHeight, -0.12f)};
    pose.feet = {Vec3(0, -10, 0), Vec3(0, 30, 0)};
    pose.pelvisAngles = {0, 12, 0};
    pose.waistAngles = {3, 0, 0};
    // Replaces the breathing height set above with one 2 cm lower; the chest still breathes.
    pose.waist.y = 0.995f;
  } else {
    pose.ankles = {Vec3(-0.12f, kAnkleHeight, 0.01f), Vec3(0.13f, kAnkleHeight, -0.02f)};
    pose.feet = {Vec3(0, -8, 0), Vec3(0, 10, 0)};
    pose.waistAngles = {0, 0, 1.5f * Wave(t)};
    // The head runs a fifth of a cycle ahead of the waist, so the two do not swing in step.
    pose.headAngles = {-2, 6 * Wave(t + 0.2f), 0};
  }
  return pose;
}

Pose Crouching(float t) {
  Pose pose;
  pose.waist = {0, 0.66f + 0.004f * Wave(t), -0.05f};
  pose.waistAngles = {12, 0, 0};
  pose.spineAngles = {-10, 0, 0};
  pose.headAngles = {-4, 0, 0};
  // The left foot stands flat in front; the right ankle is behind and raised, with the foot tipped
  // 55 degrees onto its toes.
  pose.ankles = {Vec3(-0.15f, kAnkleHeight, 0.24f), Vec3(0.15f, 0.1f, -0.36f)};
  pose.feet = {Vec3(0, -12, 0), Vec3(-55, 15, 0)};
  pose.pelvisAngles = {0, 10, 0};
  return pose;
}

Pose Lying(float t) {
  Pose pose;
  pose.waist = {0, 0.16f + 0.003f * Wave(t), -0.15f};
  // Pitching pelvis and chest by 80 degrees or more lays the body face down, and the head bends
  // back by 62 to look ahead.
  pose.pelvisAngles = {84, 0, 0};
  pose.chestAngles = {80, 0, 0};
  pose.headAngles = {-62, 0, 0};
  pose.ankles = {Vec3(-0.2f, 0.1f, -0.98f), Vec3(0.16f, 0.1f, -1.0f)};
  pose.feet = {Vec3(-80, -20, 0), Vec3(-80, 15, 0)};
  pose.kneePole = {0, -1, 0};
  pose.kneeSpread = 2.5f;
  return pose;
}

Gait GaitOf(Motion motion) {
  switch (motion) {
    case Motion::kRun:
      // The values follow the order of the fields in Gait. A duty below 0.5 leaves moments with
      // both feet off the ground: 0.38 gives two of 0.12 of a cycle each.
      return {kRunSpeed, 0.66f, 0.38f, 0.16f, 0.925f, 8};
    case Motion::kSprint:
      return {kSprintSpeed, 0.58f, 0.32f, 0.24f, 0.9f, 16};
    case Motion::kCrouchWalk:
      return {kCrouchWalkSpeed, 1.0f, 0.6f, 0.08f, 0.7f, 0};
    case Motion::kCrawl:
      return {kCrawlSpeed, 1.4f, 0.6f, 0.05f, 0.16f, 0};
    default:
      // Serves walking and every motion not named above. Its duty of 0.56 keeps at least one foot
      // down throughout.
      return {kWalkSpeed, 0.92f, 0.56f, 0.09f, 0.975f, 2};
  }
}

}  // namespace art::posing
