#pragma once

#include <array>
#include <string_view>

#include "engine/core/vocabulary.h"

/// The skeleton that every person shares: 1.8 m tall, facing +Z, feet at the origin. At rest every
/// bone is unrotated and the limbs hang straight down.
namespace art {
using namespace engine::vocabulary;

/// Parents come before their children.
enum class Bone {
  kWaist,   ///< Carries the whole figure.
  kPelvis,  ///< Carries the legs alone, so that a stride never swings the gun.
  kSpine,   ///< The one to turn for aiming. It looks along the barrel in every aiming pose.
  kChest,
  kHead,
  kLeftUpperArm,
  kLeftForearm,
  kLeftHand,
  kRightUpperArm,
  kRightForearm,
  kRightHand,
  kLeftThigh,
  kLeftShin,
  kLeftFoot,
  kRightThigh,
  kRightShin,
  kRightFoot,
};
inline constexpr int kBoneCount = 17;

inline constexpr float kPersonHeight = 1.8f;
inline constexpr float kWaistHeight = 1.05f;
inline constexpr float kAnkleHeight = 0.08f;
inline constexpr float kUpperArmLength = 0.29f;
inline constexpr float kForearmLength = 0.26f;
inline constexpr float kThighLength = 0.43f;
inline constexpr float kShinLength = 0.43f;
/// From the wrist to the middle of the fist.
inline constexpr Vec3 kFistOffset{0, -0.075f, 0};
/// From a hand's axes to those of what it holds, which points along the fingers.
inline constexpr Vec3 kGripAngles{90, 0, 0};

struct BoneShape {
  std::string_view name;  ///< Of its node.
  Bone parent;            ///< The waist names itself.
  Vec3 offset;            ///< From the parent.
};

inline constexpr std::array<BoneShape, kBoneCount> kSkeleton{{
    {"Waist", Bone::kWaist, {0, kWaistHeight, 0}},
    {"Pelvis", Bone::kWaist, {0, 0, 0}},
    {"Spine", Bone::kWaist, {0, 0, 0}},
    {"Chest", Bone::kSpine, {0, 0, 0}},
    {"NeckHead", Bone::kChest, {0, 0.48f, 0}},
    {"LeftUpperArm", Bone::kChest, {-0.195f, 0.38f, 0}},
    {"LeftForearm", Bone::kLeftUpperArm, {0, -kUpperArmLength, 0}},
    {"LeftHand", Bone::kLeftForearm, {0, -kForearmLength, 0}},
    {"RightUpperArm", Bone::kChest, {0.195f, 0.38f, 0}},
    {"RightForearm", Bone::kRightUpperArm, {0, -kUpperArmLength, 0}},
    {"RightHand", Bone::kRightForearm, {0, -kForearmLength, 0}},
    {"LeftThigh", Bone::kPelvis, {-0.095f, -0.11f, 0}},
    {"LeftShin", Bone::kLeftThigh, {0, -kThighLength, 0}},
    {"LeftFoot", Bone::kLeftShin, {0, -kShinLength, 0}},
    {"RightThigh", Bone::kPelvis, {0.095f, -0.11f, 0}},
    {"RightShin", Bone::kRightThigh, {0, -kThighLength, 0}},
    {"RightFoot", Bone::kRightShin, {0, -kShinLength, 0}},
}};

constexpr int IndexOf(Bone bone) { return static_cast<int>(bone); }
constexpr const BoneShape& ShapeOf(Bone bone) { return kSkeleton[IndexOf(bone)]; }
/// The next bone down an arm or a leg.
constexpr Bone Below(Bone bone) { return static_cast<Bone>(IndexOf(bone) + 1); }

}  // namespace art
