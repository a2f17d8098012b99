#pragma once

#include <array>
#include <string>

#include "content/art/gear/view_model.h"

/// The bones and the skin of the first-person arms. Lengths are in centimetres. At rest both wrists
/// lie at the origin, with the fingers along +Z, the thumbs on top and the palms facing inwards.
namespace art::arm_rig {

enum class Side { kRight, kLeft };
inline constexpr std::array kSides = {Side::kRight, Side::kLeft};
/// What turns the right arm's points into that side's.
constexpr Vec3 Mirror(Side side) { return {side == Side::kRight ? 1 : -1, 1, 1}; }

inline constexpr float kMetresPerUnit = 0.01f;
inline constexpr int kFingers = 4;
inline constexpr int kJoints = 3;

/// The bones of one arm.
inline constexpr int kForearm = 0;
inline constexpr int kHand = 1;
inline constexpr int kThumb = 2;
inline constexpr int kThumbTip = 3;
constexpr int FingerBone(int finger, int joint) { return 4 + finger * kJoints + joint; }
inline constexpr int kBonesPerArm = FingerBone(kFingers, 0);

/// The middle of what the right hand closes round, from its wrist.
inline constexpr Vec3 kGripCentre{-2.9f, 0, 8.2f};

std::string BoneName(Side side, int bone);
/// None for the forearm and the hand, which are posed freely.
std::optional<int> ParentOf(int bone);
/// From the parent's joint.
Vec3 JointOffset(Side side, int bone);

/// Skinned to the right arm's bones and then the left arm's.
engine::MeshPtr ArmsMesh(const ArmColors& colors);

}  // namespace art::arm_rig
