#pragma once

#include <array>
#include <optional>

#include "content/art/people/rig.h"
#include "engine/animation/clip.h"

/// Key poses of the shared rig, described by where the hands and feet go, and turned into bone
/// rotations by solving each limb.
namespace art::posing {

inline constexpr int kLeft = 0;
inline constexpr int kRight = 1;

/// Either a wrist's place and the hand's turn, in the spine's space, or the limb's own angles.
struct ArmPose {
  std::optional<Vec3> wrist;
  Quat hand;
  Vec3 elbowPole{0, -1, -0.3f};  ///< Where the elbow points, in the spine's space.
  Vec3 upper, fore, palm;        ///< Local angles, when there is no wrist.
};

/// Angles are degrees; places are metres in the figure's space unless they say otherwise.
struct Pose {
  Vec3 waist{0, kWaistHeight, 0};
  Vec3 waistAngles;
  Vec3 pelvisAngles;        ///< Relative to the waist.
  Vec3 spineAngles;         ///< Relative to the waist, or to the figure when `levelSpine` is set.
  bool levelSpine = false;  ///< Keeps the spine, and so the aim, square to the figure.
  Vec3 chestAngles;         ///< Relative to the spine.
  Vec3 headAngles;          ///< Relative to the chest.
  std::array<Vec3, 2> ankles{Vec3(-0.1f, kAnkleHeight, 0), Vec3(0.1f, kAnkleHeight, 0)};
  std::array<Vec3, 2> feet{};  ///< The feet's angles in the figure's space.
  Vec3 kneePole{0, 0, 1};      ///< In the figure's space.
  float kneeSpread = 0;        ///< Turns each knee's pole out to its own side, as in a crawl.
  std::array<ArmPose, 2> arms;
};

/// The wrist of a fist that closes round `grip` at that turn, both in the spine's space.
ArmPose Grip(Vec3 grip, Quat turn, Vec3 elbowPole);

/// The local rotation of every bone, and the waist's place.
struct Solved {
  Vec3 waist;
  std::array<Quat, kBoneCount> rotations;
};

Solved Solve(const Pose& pose);

/// Samples `pose` at `keys` even steps through the clip; it takes the share of the clip played.
engine::Clip Record(std::string name, float length, bool loops, int keys,
                    const std::function<Pose(float)>& pose);

}  // namespace art::posing
