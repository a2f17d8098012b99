#pragma once

#include <string>
#include <vector>

#include "content/art/gear/view_model.h"

/// The terms in which first-person motions are written. Lengths are in centimetres.
namespace art::view_pose {

/// How a hand lies: in the weapon's space, or in the eye's when it is free.
struct Hand {
  Vec3 at;       ///< The middle of what it closes round.
  Vec3 fingers;  ///< The way they would point if they were straight.
  Vec3 palm;     ///< The way it faces.
  Vec3 thumb;
  Vec3 thumbTip;
  Vec3 curl;  ///< Degrees at each of a finger's three joints.
  Vec3 indexCurl = curl;
  bool isFree = false;

  Hand Moved(Vec3 offset) const;
  Hand Curled(Vec3 degrees) const;
  /// The same for the other hand.
  Hand Mirrored() const;
};

struct Pose {
  Vec3 shift;  ///< Of the weapon from its place at the hip.
  Vec3 turn;   ///< Pitch, yaw and roll.
  Hand right;
  Hand left;
  Vec3 magazineShift;
  Vec3 actionShift;
  float boltLift = 0;  ///< Degrees.
  bool showsWeapon = true;
  bool showsMagazine = true;

  Pose Moved(Vec3 offset, Vec3 angles = {}) const;
  Pose WithLeft(const Hand& hand) const;
  Pose WithRight(const Hand& hand) const;
};

/// Key poses, each eased into from the one before.
class Timeline {
 public:
  struct Key {
    float time;
    Pose pose;
    const char* event;
  };

  explicit Timeline(const Pose& start) : keys_{{0, start, nullptr}} {}

  Timeline& Then(float seconds, const Pose& pose, const char* event = nullptr);
  /// Goes on with one that starts in the pose where this ends.
  Timeline& Then(const Timeline& next);

  const std::vector<Key>& Keys() const { return keys_; }
  float Length() const { return keys_.back().time; }
  /// Both its hands are free. `hip` is where the weapon rests.
  Pose At(float time, Vec3 hip) const;

 private:
  std::vector<Key> keys_;
};

/// The local pose of one node of a view model, in metres.
struct NodePose {
  Vec3 position;
  Quat rotation;
  float scale = 1;
};

inline constexpr char kHeldNode[] = "Held";
inline constexpr char kMagazineNode[] = "Magazine";
inline constexpr char kActionNode[] = "Action";

/// The nodes that poses move, in the order of `Solve`'s result.
const std::vector<std::string>& PosedNodes();
/// `offset` moves everything, in metres.
std::vector<NodePose> Solve(Holding holding, const Pose& pose, Vec3 offset = {});

/// Where the root stands from the eye.
Vec3 HipPosition(Holding holding);
Vec3 AimPosition(Holding holding);
Pose RestPose(Holding holding);

inline constexpr Vec3 kFist{82, 98, 60};
inline constexpr Vec3 kOpen{12, 14, 10};
/// The left hand, free and out of sight.
Hand LoweredHand();
/// The left hand round something upright.
Hand UprightGrip(Vec3 at);
/// The left hand under something that lies along the barrel.
Hand UnderhandGrip(Vec3 at);

}  // namespace art::view_pose
