/*
 * Turns a motion and a hold into a recorded clip, and builds the animator states that play these
 * clips. `PlanOf` sends the motion to one of four groups, which answer with a length, whether it
 * loops and a pose function; `Make` samples that function into keys. Clips go through a cache
 * under a text key, so a key has to name whatever the clip depends on. `MoveState` lays out idle
 * and gait clips as points of a two-dimensional blend, placed by the velocity each one shows.
 */
#include "content/art/people/motions.h"

#include <fmt/core.h>

#include <cmath>

#include "content/art/modelling/mesh_cache.h"
#include "content/art/people/body_language.h"
#include "content/art/people/motion_poses.h"

namespace art {
namespace {

using engine::kPi;
using engine::SmoothStep;
using posing::Pose;
using namespace motion_poses;

// Indexed by the enum's value, so the order must follow `Motion`. The names are also part of the
// cache keys: two equal names would make two motions share one clip. A missing name at the end
// still compiles and leaves an empty one.
constexpr std::string_view kMotionNames[kMotionCount] = {
    "RelaxedIdle",    "AimIdle",     "MenuIdle",   "CrouchIdle", "ProneIdle",
    "Walk",           "Run",         "Sprint",     "CrouchWalk", "Crawl",
    "Jump",           "Fall",        "Land",       "Fire",       "Reload",
    "ProneFire",      "ProneReload", "Throw",      "Melee",      "Hit",
    "Stagger",        "DodgeLeft",   "DodgeRight", "CoverHide",  "CoverLeanLeft",
    "CoverLeanRight", "Vault",       "Leap",       "Doorway",    "ExitJump",
    "Glide",          "Dive",        "Flare",      "GlideLeft",  "GlideRight",
    "OpenCanopy",     "Canopy",      "Sit",        "Drive"};

/// Either hold's upper body, for the sky and the driver's seat which leave the hands empty.
bool LeavesHandsEmpty(Motion motion) {
  // The range test relies on the order of the enum, from the jump out of the door to the open
  // canopy. A motion inserted between the two is treated as empty-handed. Sitting is outside it
  // because that pose does carry what is held.
  return (motion >= Motion::kExitJump && motion <= Motion::kCanopy) || motion == Motion::kDrive;
}

struct ClipPlan {
  // In seconds, whereas `pose` is given the share played, from 0 to 1.
  float length;
  bool loops;
  std::function<Pose(float)> pose;
};

/// What a motion that has none of its own plays.
ClipPlan Resting(Hold hold) {
  // Captures by value, since the function outlives this call.
  return {1, true, [=](float t) { return Idle(t, hold, false); }};
}

/// Standing, moving on foot, and leaving and meeting the ground.
ClipPlan GroundPlan(Motion motion, Hold hold) {
  using enum Motion;
  // Gaits played as plain clips go straight ahead with the gun lowered; other headings and carries
  // come from `GaitClip`. The length is the gait's own cycle, so one loop is one full stride.
  const auto forward = [=](Motion gait) {
    return ClipPlan{posing::GaitOf(gait).cycle, true, [=](float t) {
                      return Moving(t, gait, {0, 1}, hold, Carry::kLowered);
                    }};
  };
  switch (motion) {
    case kRelaxedIdle:
      return {4, true, [=](float t) { return Idle(t, hold, false); }};
    case kAimIdle:
      return {3, true, [=](float t) { return Idle(t, hold, true); }};
    case kMenuIdle:
      return {6, true, [=](float t) { return MenuIdle(t, hold); }};
    case kCrouchIdle:
      return {3, true, [=](float t) { return CrouchIdle(t, hold); }};
    case kProneIdle:
      return {3, true, [=](float t) { return ProneIdle(t, hold); }};
    case kWalk:
    case kRun:
    case kSprint:
    case kCrouchWalk:
    case kCrawl:
      return forward(motion);
    case kJump:
      return {0.4f, false, [=](float t) { return Jump(t, hold); }};
    case kFall:
      return {1, true, [=](float t) { return Fall(t, hold); }};
    case kLand:
      return {0.4f, false, [=](float t) { return Land(t, hold); }};
    default:
      return Resting(hold);
  }
}

/// Using what is held, and being hurt.
ClipPlan ActionPlan(Motion motion, Hold hold) {
  using enum Motion;
  switch (motion) {
    case kFire: {
      // The pose functions work in shares, so these lengths set the real speed. The launcher's
      // recoil fades at rate 5 over 0.5 seconds, which is 10 per second, against 9 over 0.2, or 45
      // per second, for the shortest clips.
      const float length = hold == Hold::kLauncher ? 0.5f
                           : hold == Hold::kMelee  ? 0.7f
                           : hold == Hold::kItem   ? 1.0f
                                                   : 0.2f;
      return {length, false, [=](float t) { return Fire(t, hold); }};
    }
    case kReload:
      return {2, false, [=](float t) { return Reload(t, hold, false); }};
    case kProneFire:
      return {0.2f, false, [=](float t) {
                // The same ramp and decay as the recoil in `Fire`, fed to the prone pose. It
                // starts at 0, so the clip begins from the resting aim.
                return ProneIdle(0, hold, std::exp(-t * 9) * SmoothStep(0, 0.04f, t));
              }};
    case kProneReload:
      return {2, false, [=](float t) { return Reload(t, hold, true); }};
    case kThrow:
      // `Throw` divides its release time by this same 1.2; change both together.
      return {1.2f, false, [=](float t) { return Throw(t, hold); }};
    case kMelee:
      // `Melee` divides its strike time by this same 0.7. It is also the length of `kFire` with a
      // melee weapon, which plays the same blow.
      return {0.7f, false, [=](float t) { return Melee(t, hold); }};
    case kHit:
      return {0.35f, false, [=](float t) { return Hit(t, hold, 1); }};
    case kStagger:
      // A strength above 1 is what makes `Hit` add the steps backward.
      return {1, false, [=](float t) { return Hit(t, hold, 1.6f); }};
    case kDodgeLeft:
      return {0.7f, false, [=](float t) { return Dodge(t, hold, -1); }};
    case kDodgeRight:
      return {0.7f, false, [=](float t) { return Dodge(t, hold, 1); }};
    default:
      return Resting(hold);
  }
}

/// Behind cover, and over and across what is in the way.
ClipPlan CoverPlan(Motion motion, Hold hold) {
  using enum Motion;
  switch (motion) {
    case kCoverHide:
      return {3, true, [=](float t) { return CoverHide(t, hold); }};
    case kCoverLeanLeft:
      return {3, true, [=](float t) { return CoverLean(t, hold, -1); }};
    case kCoverLeanRight:
      return {3, true, [=](float t) { return CoverLean(t, hold, 1); }};
    case kVault:
      return {1.2f, false, [=](float t) { return Vault(t, hold); }};
    case kLeap:
      return {1.2f, false, [=](float t) { return Leap(t, hold); }};
    default:
      return Resting(hold);
  }
}

/// From the plane's door to the canopy, and in a seat.
ClipPlan SkyAndSeatPlan(Motion motion, Hold hold) {
  using enum Motion;
  switch (motion) {
    case kDoorway:
      return {3, true, Doorway};
    case kExitJump:
      // Runs from the first moment of the doorway to the first moment of the glide, so it joins
      // the looping clips on either side of it.
      return {1.5f, false,
              [](float t) { return Blend(Doorway(0), Glide(0), SmoothStep(0.1f, 0.8f, t)); }};
    case kGlide:
      // Needs a lambda: `Glide` takes three arguments, and its defaults are lost when it is passed
      // as a plain function. `Dive` and `Flare` take one and can be passed directly.
      return {2, true, [](float t) { return Glide(t); }};
    case kDive:
      return {2, true, Dive};
    case kFlare:
      return {2, true, Flare};
    case kGlideLeft:
      // A negative roll is to the left, 28 degrees here.
      return {2, true, [](float t) { return Glide(t, -28); }};
    case kGlideRight:
      return {2, true, [](float t) { return Glide(t, 28); }};
    case kOpenCanopy:
      return {1, false,
              [](float t) { return Blend(Glide(0), Canopy(0), SmoothStep(0.05f, 0.9f, t)); }};
    case kCanopy:
      return {3, true, Canopy};
    case kSit:
      return {4, true, [=](float t) { return Sit(t, hold); }};
    case kDrive:
      return {3, true, Drive};
    default:
      return Resting(hold);
  }
}

/// Every motion is named here, so that one left out of the groups fails the build.
ClipPlan PlanOf(Motion motion, Hold hold) {
  using enum Motion;
  // Has no `default` on purpose, as one would silence the compiler about a motion that is not
  // listed. The groups do have one, so a motion sent to the wrong group rests quietly instead of
  // failing.
  switch (motion) {
    case kRelaxedIdle:
    case kAimIdle:
    case kMenuIdle:
    case kCrouchIdle:
    case kProneIdle:
    case kWalk:
    case kRun:
    case kSprint:
    case kCrouchWalk:
    case kCrawl:
    case kJump:
    case kFall:
    case kLand:
      return GroundPlan(motion, hold);
    case kFire:
    case kReload:
    case kProneFire:
    case kProneReload:
    case kThrow:
    case kMelee:
    case kHit:
    case kStagger:
    case kDodgeLeft:
    case kDodgeRight:
      return ActionPlan(motion, hold);
    case kCoverHide:
    case kCoverLeanLeft:
    case kCoverLeanRight:
    case kVault:
    case kLeap:
      return CoverPlan(motion, hold);
    case kDoorway:
    case kExitJump:
    case kGlide:
    case kDive:
    case kFlare:
    case kGlideLeft:
    case kGlideRight:
    case kOpenCanopy:
    case kCanopy:
    case kSit:
    case kDrive:
      return SkyAndSeatPlan(motion, hold);
  }
  // Reached just for a value that is no enumerator.
  return Resting(hold);
}

engine::ClipPtr Make(Motion motion, Hold hold) {
  const ClipPlan plan = PlanOf(motion, hold);
  // Loops get 24 keys whatever their length. Others get 30 per second but at least 8: a shot of
  // 0.2 seconds would have 6 and gets 8, while a reload of 2 seconds gets 60.
  const int keys = plan.loops ? 24 : std::max(8, engine::RoundToInt(plan.length * 30));
  engine::Clip clip =
      posing::Record(std::string(MotionName(motion)), plan.length, plan.loops, keys, plan.pose);
  // This clip alone moves the figure itself, downward at 2 and ahead at 3.
  if (motion == Motion::kExitJump) clip.rootVelocity = {0, -2, 3};
  return engine::Share(std::move(clip));
}

/// A gait along a heading, for the blends of `MoveState`.
engine::ClipPtr GaitClip(Motion gait, Vec2 heading, Hold hold, Carry carry) {
  // The heading enters the key with two decimals, so headings closer than that would share a clip.
  // `MoveState` rounds to hundredths beforehand, which keeps the key and the recorded heading the
  // same.
  const std::string key =
      fmt::format("PersonGait/{}/{}/{}/{:.2f},{:.2f}", MotionName(gait), static_cast<int>(hold),
                  static_cast<int>(carry), heading.x, heading.y);
  return Cached<engine::ClipPtr>(key, [&] {
    const float cycle = posing::GaitOf(gait).cycle;
    return engine::Share(
        posing::Record(std::string(MotionName(gait)), cycle, true, 24,
                       [=](float t) { return Moving(t, gait, heading, hold, carry); }));
  });
}

}  // namespace

// The index is not checked, so `motion` must be a real enumerator below `kMotionCount`.
std::string_view MotionName(Motion motion) { return kMotionNames[static_cast<int>(motion)]; }

engine::ClipPtr PersonClip(Motion motion, Hold hold) {
  // Must come before the key is built: it folds the holds into one, so the sky and driving clips
  // are recorded once and not again for each weapon.
  if (LeavesHandsEmpty(motion)) hold = Hold::kBareHands;
  const std::string key =
      fmt::format("PersonClip/{}/{}", MotionName(motion), static_cast<int>(hold));
  return Cached<engine::ClipPtr>(key, [&] { return Make(motion, hold); });
}

engine::AnimatorState MotionState(std::string name, Motion motion, Hold hold) {
  return {.name = std::move(name), .clip = PersonClip(motion, hold)};
}

// The blend's axes are sideways and forward velocity divided by `unitSpeed`, which must not be 0.
// With a unit speed equal to the walking speed, walking ahead sits at (0, 1). The parameters named
// by `options.side` and `options.forward` must be in the same unit.
engine::AnimatorState MoveState(std::string name, const MoveOptions& options) {
  engine::AnimatorState state{
      .name = std::move(name), .blendX = options.side, .blendY = options.forward};
  const Hold hold = options.hold;
  const auto add = [&](engine::ClipPtr clip, Vec2 at) {
    state.blend.push_back(
        {.clip = std::move(clip), .x = at.x / options.unitSpeed, .y = at.y / options.unitSpeed});
  };
  const auto ring = [&](Motion gait, float speed) {
    // Eight headings, 45 degrees apart, starting straight ahead and turning to the right.
    for (int step = 0; step < 8; ++step) {
      const float angle = step * kPi / 4;
      const Vec2 heading(std::sin(angle), std::cos(angle));
      // Step 1 gives 0.707 for both parts and becomes 0.71. Rounding also removes the tiny
      // remainders that sine and cosine leave where the part should be 0.
      const Vec2 rounded(std::round(heading.x * 100) / 100, std::round(heading.y * 100) / 100);
      add(GaitClip(gait, rounded, hold, options.carry), rounded * speed);
    }
  };
  // Low stances have no faster gait: the ring again at twice the distance plays it twice as fast.
  const auto doubleRing = [&] {
    // Counts on the order of `state.blend`: index 0 is the idle and 1 to 8 are the ring. Call it
    // after exactly one idle and one ring.
    for (int i = 1; i <= 8; ++i) {
      // A copy, not a reference, because `push_back` may move the vector's storage.
      engine::BlendPoint point = state.blend[i];
      point.x *= 2;
      point.y *= 2;
      point.speed = 2;
      state.blend.push_back(point);
    }
  };
  switch (options.stance) {
    case Stance::kStanding:
      // The idle sits at the origin, so it plays alone when there is no movement.
      add(PersonClip(options.carry == Carry::kAimed ? Motion::kAimIdle : Motion::kRelaxedIdle,
                     hold),
          {});
      ring(Motion::kWalk, kWalkSpeed);
      ring(Motion::kRun, kRunSpeed);
      // Sprinting has a single point, ahead; other headings reach no further than the running
      // ring.
      add(GaitClip(Motion::kSprint, {0, 1}, hold, options.carry), {0, kSprintSpeed});
      break;
    case Stance::kCrouching:
      // The low idles hold their aim whatever `options.carry` says; crouched walking does follow
      // it.
      add(PersonClip(Motion::kCrouchIdle, hold), {});
      ring(Motion::kCrouchWalk, kCrouchWalkSpeed);
      doubleRing();
      break;
    case Stance::kProne:
      add(PersonClip(Motion::kProneIdle, hold), {});
      ring(Motion::kCrawl, kCrawlSpeed);
      doubleRing();
      break;
  }
  return state;
}

// Names one bone, the spine, read from the rig's own table so that the mask follows a renamed
// bone.
std::vector<std::string> UpperBodyMask() { return {std::string(ShapeOf(Bone::kSpine).name)}; }

}  // namespace art
