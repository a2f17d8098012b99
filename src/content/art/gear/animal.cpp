/*
 * Builds a boar as one skinned mesh and computes its five motions instead of loading them. A
 * function for each motion gives a Stance for a moment of the clip; Record samples it, and BendLeg
 * turns hoof positions into thigh and shin angles. The mesh, the clip tracks and the nodes made by
 * AddAnimal share one order of bones, and tracks and nodes share names, so a change to the
 * skeleton must reach all three.
 */
#include "content/art/gear/animal.h"

#include "content/art/modelling/modelling.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

using namespace palette;
using engine::Euler;
using engine::kPi;
using engine::SmoothStep;

constexpr Color kHide = Color::Hex(0x94704f);
constexpr Color kBristles = Color::Hex(0x544238);
constexpr Color kSnout = Color::Hex(0xc08a78);

// The bones' places in the renderer's list. Each leg has a thigh and then a shin.
constexpr int kBody = 0, kHead = 1, kJaw = 2, kTail = 3, kFirstLeg = 4;
// Joints are given in the model's space, as the mesh is; AddAnimal subtracts the parent's place to
// get each node's offset.
constexpr Vec3 kBodyAt{0, 0.66f, 0};
constexpr Vec3 kHeadAt{0, 0.72f, 0.42f};
constexpr Vec3 kJawAt{0, 0.52f, 0.66f};
constexpr Vec3 kTailAt{0, 0.76f, -0.66f};
constexpr float kLimb = 0.28f;  ///< The length of a thigh, and of a shin.

// The names serve both as node names and as track names, which must agree for a clip to move the
// leg.
struct Leg {
  const char *thigh, *shin;
  Vec3 hip;
};

// The hooves of a Stance and the phases of the gaits follow this order. A hip stands two limbs
// high, 0.56 m, so the leg is straight at rest with its hoof on the ground.
constexpr Leg kLegs[] = {{"FrontLeftThigh", "FrontLeftShin", {-0.18f, 2 * kLimb, 0.28f}},
                         {"FrontRightThigh", "FrontRightShin", {0.18f, 2 * kLimb, 0.28f}},
                         {"RearLeftThigh", "RearLeftShin", {-0.16f, 2 * kLimb, -0.46f}},
                         {"RearRightThigh", "RearRightShin", {0.16f, 2 * kLimb, -0.46f}}};

Shape Trunk() {
  Shape trunk = LoftZ({{{0, 0.66f, -0.7f}, {0.22f, 0.26f}},
                       {{0, 0.64f, -0.54f}, {0.48f, 0.52f}},
                       {{0, 0.65f, -0.2f}, {0.54f, 0.58f}},
                       {{0, 0.68f, 0.2f}, {0.64f, 0.74f}},
                       {{0, 0.7f, 0.48f}, {0.52f, 0.62f}}},
                      Round(8))
                    .Paint(kHide)
                    .PaintWhere([](Vec3 at, Vec3) { return at.z > 0.2f; }, kHide.Shaded(1.15f))
                    .PaintFacing(engine::kDown, kHide.Shaded(1.2f))
                    .PaintWhere([](Vec3, Vec3 normal) { return normal.y > 0.85f; }, kBristles);
  for (int tuft = 0; tuft < 7; ++tuft) {
    // Seven tufts run from z = 0.44 back to -0.34 and shrink from full size to 0.46.
    const float z = 0.44f - 0.13f * tuft, size = 1 - 0.09f * tuft;
    // Follows the back's height, highest at z = 0.22. The tuft is then sunk 3 cm so that its base
    // stays hidden.
    const float back = 1.01f - 0.3f * std::abs(z - 0.22f);
    trunk += Prism({0.15f, 0.24f}, {0, 0}, 0.2f, {0, -0.12f})
                 .Scale(size)
                 .At(0, back - 0.03f, z)
                 .Paint(kBristles);
  }
  return trunk;
}

Shape Head() {
  Shape head = LoftZ({{{0, 0.71f, 0.36f}, {0.48f, 0.56f}},
                      {{0, 0.68f, 0.6f}, {0.45f, 0.5f}},
                      {{0, 0.6f, 0.8f}, {0.25f, 0.26f}},
                      {{0, 0.53f, 1}, {0.16f, 0.15f}}},
                     Round(8))
                   .Paint(kHide.Shaded(0.88f));
  head += LatheZ({{0.085f, 0}, {0.1f, 0.05f}}, 8).At(0, 0.53f, 0.99f).Paint(kSnout);
  // Nostril, eye and ear of one side. They are mirrored on their own, since the skull and snout
  // already span the centre line.
  Shape side = Panel({0.037f, 0.53f, 1.042f}, {0.03f, 0.05f}, engine::kForward).Paint(kSoot);
  side += Gem(Vec3(0.03f)).At(0.148f, 0.725f, 0.705f).Paint(kSoot);
  side += Prism({0.16f, 0.07f}, {0.01f, 0.01f}, 0.22f, {0.1f, -0.03f})
              .At(0.14f, 0.84f, 0.55f)
              .Paint(kBristles)
              .PaintFacing(engine::kForward, kSnout.Shaded(0.7f));
  return head + side.MirrorX();
}

Shape Jaw() {
  Shape jaw = Beam({0, 0.5f, 0.62f}, {0, 0.44f, 0.96f}, {0.24f, 0.12f}, {0.11f, 0.04f})
                  .Paint(kHide.Shaded(1.15f));
  // The tusks belong to the jaw's shape, so they move with it when the mouth opens.
  return jaw += Sweep({{{0.05f, 0.46f, 0.87f}, Vec2(0.055f)},
                       {{0.15f, 0.52f, 0.93f}, Vec2(0.05f)},
                       {{0.18f, 0.62f, 0.94f}, Vec2(0.032f)},
                       {{0.165f, 0.7f, 0.9f}, Vec2(0.004f)}},
                      Round(4))
                    .Paint(kChalk)
                    .Glow(0.35f)
                    .MirrorX();
}

Shape LegShape(int index) {
  const Vec3 foot = engine::Flat(kLegs[index].hip);
  // Thigh and shin lie side by side in the bone list: leg 2 has bones 8 and 9.
  const int thigh = kFirstLeg + 2 * index;
  return LoftY({{{0, 0, 0.015f}, {0.11f, 0.13f}},
                {{0, 0.07f, 0}, {0.085f, 0.095f}},
                {{0, kLimb, 0}, {0.12f, 0.14f}},
                {{0, 0.5f, 0}, {0.22f, 0.32f}},
                {{0, 0.72f, 0}, {0.14f, 0.24f}}},
               Round(6))
      .PaintFaces([](Vec3 at, Vec3) {
        // Soot for the hoof, bristles up to the knee and hide above it.
        return at.y < 0.07f ? kSoot : at.y < kLimb ? kBristles : kHide;
      })
      .BlendBones(thigh, thigh + 1, {0, kLimb + 0.1f, 0}, {0, kLimb - 0.1f, 0})
      .At(foot);
}

Shape Boar() {
  // Each part takes its bone before it is joined to the rest; the legs have already set theirs in
  // LegShape.
  Shape boar = Trunk().Bone(kBody) + Head().Bone(kHead) + Jaw().Bone(kJaw);
  boar += Sweep({{kTailAt, Vec2(0.05f)},
                 {{0, 0.7f, -0.78f}, Vec2(0.03f)},
                 {{0, 0.55f, -0.82f}, Vec2(0.07f)},
                 {{0, 0.44f, -0.82f}, Vec2(0.005f)}},
                Round(4))
              .Paint(kBristles)
              .Bone(kTail);
  for (int leg = 0; leg < 4; ++leg) boar += LegShape(leg);
  return boar.Mottle(0.07f).ShadeUpwards(0.2f, 0.7f, 0.2f);
}

/// Angles are degrees. Hooves are offsets from where they stand at rest.
struct Stance {
  // The body sinks 2 cm by default, as the legs are exactly straight at full height. A reach of
  // 0.54 m out of 0.56 leaves a slight bend.
  Vec3 shift{0, -0.02f, 0};
  Vec3 lean;
  Vec3 head;
  float jaw = 0;
  Vec3 tail;
  std::array<Vec3, 4> hooves{};
  // When false, the hooves stay put on the ground while the body moves over them; when true, their
  // offsets move and turn with the body.
  bool hoovesFollowBody = false;
};

// A sine counted in turns. A whole number of turns over a clip makes its end meet its start, which
// the looping stances rely on.
float Wave(float turns) { return std::sin(2 * kPi * turns); }
// Rises from 0 to 1 at `peak` and is back at 0 by `to`.
float Bump(float from, float peak, float to, float t) {
  return SmoothStep(from, peak, t) - SmoothStep(peak, to, t);
}

/// A hoof that is down for the share `duty` of its cycle, and covers `stride` metres in a cycle.
Vec3 Pace(float phase, float duty, float stride, float lift) {
  phase = engine::Repeat(phase, 1);
  // While down, the hoof slides evenly from `reach` to -`reach`. With a duty of 0.6 it goes back
  // 0.6 of a stride in 0.6 of the cycle, just as far as the body advances, so it doesn't skid.
  const float reach = stride * duty / 2;
  if (phase < duty) return {0, 0, reach - stride * phase};
  const float swing = (phase - duty) / (1 - duty);
  // The swing starts where the step ended and lands where the next begins, so the path has no
  // jump.
  return {0, lift * std::sin(kPi * swing), reach * (2 * SmoothStep(0, 1, swing) - 1)};
}

constexpr float kWalkTime = 0.62f, kRunTime = 0.38f, kAttackTime = 0.9f, kStrikeShare = 0.45f;

// Each takes the share of its clip that has passed.
Stance Idle(float t) {
  // The snout is down in the middle of the clip and up again at both ends, so the loop closes.
  const float rooting = SmoothStep(0.3f, 0.42f, t) - SmoothStep(0.72f, 0.85f, t);
  return {.shift = {0, -0.01f + 0.004f * Wave(2 * t) - 0.03f * rooting, 0},
          .lean = {5 * rooting, 0, 0},
          .head = {rooting * (30 + 4 * Wave(8 * t)), 14 * Wave(t), 0},
          .jaw = rooting * (5 + 5 * Wave(8 * t)),
          .tail = {0, 0, 22 * Wave(4 * t)}};
}

Stance Walk(float t) {
  Stance stance{.shift = {0, -0.05f + 0.008f * Wave(2 * t), 0},
                .head = {5 + 3 * Wave(2 * t), 4 * Wave(t), 0},
                .tail = {0, 0, 18 * Wave(t)}};
  // Diagonal legs step nearly together, with the rear hoof landing a tenth of a cycle before the
  // front one.
  constexpr float kPhases[] = {0, 0.5f, 0.6f, 0.1f};
  for (int leg = 0; leg < 4; ++leg) {
    // The stride is the ground covered in one clip, so hooves match the ground only when the
    // animal moves at this speed.
    stance.hooves[leg] = Pace(t + kPhases[leg], 0.6f, kAnimalWalkSpeed * kWalkTime, 0.08f);
  }
  return stance;
}

Stance Run(float t) {
  Stance stance{.shift = {0, -0.08f + 0.02f * Wave(2 * t + 0.5f), 0},
                .lean = {6 * Wave(t + 0.15f), 0, 0},
                .head = {8 - 7 * Wave(t + 0.15f), 0, 0},
                .jaw = 8,
                .tail = {95 + 15 * Wave(t), 0, 0}};
  // With a duty of 0.28 these phases leave all hooves off the ground at t = 0.28 to 0.4 and 0.78
  // to 0.9; the body's rise peaks within both spans.
  constexpr float kPhases[] = {0, 0.1f, 0.5f, 0.6f};
  for (int leg = 0; leg < 4; ++leg) {
    stance.hooves[leg] = Pace(t + kPhases[leg], 0.28f, kAnimalRunSpeed * kRunTime, 0.19f);
  }
  return stance;
}

Stance Attack(float t) {
  // The crouch has ended at the strike, when the toss that began at 0.3 is about three quarters
  // up.
  const float crouch = Bump(0, 0.3f, kStrikeShare, t), toss = Bump(0.3f, 0.52f, 1, t);
  const Vec3 front{0, 0.3f * toss, 0.38f * toss};
  return {.shift = {0, -0.02f - 0.09f * crouch + 0.05f * toss, 0.22f * toss - 0.14f * crouch},
          .lean = {8 * crouch - 17 * toss, 0, 0},
          .head = {28 * crouch - 26 * toss, 0, 20 * toss},
          .jaw = 28 * toss,
          .tail = {80 * toss, 0, 0},
          .hooves = {front, front * 0.8f}};
}

Stance Die(float t) {
  const float flinch = Bump(0, 0.12f, 0.4f, t);
  // Squaring makes the fall start slowly and gather speed.
  const float fall = engine::Square(engine::InverseLerp(0.12f, 0.55f, t));
  const float kick = 0.12f * Bump(0.5f, 0.65f, 1, t);
  const Vec3 curl = Vec3(0, 0.08f, 0.1f) * fall;
  // The body rolls 88 degrees onto its side, with a small bounce from 0.55 to 0.72. The hooves
  // follow it, or the legs would go on reaching for the ground.
  return {
      .shift = {0.3f * fall, -0.02f - 0.36f * fall + 0.04f * Bump(0.55f, 0.62f, 0.72f, t), 0},
      .lean = {-6 * flinch, 0, -88 * fall},
      .head = {-25 * flinch + 8 * fall, 16 * SmoothStep(0.55f, 0.85f, t), 0},
      .jaw = 25 * flinch + 14 * fall,
      .hooves = {curl + Vec3(0, kick, 0), curl * 2.0f, Vec3(0, 0.05f + kick, -0.15f) * fall, curl},
      .hoovesFollowBody = true};
}

/// The pitches of thigh and shin that put the hoof in its place. Front knees bend forwards.
Vec2 BendLeg(int leg, const Stance& stance) {
  const Vec3 hip = kLegs[leg].hip;
  Vec3 hoof = engine::Flat(hip) + stance.hooves[leg] - kBodyAt;
  // Undoes the body's shift and lean, which brings a hoof fixed on the ground into the body's own
  // space, where the hip doesn't move.
  if (!stance.hoovesFollowBody) hoof = engine::Inverse(Euler(stance.lean)) * (hoof - stance.shift);
  const Vec3 reach = hoof - (hip - kBodyAt);
  // The pitch of the line from hip to hoof, 0 when the hoof is straight below.
  const float aim = engine::Degrees(std::atan2(-reach.z, -reach.y));
  // Thigh and shin are equally long, so both make this angle with that line. The clamp gives a
  // straight leg when the hoof is out of reach, where the arc cosine would otherwise have no
  // answer.
  const float bend =
      engine::Degrees(std::acos(engine::Clamp01(engine::Length(reach) / (2 * kLimb))));
  const float side = hip.z > 0 ? 1 : -1;
  // The shin's angle is relative to the thigh, so it takes double the bend. For a front leg with a
  // reach of 0.54 m straight down, the thigh gets about -15 degrees and the shin 31.
  return {aim - side * bend, 2 * side * bend};
}

engine::Clip Record(std::string name, float length, bool loops, Stance (*stanceAt)(float)) {
  constexpr int kKeys = 40;
  engine::Clip clip{.name = std::move(name), .length = length, .loops = loops, .smooth = false};
  // Tracks are looked up by bone number below, so they must be added in the order of the bone
  // constants.
  for (const char* bone : {"Body", "Head", "Jaw", "Tail"}) clip.tracks.push_back({bone});
  for (const Leg& leg : kLegs) clip.tracks.insert(clip.tracks.end(), {{leg.thigh}, {leg.shin}});
  // Both ends get a key, 41 in all. Idle's quickest wave runs eight times a clip and so has five
  // steps to each turn; a faster one would need more keys.
  for (int key = 0; key <= kKeys; ++key) {
    const float time = length * key / kKeys;
    const Stance stance = stanceAt(time / length);
    const auto turn = [&](int bone, Vec3 angles) {
      clip.tracks[bone].rotation.push_back({time, Euler(angles)});
    };
    clip.tracks[kBody].position.push_back({time, kBodyAt + stance.shift});
    turn(kBody, stance.lean);
    turn(kHead, stance.head);
    turn(kJaw, {stance.jaw, 0, 0});
    turn(kTail, stance.tail);
    for (int leg = 0; leg < 4; ++leg) {
      const Vec2 pitches = BendLeg(leg, stance);
      turn(kFirstLeg + 2 * leg, {pitches.x, 0, 0});
      turn(kFirstLeg + 2 * leg + 1, {pitches.y, 0, 0});
    }
  }
  return clip;
}

std::array<engine::ClipPtr, 5> RecordAll() {
  engine::Clip attack = Record("Attack", kAttackTime, false, Attack);
  // The event falls at 0.405 s and is added before the clip is shared.
  attack.events.push_back({kAttackTime * kStrikeShare, "DoAttack"});
  // AnimalClip picks from this array by the number of the motion, so the order must match
  // AnimalMotion.
  return {Share(Record("Idle", 5, true, Idle)), Share(Record("Walk", kWalkTime, true, Walk)),
          Share(Record("Run", kRunTime, true, Run)), Share(std::move(attack)),
          Share(Record("Die", 1.3f, false, Die))};
}

}  // namespace

Animal AddAnimal(Ref<Node> node) {
  const Ref<Node> body = node->AddChild("Body", kBodyAt);
  const Ref<Node> head = body->AddChild("Head", kHeadAt - kBodyAt);
  // In the order of the bone constants, since the mesh refers to its bones by their place in this
  // list.
  List<Ref<Node>> bones = {body, head, head->AddChild("Jaw", kJawAt - kHeadAt),
                           body->AddChild("Tail", kTailAt - kBodyAt)};
  for (const Leg& leg : kLegs) {
    const Ref<Node> thigh = body->AddChild(leg.thigh, leg.hip - kBodyAt);
    bones.push_back(thigh);
    bones.push_back(thigh->AddChild(leg.shin, {0, -kLimb, 0}));
  }
  // The skin hangs on the animal's node, not on the body, because the mesh is modelled in that
  // node's space and follows the body through its bones.
  node->AddChild("Skin")->Add<engine::SkinnedMeshRenderer>(CachedMesh("Boar", Boar))->Bind(bones);
  return {body, head};
}

engine::ClipPtr AnimalClip(AnimalMotion motion) {
  // The clips are recorded on first use and then shared between animals. A motion outside the
  // array throws.
  return Cached<decltype(RecordAll())>("AnimalClips", RecordAll).at(static_cast<int>(motion));
}

}  // namespace art
