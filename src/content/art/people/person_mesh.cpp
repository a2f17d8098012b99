#include <fmt/core.h>

#include "content/art/modelling/modelling.h"
#include "content/art/people/looks.h"
#include "content/art/people/rig.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kEyes = Color::Hex(0x1b1a1a);
constexpr Color kLips = Color::Hex(0x9a5a4c);
constexpr Color kGoggleLens = Color::Hex(0x3c6f7c);
constexpr Color kSole = Color::Hex(0x242220);
constexpr Color kBuckle = Color::Hex(0x8a7f5a);

constexpr float kHipY = kWaistHeight - 0.11f;
constexpr float kKneeY = kHipY - kThighLength;
constexpr float kShoulderY = kWaistHeight + 0.38f;
constexpr float kElbowY = kShoulderY - kUpperArmLength;
constexpr float kWristY = kElbowY - kForearmLength;
constexpr float kNeckY = kWaistHeight + 0.48f;

int B(Bone bone) { return IndexOf(bone); }

/// The bones of one side; `x` is 1 on the right and -1 on the left.
struct Side {
  float x;
  Bone upperArm, forearm, hand, thigh, shin, foot;
};

constexpr Side kRightSide{1,
                          Bone::kRightUpperArm,
                          Bone::kRightForearm,
                          Bone::kRightHand,
                          Bone::kRightThigh,
                          Bone::kRightShin,
                          Bone::kRightFoot};
constexpr Side kLeftSide{-1,
                         Bone::kLeftUpperArm,
                         Bone::kLeftForearm,
                         Bone::kLeftHand,
                         Bone::kLeftThigh,
                         Bone::kLeftShin,
                         Bone::kLeftFoot};

/// The cloth's colour, blotched when the outfit is camouflaged.
Shape::Painter Cloth(Color color, float camo, float seed) {
  return [=](Vec3 at, Vec3) {
    if (camo <= 0) return color;
    const float blotch = std::sin(at.x * 23 + seed) * std::sin(at.y * 17 + seed * 2) *
                         std::sin(at.z * 19 + seed * 3);
    return blotch > 0.15f   ? color.Shaded(1 - camo)
           : blotch < -0.3f ? color.Shaded(1 + camo)
                            : color;
  };
}

// ---- Near ------------------------------------------------------------------------------------

Shape Leg(const Look& look, const Side& side) {
  const float x = side.x * 0.095f, w = look.build;
  Shape thigh = LoftY({{{x, kHipY + 0.04f, 0.005f}, Vec2(0.185f, 0.2f) * w},
                       {{x, kHipY - 0.16f, 0.01f}, Vec2(0.17f, 0.18f) * w},
                       {{x, kKneeY + 0.02f, 0.008f}, Vec2(0.13f, 0.14f) * w}},
                      Round(7), Ends::kOpen);
  thigh.PaintFaces(Cloth(look.trousers, look.camo, 1))
      .BlendBones(B(Bone::kPelvis), B(side.thigh), {0, kHipY + 0.06f, 0}, {0, kHipY - 0.04f, 0});
  Shape shin = LoftY({{{x, kKneeY + 0.04f, 0.008f}, Vec2(0.13f, 0.14f) * w},
                      {{x, kKneeY - 0.12f, -0.01f}, Vec2(0.13f, 0.14f) * w},
                      {{x, kAnkleHeight + 0.14f, 0}, Vec2(0.105f, 0.11f) * w}},
                     Round(7), Ends::kOpen);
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
    leg += BevelBox({0.1f, 0.11f, 0.04f}, 0.015f)
               .Turn(-8, 0, 0)
               .At(x, kKneeY - 0.01f, 0.07f * w)
               .Paint(kCharcoal)
               .Bone(B(side.shin));
  }
  if (look.holster && side.x > 0) {
    leg += Box({0.04f, 0.16f, 0.1f})
               .At(x + 0.1f * w, kHipY - 0.14f, 0)
               .Paint(kLeather)
               .Bone(B(side.thigh));
  }
  return leg;
}

Shape Arm(const Look& look, const Side& side) {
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
  fore.PaintFaces([&](Vec3 at, Vec3 normal) {
        if (look.rolledSleeves && at.y > kElbowY - 0.05f) return sleeve.Shaded(0.9f);
        return Cloth(forearmColor, look.rolledSleeves ? 0 : look.camo, 4)(at, normal);
      })
      .BlendBones(B(side.upperArm), B(side.forearm), {0, kElbowY + 0.04f, 0},
                  {0, kElbowY - 0.03f, 0});
  // A fist round a grip that runs along the figure's Z at rest.
  const Color hand = look.gloves ? kCharcoal : look.skin;
  const Vec3 fist{x, kWristY + kFistOffset.y, 0};
  Shape hands = LoftY({{fist + Vec3(0, 0.065f, 0), {0.055f, 0.075f}},
                       {fist + Vec3(0, 0.02f, 0.005f), {0.075f, 0.1f}},
                       {fist + Vec3(0, -0.035f, 0.01f), {0.07f, 0.1f}},
                       {fist + Vec3(0, -0.05f, 0.01f), {0.04f, 0.07f}}},
                      Squared(0.3f))
                    .Paint(hand);
  hands += Beam(fist + Vec3(-side.x * 0.03f, 0.02f, 0.04f),
                fist + Vec3(-side.x * 0.01f, -0.02f, 0.06f), {0.025f, 0.025f})
               .Paint(hand.Shaded(0.95f));
  hands.Bone(B(side.hand));
  Shape arm = upper + fore + hands;
  if (look.shoulderPads) {
    arm += Lathe({{0.0f, 0.1f}, {0.07f, 0.08f}, {0.085f, 0.0f}}, 6)
               .Scale({1, 0.9f, 1.1f})
               .At(x + side.x * 0.015f, kShoulderY - 0.06f, 0)
               .Paint(look.vestColor)
               .Bone(B(side.upperArm));
  }
  return arm;
}

Shape Torso(const Look& look) {
  const float w = look.build;
  const float chest = look.isWoman ? 0.36f : 0.4f;
  Shape hips = LoftY({{{0, kHipY - 0.06f, 0}, Vec2(0.3f, 0.19f) * w},
                      {{0, kHipY + 0.06f, 0}, Vec2(0.33f, 0.21f) * w},
                      {{0, kWaistHeight + 0.02f, 0}, Vec2(look.isWoman ? 0.28f : 0.31f, 0.2f) * w}},
                     Round(8), Ends::kOpen)
                   .PaintFaces(Cloth(look.trousers, look.camo, 5))
                   .Bone(B(Bone::kPelvis));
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
  Shape neck =
      Rod({0, kShoulderY, -0.005f}, {0, kNeckY + 0.06f, 0.005f}, 0.052f, 6).Paint(look.skin);
  neck.BlendBones(B(Bone::kChest), B(Bone::kHead), {0, kNeckY - 0.02f, 0}, {0, kNeckY + 0.03f, 0});
  Shape torso = hips + body + neck;
  if (look.longCoat) {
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

Shape VestShape(const Look& look) {
  const float w = look.build;
  const float front = 0.115f * w, back = -0.11f * w;
  const float mid = kWaistHeight + 0.22f;
  const Color c = look.vestColor;
  Shape vest;
  switch (look.vest) {
    case Vest::kNone:
      return vest;
    case Vest::kPlateCarrier:
      vest += BevelBox({0.3f, 0.3f, 0.06f}, 0.015f).At(0, mid + 0.02f, front).Paint(c);
      vest += BevelBox({0.3f, 0.3f, 0.05f}, 0.015f).At(0, mid + 0.02f, back).Paint(c.Shaded(0.92f));
      for (float x : {-0.095f, 0.0f, 0.095f}) {
        vest +=
            Box({0.085f, 0.1f, 0.05f}).At(x * w, mid - 0.1f, front + 0.045f).Paint(c.Shaded(1.08f));
      }
      vest += Beam({0.13f * w, mid + 0.16f, front}, {0.13f * w, mid + 0.16f, back}, {0.05f, 0.02f})
                  .Paint(c);
      vest +=
          Beam({-0.13f * w, mid + 0.16f, front}, {-0.13f * w, mid + 0.16f, back}, {0.05f, 0.02f})
              .Paint(c);
      break;
    case Vest::kChestRig:
      vest += LoftY({{{0, mid - 0.16f, front - 0.035f}, {0.3f * w, 0.08f}},
                     {{0, mid - 0.02f, front - 0.03f}, {0.3f * w, 0.09f}}},
                    Squared(0.2f))
                  .Paint(c);
      for (float x : {-0.1f, -0.033f, 0.033f, 0.1f}) {
        vest +=
            Box({0.058f, 0.11f, 0.04f}).At(x * w, mid - 0.06f, front + 0.02f).Paint(c.Shaded(1.1f));
      }
      for (float x : {-0.12f, 0.12f}) {
        vest += Beam({x * w, mid - 0.02f, front}, {x * 0.8f * w, kShoulderY + 0.03f, 0},
                     {0.04f, 0.015f})
                    .Paint(c);
        vest +=
            Beam({x * 0.8f * w, kShoulderY + 0.03f, 0}, {x * w, mid - 0.1f, back}, {0.04f, 0.015f})
                .Paint(c);
      }
      break;
    case Vest::kFlak:
      vest +=
          LoftY({{{0, kWaistHeight - 0.02f, 0}, Vec2(0.36f, 0.27f) * w},
                 {{0, mid, 0.01f}, Vec2(0.43f, 0.29f) * w},
                 {{0, kShoulderY + 0.01f, 0}, Vec2(0.42f, 0.25f) * w},
                 {{0, kShoulderY + 0.07f, -0.01f}, Vec2(0.24f, 0.2f) * w}},
                Round(8), Ends::kOpen)
              .Paint(c)
              .PaintWhere([](Vec3 at, Vec3) { return at.y > kShoulderY + 0.02f; }, c.Shaded(0.8f));
      for (float x : {-0.08f, 0.08f}) {
        vest += Box({0.1f, 0.09f, 0.05f})
                    .At(x * w, kWaistHeight + 0.06f, front + 0.05f)
                    .Paint(c.Shaded(1.1f));
      }
      break;
    case Vest::kWebbing:
      for (float x : {-0.11f, 0.11f}) {
        vest += Beam({x * w, kWaistHeight, front}, {x * 0.7f * w, kShoulderY + 0.03f, 0.01f},
                     {0.045f, 0.015f})
                    .Paint(c);
        vest += Beam({x * 0.7f * w, kShoulderY + 0.03f, 0.01f}, {x * w, kWaistHeight, back},
                     {0.045f, 0.015f})
                    .Paint(c);
      }
      for (float x : {-0.12f, 0.12f}) {
        vest += Box({0.08f, 0.09f, 0.06f})
                    .At(x * w, kWaistHeight - 0.02f, front + 0.02f)
                    .Paint(c.Shaded(1.1f));
      }
      vest += Box({0.1f, 0.08f, 0.06f}).At(0, kWaistHeight - 0.02f, back - 0.02f).Paint(c);
      break;
    case Vest::kBandolier:
      vest += Beam({-0.15f * w, kShoulderY + 0.02f, 0},
                   {0.14f * w, kWaistHeight + 0.02f, front - 0.01f}, {0.05f, 0.02f})
                  .Paint(c);
      vest += Beam({-0.15f * w, kShoulderY + 0.02f, 0},
                   {0.14f * w, kWaistHeight + 0.02f, back + 0.01f}, {0.05f, 0.02f})
                  .Paint(c.Shaded(0.9f));
      for (int i = 0; i < 4; ++i) {
        const float t = 0.2f + 0.18f * i;
        const Vec3 at = engine::Lerp(Vec3(-0.15f * w, kShoulderY, front),
                                     Vec3(0.14f * w, kWaistHeight + 0.02f, front), t);
        vest +=
            Box({0.03f, 0.05f, 0.025f}).Turn(0, 0, -40).At(at + Vec3(0, 0, 0.012f)).Paint(kBrass);
      }
      break;
  }
  return vest.Bone(B(Bone::kChest));
}

Shape PackShape(const Look& look) {
  const float back = -0.13f * look.build;
  const Color c = look.packColor;
  Shape pack;
  switch (look.pack) {
    case Pack::kNone:
      return pack;
    case Pack::kDaypack:
      pack +=
          BevelBox({0.26f, 0.3f, 0.12f}, 0.03f).At(0, kWaistHeight + 0.22f, back - 0.06f).Paint(c);
      pack += Box({0.18f, 0.1f, 0.04f})
                  .At(0, kWaistHeight + 0.13f, back - 0.13f)
                  .Paint(c.Shaded(0.88f));
      break;
    case Pack::kRucksack:
      pack +=
          BevelBox({0.32f, 0.42f, 0.17f}, 0.04f).At(0, kWaistHeight + 0.2f, back - 0.085f).Paint(c);
      pack += Box({0.1f, 0.2f, 0.06f})
                  .At(0.19f, kWaistHeight + 0.15f, back - 0.08f)
                  .Paint(c.Shaded(0.9f));
      pack += Box({0.1f, 0.2f, 0.06f})
                  .At(-0.19f, kWaistHeight + 0.15f, back - 0.08f)
                  .Paint(c.Shaded(0.9f));
      pack += Rod({-0.18f, kShoulderY + 0.05f, back - 0.09f},
                  {0.18f, kShoulderY + 0.05f, back - 0.09f}, 0.06f, 7)
                  .Paint(kKhaki.Shaded(0.9f));
      break;
    case Pack::kRadio:
      pack +=
          BevelBox({0.24f, 0.32f, 0.13f}, 0.02f).At(0, kWaistHeight + 0.2f, back - 0.065f).Paint(c);
      pack += Box({0.16f, 0.06f, 0.02f}).At(0, kWaistHeight + 0.28f, back - 0.135f).Paint(kSoot);
      pack += Rod({0.08f, kWaistHeight + 0.35f, back - 0.08f},
                  {0.1f, kWaistHeight + 0.78f, back - 0.12f}, 0.006f, 4)
                  .Paint(kSoot);
      break;
  }
  return pack.Bone(B(Bone::kChest));
}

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
    face += Panel({x + 0.002f, eyeY - 0.001f, 0.1005f}, {0.014f, 0.015f}, engine::kForward)
                .Paint(kEyes);
    face += Beam({x - 0.018f, eyeY + 0.024f, 0.097f},
                 {x + 0.018f, eyeY + 0.02f + (x > 0 ? 0 : 0.004f), 0.097f}, {0.008f, 0.008f})
                .Paint(look.hairColor.Shaded(0.8f));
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
  const bool covered = look.headgear == Headgear::kHelmet ||
                       look.headgear == Headgear::kHeavyHelmet ||
                       look.headgear == Headgear::kHood || look.headgear == Headgear::kBeanie;
  if (look.hair == Hair::kShaved) return hair;
  if (!covered || look.hair == Hair::kPonytail || look.hair == Hair::kBun ||
      look.hair == Hair::kBob) {
    const float lift = look.hair == Hair::kSwept ? 0.03f : 0.012f;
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

Shape HeadgearShape(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  switch (look.headgear) {
    case Headgear::kNone:
      break;
    case Headgear::kHelmet:
    case Headgear::kHeavyHelmet: {
      const bool heavy = look.headgear == Headgear::kHeavyHelmet;
      gear +=
          Lathe({{0.128f, 1.69f}, {0.132f, 1.72f}, {0.122f, 1.78f}, {0.09f, 1.83f}, {0.0f, 1.85f}},
                10)
              .Scale({1, 1, 1.12f})
              .At(0, 0, -0.005f)
              .Paint(c)
              .Mottle(0.05f);
      gear +=
          Lathe({{0.135f, 1.685f}, {0.14f, 1.7f}}, 10).Scale({1, 1, 1.12f}).Paint(c.Shaded(0.85f));
      if (heavy) {
        gear += Prism({0.2f, 0.03f}, {0.18f, 0.02f}, 0.07f)
                    .Turn(-12, 0, 0)
                    .At(0, 1.645f, 0.12f)
                    .Paint(kSoot)
                    .Glow(0.2f);
      }
      break;
    }
    case Headgear::kCap:
    case Headgear::kPeakedCap: {
      const bool peaked = look.headgear == Headgear::kPeakedCap;
      gear +=
          Lathe({{0.112f, 1.72f}, {0.115f, 1.78f}, {peaked ? 0.13f : 0.1f, 1.815f}, {0.0f, 1.825f}},
                10)
              .Scale({1, 1, 1.1f})
              .Paint(c);
      gear += Prism({0.16f, 0.09f}, {0.14f, 0.08f}, 0.012f, {0, 0.01f})
                  .Turn(-10, 0, 0)
                  .At(0, 1.725f, 0.14f)
                  .Paint(c.Shaded(0.8f));
      if (peaked) gear += Box({0.2f, 0.02f, 0.01f}).At(0, 1.735f, 0.123f).Paint(kBrass);
      break;
    }
    case Headgear::kBeret:
      gear +=
          Ball({0.12f, 0.035f, 0.12f}, 8, 4).Turn(0, 0, -12).At(-0.025f, 1.79f, -0.01f).Paint(c);
      gear += Lathe({{0.112f, 1.755f}, {0.112f, 1.775f}}, 8).Scale({1, 1, 1.1f}).Paint(kSoot);
      break;
    case Headgear::kBoonie:
      gear += Lathe({{0.0f, 1.735f},
                     {0.19f, 1.73f},
                     {0.19f, 1.745f},
                     {0.12f, 1.75f},
                     {0.115f, 1.8f},
                     {0.08f, 1.83f},
                     {0.0f, 1.835f}},
                    10)
                  .Scale({1, 1, 1.08f})
                  .Paint(c)
                  .Mottle(0.08f);
      break;
    case Headgear::kHood:
      gear += LoftY({{{0, 1.56f, -0.03f}, {0.23f, 0.24f}},
                     {{0, 1.68f, -0.025f}, {0.215f, 0.245f}},
                     {{0, 1.79f, -0.02f}, {0.17f, 0.21f}},
                     {{0, 1.835f, -0.02f}, {0.06f, 0.08f}}},
                    Round(8))
                  .Remove([](Vec3 at, Vec3 n) { return n.z > 0.5f && at.y < 1.79f; })
                  .TwoSided()
                  .Paint(c);
      break;
    case Headgear::kBeanie:
      gear += Lathe({{0.118f, 1.7f}, {0.12f, 1.76f}, {0.1f, 1.81f}, {0.0f, 1.83f}}, 8)
                  .Scale({1, 1, 1.1f})
                  .Paint(c)
                  .PaintWhere([](Vec3 at, Vec3) { return at.y < 1.73f; }, c.Shaded(1.15f));
      break;
    case Headgear::kBandana:
      gear += Lathe({{0.113f, 1.72f}, {0.116f, 1.77f}, {0.09f, 1.81f}, {0.0f, 1.822f}}, 8)
                  .Scale({1, 1, 1.12f})
                  .Paint(c);
      gear += Prism({0.04f, 0.02f}, {0.01f, 0.01f}, 0.09f)
                  .Turn(150, 0, 0)
                  .At(0, 1.74f, -0.11f)
                  .Paint(c);
      break;
    case Headgear::kHeadband:
      gear += Lathe({{0.114f, 1.735f}, {0.114f, 1.76f}}, 8).Scale({1, 1, 1.1f}).Paint(c);
      break;
  }
  if (look.goggles) {
    gear += Lathe({{0.134f, 1.74f}, {0.134f, 1.76f}}, 10).Scale({1, 1, 1.12f}).Paint(kSoot);
    for (float x : {-0.04f, 0.04f}) {
      gear += Rod({x, 1.75f, 0.135f}, {x, 1.77f, 0.16f}, 0.028f, 6).Paint(kGoggleLens).Glow(0.15f);
    }
  }
  return gear;
}

Shape GhillieTufts() {
  Shape tufts;
  constexpr Vec3 kSpots[] = {{0.14f, 1.46f, -0.04f}, {-0.14f, 1.47f, -0.02f}, {0, 1.4f, -0.13f},
                             {0.08f, 1.25f, -0.14f}, {-0.09f, 1.3f, -0.13f},  {0, 1.81f, -0.04f}};
  int seed = 0;
  for (Vec3 spot : kSpots) {
    tufts += Gem({0.07f, 0.05f, 0.07f})
                 .Roughen(0.02f, 0.03f, seed)
                 .At(spot)
                 .Paint(kMoss)
                 .Mottle(0.2f, seed);
    ++seed;
  }
  return tufts;
}

Shape NearPerson(const Look& look) {
  Shape person = Torso(look) + VestShape(look) + PackShape(look);
  for (const Side& side : {kRightSide, kLeftSide}) person += Leg(look, side) + Arm(look, side);
  // A head a little larger than life reads better at a distance.
  Shape head = Face(look) + HairShape(look) + HeadgearShape(look);
  head.At(0, -kNeckY, 0).Scale(1.06f).At(0, kNeckY, 0).Bone(B(Bone::kHead));
  person += head;
  if (look.ghillie) {
    Shape tufts = GhillieTufts();
    tufts.EditVertices([](engine::Vertex& vertex) {
      const Bone bone = vertex.position.y > 1.75f ? Bone::kHead : Bone::kChest;
      vertex.bones = {static_cast<std::uint8_t>(B(bone)), static_cast<std::uint8_t>(B(bone))};
    });
    person += tufts;
  }
  return person.Mottle(0.05f).ShadeUpwards(0, 1.2f, 0.28f);
}

// ---- Far -------------------------------------------------------------------------------------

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
  return CachedMesh(fmt::format("Person/{}/{}", look.name, near ? "Near" : "Far"),
                    [&] { return near ? NearPerson(look) : FarPerson(look); });
}

}  // namespace art
