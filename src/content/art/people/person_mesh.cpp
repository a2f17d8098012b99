/*
 * Turns an outfit's Look into one skinned mesh, either detailed or coarse. NearPerson joins torso,
 * gear, limbs and head from the functions above it, while FarPerson builds a simple figure of its
 * own from the same Look. Pieces are modelled where they stand in the rest pose and are bound to
 * bones before they join the figure, because a binding covers the whole shape it is called on.
 * PersonMesh chooses between the two and caches the result by name and detail.
 */
#include <fmt/core.h>

#include "content/art/modelling/modelling.h"
#include "content/art/people/looks.h"
#include "content/art/people/person_parts.h"
#include "content/art/people/rig.h"

namespace art {
namespace {

using namespace palette;
using namespace person_parts;

// The leg's x ignores the build, so that it stays on the rig's joints; only the thickness grows.
// Thigh and shin are open tubes that overlap by 0.02 at the knee, where they have the same
// section, so their open ends stay hidden.
Shape Leg(const Look& look, const Side& side) {
  const float x = side.x * 0.095f, w = look.build;
  Shape thigh = LoftY({{{x, kHipY + 0.04f, 0.005f}, Vec2(0.185f, 0.2f) * w},
                       {{x, kHipY - 0.16f, 0.01f}, Vec2(0.17f, 0.18f) * w},
                       {{x, kKneeY + 0.02f, 0.008f}, Vec2(0.13f, 0.14f) * w}},
                      Round(7), Ends::kOpen);
  // Weights pass from the pelvis to the thigh between the two given points, from 0.06 above the
  // hip joint to 0.04 below it, so the cloth bends there and doesn't crack.
  thigh.PaintFaces(Cloth(look.trousers, look.camo, 1))
      .BlendBones(B(Bone::kPelvis), B(side.thigh), {0, kHipY + 0.06f, 0}, {0, kHipY - 0.04f, 0});
  Shape shin = LoftY({{{x, kKneeY + 0.04f, 0.008f}, Vec2(0.13f, 0.14f) * w},
                      {{x, kKneeY - 0.12f, -0.01f}, Vec2(0.13f, 0.14f) * w},
                      {{x, kAnkleHeight + 0.14f, 0}, Vec2(0.105f, 0.11f) * w}},
                     Round(7), Ends::kOpen);
  // The shin's top ring lies near the start of this blend and so follows the thigh almost wholly,
  // which keeps the knee closed as it bends.
  shin.PaintFaces(Cloth(look.trousers, look.camo, 2))
      .BlendBones(B(side.thigh), B(side.shin), {0, kKneeY + 0.05f, 0}, {0, kKneeY - 0.03f, 0});
  // The boot, from heel to toe, with its shaft up the shin.
  Shape boot = ExtrudeX({{-0.065f, 0},
                         {-0.07f, 0.1f},
                         {-0.05f, 0.2f},
                         {0.05f, 0.2f},
                         {0.06f, 0.1f},
                         {0.15f, 0.075f},
                         {0.18f, 0.04f},
                         {0.175f, 0}},
                        0.105f * w)
                   .At(x, 0, 0)
                   .Paint(look.boots)
                   .PaintWhere([](Vec3 at, Vec3) { return at.y < 0.02f; }, kSole)
                   .BlendBones(B(side.shin), B(side.foot), {0, 0.16f, 0}, {0, 0.1f, 0});
  Shape leg = thigh + shin + boot;
  if (look.kneePads) {
    // Turned about its own centre before it is moved, or the turn would swing it away from the
    // knee. Its depth of 0.07 times the build is half the knee's, so it sits on the surface.
    leg += BevelBox({0.1f, 0.11f, 0.04f}, 0.015f)
               .Turn(-8, 0, 0)
               .At(x, kKneeY - 0.01f, 0.07f * w)
               .Paint(kCharcoal)
               .Bone(B(side.shin));
  }
  // On the side of positive X alone.
  if (look.holster && side.x > 0) {
    leg += Box({0.04f, 0.16f, 0.1f})
               .At(x + 0.1f * w, kHipY - 0.14f, 0)
               .Paint(kLeather)
               .Bone(B(side.thigh));
  }
  return leg;
}

Shape Arm(const Look& look, const Side& side) {
  // The arm moves out by only a tenth of the change in build, because the shoulder joint itself
  // doesn't move. A build of 1.2 puts it at 0.199 instead of 0.195.
  const float x = side.x * 0.195f * (0.9f + 0.1f * look.build), w = look.build;
  const Color sleeve = look.shirt;
  Shape upper = LoftY({{{x, kShoulderY + 0.04f, 0}, Vec2(0.12f, 0.13f) * w},
                       {{x, kShoulderY - 0.1f, 0}, Vec2(0.105f, 0.11f) * w},
                       {{x, kElbowY, 0}, Vec2(0.088f, 0.09f) * w}},
                      Round(6), Ends::kOpen);
  upper.PaintFaces(Cloth(sleeve, look.camo, 3))
      .BlendBones(B(Bone::kChest), B(side.upperArm), {0, kShoulderY + 0.05f, 0},
                  {0, kShoulderY - 0.06f, 0});
  const Color forearmColor = look.rolledSleeves ? look.skin : sleeve;
  Shape fore = LoftY({{{x, kElbowY + 0.03f, 0}, Vec2(0.088f, 0.09f) * w},
                      {{x, kElbowY - 0.1f, 0.005f}, Vec2(0.082f, 0.085f) * w},
                      {{x, kWristY + 0.01f, 0}, Vec2(0.06f, 0.065f) * w}},
                     Round(6), Ends::kOpen);
  // With rolled sleeves the forearm is skin, and the faces down to 0.05 below the elbow become the
  // darker roll of cloth. Skin takes 0 in place of the outfit's camouflage.
  fore.PaintFaces([&](Vec3 at, Vec3 normal) {
        if (look.rolledSleeves && at.y > kElbowY - 0.05f) return sleeve.Shaded(0.9f);
        return Cloth(forearmColor, look.rolledSleeves ? 0 : look.camo, 4)(at, normal);
      })
      .BlendBones(B(side.upperArm), B(side.forearm), {0, kElbowY + 0.04f, 0},
                  {0, kElbowY - 0.03f, 0});
  // A fist round a grip that runs along the figure's Z at rest.
  const Color hand = look.gloves ? kCharcoal : look.skin;
  // Uses the same offset as the hand sockets in BuildPerson, so the fist closes round whatever
  // hangs there. Its size ignores the build, so that one grip fits every figure.
  const Vec3 fist{x, kWristY + kFistOffset.y, 0};
  Shape hands = LoftY({{fist + Vec3(0, 0.065f, 0), {0.055f, 0.075f}},
                       {fist + Vec3(0, 0.02f, 0.005f), {0.075f, 0.1f}},
                       {fist + Vec3(0, -0.035f, 0.01f), {0.07f, 0.1f}},
                       {fist + Vec3(0, -0.05f, 0.01f), {0.04f, 0.07f}}},
                      Squared(0.3f))
                    .Paint(hand);
  // The thumb, on the side towards the body; side.x mirrors it.
  hands += Beam(fist + Vec3(-side.x * 0.03f, 0.02f, 0.04f),
                fist + Vec3(-side.x * 0.01f, -0.02f, 0.06f), {0.025f, 0.025f})
               .Paint(hand.Shaded(0.95f));
  hands.Bone(B(side.hand));
  Shape arm = upper + fore + hands;
  // Bound to the upper arm and not to the chest, so the pad lifts with the arm.
  if (look.shoulderPads) {
    arm += Lathe({{0.0f, 0.1f}, {0.07f, 0.08f}, {0.085f, 0.0f}}, 6)
               .Scale({1, 0.9f, 1.1f})
               .At(x + side.x * 0.015f, kShoulderY - 0.06f, 0)
               .Paint(look.vestColor)
               .Bone(B(side.upperArm));
  }
  return arm;
}

// Three pieces stacked up the spine: hips fixed to the pelvis, a trunk that blends from pelvis to
// chest, and a neck that blends from chest to head.
Shape Torso(const Look& look) {
  const float w = look.build;
  const float chest = look.isWoman ? 0.36f : 0.4f;
  Shape hips = LoftY({{{0, kHipY - 0.06f, 0}, Vec2(0.3f, 0.19f) * w},
                      {{0, kHipY + 0.06f, 0}, Vec2(0.33f, 0.21f) * w},
                      {{0, kWaistHeight + 0.02f, 0}, Vec2(look.isWoman ? 0.28f : 0.31f, 0.2f) * w}},
                     Round(8), Ends::kOpen)
                   .PaintFaces(Cloth(look.trousers, look.camo, 5))
                   .Bone(B(Bone::kPelvis));
  // The belt covers the seam where the trousers, which end 0.02 above the waist, overlap the
  // shirt, which starts 0.02 below it. It must stay wider than both: 0.325 against 0.31 and 0.3.
  hips += LoftY({{{0, kWaistHeight - 0.03f, 0}, Vec2(0.325f, 0.215f) * w},
                 {{0, kWaistHeight + 0.02f, 0}, Vec2(0.325f, 0.215f) * w}},
                Round(8), Ends::kOpen)
              .Paint(kLeather.Shaded(0.8f))
              .Bone(B(Bone::kPelvis));
  hips += Box({0.06f, 0.045f, 0.02f})
              .At(0, kWaistHeight - 0.005f, 0.11f * w)
              .Paint(kBuckle)
              .Bone(B(Bone::kPelvis));
  Shape body = LoftY({{{0, kWaistHeight - 0.02f, 0}, Vec2(0.3f, 0.2f) * w},
                      {{0, kWaistHeight + 0.14f, 0.005f}, Vec2(0.32f, 0.21f) * w},
                      {{0, kWaistHeight + 0.29f, 0.01f}, Vec2(chest, 0.235f) * w},
                      {{0, kShoulderY + 0.02f, 0}, Vec2(0.4f, 0.2f) * w},
                      {{0, kShoulderY + 0.06f, -0.005f}, Vec2(0.2f, 0.14f) * w}},
                     Round(8));
  body.PaintFaces(Cloth(look.shirt, look.camo, 6))
      .BlendBones(B(Bone::kPelvis), B(Bone::kChest), {0, kWaistHeight - 0.04f, 0},
                  {0, kWaistHeight + 0.08f, 0});
  // The neck runs from inside the trunk to inside the skull, so neither end shows when the head
  // turns.
  Shape neck =
      Rod({0, kShoulderY, -0.005f}, {0, kNeckY + 0.06f, 0.005f}, 0.052f, 6).Paint(look.skin);
  neck.BlendBones(B(Bone::kChest), B(Bone::kHead), {0, kNeckY - 0.02f, 0}, {0, kNeckY + 0.03f, 0});
  Shape torso = hips + body + neck;
  if (look.longCoat) {
    // The skirt flares towards the hem, from 0.36 to 0.42, to leave room for the legs. It follows
    // the pelvis alone and doesn't swing with the thighs, and being open below it needs its inner
    // side drawn.
    torso += LoftY({{{0, kHipY - 0.3f, -0.01f}, Vec2(0.42f, 0.3f) * w},
                    {{0, kHipY - 0.02f, 0}, Vec2(0.36f, 0.24f) * w},
                    {{0, kWaistHeight + 0.03f, 0}, Vec2(0.335f, 0.225f) * w}},
                   Round(8), Ends::kOpen)
                 .TwoSided()
                 .Paint(look.shirt.Shaded(0.9f))
                 .Bone(B(Bone::kPelvis));
    torso += Beam({0, kShoulderY + 0.04f, 0.1f * w}, {0, kHipY - 0.28f, 0.15f * w}, {0.02f, 0.01f})
                 .Paint(kBrass)
                 .Bone(B(Bone::kChest));
  }
  if (look.scarf) {
    torso += LoftY({{{0, kShoulderY + 0.0f, 0}, Vec2(0.2f, 0.17f)},
                    {{0, kShoulderY + 0.07f, 0.005f}, Vec2(0.16f, 0.15f)}},
                   Round(7), Ends::kOpen)
                 .Paint(look.headgear == Headgear::kNone ? kRust : kStraw)
                 .Bone(B(Bone::kChest));
  }
  return torso;
}

// Heights are those of a standing figure at rest, before NearPerson enlarges the head. The hair
// and headgear are fitted to this skull, so a change to its rings must be carried over to them.
Shape Face(const Look& look) {
  const float eyeY = 1.675f;
  Shape face;
  // The skull, from the chin to the crown, a little deeper than it is wide.
  const float jaw = look.isWoman ? 0.14f : 0.155f;
  Shape skull = LoftY({{{0, 1.555f, 0.04f}, {0.08f, 0.06f}},
                       {{0, 1.585f, 0.025f}, {jaw, 0.15f}},
                       {{0, 1.64f, 0.005f}, {0.165f, 0.2f}},
                       {{0, 1.71f, -0.002f}, {0.17f, 0.205f}},
                       {{0, 1.77f, -0.008f}, {0.145f, 0.18f}},
                       {{0, 1.805f, -0.01f}, {0.07f, 0.09f}}},
                      Round(8));
  skull.Paint(look.skin);
  if (look.beard) {
    // The limit on the normal leaves the nape bare.
    skull.PaintWhere([](Vec3 at, Vec3 n) { return at.y < 1.625f && n.z > -0.3f; }, look.hairColor);
  }
  face += skull;
  face += Prism({0.035f, 0.025f}, {0.01f, 0.01f}, 0.05f, {0, 0.018f})
              .Turn(-100, 0, 0)
              .At(0, 1.64f, 0.1f)
              .Paint(look.skin.Shaded(0.95f));
  for (float x : {-0.036f, 0.036f}) {
    face +=
        Panel({x, eyeY, 0.0995f}, {0.03f, 0.017f}, engine::kForward).Paint(kChalk.Shaded(0.92f));
    // One millimetre in front of the white, as two panels at the same depth would flicker.
    face += Panel({x + 0.002f, eyeY - 0.001f, 0.1005f}, {0.014f, 0.015f}, engine::kForward)
                .Paint(kEyes);
    face += Beam({x - 0.018f, eyeY + 0.024f, 0.097f},
                 {x + 0.018f, eyeY + 0.02f + (x > 0 ? 0 : 0.004f), 0.097f}, {0.008f, 0.008f})
                .Paint(look.hairColor.Shaded(0.8f));
    // The ears reuse the eyes' x: 0.036 times 2.35 is about 0.085, half the skull's width.
    face +=
        Box({0.02f, 0.045f, 0.035f}).At(x * 2.35f, 1.665f, -0.01f).Paint(look.skin.Shaded(0.92f));
  }
  face += Panel({0, 1.605f, 0.085f}, {0.04f, 0.008f}, engine::kForward)
              .Paint(look.beard ? kEyes : kLips);
  return face;
}

Shape HairShape(const Look& look) {
  const Color c = look.hairColor;
  Shape hair;
  // These hide the crown, so hair under them is left out where it might poke through. Other
  // headgear keeps the hair beneath it.
  const bool covered = look.headgear == Headgear::kHelmet ||
                       look.headgear == Headgear::kHeavyHelmet ||
                       look.headgear == Headgear::kHood || look.headgear == Headgear::kBeanie;
  if (look.hair == Hair::kShaved) return hair;
  // Ponytail, bun and bob keep their crown even when covered, since the part that hangs out needs
  // hair to grow from. Swept hair under a helmet adds nothing at all, while long hair still adds
  // its fall at the back.
  if (!covered || look.hair == Hair::kPonytail || look.hair == Hair::kBun ||
      look.hair == Hair::kBob) {
    // Swept hair tops out at 1.845, other styles at 1.827.
    const float lift = look.hair == Hair::kSwept ? 0.03f : 0.012f;
    // The faces that look ahead below 1.76 are removed, or the hair would cover the brow and eyes.
    hair += LoftY({{{0, 1.68f, -0.02f}, {0.178f, 0.2f}},
                   {{0, 1.74f, -0.012f}, {0.182f, 0.218f}},
                   {{0, 1.8f + lift, -0.004f}, {0.13f, 0.17f}},
                   {{0, 1.815f + lift, 0}, {0.05f, 0.07f}}},
                  Round(8))
                .Remove([](Vec3 at, Vec3 n) { return n.z > 0.6f && at.y < 1.76f; })
                .Paint(c);
  }
  switch (look.hair) {
    case Hair::kPonytail:
      hair += Sweep({{{0, 1.73f, -0.1f}, Vec2(0.05f)},
                     {{0, 1.68f, -0.15f}, Vec2(0.06f)},
                     {{0, 1.56f, -0.16f}, Vec2(0.045f)},
                     {{0, 1.47f, -0.14f}, Vec2(0.01f)}},
                    Round(5))
                  .Paint(c);
      break;
    case Hair::kBun:
      hair += Ball({0.05f, 0.045f, 0.05f}, 6, 4).At(0, 1.73f, -0.12f).Paint(c);
      break;
    case Hair::kBob:
      // A tube round the head with its front cut out; the cut shows the inside, so both sides are
      // drawn.
      hair += LoftY({{{0, 1.58f, -0.02f}, {0.2f, 0.2f}}, {{0, 1.7f, -0.015f}, {0.195f, 0.22f}}},
                    Round(8), Ends::kOpen)
                  .Remove([](Vec3, Vec3 n) { return n.z > 0.35f; })
                  .TwoSided()
                  .Paint(c);
      break;
    case Hair::kLong:
      hair += Box({0.16f, 0.2f, 0.04f}).At(0, 1.6f, -0.1f).Paint(c);
      break;
    default:
      break;
  }
  return hair;
}

Shape NearPerson(const Look& look) {
  Shape person = Torso(look) + VestShape(look) + PackShape(look);
  for (const Side& side : {kRightSide, kLeftSide}) person += Leg(look, side) + Arm(look, side);
  // A head a little larger than life reads better at a distance.
  Shape head = Face(look) + HairShape(look) + HeadgearShape(look);
  // Scales about the neck: down to the origin, enlarge, and back up. Scaled from the ground
  // instead, the eyes would rise from 1.675 to about 1.776 and the head would come off the neck.
  // Binding comes last and fixes face, hair and headgear to the head as one.
  head.At(0, -kNeckY, 0).Scale(1.06f).At(0, kNeckY, 0).Bone(B(Bone::kHead));
  person += head;
  if (look.ghillie) {
    Shape tufts = GhillieTufts();
    // Both bone slots get the same bone, so a tuft follows it rigidly whatever its weights are.
    tufts.EditVertices([](engine::Vertex& vertex) {
      const Bone bone = vertex.position.y > 1.75f ? Bone::kHead : Bone::kChest;
      vertex.bones = {static_cast<std::uint8_t>(B(bone)), static_cast<std::uint8_t>(B(bone))};
    });
    person += tufts;
  }
  // Mottling and shading come last, over the joined figure, so that they run on across the seams
  // between parts.
  return person.Mottle(0.05f).ShadeUpwards(0, 1.2f, 0.28f);
}

// Keeps the main masses and colours and drops the rest: a vest becomes the trunk's colour, and
// every kind of pack or headgear the same block. Face, camouflage, coat, scarf, pads, holster,
// goggles and tufts don't appear. Only the trunk blends between bones; the other pieces are rigid
// and overlap at the knees and elbows to hide the joints.
Shape FarPerson(const Look& look) {
  const float w = look.build;
  Shape person;
  person += LoftY({{{0, kHipY - 0.05f, 0}, Vec2(0.3f, 0.2f) * w},
                   {{0, kWaistHeight + 0.3f, 0.01f}, Vec2(0.4f, 0.24f) * w},
                   {{0, kShoulderY + 0.05f, 0}, Vec2(0.3f, 0.17f) * w}},
                  Squared(0.25f))
                .Paint(look.vest == Vest::kNone ? look.shirt : look.vestColor)
                .BlendBones(B(Bone::kPelvis), B(Bone::kChest), {0, kWaistHeight - 0.04f, 0},
                            {0, kWaistHeight + 0.08f, 0});
  Shape head = Gem({0.085f, 0.13f, 0.1f}).At(0, 1.68f, 0.005f).Paint(look.skin);
  // Headgear replaces the hair here, so the two are never drawn together.
  if (look.headgear != Headgear::kNone) {
    head +=
        Prism({0.23f, 0.26f}, {0.17f, 0.19f}, 0.1f).At(0, 1.72f, -0.005f).Paint(look.headgearColor);
  } else if (look.hair != Hair::kShaved) {
    head += Prism({0.19f, 0.22f}, {0.14f, 0.16f}, 0.08f).At(0, 1.72f, -0.01f).Paint(look.hairColor);
  }
  person += head.Bone(B(Bone::kHead));
  if (look.pack != Pack::kNone) {
    person += Box({0.28f, 0.34f, 0.14f})
                  .At(0, kWaistHeight + 0.2f, -0.19f)
                  .Paint(look.packColor)
                  .Bone(B(Bone::kChest));
  }
  for (const Side& side : {kRightSide, kLeftSide}) {
    const float leg = side.x * 0.095f, arm = side.x * 0.195f;
    person +=
        Beam({leg, kHipY + 0.04f, 0}, {leg, kKneeY, 0}, Vec2(0.15f, 0.16f) * w, Vec2(0.12f) * w)
            .Paint(look.trousers)
            .Bone(B(side.thigh));
    person += Beam({leg, kKneeY + 0.02f, 0}, {leg, kAnkleHeight + 0.1f, 0}, Vec2(0.11f) * w,
                   Vec2(0.09f) * w)
                  .Paint(look.trousers)
                  .Bone(B(side.shin));
    // Centred at half its height of 0.14, so that the sole rests on the ground.
    person += Box({0.1f, 0.14f, 0.22f}).At(leg, 0.07f, 0.05f).Paint(look.boots).Bone(B(side.foot));
    person +=
        Beam({arm, kShoulderY + 0.03f, 0}, {arm, kElbowY, 0}, Vec2(0.1f) * w, Vec2(0.085f) * w)
            .Paint(look.shirt)
            .Bone(B(side.upperArm));
    person += Beam({arm, kElbowY + 0.02f, 0}, {arm, kWristY, 0}, Vec2(0.08f) * w, Vec2(0.065f) * w)
                  .Paint(look.rolledSleeves ? look.skin : look.shirt)
                  .Bone(B(side.forearm));
    person += Box({0.07f, 0.1f, 0.09f})
                  .At(arm, kWristY - 0.05f, 0)
                  .Paint(look.gloves ? kCharcoal : look.skin)
                  .Bone(B(side.hand));
  }
  return person.ShadeUpwards(0, 1.2f, 0.25f);
}

}  // namespace

engine::MeshPtr PersonMesh(Outfit outfit, PersonDetail detail) {
  const Look& look = LookOf(outfit);
  const bool near = detail == PersonDetail::kNear;
  // The name and the detail are the whole key, so two outfits whose looks share a name would share
  // a mesh. The builder refers to locals of this call, and so must not be kept to run after it
  // returns.
  return CachedMesh(fmt::format("Person/{}/{}", look.name, near ? "Near" : "Far"),
                    [&] { return near ? NearPerson(look) : FarPerson(look); });
}

}  // namespace art
