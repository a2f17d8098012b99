/*
 * Builds the skin of both arms and describes their bones, all from one set of right-arm
 * measurements. The same finger and thumb sizes feed the shapes and `JointOffset`, so each pivot
 * lies where the skin is meant to bend. Parts are shaped at rest with the wrist at the origin and
 * bound to bones before they are joined. `ArmsMesh` then mirrors the right arm, shifts the bone
 * numbers of the copy and scales the sum to metres, while `JointOffset` stays in centimetres.
 */
#include "content/art/gear/arm_rig.h"

#include <fmt/core.h>

#include "content/art/modelling/modelling.h"

namespace art::arm_rig {
namespace {

using engine::kForward;

struct Finger {
  Vec3 knuckle;
  std::array<float, kJoints> lengths;
  float thickness;
};

// Rows follow the order of `kFingerNames`. Each knuckle lies behind the palm's front end at z =
// 9.7, so the root of the finger is sunk in the palm. The third length ends at the fingertip and
// places no joint.
constexpr std::array<Finger, kFingers> kFingerSizes = {{
    {{0, 3.05f, 9}, {4.1f, 2.6f, 2.2f}, 2.1f},
    {{0, 1, 9.2f}, {4.3f, 2.8f, 2.3f}, 2.15f},
    {{0, -1.05f, 9}, {4.1f, 2.6f, 2.2f}, 2.1f},
    {{0, -2.95f, 8.5f}, {3.5f, 2.1f, 2}, 1.9f},
}};
constexpr Vec3 kThumbRoot{-0.9f, 2, 2.2f};
constexpr float kThumbLength = 5.8f;
constexpr float kThumbTipLength = 4;

/// A limb along +Z through points of (thickness, distance from `root`).
Shape Digit(Vec3 root, const Outline& profile) {
  std::vector<Section> sections;
  for (Vec2 point : profile) sections.push_back({root + kForward * point.y, Vec2(point.x * 1.06f)});
  return LoftZ(sections, Round(6));
}

/// Corners at a joint follow both its bones by halves, which keeps a bent finger in one piece.
void SkinToChain(Shape& shape, const std::vector<std::pair<int, float>>& boneStarts, int parent) {
  constexpr float kAtJoint = 0.05f;
  shape.EditVertices([&](engine::Vertex& vertex) {
    int previous = parent;
    // Starts must rise along Z, because the walk stops at the first one that lies ahead of the
    // corner. The first finger has joints at 9, 13.1 and 15.7: a corner at 13.1 ends with joint 1
    // first, joint 0 second and a weight of 128, while one at 14 would get weight 0 and follow
    // joint 1 alone.
    for (const auto& [bone, z] : boneStarts) {
      if (vertex.position.z < z - kAtJoint) break;
      vertex.bones = {static_cast<std::uint8_t>(bone), static_cast<std::uint8_t>(previous)};
      vertex.secondBoneWeight = vertex.position.z < z + kAtJoint ? 128 : 0;
      previous = bone;
    }
  });
}

Shape FingerShape(int index, const ArmColors& colors) {
  const auto& [knuckle, lengths, thick] = kFingerSizes[index];
  const float middle = lengths[0], last = middle + lengths[1], tip = last + lengths[2];
  // A ring of corners sits exactly on each joint, since `SkinToChain` shares only corners within
  // 0.05 of one. Moving a length without its ring would leave nothing there to blend.
  Shape finger = Digit(knuckle, {{thick * 1.2f, 0},
                                 {thick * 1.12f, middle},
                                 {thick, last},
                                 {thick * 0.85f, tip - 0.5f},
                                 {thick * 0.5f, tip}});
  finger.PaintFaces([&](Vec3 centre, Vec3) {
    return centre.z < knuckle.z + middle ? colors.glove : colors.skin;
  });
  SkinToChain(finger,
              {{FingerBone(index, 0), knuckle.z},
               {FingerBone(index, 1), knuckle.z + middle},
               {FingerBone(index, 2), knuckle.z + last}},
              kHand);
  return finger;
}

Shape ThumbShape(const ArmColors& colors) {
  constexpr float kCuff = kThumbLength + 1.2f;
  constexpr float kTip = kThumbLength + kThumbTipLength;
  Shape thumb = Digit(kThumbRoot, {{2.6f, -1},
                                   {4, 1.2f},
                                   {2.7f, kThumbLength},
                                   {2.4f, kCuff},
                                   {2.1f, kTip - 0.7f},
                                   {1.2f, kTip}});
  thumb.PaintFaces([&](Vec3 centre, Vec3) {
    return centre.z < kThumbRoot.z + kCuff ? colors.glove : colors.skin;
  });
  // Starting at minus infinity gives `kThumb` all corners before the tip joint, even the ring 1 cm
  // behind the root, and shares none of them with the hand.
  SkinToChain(thumb, {{kThumb, -engine::kInfinity}, {kThumbTip, kThumbRoot.z + kThumbLength}},
              kHand);
  return thumb;
}

Shape PalmShape(const ArmColors& colors) {
  // The blend runs from z = -1.8 to 2, so the wrist flexes over a stretch of the palm and not at a
  // single ring. The knuckle guard is joined afterwards, which keeps it wholly on `kHand`.
  Shape palm = LoftZ({{{0, 0, -1.8f}, {4.8f, 6.2f}},
                      {{0, 0, 0.5f}, {4.3f, 5.8f}},
                      {{-0.2f, 0, 4}, {4, 8.2f}},
                      {{0, 0, 8.6f}, {2.9f, 8.4f}},
                      {{-0.2f, 0.2f, 9.7f}, {1.8f, 7.4f}}},
                     Squared(0.25f))
                   .PaintFaces([&](Vec3 centre, Vec3) {
                     return centre.z < 0.5f ? palette::kCharcoal : colors.glove;
                   })
                   .BlendBones(kForearm, kHand, {0, 0, -1.8f}, {0, 0, 2});
  const Shape knuckleGuard =
      Prism({3, 7}, {1.8f, 5.8f}, 0.9f).Turn(0, 90, 0).Turn(0, 0, -90).At(1.3f, 0, 7.2f);
  return palm + Shape(knuckleGuard).Paint(palette::kCharcoal).Bone(kHand);
}

/// Long enough to leave the picture in every pose.
Shape ForearmShape(const ArmColors& colors) {
  const Shape wrist =
      LoftZ({{{0, 0, -5}, {5, 6.2f}}, {{0, 0, -1.5f}, {4.3f, 5.6f}}}, Round(8), Ends::kOpen)
          .Paint(colors.skin);
  const Shape cuff =
      LoftZ({{{0, 0, -7.5f}, {7, 8.2f}}, {{0, 0, -4}, {6.6f, 7.8f}}, {{0, 0, -3.6f}, {5.6f, 6.8f}}},
            Round(8))
          .Paint(colors.sleeve.Shaded(0.8f));
  Shape sleeve = LoftZ({{{0, 0, -7}, {6.2f, 7.4f}},
                        {{0.3f, -0.4f, -11}, {8.2f, 9.2f}},
                        {{0, 0, -14}, {7.8f, 8.8f}},
                        {{0.2f, -0.4f, -20}, {9.6f, 10.4f}},
                        {{0, 0, -25}, {9.4f, 10.2f}},
                        {{0, 0, -34}, {10.6f, 11.4f}},
                        {{0, 0, -65}, {12, 13}}},
                       Round(8), Ends::kOpen);
  sleeve.Roughen(0.9f, 4).Paint(colors.sleeve).Mottle(0.08f);
  return (wrist + cuff + sleeve).Bone(kForearm);
}

Shape Wristwatch() {
  const Shape dial = Rod({2, 0, -2.4f}, {3.2f, 0, -2.4f}, 1.7f, 8).Paint(palette::kGunmetal);
  return Shape(dial).PaintFacing(engine::kRight, palette::kTeal).Bone(kForearm);
}

Shape RightArm(const ArmColors& colors) {
  Shape arm = ForearmShape(colors) + PalmShape(colors) + ThumbShape(colors);
  for (int finger = 0; finger < kFingers; ++finger) arm += FingerShape(finger, colors);
  return arm;
}

std::string KeyOf(Color color) { return fmt::format("{},{},{}", color.r, color.g, color.b); }

}  // namespace

std::string BoneName(Side side, int bone) {
  constexpr std::array kNames = {"Forearm", "Hand", "Thumb", "ThumbTip"};
  constexpr std::array kFingerNames = {"Index", "Middle", "Ring", "Little"};
  const std::string prefix = side == Side::kRight ? "Right" : "Left";
  // Bones before the fingers give a negative `place`. Bone 8 gives 4, which is finger 1 and joint
  // 1, and so "RightMiddle2", as names count joints from 1.
  const int place = bone - FingerBone(0, 0);
  if (place < 0) return prefix + kNames[bone];
  return fmt::format("{}{}{}", prefix, kFingerNames[place / kJoints], place % kJoints + 1);
}

std::optional<int> ParentOf(int bone) {
  if (bone == kForearm || bone == kHand) return std::nullopt;
  const int place = bone - FingerBone(0, 0);
  // A finger's first joint hangs on the hand, where `bone - 1` would give the last joint of the
  // finger before, or the thumb tip for bone 4. The thumb needs no case of its own, since `kThumb
  // - 1` is `kHand`.
  return place >= 0 && place % kJoints == 0 ? kHand : bone - 1;
}

Vec3 JointOffset(Side side, int bone) {
  if (bone == kThumb) return kThumbRoot * Mirror(side);
  if (bone == kThumbTip) return kForward * kThumbLength;
  const int place = bone - FingerBone(0, 0);
  if (place < 0) return engine::kZero;
  const Finger& finger = kFingerSizes[place / kJoints];
  const int joint = place % kJoints;
  // Only the knuckle needs mirroring: later joints lie straight along +Z, which a flip in X leaves
  // alone. Joint 1 is `lengths[0]` ahead of joint 0.
  return joint == 0 ? finger.knuckle * Mirror(side) : kForward * finger.lengths[joint - 1];
}

engine::MeshPtr ArmsMesh(const ArmColors& colors) {
  const std::string name =
      fmt::format("Arms/{}/{}/{}", KeyOf(colors.sleeve), KeyOf(colors.glove), KeyOf(colors.skin));
  return CachedMesh(name, [&] {
    const Shape right = RightArm(colors);
    Shape left = right + Wristwatch();
    left.Scale(Mirror(Side::kLeft)).EditVertices([](engine::Vertex& vertex) {
      // Both bone slots move up by 16, so the left forearm becomes 16 and the last joint of its
      // little finger 31.
      for (std::uint8_t& bone : vertex.bones) bone += kBonesPerArm;
    });
    return (right + left).Scale(kMetresPerUnit);
  });
}

}  // namespace art::arm_rig
