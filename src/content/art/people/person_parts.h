#pragma once

#include <cmath>

#include "content/art/modelling/modelling.h"
#include "content/art/people/looks.h"
#include "content/art/people/rig.h"

/// The measures of the figure and the pieces that the meshes of a person share: the body is in
/// `person_mesh.cpp`, what it wears over the clothes in `person_gear.cpp`.
namespace art::person_parts {

using namespace palette;

inline constexpr Color kEyes = Color::Hex(0x1b1a1a);
inline constexpr Color kLips = Color::Hex(0x9a5a4c);
inline constexpr Color kGoggleLens = Color::Hex(0x3c6f7c);
inline constexpr Color kSole = Color::Hex(0x242220);
inline constexpr Color kBuckle = Color::Hex(0x8a7f5a);

inline constexpr float kHipY = kWaistHeight - 0.11f;
inline constexpr float kKneeY = kHipY - kThighLength;
inline constexpr float kShoulderY = kWaistHeight + 0.38f;
inline constexpr float kElbowY = kShoulderY - kUpperArmLength;
inline constexpr float kWristY = kElbowY - kForearmLength;
inline constexpr float kNeckY = kWaistHeight + 0.48f;

inline int B(Bone bone) { return IndexOf(bone); }

/// The bones of one side; `x` is 1 on the right and -1 on the left.
struct Side {
  float x;
  Bone upperArm, forearm, hand, thigh, shin, foot;
};

inline constexpr Side kRightSide{1,
                                 Bone::kRightUpperArm,
                                 Bone::kRightForearm,
                                 Bone::kRightHand,
                                 Bone::kRightThigh,
                                 Bone::kRightShin,
                                 Bone::kRightFoot};
inline constexpr Side kLeftSide{-1,
                                Bone::kLeftUpperArm,
                                Bone::kLeftForearm,
                                Bone::kLeftHand,
                                Bone::kLeftThigh,
                                Bone::kLeftShin,
                                Bone::kLeftFoot};

/// The cloth's colour, blotched when the outfit is camouflaged.
inline Shape::Painter Cloth(Color color, float camo, float seed) {
  return [=](Vec3 at, Vec3) {
    if (camo <= 0) return color;
    const float blotch = std::sin(at.x * 23 + seed) * std::sin(at.y * 17 + seed * 2) *
                         std::sin(at.z * 19 + seed * 3);
    return blotch > 0.15f   ? color.Shaded(1 - camo)
           : blotch < -0.3f ? color.Shaded(1 + camo)
                            : color;
  };
}

/// What a look wears over its clothes, each on its bone; none where it wears none.
Shape VestShape(const Look& look);
Shape PackShape(const Look& look);
Shape HeadgearShape(const Look& look);
/// Tufts of a ghillie suit about the shoulders and the head, still to be given their bones.
Shape GhillieTufts();

}  // namespace art::person_parts
