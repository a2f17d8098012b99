/*
 * Builds the key poses for firing, cycling and reloading a gun out of short pieces. A `Drill`
 * looks up the gun's figures, its rest pose and its magazine change once, and its methods string
 * poses into timelines. Joining two timelines drops the first pose of the second, so a piece
 * should begin where the one before it ended: `Seated()` links `Start()` to `TakeOut()`, the
 * `away` position links `TakeOut()` to `PutIn()`, and `Carrying({})` links `PutIn()` to `End()`.
 */
#include "content/art/gear/arm_rig.h"
#include "content/art/gear/view_motions.h"

namespace art::view_pose {
namespace {

using engine::kBack;

struct Kick {
  // In the rig's units, like the shift of a pose, not in metres.
  float back;
  float climb;  ///< Degrees.
  // From the shot until the gun has settled; working a pump or bolt comes on top.
  float seconds;
};

Kick KickOf(WeaponFamily family) {
  switch (family) {
    case WeaponFamily::kPistol:
      return {2.6f, 9, 0.22f};
    case WeaponFamily::kSubMachineGun:
      return {1.3f, 0.7f, 0.1f};
    case WeaponFamily::kRifle:
      return {2, 0.9f, 0.1f};
    case WeaponFamily::kMachineGun:
      return {2.4f, 0.9f, 0.1f};
    // Shotguns and the launcher land here, with a longer shove and a slower return than the
    // rifles' 0.1 seconds.
    default:
      return {3.6f, 5, 0.32f};
  }
}

float TravelOf(GunAction action) { return action == GunAction::kSlide ? 3.4f : 7.5f; }

/// How the left hand changes a magazine.
struct MagazineChange {
  Hand hand;
  Vec3 clear;  ///< The magazine's shift when it has just left the gun,
  Vec3 away;   ///< and when it is out of sight.
  Vec3 shift;  ///< Of the gun meanwhile.
  Vec3 turn;
};

MagazineChange MagazineChangeOf(Weapon gun) {
  // Specifications are in metres; the division brings the point into the units of hands and
  // shifts.
  const Vec3 at = SpecOf(gun).magazine / arm_rig::kMetresPerUnit;
  const Hand flat = UprightGrip(at).Curled({20, 30, 25});
  const Vec3 below(-4, -40, -10), raised(-3, 8, 6), canted(-14, -20, -30);
  switch (gun) {
    case Weapon::kPipit:
    case Weapon::kBailiff:
      // Eleven down and 2.7 back is a line about 14 degrees off the vertical, so the magazine
      // slides out aslant.
      return {
          UnderhandGrip(at + Vec3(0, 1, 0)), {0, -11, -2.7f}, below, {-3, 7, 1}, {-22, -18, -28}};
    case Weapon::kMidge:
      return {UprightGrip(at), {0, -11, -2.7f}, below, {-3, 12, 6}, canted};
    case Weapon::kStoat:
      return {UprightGrip(at), {0, -8, 0}, below, {-5, 12, 24}, {-10, -34, -34}};
    case Weapon::kThresher:
      return {UnderhandGrip(at + Vec3(0, -0.5f, -2)).Curled({35, 40, 30}),
              {0, -5, -5},
              below,
              {-3, 8, 4},
              {-14, -20, -48}};
    case Weapon::kFlail:
      return {flat.Moved({-5.5f, 0, 0}), {0, -7, 0}, below, raised, canted};
    case Weapon::kMillstone:
      return {UnderhandGrip(at + Vec3(-8.5f, -0.5f, -2)).Curled(kOpen),
              {-2, 5, 0},
              {-46, -36, -6},
              {0, -1, 4},
              {-4, -14, 14}};
    case Weapon::kHarrow:
      return {flat.Moved({-4, 0, 0}), {-7, -3, 0}, {-16, -42, -6}, raised, {-10, -22, -20}};
    case Weapon::kHeron:
    case Weapon::kLongmarch:
      return {UnderhandGrip(at + Vec3(0, -2, 0)), {0, -8, 0}, below, raised, canted};
    case Weapon::kLauncher:
      // The first shift is 14 straight forward, so hand and round part from the gun along the
      // barrel before they drop from sight.
      return {UnderhandGrip(at + Vec3(0, -1.5f, -3)),
              {0, 0, 14},
              {-22, -62, 0},
              {0, -8, -14},
              {-10, -20, 0}};
    default:
      return {UprightGrip(at), {0, -8, 1}, below, raised, canted};
  }
}

/// The pieces that a gun's motions are put together from.
class Drill {
 public:
  explicit Drill(Weapon gun)
      : spec_(SpecOf(gun)), rest_(RestPose(gun)), change_(MagazineChangeOf(gun)) {}

  Timeline Fire() const {
    const Kick kick = KickOf(spec_.family);
    Pose kicked = rest_.Moved(kBack * kick.back, {-kick.climb, 0, kick.climb * -0.3f});
    kicked.right.indexCurl += Vec3(6, 12, 8);
    Pose settled = rest_;
    // What a launcher shows as its magazine is gone once fired, so both keys hide it.
    kicked.showsMagazine = settled.showsMagazine = !IsLauncher();
    // A pump or bolt stays shut during the kick, because `Cycle()` opens it afterwards. Other
    // actions fly back now and return as the gun settles.
    if (!IsWorkedByHand()) kicked.actionShift = Travel();
    Timeline fire(rest_);
    // The kick peaks within 0.05 seconds and settling gets what is left. A pistol's 0.22 * 0.3 =
    // 0.066 is cut to 0.05, leaving 0.17; a rifle takes 0.03 and then 0.07.
    fire.Then(std::min(kick.seconds * 0.3f, 0.05f), kicked);
    fire.Then(kick.seconds - fire.Length(), settled);
    if (IsWorkedByHand()) fire.Then(Cycle(rest_));
    return fire;
  }

  /// From `from` back to rest, working the action on the way.
  Timeline Cycle(const Pose& from) const {
    switch (spec_.action) {
      case GunAction::kPump:
        return Pump(from);
      case GunAction::kBolt:
        return Bolt(from);
      case GunAction::kNone:
        return Timeline(from).Then(0.4f, rest_);
      default:
        return Rack(from);
    }
  }

  Timeline Start() const {
    Pose from = rest_;
    // A launcher starts its reload empty, as `Fire()` left it.
    from.showsMagazine = !IsLauncher();
    return Timeline(from).Then(0.32f, Seated());
  }

  Timeline TakeOut() const {
    Timeline timeline(Seated());
    // Here the hand goes to fetch a round, not to remove one, so it travels empty in one move and
    // raises no `kMagazineOut`.
    if (FeedsSingly()) return timeline.Then(0.22f, Carrying(change_.away, false));
    timeline.Then(0.14f, Carrying(change_.clear).Moved({0, -0.6f, 0}, {1, 0, 2}),
                  view_event::kMagazineOut);
    return timeline.Then(0.29f, Carrying(change_.away));
  }

  Timeline PutIn() const {
    // Pump guns repeat this within one reload, so a cartridge takes 0.295 seconds where a magazine
    // takes 0.59.
    const float pace = spec_.action == GunAction::kPump ? 0.5f : 1;
    // The magazine is already home in the second move, which also jolts the gun up by one unit;
    // the last move takes the jolt out.
    return Timeline(Carrying(change_.away))
        .Then(0.34f * pace, Carrying(change_.clear))
        .Then(0.15f * pace, Carrying({}).Moved({0.3f, 1, 0}, {-2, 0, -3}), view_event::kMagazineIn)
        .Then(0.1f * pace, Carrying({}));
  }

  Timeline End() const { return Cycle(Carrying({})); }

  Timeline FirstHalf() const { return Start().Then(TakeOut()); }

  Timeline SecondHalf() const {
    // One cartridge goes in before the loop, so a pump gun gets three: 0.295 + 2 * (0.22 + 0.295),
    // about 1.33 seconds before `End()`.
    constexpr int kMoreCartridges = 2;
    Timeline timeline = PutIn();
    for (int i = 0; spec_.action == GunAction::kPump && i < kMoreCartridges; ++i) {
      timeline.Then(TakeOut()).Then(PutIn());
    }
    return timeline.Then(End());
  }

 private:
  bool IsLauncher() const { return spec_.family == WeaponFamily::kLauncher; }
  bool FeedsSingly() const { return IsLauncher() || spec_.action == GunAction::kPump; }
  bool IsWorkedByHand() const {
    return spec_.action == GunAction::kPump || spec_.action == GunAction::kBolt;
  }
  Vec3 Travel() const { return kBack * TravelOf(spec_.action); }
  Vec3 Handle() const { return spec_.actionHandle / arm_rig::kMetresPerUnit; }

  // The launcher's hand waits empty, halfway to where rounds come from: {-11, -31, 0}.
  Pose Seated() const { return IsLauncher() ? Carrying(change_.away * 0.5f, false) : Carrying({}); }

  Pose Carrying(Vec3 offset, bool loaded = true) const {
    // Hand and magazine get the same offset, both in the weapon's space, so the magazine stays in
    // the grip however the gun is canted.
    Pose pose = rest_.Moved(change_.shift, change_.turn).WithLeft(change_.hand.Moved(offset));
    pose.magazineShift = offset;
    pose.showsMagazine = loaded;
    return pose;
  }

  /// The pose with the action drawn back, along with the hand that holds it.
  Pose Opened(Pose pose, Hand Pose::*hand) const {
    // Action and hand shift by the same amount, so the hand keeps its hold. This needs a hand that
    // is not free, since a free one is not in the weapon's space.
    pose.actionShift = Travel();
    (pose.*hand).at += Travel();
    return pose;
  }

  Timeline Pump(const Pose& from) const {
    const Pose ready = rest_.Moved({0, 0.5f, 0}, {-3, -1, -5});
    // After a shot the gun is still at rest and 0.05 seconds will do; from the canted reload pose
    // it takes 0.25.
    return Timeline(from)
        .Then(from.turn == rest_.turn ? 0.05f : 0.25f, ready)
        .Then(0.14f, Opened(ready, &Pose::left).Moved({0, 0, -1.5f}, {-2, 0, -3}),
              view_event::kCycle)
        .Then(0.13f, ready.Moved({0, 0, 1}))
        .Then(0.14f, rest_);
  }

  Timeline Bolt(const Pose& from) const {
    // The grip is made for a left hand. It is mirrored before it moves to the handle, or the
    // handle's X would flip too.
    const Hand onKnob =
        UprightGrip({}).Mirrored().Curled({50, 70, 45}).Moved(Handle() + Vec3(0, -2, -1));
    const Pose closed = rest_.Moved({-1.5f, 0, 4}, {-4, -5, 16}).WithRight(onKnob);
    // The hand rises as the bolt turns by 55 degrees, and the lift is kept through the draw until
    // the bolt is forward again.
    Pose lifted = closed.WithRight(onKnob.Moved({-0.5f, 4.5f, 0}));
    lifted.boltLift = 55;
    return Timeline(from)
        .Then(0.22f, closed)
        .Then(0.1f, lifted)
        .Then(0.16f, Opened(lifted, &Pose::right).Moved({0, 0, -1}), view_event::kCycle)
        .Then(0.15f, lifted)
        .Then(0.09f, closed)
        .Then(0.22f, rest_);
  }

  Timeline Rack(const Pose& from) const {
    const Hand onHandle = UprightGrip(Handle() + Vec3(-1, -2.4f, -1)).Curled({55, 75, 50});
    const Pose ready = rest_.Moved(change_.shift * 0.35f, {-6, -12, -12}).WithLeft(onHandle);
    const Pose open = Opened(ready, &Pose::left).Moved({0, 0, -1});
    // The third key shuts the action in 0.06 seconds while the opened hand stays behind, so the
    // action seems to spring forward by itself.
    return Timeline(from)
        .Then(0.22f, ready)
        .Then(0.12f, open, view_event::kCycle)
        .Then(0.06f, ready.WithLeft(open.left.Moved({-2, 0, -1}).Curled(kOpen)))
        .Then(0.26f, rest_);
  }

  // A reference, so the specification must outlive the drill.
  const WeaponSpec& spec_;
  Pose rest_;
  MagazineChange change_;
};

}  // namespace

std::optional<Timeline> ChoreographGun(Weapon gun, ViewMotion motion) {
  const Drill drill(gun);
  switch (motion) {
    case ViewMotion::kFire:
      return drill.Fire();
    case ViewMotion::kCycle:
      return drill.Cycle(RestPose(gun));
    case ViewMotion::kReload:
      // The same keys as `kReloadOut` followed by `kReloadIn`, so a reload can also be played in
      // two halves.
      return drill.FirstHalf().Then(drill.SecondHalf());
    case ViewMotion::kReloadOut:
      return drill.FirstHalf();
    case ViewMotion::kReloadIn:
      return drill.SecondHalf();
    case ViewMotion::kReloadStart:
      return drill.Start();
    case ViewMotion::kReloadLoop:
      return drill.TakeOut().Then(drill.PutIn());
    case ViewMotion::kReloadEnd:
      return drill.End();
    default:
      // Tells `Choreograph()` to use the motion that it has for any holding.
      return std::nullopt;
  }
}

}  // namespace art::view_pose
