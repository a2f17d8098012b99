/*
 * Defines the resting grips and turns a pose into positions and rotations for the nodes. Hands are
 * described in the weapon's space unless they are free, when they are placed from the eye.
 * `Timeline` stores poses at absolute times, `At()` blends the two around a moment, and `Solve()`
 * brings both hands into the eye's space and works back from each palm to wrist, forearm and
 * fingers. Lengths are in the rig's units until `Solve()` scales them to metres.
 */
#include "content/art/gear/view_pose.h"

#include "content/art/gear/arm_rig.h"

namespace art::view_pose {
namespace {

using arm_rig::kMetresPerUnit;
using arm_rig::Side;
using engine::Lerp;

/// Where the forearms point back to, from the eye.
constexpr Vec3 kRightElbow{30, -40, 2};
constexpr Vec3 kLeftElbow{-22, -44, 20};

// The index finger has its own curl: its first joint bends 16 degrees where the others bend 58,
// which keeps it on the trigger.
constexpr Hand kTriggerHand{.at = {0, -0.8f, 0},
                            .fingers = {0.16f, -0.06f, 1},
                            .palm = {-1, 0, 0.16f},
                            .thumb = {-0.62f, 0.24f, 0.72f},
                            .thumbTip = {-0.1f, -0.1f, 1},
                            .curl = {58, 66, 48},
                            .indexCurl = {16, 50, 46}};
constexpr Hand kHaftHand{.fingers = {0.1f, 0, 1},
                         .palm = {-1, 0, 0.1f},
                         .thumb = {-0.6f, 0.25f, 0.75f},
                         .thumbTip = {-0.05f, -0.3f, 1},
                         .curl = {62, 72, 52}};
/// Closed over the fingers of the hand that holds a pistol.
constexpr Hand kSupportHand{.at = {-1.1f, -2, 1.2f},
                            .fingers = {0.08f, -0.25f, 1},
                            .palm = {1, 0, -0.08f},
                            .thumb = {0.12f, 0.35f, 1},
                            .thumbTip = {0.1f, 0.1f, 1},
                            .curl = {42, 52, 46}};
constexpr Hand kRaisedFist{.fingers = {-0.25f, 0.5f, 1},
                           .palm = {-1, -0.55f, 0},
                           .thumb = {-0.62f, 0.45f, 0.7f},
                           .thumbTip = {-0.15f, -0.35f, 1},
                           .curl = kFist};

// Both hands must be in the same space, since `isFree` is simply taken from `a`; `At()` frees them
// first.
Hand Blend(const Hand& a, const Hand& b, float t) {
  return {Lerp(a.at, b.at, t),
          Lerp(a.fingers, b.fingers, t),
          Lerp(a.palm, b.palm, t),
          Lerp(a.thumb, b.thumb, t),
          Lerp(a.thumbTip, b.thumbTip, t),
          Lerp(a.curl, b.curl, t),
          Lerp(a.indexCurl, b.indexCurl, t),
          a.isFree};
}

/// The hand in the eye's space, with the weapon standing as in `pose`.
Hand Freed(Hand hand, const Pose& pose, Vec3 hip) {
  // Marks the hand as free while reading the old flag, so freeing it a second time changes
  // nothing. `Solve()` depends on this for poses that come from `At()`.
  if (std::exchange(hand.isFree, true)) return hand;
  const Quat turn = engine::Euler(pose.turn);
  for (Vec3* v : {&hand.at, &hand.fingers, &hand.palm, &hand.thumb, &hand.thumbTip}) *v = turn * *v;
  // Turned about the weapon's origin first, then moved. Without turn or shift, {0, -0.8, 0} at the
  // hip {14, -17, 39} becomes {14, -17.8, 39}. Directions are turned but not moved.
  return hand.Moved(hip + pose.shift);
}

void SolveArm(Side side, const Hand& hand, Vec3 origin, std::vector<NodePose>& nodes) {
  const float sign = arm_rig::Mirror(side).x;
  // With fingers along +Z, a palm facing -X gives +Y and one facing +X gives -Y; the sign brings
  // both thumbs to the same side.
  const Vec3 thumbSide = engine::Cross(hand.palm, hand.fingers) * sign;
  const Quat turn = engine::LookRotation(hand.fingers, thumbSide);
  // `at` is the middle of the grip, so the wrist lies back from it by the turned grip offset.
  const Vec3 wrist = hand.at - turn * (arm_rig::kGripCentre * arm_rig::Mirror(side));
  const Vec3 elbow = side == Side::kRight ? kRightElbow : kLeftElbow;
  // Swings the hand's own rotation by the least angle that lines it up with elbow and wrist, so
  // the forearm rolls with the hand.
  const Quat forearm = engine::FromToRotation(hand.fingers, wrist - elbow) * turn;
  // The thumb hangs from the hand and its tip from the thumb, so each direction is first brought
  // into its parent's space.
  const Quat thumb = engine::FromToRotation(engine::kForward, engine::Inverse(turn) * hand.thumb);
  const Quat thumbTip =
      engine::FromToRotation(engine::kForward, engine::Inverse(turn * thumb) * hand.thumbTip);

  const auto addJoint = [&](int bone, Quat rotation) {
    nodes.push_back({arm_rig::JointOffset(side, bone) * kMetresPerUnit, rotation});
  };
  // Forearm and hand both start at the wrist and are given relative to the root. The order of the
  // pushes must match the order of the arm's bones.
  nodes.push_back({(wrist - origin) * kMetresPerUnit, forearm});
  nodes.push_back({(wrist - origin) * kMetresPerUnit, turn});
  addJoint(arm_rig::kThumb, thumb);
  addJoint(arm_rig::kThumbTip, thumbTip);
  for (int finger = 0; finger < arm_rig::kFingers; ++finger) {
    const Vec3 curl = finger == 0 ? hand.indexCurl : hand.curl;
    for (int joint = 0; joint < arm_rig::kJoints; ++joint) {
      addJoint(arm_rig::FingerBone(finger, joint), engine::Euler(0, -sign * curl[joint], 0));
    }
  }
}

/// From the eye to the rear sight while aiming.
float EyeRelief(const WeaponSpec& spec) {
  if (spec.family == WeaponFamily::kPistol) return 32;
  switch (spec.sights) {
    case Sights::kScope:
      return 6;
    case Sights::kRing:
      return 14;
    case Sights::kDot:
      return 15;
    case Sights::kNotch:
      break;
  }
  // Aiming puts the weapon's origin at this distance less the sight's own Z. A sight 10 units
  // forward gives 24 and leaves the origin 14 ahead of the eye; one at 2 gives the minimum of 20,
  // and 18.
  return std::max(20.0f, spec.sight.z / kMetresPerUnit + 14);
}

}  // namespace

Hand Hand::Moved(Vec3 offset) const {
  Hand hand = *this;
  hand.at += offset;
  return hand;
}

Hand Hand::Curled(Vec3 degrees) const {
  Hand hand = *this;
  // Overwrites the index finger too, so a trigger hand loses its separate curl.
  hand.curl = hand.indexCurl = degrees;
  return hand;
}

Hand Hand::Mirrored() const {
  Hand hand = *this;
  // Curls stay as they are, because `SolveArm()` bends them the right way for each side.
  for (Vec3* v : {&hand.at, &hand.fingers, &hand.palm, &hand.thumb, &hand.thumbTip}) v->x = -v->x;
  return hand;
}

Pose Pose::Moved(Vec3 offset, Vec3 angles) const {
  Pose pose = *this;
  pose.shift += offset;
  // Angles are added axis by axis, not combined as rotations. Hands on the weapon follow the
  // change; free ones stay.
  pose.turn += angles;
  return pose;
}

Pose Pose::WithLeft(const Hand& hand) const {
  Pose pose = *this;
  pose.left = hand;
  return pose;
}

Pose Pose::WithRight(const Hand& hand) const {
  Pose pose = *this;
  pose.right = hand;
  return pose;
}

Timeline& Timeline::Then(float seconds, const Pose& pose, const char* event) {
  // `seconds` counts from the last key, and the event belongs to the moment when this pose is
  // reached.
  keys_.push_back({Length() + seconds, pose, event});
  return *this;
}

Timeline& Timeline::Then(const Timeline& next) {
  // Skips the first pose of `next` and turns its times back into durations. After a timeline of
  // 0.5 seconds, keys at 0, 0.2 and 0.5 land at 0.7 and 1.
  for (std::size_t i = 1; i < next.keys_.size(); ++i) {
    const Key& key = next.keys_[i];
    Then(key.time - next.keys_[i - 1].time, key.pose, key.event);
  }
  return *this;
}

Pose Timeline::At(float time, Vec3 hip) const {
  // Finds the first key that is not before `time`, or stays on the last one when time has run out.
  // At least one key is needed.
  std::size_t next = 0;
  while (next + 1 < keys_.size() && keys_[next].time < time) ++next;
  const Key &before = keys_[next > 0 ? next - 1 : 0], &after = keys_[next];
  const float t = engine::SmoothStep(before.time, after.time, time);
  const Pose &a = before.pose, &b = after.pose;

  // Flags cannot be blended, so they come from the nearer key and switch at the halfway point.
  Pose pose = t < 0.5f ? a : b;
  pose.shift = Lerp(a.shift, b.shift, t);
  pose.turn = Lerp(a.turn, b.turn, t);
  pose.magazineShift = Lerp(a.magazineShift, b.magazineShift, t);
  pose.actionShift = Lerp(a.actionShift, b.actionShift, t);
  pose.boltLift = Lerp(a.boltLift, b.boltLift, t);
  // `pose` already has the blended shift and turn, and both hands are freed with those, so a hand
  // that keeps its grip stays fixed to the weapon as it turns. Freed with its own key's turn, it
  // would slip off between keys.
  pose.right = Blend(Freed(a.right, pose, hip), Freed(b.right, pose, hip), t);
  pose.left = Blend(Freed(a.left, pose, hip), Freed(b.left, pose, hip), t);
  return pose;
}

const std::vector<std::string>& PosedNodes() {
  static const std::vector<std::string> names = [] {
    // `Solve()` fills its list in this order: the three weapon nodes, then the right arm and the
    // left.
    std::vector<std::string> all = {kHeldNode, kMagazineNode, kActionNode};
    for (Side side : arm_rig::kSides) {
      for (int bone = 0; bone < arm_rig::kBonesPerArm; ++bone) {
        all.push_back(arm_rig::BoneName(side, bone));
      }
    }
    return all;
  }();
  return names;
}

std::vector<NodePose> Solve(Holding holding, const Pose& pose, Vec3 offset) {
  const Vec3 hip = HipPosition(holding);
  // The bolt turns about the line at muzzle height, not about the node's origin. Adding `bore -
  // lift * bore` brings any point on that line back to where it was.
  const Vec3 bore(0, holding.weapon ? SpecOf(*holding.weapon).muzzle.y : 0, 0);
  const Quat lift = engine::Euler(0, 0, pose.boltLift);
  std::vector<NodePose> nodes = {
      {pose.shift * kMetresPerUnit + offset, engine::Euler(pose.turn), pose.showsWeapon ? 1.f : 0},
      {pose.magazineShift * kMetresPerUnit, Quat(), pose.showsMagazine ? 1.f : 0},
      {pose.actionShift * kMetresPerUnit + bore - lift * bore, lift}};
  // `offset` is in metres and moves the held node directly; taking it from the origin moves the
  // wrists by the same amount.
  const Vec3 origin = hip - offset / kMetresPerUnit;
  SolveArm(Side::kRight, Freed(pose.right, pose, hip), origin, nodes);
  SolveArm(Side::kLeft, Freed(pose.left, pose, hip), origin, nodes);
  return nodes;
}

Vec3 HipPosition(Holding holding) {
  if (!holding.weapon) return holding.isItem ? Vec3(15, -14, 42) : Vec3(13, -13, 42);
  // Checked before the family, which would give the axe the hip of the knife.
  if (holding.weapon == Weapon::kAxe) return {21, -22, 50};
  switch (SpecOf(*holding.weapon).family) {
    case WeaponFamily::kPistol:
      return {12, -13.5f, 41};
    case WeaponFamily::kSubMachineGun:
      return {14, -17, 39};
    case WeaponFamily::kShotgun:
      return {14, -16.5f, 37};
    case WeaponFamily::kMachineGun:
      return {15, -20, 38};
    case WeaponFamily::kLauncher:
      return {21, -20, 40};
    case WeaponFamily::kGrenade:
    case WeaponFamily::kMelee:
      return {17, -14, 44};
    default:
      return {14.5f, -18, 38};
  }
}

Vec3 AimPosition(Holding holding) {
  if (!holding.weapon || *holding.weapon > Weapon::kLauncher) return HipPosition(holding);
  const WeaponSpec& spec = SpecOf(*holding.weapon);
  // Puts the sight straight ahead of the eye. With a dot sight at {0, 5, 4} units the root goes to
  // {0, -5, 11}, and the sight ends up at {0, 0, 15}.
  return engine::kForward * EyeRelief(spec) - spec.sight / kMetresPerUnit;
}

Pose RestPose(Holding holding) {
  if (holding.isItem) {
    return {.turn = {-8, -18, 0},
            .right = kHaftHand.Moved({1, 0, 0}).Curled({38, 48, 36}),
            .left = LoweredHand()};
  }
  if (!holding.weapon) {
    // The guard is set from the eye, so a punch with the right hand does not drag it along.
    // Mirroring comes before the move, which is already given for the left side.
    Hand guard = kRaisedFist.Mirrored().Moved({-13, -13, 46});
    guard.isFree = true;
    return {.right = kRaisedFist, .left = guard};
  }
  const WeaponSpec& spec = SpecOf(*holding.weapon);
  const Vec3 hold = spec.leftHand / kMetresPerUnit;
  switch (spec.family) {
    case WeaponFamily::kPistol:
      return {.right = kTriggerHand.Moved({0, -0.7f, 0}), .left = kSupportHand};
    case WeaponFamily::kLauncher:
      return {.right = kTriggerHand, .left = UprightGrip(hold - Vec3(0, 1.5f, 0))};
    case WeaponFamily::kGrenade:
      return {.turn = {-5, -20, 8},
              .right = kHaftHand.Moved({1.4f, -0.6f, -0.4f}).Curled({36, 52, 40}),
              .left = LoweredHand()};
    case WeaponFamily::kMelee:
      return {.turn = {24, -32, 6}, .right = kHaftHand, .left = LoweredHand()};
    default:
      return {.right = kTriggerHand, .left = UnderhandGrip(hold)};
  }
}

Hand LoweredHand() {
  // About 51 degrees below straight ahead, outside the 50 degree view. Being free, it stays there
  // while the weapon moves.
  Hand hand = UprightGrip({-20, -42, 34});
  hand.isFree = true;
  return hand;
}

Hand UprightGrip(Vec3 at) {
  return {.at = at,
          .fingers = {0.2f, 0.3f, 1},
          .palm = {1, 0, -0.2f},
          .thumb = {0.3f, 0.7f, 0.6f},
          .thumbTip = {0.3f, 0.7f, 0.7f},
          .curl = {50, 60, 45}};
}

Hand UnderhandGrip(Vec3 at) {
  // The palm faces up, so its centre sits a little below the point that it supports.
  return {.at = at + Vec3(-0.4f, -0.9f, 0),
          .fingers = {0.72f, -0.02f, 0.68f},
          .palm = {0.3f, 0.95f, -0.25f},
          .thumb = {0.36f, 0.66f, 0.62f},
          .thumbTip = {0.08f, 0.3f, 1},
          .curl = {40, 50, 34}};
}

}  // namespace art::view_pose
