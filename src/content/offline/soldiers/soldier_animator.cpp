/*
 * Builds the two-layer state machine that moves a soldier's body, and keeps one finished graph for
 * each pairing of hold and speed. The body layer covers walking, crouching, cover and the one-off
 * motions, while a masked arms layer lets the soldier fire or reload whatever the legs do.
 * "Combat" is the hub of the body layer: patrol, crouch, cover and the one-offs all lead back to
 * it.
 */
#include "content/offline/soldiers/soldier_animator.h"

#include <map>

namespace content {
namespace {

using art::Motion;
using engine::Condition;
using engine::Transition;

constexpr float kOnceDone = 0.92f;  ///< Share of a one-off motion after which the body moves on.

struct OneOff {
  const char* trigger;
  const char* state;
  Motion motion;
};

// Trigger and state share a name except in one row, where "Grenade" starts "Throw".
constexpr OneOff kOneOffs[] = {
    {"DodgeLeft", "DodgeLeft", Motion::kDodgeLeft},
    {"DodgeRight", "DodgeRight", Motion::kDodgeRight},
    {"Stagger", "Stagger", Motion::kStagger},
    {"Grenade", "Throw", Motion::kThrow},
    {"Melee", "Melee", Motion::kMelee},
    {"Vault", "Vault", Motion::kVault},
    {"Leap", "Leap", Motion::kLeap},
};

engine::AnimatorLayer BodyLayer(art::Hold hold, float unitSpeed) {
  const auto move = [&](std::string name, art::Stance stance, art::Carry carry) {
    return art::MoveState(std::move(name), {.side = "Horizontal",
                                            .forward = "Forwards",
                                            .unitSpeed = unitSpeed,
                                            .stance = stance,
                                            .hold = hold,
                                            .carry = carry});
  };
  engine::AnimatorLayer layer{.name = "Body"};
  layer.states = {move("Patrol", art::Stance::kStanding, art::Carry::kLowered),
                  move("Combat", art::Stance::kStanding, art::Carry::kAimed),
                  move("Crouch", art::Stance::kCrouching, art::Carry::kAimed),
                  art::MotionState("CoverHide", Motion::kCoverHide, hold),
                  art::MotionState("LeanLeft", Motion::kCoverLeanLeft, hold),
                  art::MotionState("LeanRight", Motion::kCoverLeanRight, hold)};
  std::vector<Transition>& to = layer.transitions;
  // Each one-off can start without regard to the current state, and then ends in "Combat" rather
  // than where it began. A soldier that vaults on patrol therefore passes through "Combat" and
  // goes on to "Patrol" because "Engaging" is false.
  for (const OneOff& oneOff : kOneOffs) {
    layer.states.push_back(art::MotionState(oneOff.state, oneOff.motion, hold));
    to.push_back({.to = oneOff.state, .when = {Condition::Trigger(oneOff.trigger)}, .fade = 0.1f});
    to.push_back({.from = oneOff.state, .to = "Combat", .fade = 0.2f, .exitTime = kOnceDone});
  }
  const auto change = [&](std::string from, std::string into, Condition when) {
    to.push_back({.from = std::move(from), .to = std::move(into), .when = {std::move(when)}});
  };
  change("Patrol", "Combat", Condition::IsTrue("Engaging"));
  change("Combat", "Patrol", Condition::IsFalse("Engaging"));
  // Behind cover the body hides, unless it has risen to fire over it.
  to.push_back({.from = "Combat",
                .to = "CoverHide",
                .when = {Condition::IsTrue("Cover"), Condition::IsFalse("CoverCenter")}});
  // "Crouch" has no way out but "Combat". If "Engaging" turns false while the soldier crouches, it
  // stays down until "Crouching" is false too, and only then returns to patrol.
  change("Combat", "Crouch", Condition::IsTrue("Crouching"));
  change("Crouch", "Combat", Condition::IsFalse("Crouching"));
  change("CoverHide", "LeanLeft", Condition::IsTrue("CoverLeft"));
  change("CoverHide", "LeanRight", Condition::IsTrue("CoverRight"));
  // Rising over the cover uses the standing "Combat" state. The way back into "CoverHide" demands
  // that "CoverCenter" be false; without that the body would swing between the two states.
  change("CoverHide", "Combat", Condition::IsTrue("CoverCenter"));
  change("CoverHide", "Combat", Condition::IsFalse("Cover"));
  change("LeanLeft", "CoverHide", Condition::IsFalse("CoverLeft"));
  change("LeanRight", "CoverHide", Condition::IsFalse("CoverRight"));
  return layer;
}

engine::AnimatorLayer ArmsLayer(art::Hold hold) {
  engine::AnimatorLayer layer{.name = "Arms", .mask = art::UpperBodyMask()};
  // "Free" has no motion of its own, which leaves the upper body to the body layer.
  layer.states = {{.name = "Free"},
                  art::MotionState("Fire", Motion::kFire, hold),
                  art::MotionState("Reload", Motion::kReload, hold)};
  // A reload may break into a shot, but a shot starts only from "Free" or "Fire", so it cannot cut
  // a reload short. "Fire" may restart itself, so quick shots each show a fresh kick.
  layer.transitions = {
      {.to = "Reload", .when = {Condition::Trigger("Reloading")}, .fade = 0.1f},
      {.from = "Free", .to = "Fire", .when = {Condition::Trigger("Fire")}, .fade = 0.05f},
      {.from = "Fire", .to = "Fire", .when = {Condition::Trigger("Fire")}, .fade = 0.03f},
      {.from = "Fire", .to = "Free", .fade = 0.1f, .exitTime = kOnceDone},
      {.from = "Reload", .to = "Free", .fade = 0.2f, .exitTime = kOnceDone},
  };
  return layer;
}

}  // namespace

engine::AnimatorGraphPtr SoldierAnimator(art::Hold hold, float unitSpeed) {
  static std::map<std::pair<art::Hold, float>, engine::AnimatorGraphPtr> made;
  // Looking up a new key inserts a null pointer, and the reference lets the assignment below fill
  // that same entry. The speed is part of the key because the movement states have it built in:
  // two kinds that run at 4.5 share a graph only if they also hold their weapons alike.
  engine::AnimatorGraphPtr& graph = made[{hold, unitSpeed}];
  if (!graph)
    graph = engine::Share(engine::AnimatorGraph{{BodyLayer(hold, unitSpeed), ArmsLayer(hold)}});
  return graph;
}

}  // namespace content
