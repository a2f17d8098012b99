/*
 * Turns a pose given as places and angles into one rotation per bone, each relative to its parent.
 * Solve handles the trunk first, because the legs need the pelvis's turn and the arms need the
 * chest's, and then bends each limb with two-bone trigonometry. Grip prepares an arm that Solve
 * will reach with, and Record calls Solve once per key to fill a clip's tracks. Nothing is kept
 * between calls.
 */
#include "content/art/people/posing.h"

#include <glm/gtx/quaternion.hpp>

namespace art::posing {
namespace {

using engine::Euler;
using engine::Inverse;
using engine::Normalize;

// The way a limb bone points while unrotated, so a rotation from here to a direction aims the bone
// along it.
constexpr Vec3 kHangs{0, -1, 0};

/// The frame of a limb's first bone that points its -Y from `from` to `elbow`, bending about its X.
struct Bend {
  Quat upper;  ///< In the parent's space.
  Quat lower;  ///< Local to the upper bone.
};

// Finds the elbow or knee by the law of cosines, then builds rotations that aim both bones. Root,
// target and pole must share the parent's space. A target out of reach is approached along the
// same line, so the limb's end stops short of it.
Bend SolveLimb(Vec3 root, Vec3 target, float first, float second, Vec3 pole) {
  Vec3 reach = target - root;
  float distance = engine::Length(reach);
  // Stopping just under full length keeps a slight bend, which gives the hinge a direction. A
  // standing leg spans 0.86 from hip to ankle and is cut to about 0.859, which leaves the knee
  // some 0.02 off the straight line.
  const float longest = (first + second) * 0.999f;
  if (distance > longest) {
    reach *= longest / distance;
    distance = longest;
  }
  // The end can come no nearer the root than the difference of the two lengths; the margin also
  // keeps the division below away from zero when both are equal, as in the legs.
  distance = std::max(distance, std::abs(first - second) + 1e-3f);
  const Vec3 along = Normalize(reach);
  // How far along the line to the target the joint lies, with h its distance off that line. For
  // two bones of 0.43 and a distance of 0.8, a is 0.4 and h about 0.158.
  const float a = (first * first - second * second + distance * distance) / (2 * distance);
  const float h = std::sqrt(std::max(first * first - a * a, 0.0f));
  // Only the part of the pole square to the limb can steer the joint; a pole lying along the limb
  // leaves nothing, so another axis stands in.
  Vec3 side = pole - along * engine::Dot(pole, along);
  if (engine::Length(side) < 1e-4f) side = engine::Cross(along, engine::kRight);
  side = Normalize(side);
  const Vec3 elbow = root + along * a + side * h;
  const Vec3 upperDirection = Normalize(elbow - root);
  const Vec3 lowerDirection = Normalize(root + along * distance - elbow);

  const Vec3 y = -upperDirection;
  // The hinge is square to both bones, so the lower bone's rotation is a turn about the upper
  // bone's X. A straight limb has no such normal and takes one from the pole's side instead.
  Vec3 x = engine::Cross(upperDirection, lowerDirection);
  if (engine::Length(x) < 1e-4f) x = engine::Cross(y, side);
  x = Normalize(x - y * engine::Dot(x, y));
  const Vec3 z = engine::Cross(x, y);
  const Quat upper = glm::quat_cast(glm::mat3(x, y, z));
  const Quat lower = engine::FromToRotation(kHangs, Inverse(upper) * lowerDirection);
  return {upper, lower};
}

void Set(Solved& solved, Bone bone, Quat rotation) { solved.rotations[IndexOf(bone)] = rotation; }

}  // namespace

ArmPose Grip(Vec3 grip, Quat turn, Vec3 elbowPole) {
  // Undoes the grip angles, so that the held thing, not the hand, ends up at `turn`. The wrist is
  // then set back by the turned fist offset, which puts the middle of the fist on `grip`.
  const Quat hand = turn * Inverse(Euler(kGripAngles));
  return {.wrist = grip - hand * kFistOffset, .hand = hand, .elbowPole = elbowPole};
}

Solved Solve(const Pose& pose) {
  Solved solved{.waist = pose.waist};
  solved.rotations.fill(Quat());
  // The waist's turn is handed on to the pelvis and the spine, which hang from it at the same
  // place: so the legs of one clip never tilt the aim of another on the upper body.
  const Quat waist = Euler(pose.waistAngles), pelvis = Euler(pose.pelvisAngles);
  const Quat spine = pose.levelSpine ? Euler(pose.spineAngles) : waist * Euler(pose.spineAngles);
  const Quat chest = Euler(pose.chestAngles);
  Set(solved, Bone::kWaist, Quat());
  Set(solved, Bone::kPelvis, waist * pelvis);
  Set(solved, Bone::kSpine, spine);
  Set(solved, Bone::kChest, chest);
  Set(solved, Bone::kHead, Euler(pose.headAngles));

  const Quat legsTurn = waist * pelvis;
  constexpr std::array kThighs{Bone::kLeftThigh, Bone::kRightThigh};
  for (int side : {kLeft, kRight}) {
    const Bone thigh = kThighs[side];
    const Vec3 hip = ShapeOf(thigh).offset;
    // The pelvis sits at the waist without an offset, so taking away the waist's place and undoing
    // the turn is enough to bring the ankle into the space of the hip.
    const Vec3 ankle = Inverse(legsTurn) * (pose.ankles[side] - pose.waist);
    const Vec3 outwards{side == kRight ? pose.kneeSpread : -pose.kneeSpread, 0, 0};
    const Bend bend = SolveLimb(hip, ankle, kThighLength, kShinLength,
                                Inverse(legsTurn) * (pose.kneePole + outwards));
    Set(solved, thigh, bend.upper);
    Set(solved, Below(thigh), bend.lower);
    // Undoing the turns of all the bones above leaves the foot at its angles in the figure's
    // space, however the knee bends.
    Set(solved, Below(Below(thigh)),
        Inverse(legsTurn * bend.upper * bend.lower) * Euler(pose.feet[side]));
  }

  constexpr std::array kShoulders{Bone::kLeftUpperArm, Bone::kRightUpperArm};
  for (int side : {kLeft, kRight}) {
    const Bone shoulder = kShoulders[side];
    const ArmPose& arm = pose.arms[side];
    if (!arm.wrist) {
      Set(solved, shoulder, Euler(arm.upper));
      Set(solved, Below(shoulder), Euler(arm.fore));
      Set(solved, Below(Below(shoulder)), Euler(arm.palm));
      continue;
    }
    // Arms hang from the chest, while their targets are given in the spine's space.
    const Vec3 wrist = Inverse(chest) * *arm.wrist;
    // The chest has no offset from the spine, so undoing its rotation alone converts both the
    // wrist and the pole.
    const Bend bend = SolveLimb(ShapeOf(shoulder).offset, wrist, kUpperArmLength, kForearmLength,
                                Inverse(chest) * arm.elbowPole);
    Set(solved, shoulder, bend.upper);
    Set(solved, Below(shoulder), bend.lower);
    Set(solved, Below(Below(shoulder)), Inverse(chest * bend.upper * bend.lower) * arm.hand);
  }
  return solved;
}

engine::Clip Record(std::string name, float length, bool loops, int keys,
                    const std::function<Pose(float)>& pose) {
  engine::Clip clip{.name = std::move(name), .length = length, .loops = loops, .smooth = true};
  for (const BoneShape& bone : kSkeleton) clip.tracks.push_back({std::string(bone.name)});
  // There is one more key than steps, so both ends are sampled: 4 steps over a length of 2 give
  // keys at 0, 0.5, 1, 1.5 and 2. At least one step is forced, which keeps the division below from
  // being by zero.
  const int last = std::max(keys, 1);
  for (int key = 0; key <= last; ++key) {
    const float share = static_cast<float>(key) / last;
    const Solved solved = Solve(pose(share));
    const float time = share * length;
    // Tracks follow the order of the skeleton, so index 0 is the waist, the only bone given
    // places; the others get rotations alone.
    clip.tracks[0].position.push_back({time, solved.waist});
    for (int bone = 0; bone < kBoneCount; ++bone) {
      clip.tracks[bone].rotation.push_back({time, solved.rotations[bone]});
    }
  }
  return clip;
}

}  // namespace art::posing
