/*
 * Composes the motions that any holding can make, and hands a gun's own ones to `ChoreographGun()`
 * first. `Choreograph()` starts from the rest pose and shifts, turns and re-grips copies of it to
 * get the keys. Idling, walking and running are sampled from sine waves and end where they began,
 * so they can loop; the others are a few hand-set keys, with events on those that the game must
 * react to.
 */
#include "content/art/gear/view_motions.h"

namespace art::view_pose {
namespace {

// Relies on the order of `Weapon`: the guns come first and the launcher is the last of them.
bool IsGun(Holding holding) { return holding.weapon && *holding.weapon <= Weapon::kLauncher; }

/// Moves the free hand along with the weapon.
Pose Carried(const Pose& pose, Vec3 offset, Vec3 angles = {}) {
  // A hand on the weapon follows it anyway, and moving it too would count the offset twice. A free
  // hand is placed from the eye and would be left behind; it takes the offset but not the turn.
  const Pose moved = pose.Moved(offset, angles);
  return pose.left.isFree ? moved.WithLeft(pose.left.Moved(offset)) : moved;
}

Pose Lowered(const Pose& rest) { return Carried(rest, {3, -26, -8}, {42, -16, 10}); }

Hand FreeLeftHand(Vec3 at, Vec3 fingers, Vec3 palm, Vec3 curl) {
  Hand hand = UprightGrip(at).Curled(curl);
  hand.fingers = fingers;
  hand.palm = palm;
  // The thumb leans forwards, towards the palm and to the side. Fingers {0, 0, 1} and palm {1, 0,
  // 0} give {0.5, 0.5, 1}.
  hand.thumb = hand.thumbTip = fingers + palm * 0.5f + engine::Cross(fingers, palm) * 0.5f;
  hand.isFree = true;
  return hand;
}

/// One cycle in so many keys that the easing between them does not show.
template <class PoseAt>
Timeline Cycle(float seconds, bool steps, PoseAt poseAt) {
  constexpr int kKeys = 16;
  Timeline cycle(poseAt(0.0f));
  for (int key = 1; key <= kKeys; ++key) {
    // With 16 keys this holds for keys 4 and 12, phases 0.25 and 0.75, where `StrideShift()` is at
    // its lowest.
    const bool footfall = steps && key % (kKeys / 2) == kKeys / 4;
    cycle.Then(seconds / kKeys, poseAt(static_cast<float>(key) / kKeys),
               footfall ? view_event::kStep : nullptr);
  }
  return cycle;
}

Timeline Breathe(const Pose& rest) {
  return Cycle(3.2f, false, [&](float phase) {
    const float breath = std::sin(2 * engine::kPi * phase);
    return Carried(rest, {0, 0.07f * breath, 0.2f * breath});
  });
}

Timeline Stride(const Pose& carry, float seconds, float vigour) {
  return Cycle(seconds, true, [&](float phase) {
    return Carried(carry, StrideShift(phase) * vigour, StrideTurn(phase) * vigour);
  });
}

Pose RunningCarry(Holding holding, const Pose& rest) {
  // The left hand may be free here, so it has to be carried along; on a gun it follows by itself.
  if (!IsGun(holding)) return Carried(rest, {0, -4, -2});
  if (SpecOf(*holding.weapon).family == WeaponFamily::kPistol) {
    return rest.Moved({0, -3, -3}, {-34, -8, 6});
  }
  return rest.Moved({-1, -1, -1}, {10, -32, 16});
}

Timeline Strike(const Pose& rest, const Pose& wound, const Pose& hit, const Pose& spent,
                float pace) {
  // The blow lands after 0.23 * `pace` seconds of 0.55 * `pace`. For the axe, at 1.45, that is
  // about 0.33 of 0.8.
  return Timeline(rest)
      .Then(0.14f * pace, wound)
      .Then(0.09f * pace, hit, view_event::kStrike)
      .Then(0.08f * pace, spent)
      .Then(0.24f * pace, rest);
}

Timeline Melee(Holding holding, const Pose& rest) {
  if (IsGun(holding)) {
    const Pose hit = rest.Moved({-8, 6, 20}, {-8, -58, 50});
    return Strike(rest, rest.Moved({4, -2, -5}, {-4, 10, -8}), hit, hit.Moved({-3, -1, -1}), 1.1f);
  }
  if (holding.weapon == Weapon::kAxe) {
    return Strike(rest, rest.Moved({5, 14, -4}, {-44, 16, -14}),
                  rest.Moved({-14, 6, 10}, {40, 14, 12}), rest.Moved({-26, -8, 2}, {72, 4, 24}),
                  1.45f);
  }
  if (holding.weapon == Weapon::kKnife) {
    return Strike(rest, rest.Moved({8, 12, -2}, {-24, 40, -46}),
                  rest.Moved({-14, 8, 14}, {26, 4, -52}), rest.Moved({-34, -2, 4}, {30, -34, -52}),
                  0.9f);
  }
  // The left hand draws back as the right one goes forward. Bare hands, items and the grenade come
  // here.
  const Pose hit = rest.Moved({-10, 7, 24}, {22, 6, 42}).WithLeft(rest.left.Moved({-2, -4, -6}));
  return Strike(rest, rest.Moved({3, -2, -7}), hit, hit.Moved({0, -1, -2}), 0.85f);
}

Timeline ThrowHeld(const Pose& rest) {
  const Hand onRing = UprightGrip({-4.5f, 2.5f, -1}).Curled({50, 70, 45});
  const Pose shown = rest.Moved({-9, 4, 0}, {0, 14, 0}).WithLeft(onRing);
  const Vec3 pull(-13, -1, 0);
  // The action node serves as the pin: it gets the same pull as the hand on the ring, so the two
  // leave together.
  Pose pulled = shown.Moved({2, 0, 0}).WithLeft(onRing.Moved(pull));
  pulled.actionShift = pull;
  Pose wound = rest.Moved({16, 17, -20}, {-50, 20, -10});
  wound.left = FreeLeftHand({-16, -10, 52}, {0.2f, 0.5f, 1}, {0.5f, -1, 0.4f}, kOpen);
  // Puts the pulled pin far below the view. The later poses keep this shift, or it would slide
  // back into the grenade.
  wound.actionShift = {0, -150, 0};
  Pose released = rest.Moved({-7, 16, 18}, {-12, 10, 50});
  released.actionShift = wound.actionShift;
  Pose spent = released.Moved({-2, -4, 3}, {24, 0, 10}).WithRight(rest.right.Curled(kOpen));
  // Flags switch halfway between keys, so the grenade vanishes 0.03 seconds after the release at 1
  // second.
  spent.showsWeapon = false;
  // This does not return to rest: it ends with an empty hand below the view.
  return Timeline(rest)
      .Then(0.28f, shown)
      .Then(0.2f, pulled, view_event::kPinOut)
      .Then(0.36f, wound)
      .Then(0.16f, released, view_event::kRelease)
      .Then(0.06f, spent)
      .Then(0.44f, spent.Moved({-2, -44, -14}, {40, 0, 0}));
}

Timeline ThrowLeftHanded(const Pose& rest) {
  constexpr Vec3 kCupped{36, 52, 40};
  const Pose aside = rest.Moved({5, -8, -2}, {14, 4, -10});
  // The weapon is held aside while the left hand leaves it. The release comes at 0.22 + 0.28 +
  // 0.34 + 0.16 = 1 second, as in `ThrowHeld()`.
  return Timeline(rest)
      .Then(0.22f, aside.WithLeft(LoweredHand()))
      .Then(
          0.28f,
          aside.WithLeft(FreeLeftHand({-13, -10, 42}, {0.3f, 0.4f, 1}, {1, 0.3f, -0.4f}, kCupped)),
          view_event::kPinOut)
      .Then(0.34f,
            aside.WithLeft(FreeLeftHand({-30, 3, 24}, {0, 1, 0.1f}, {0.7f, 0, 0.7f}, kCupped)))
      .Then(0.16f,
            aside.WithLeft(FreeLeftHand({-9, 1, 60}, {0.2f, 0.5f, 1}, {0.4f, -1, 0.4f}, kOpen)),
            view_event::kRelease)
      .Then(0.22f, aside.WithLeft(LoweredHand()))
      .Then(0.28f, rest);
}

Timeline Use(Holding holding, const Pose& rest) {
  if (IsGun(holding)) {
    const Pose low = rest.Moved({2, -9, -2}, {16, -14, 8});
    // Two equal keys hold the gun low for 0.7 seconds, and `kUsed` comes at the end of the hold.
    return Timeline(rest).Then(0.3f, low).Then(0.7f, low, view_event::kUsed).Then(0.3f, rest);
  }
  const Pose raised = rest.Moved({-11, 1, -18}, {-38, -8, 8});
  return Timeline(rest)
      .Then(0.35f, raised)
      .Then(0.25f, raised.Moved({0, 1.5f, -2}, {-14, 0, 0}))
      .Then(0.2f, raised)
      .Then(0.25f, raised.Moved({0, 2, -2}, {-20, 0, 0}), view_event::kUsed)
      .Then(0.35f, rest);
}

ViewMotion MainUseOf(Holding holding) {
  // Never gives `kFire`, so the call that `Choreograph()` makes to itself for firing goes one
  // level deep.
  if (holding.isItem) return ViewMotion::kUse;
  return holding.weapon == Weapon::kGrenade ? ViewMotion::kThrow : ViewMotion::kMelee;
}

}  // namespace

Vec3 StrideShift(float phase) {
  const float angle = 2 * engine::kPi * phase;
  // Sways once and dips twice in two steps. Phase 0 gives {0, 0, 0} and phase 0.25 gives {0.7,
  // -0.7, 0}; Y never rises above zero.
  return {0.7f * std::sin(angle), 0.35f * std::cos(2 * angle) - 0.35f, 0};
}

Vec3 StrideTurn(float phase) {
  const float angle = 2 * engine::kPi * phase;
  return {0.4f * std::sin(2 * angle), 0.5f * std::sin(angle), -0.9f * std::sin(angle)};
}

Timeline Choreograph(Holding holding, ViewMotion motion) {
  if (IsGun(holding)) {
    // An empty answer means that a gun has no version of its own, as for walking or melee, and the
    // general one below is used.
    if (const auto timeline = ChoreographGun(*holding.weapon, motion)) return *timeline;
  }
  const Pose rest = RestPose(holding);
  switch (motion) {
    case ViewMotion::kIdle:
      return Breathe(rest);
    case ViewMotion::kWalk:
      return Stride(rest, 0.9f, 1);
    case ViewMotion::kRun:
      return Stride(RunningCarry(holding, rest), 0.62f, 3);
    case ViewMotion::kDraw:
      // Starts where `kHolster` ends and rises 0.6 too high before settling.
      return Timeline(Lowered(rest))
          .Then(0.3f, Carried(rest, {0, 0.6f, 0}, {-2, 0, -3}))
          .Then(0.15f, rest);
    case ViewMotion::kHolster:
      return Timeline(rest).Then(0.3f, Lowered(rest));
    case ViewMotion::kFire:
      return Choreograph(holding, MainUseOf(holding));
    case ViewMotion::kMelee:
      return Melee(holding, rest);
    case ViewMotion::kThrow:
      return holding.weapon == Weapon::kGrenade ? ThrowHeld(rest) : ThrowLeftHanded(rest);
    case ViewMotion::kUse:
      return Use(holding, rest);
    default:
      // Motions without a case, such as reloading a knife, get a small gesture of 0.55 seconds.
      return Timeline(rest).Then(0.25f, rest.Moved({-2, 2, 0}, {-6, -10, -14})).Then(0.3f, rest);
  }
}

}  // namespace art::view_pose
