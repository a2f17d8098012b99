#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_graph.h"

/// The clips of the shared rig, and the pieces from which a game assembles its animator graph:
///
///     AnimatorLayer legs{.states = {MoveState("Move", {.side = "X", .forward = "Z"}),
///                                   MotionState("Vault", Motion::kVault)}};
///     AnimatorLayer arms{.states = {MotionState("Aim", Motion::kAimIdle, hold),
///                                   MotionState("Fire", Motion::kFire, hold)},
///                        .mask = UpperBodyMask()};
///
/// Every clip poses the whole figure, on the spot. While aiming, the gun's socket looks exactly
/// along the figure's +Z, whatever the legs do; turn `Bone::kSpine` in a late hook to aim it.
namespace art {

/// What the hands carry.
enum class Hold { kLongGun, kPistol, kLauncher, kMelee, kItem, kBareHands };
inline constexpr int kHoldCount = 6;

enum class Carry { kAimed, kLowered };
enum class Stance { kStanding, kCrouching, kProne };

/// Those marked with a length in seconds play once; the others loop.
enum class Motion {
  kRelaxedIdle,
  kAimIdle,
  kMenuIdle,
  kCrouchIdle,  ///< Aiming, like the next.
  kProneIdle,
  kWalk,  ///< Forward, carrying low, like the next three. `MoveState` has all directions.
  kRun,
  kSprint,
  kCrouchWalk,
  kCrawl,
  kJump,  ///< 0.4, ending in the pose of `kFall`.
  kFall,
  kLand,    ///< 0.4
  kFire,    ///< 0.2 for a gun, 0.5 for a launcher, 0.7 for a blow, 1 for raising an item to eat.
  kReload,  ///< 2
  kProneFire,
  kProneReload,
  kThrow,          ///< 1.2; with the left hand while the right holds a weapon.
  kMelee,          ///< 0.7
  kHit,            ///< 0.35
  kStagger,        ///< 1
  kDodgeLeft,      ///< 0.7
  kDodgeRight,     ///< 0.7
  kCoverHide,      ///< Kneeling, with the head below 1.15 m.
  kCoverLeanLeft,  ///< Aiming round a corner, with the barrel about 0.5 m to that side.
  kCoverLeanRight,
  kVault,     ///< 1.2, rising over a wall of 1 m while the node slides through it.
  kLeap,      ///< 1.2
  kDoorway,   ///< Braced in an aircraft's door, looking down.
  kExitJump,  ///< 1.5, ending in the pose of `kGlide`. Its root motion carries forward and down.
  kGlide,     ///< Free fall: the clips lay the figure flat, so the node stays upright.
  kDive,
  kFlare,
  kGlideLeft,
  kGlideRight,
  kOpenCanopy,  ///< 1, from `kGlide` to `kCanopy`.
  kCanopy,
  kSit,  ///< On a seat 0.45 m above the origin, with the feet on the floor ahead.
  kDrive,
};
inline constexpr int kMotionCount = static_cast<int>(Motion::kDrive) + 1;

/// Metres a second at which each gait's feet keep their grip on the ground.
inline constexpr float kWalkSpeed = 1.5f;
inline constexpr float kRunSpeed = 4;
inline constexpr float kSprintSpeed = 6.5f;
inline constexpr float kCrouchWalkSpeed = 1.4f;
inline constexpr float kCrawlSpeed = 0.6f;

/// Seconds into their clips.
inline constexpr float kThrowReleaseTime = 0.65f;
inline constexpr float kMeleeStrikeTime = 0.3f;

/// Made on first use, then shared. Sky-diving and driving leave the hands empty whatever the hold.
engine::ClipPtr PersonClip(Motion motion, Hold hold = Hold::kLongGun);
std::string_view MotionName(Motion motion);

engine::AnimatorState MotionState(std::string name, Motion motion, Hold hold = Hold::kLongGun);

struct MoveOptions {
  std::string side;     ///< The parameter that gives the velocity to the right.
  std::string forward;  ///< The same, ahead.
  float unitSpeed = 1;  ///< Metres a second that a parameter of 1 stands for.
  Stance stance = Stance::kStanding;
  Hold hold = Hold::kLongGun;
  Carry carry = Carry::kAimed;
};

/// Standing still and moving in every direction, at any pace up to about `kSprintSpeed` when
/// standing and twice the gait's own speed otherwise. A crawl swings the gun off its aim.
engine::AnimatorState MoveState(std::string name, const MoveOptions& options);

/// For a layer that poses the chest, head and arms over any standing or crouching legs. A prone
/// figure needs the prone clips on that layer, or none.
std::vector<std::string> UpperBodyMask();

}  // namespace art
