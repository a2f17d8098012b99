/*
 * Builds food, drink, medical and raw-material models from a few overlapping solids each. A
 * builder makes the main body, adds smaller parts with `+=` and returns a single Shape. Parts are
 * mostly painted before they are joined, so one part's colour can't spill onto another. Where
 * parts share a surface, their sizes differ by a few millimetres, so that the faces don't fall in
 * one plane and flicker. Some models reach below y = 0 and leave it to the caller to stand them on
 * the ground.
 */
#include "content/art/gear/item_shapes.h"

namespace art::item_shapes {
namespace {

using namespace palette;
using engine::kForward;

constexpr Color kMedicalGreen = Color::Hex(0x3f9d62);

/// A cross that looks along +Z.
Shape Plus(Vec3 centre, float size, Color color) {
  return (Panel(centre, {size, size / 3}, kForward) + Panel(centre, {size / 3, size}, kForward))
      .Paint(color);
}

// The profile is a diamond around `radius`, with the first point repeated to close it. Ring(0.12,
// 0.024) reaches from 0.096 to 0.144 outwards and 0.024 up and down.
Shape Ring(float radius, float thickness, int sides) {
  return Lathe({{radius + thickness, 0},
                {radius, thickness},
                {radius - thickness, 0},
                {radius, -thickness},
                {radius + thickness, 0}},
               sides);
}

// The pale core is thinner than the bark but 2% longer, so it shows only as a cut face at either
// end. With a half length of 0.25 it stands out by 0.005.
Shape Log(Vec3 centre, float halfLength) {
  const Vec3 half = kForward * halfLength;
  Shape log = Rod(centre - half, centre + half, 0.075f, 7).Paint(kWalnut).Mottle(0.12f);
  return log += Rod(centre - half * 1.02f, centre + half * 1.02f, 0.058f, 7).Paint(kSand);
}

}  // namespace

Shape TinnedFood() {
  // The wall is straight, yet the profile has points at 0.03, 0.08, 0.17 and 0.22, because
  // PaintWhere colours whole faces and needs an edge where a colour stops. The band centred on
  // 0.125 passes both tests, so kPlaster must come after kRed.
  Shape tin = Lathe({{0.11f, 0},
                     {0.11f, 0.03f},
                     {0.11f, 0.08f},
                     {0.11f, 0.17f},
                     {0.11f, 0.22f},
                     {0.11f, 0.25f},
                     {0.095f, 0.24f}},
                    10)
                  .Paint(kSteel)
                  .PaintWhere(Between(0.03f, 0.22f), kRed)
                  .PaintWhere(Between(0.08f, 0.17f), kPlaster);
  // The depth of 0.216 is just under the tin's width of 0.22, so one solid run through the tin
  // serves front and back.
  tin += ExtrudeZ({{-0.045f, 0},
                   {-0.015f, 0.028f},
                   {0.02f, 0.005f},
                   {0.045f, 0.025f},
                   {0.045f, -0.025f},
                   {0.02f, -0.005f},
                   {-0.015f, -0.028f}},
                  0.216f)
             .At(0, 0.125f, 0)
             .Paint(kBlue);
  return tin += Box({0.035f, 0.008f, 0.06f}).At(0, 0.248f, 0.04f).Paint(kBrass);
}

Shape Apple() {
  Shape apple = Lathe({{0.05f, 0},
                       {0.11f, 0.06f},
                       {0.128f, 0.14f},
                       {0.1f, 0.205f},
                       {0.05f, 0.22f},
                       {0, 0.195f}},
                      9)
                    .Paint(kRed)
                    .Mottle(0.08f);
  apple += Rod({0, 0.19f, 0}, {0.015f, 0.275f, 0}, 0.009f, 4).Paint(kWalnut);
  return apple += Polygon({{0.01f, 0.24f, 0},
                           {-0.03f, 0.29f, -0.02f},
                           {-0.11f, 0.29f, 0},
                           {-0.06f, 0.24f, 0.03f}})
                      .TwoSided()
                      .Paint(kGrass);
}

Shape RawMeat() {
  const Outline cut = {{-0.18f, 0}, {-0.13f, 0.1f},  {0, 0.125f},     {0.14f, 0.09f},
                       {0.19f, 0},  {0.13f, -0.07f}, {0.02f, -0.05f}, {-0.11f, -0.1f}};
  // The layers share a middle plane but differ in thickness, so each shows on both sides of the
  // steak: 0.06 for the rim, 0.068 for the red, 0.072 for the strip and 0.076 for the rod.
  Shape steak = ExtrudeY(cut, 0.06f, 0.01f).Paint(kSkinLight);
  steak += ExtrudeY(Inset(cut, 0.022f), 0.068f).Paint(kRed);
  steak += Rod({-0.07f, -0.038f, 0.01f}, {-0.07f, 0.038f, 0.01f}, 0.028f).Paint(kChalk);
  steak += Box({0.15f, 0.072f, 0.01f}).Turn(0, -12, 0).At(0.03f, 0, 0.025f).Paint(kSkinLight);
  return steak.Turn(25, 0, 0);
}

Shape CookedMeat() {
  Shape joint =
      Lathe({{0.04f, 0}, {0.1f, 0.05f}, {0.11f, 0.13f}, {0.07f, 0.22f}, {0.03f, 0.27f}}, 8)
          .Paint(kRust)
          .Mottle(0.14f);
  joint += Rod({0, 0.26f, 0}, {0, 0.37f, 0}, 0.02f, 5)
               .Add(Gem(Vec3(0.033f)).At(0.022f, 0.38f, 0).MirrorX())
               .Paint(kChalk);
  // The joint is lowered by 0.18 first, so that the turn swings it about a point inside the meat
  // and not about its end.
  return joint.At(0, -0.18f, 0).Turn(0, 0, -62);
}

Shape Water() {
  // An upper bound of 1 is far above the bottle and means "from here up". The drop is added after
  // the bands are painted: it lies between 0.1 and 0.19 and would turn kChalk with the label.
  return Lathe({{0.055f, 0},
                {0.07f, 0.02f},
                {0.07f, 0.1f},
                {0.07f, 0.19f},
                {0.07f, 0.24f},
                {0.026f, 0.31f},
                {0.032f, 0.315f},
                {0.032f, 0.355f}},
               8)
      .Paint(kGlass)
      .PaintWhere(Between(0.1f, 0.19f), kChalk)
      .PaintWhere(Between(0.31f, 1), kBlue)
      .Add(ExtrudeZ({{0, 0.182f},
                     {0.022f, 0.135f},
                     {0.013f, 0.113f},
                     {-0.013f, 0.113f},
                     {-0.022f, 0.135f}},
                    0.134f)
               .Paint(kBlue));
}

Shape EnergyDrink() {
  Shape can =
      Lathe({{0.058f, 0}, {0.075f, 0.02f}, {0.075f, 0.2f}, {0.075f, 0.245f}, {0.06f, 0.27f}}, 8)
          .Paint(kSteel)
          .PaintWhere(Between(0.02f, 0.2f), kNavy)
          .PaintWhere(Between(0.2f, 0.245f), kAmber);
  return can += ExtrudeZ({{0.018f, 0.185f},
                          {-0.027f, 0.1f},
                          {-0.003f, 0.1f},
                          {-0.018f, 0.035f},
                          {0.027f, 0.125f},
                          {0.003f, 0.125f}},
                         0.144f)
                    .Paint(kAmber);
}

Shape Bandage() {
  Shape roll =
      Lathe({{0.07f, 0}, {0.07f, 0.035f}, {0.07f, 0.065f}, {0.07f, 0.1f}, {0.03f, 0.11f}}, 9)
          .Paint(kChalk)
          .PaintWhere(Between(0.035f, 0.065f), kMedicalGreen)
          .PaintWhere(Between(0.108f, 1), kTan);
  Shape plaster = ExtrudeZ(Octagon({0.34f, 0.1f}, 0.025f), 0.012f).Paint(kSkinTan);
  plaster += Box({0.1f, 0.08f, 0.018f}).Paint(kPlaster);
  Shape plasters = Shape(plaster).Turn(0, 0, 45) + Shape(plaster).Turn(0, 0, -45).At(0, 0, 0.012f);
  return plasters.At(0, 0.14f, 0).Turn(-15, 0, 0) + roll.At(-0.13f, 0, 0.1f);
}

Shape Pills() {
  Shape jar = Lathe({{0.08f, 0},
                     {0.08f, 0.04f},
                     {0.08f, 0.15f},
                     {0.08f, 0.19f},
                     {0.09f, 0.192f},
                     {0.09f, 0.25f}},
                    8)
                  .Paint(kOrange)
                  .PaintWhere(Between(0.04f, 0.15f), kChalk)
                  .PaintWhere(Between(0.19f, 1), kChalk);
  // An octagon with corners at 0.08 has flats 0.074 from its axis and 0.061 wide, so a cross of
  // 0.058 placed at 0.076 fits one and stands just clear of it.
  jar += Plus({0, 0.095f, 0.076f}, 0.058f, kMedicalGreen);
  // Red goes on the upper half while the capsule stands on end; after the turn, height would no
  // longer tell the halves apart. It then lies at 0.02, its own radius.
  return jar +=
         Lathe({{0.008f, -0.045f}, {0.02f, -0.03f}, {0.02f, 0}, {0.02f, 0.03f}, {0.008f, 0.045f}},
               5)
             .Paint(kChalk)
             .PaintWhere(Between(0, 1), kRed)
             .Turn(90, 60, 0)
             .At(-0.1f, 0.02f, 0.11f);
}

Shape MedicalKit() {
  Shape kit = BevelBox({0.38f, 0.27f, 0.14f}, 0.025f).At(0, 0.135f, 0).Paint(kChalk);
  kit += ExtrudeZ(Octagon({0.39f, 0.28f}, 0.025f), 0.025f).At(0, 0.135f, 0).Paint(kMedicalGreen);
  kit += Plus({0, 0.135f, 0.072f}, 0.17f, kMedicalGreen).MirrorZ();
  kit += Box({0.035f, 0.02f, 0.07f}).At(0.13f, 0.275f, 0).MirrorX().Paint(kSteel);
  return kit +=
         Tube({{-0.07f, 0.27f, 0}, {-0.055f, 0.32f, 0}, {0.055f, 0.32f, 0}, {0.07f, 0.27f, 0}},
              0.015f, 4)
             .Paint(kCharcoal);
}

// The lower logs have a radius of 0.075 and lie 0.156 apart. The third sits in the groove, its
// axis about 0.152 from theirs, where 0.15 would be touching.
Shape Wood() {
  return Log({-0.078f, 0, 0}, 0.27f) + Log({0.078f, 0, 0.03f}, 0.25f) +
         Log({0, 0.13f, -0.01f}, 0.24f);
}

Shape Stone() {
  Shape stones = Gem({0.16f, 0.12f, 0.13f}).At(0, 0.1f, 0);
  stones += Gem({0.09f, 0.07f, 0.08f}).Turn(0, 40, 0).At(0.15f, 0.05f, 0.11f);
  stones += Gem({0.07f, 0.05f, 0.06f}).At(-0.13f, 0.035f, 0.13f);
  return stones.Roughen(0.02f, 0.08f).Paint(kStone).Mottle(0.12f);
}

Shape Scrap() {
  Shape cog = Lathe(
      {{0.035f, -0.02f}, {0.1f, -0.02f}, {0.1f, 0.02f}, {0.035f, 0.02f}, {0.035f, -0.02f}}, 8);
  // One tooth for each of the wheel's eight sides. It starts at 0.085, inside the rim at 0.1, and
  // is 0.002 thinner than the wheel.
  cog += Box({0.045f, 0.038f, 0.05f}).At(0, 0, 0.11f).RepeatAround(8);
  Shape scrap = cog.Paint(kSteel).Turn(55, 10, 0).At(-0.04f, 0.125f, 0.06f);
  scrap +=
      ExtrudeZ(
          {{-0.17f, 0}, {0.18f, 0}, {0.15f, 0.17f}, {0.05f, 0.14f}, {0, 0.24f}, {-0.19f, 0.2f}},
          0.015f)
          .Turn(-25, -12, 0)
          .At(0.03f, 0, -0.02f)
          .Paint(kRust);
  return scrap +=
         Tube({{-0.05f, 0.028f, 0.2f}, {0.16f, 0.028f, 0.13f}, {0.2f, 0.11f, 0.05f}}, 0.028f)
             .Paint(kSlate);
}

Shape Cloth() {
  Shape pile;
  float layer = 0;
  for (Color color : {kBlue, kPlaster, kTerracotta}) {
    // Layers 0, 1 and 2 are 0.34, 0.315 and 0.29 wide and turned by -9, 0 and 9 degrees. Rising by
    // 0.052 with a thickness of 0.055 sinks each cloth slightly into the one below.
    pile += BevelBox({0.34f - layer * 0.025f, 0.055f, 0.25f}, 0.022f)
                .Turn(0, layer * 9 - 9, 0)
                .At(0, layer * 0.052f, 0)
                .Paint(color);
    ++layer;
  }
  return pile += Box({0.02f, 0.165f, 0.275f}).At(0, 0.053f, 0).Paint(kLeather);
}

Shape Rope() {
  Shape hank;
  for (int turn : {-1, 0, 1}) {
    // Squaring `turn` draws in both outer coils alike, to 0.108 against 0.12 in the middle. Coils
    // are 0.048 thick but 0.036 apart, so they overlap.
    hank += Ring(0.12f - 0.012f * turn * turn, 0.024f, 10)
                .Scale({1.35f, 1, 0.85f})
                .At(0, 0.036f * turn, 0)
                .Paint(turn == 0 ? kSand : kTan);
  }
  hank += Rod({-0.035f, 0, 0.095f}, {0.035f, 0, 0.095f}, 0.04f).Scale({1, 1.9f, 1}).Paint(kLeather);
  hank += Tube({{0.03f, 0, -0.11f}, {0.16f, 0.06f, -0.12f}, {0.24f, 0.08f, -0.11f}}, 0.018f, 4)
              .Paint(kSand);
  return hank.Mottle(0.1f).Turn(-115, 0, 0);
}

Shape Gunpowder() {
  Shape keg = Lathe({{0.1f, 0},
                     {0.12f, 0.05f},
                     {0.126f, 0.075f},
                     {0.135f, 0.15f},
                     {0.126f, 0.225f},
                     {0.12f, 0.25f},
                     {0.1f, 0.3f}},
                    9)
                  .Paint(kWood)
                  .Mottle(0.1f)
                  .PaintWhere(Between(0.05f, 0.075f), kRed)
                  .PaintWhere(Between(0.225f, 0.25f), kRed);
  keg += Lathe({{0.09f, 0.3f}, {0, 0.36f}}, 7).Paint(kCharcoal);
  return keg += Lathe({{0.08f, 0}, {0, 0.055f}}, 7).At(-0.12f, 0, 0.13f).Paint(kCharcoal);
}

Shape Fuel() {
  Shape can = ExtrudeZ({{-0.15f, 0}, {0.15f, 0}, {0.15f, 0.28f}, {0.07f, 0.36f}, {-0.15f, 0.33f}},
                       0.14f, 0.018f)
                  .Paint(kRed);
  // One bar at 45 degrees is mirrored into an X before it is lifted into place. Being 0.15 deep,
  // it stands 0.005 proud of the can on both faces.
  can += Box({0.26f, 0.025f, 0.15f})
             .Turn(0, 0, 45)
             .MirrorX()
             .At(0, 0.16f, 0)
             .Paint(kRed.Shaded(0.75f));
  can +=
      Tube({{-0.13f, 0.32f, 0}, {-0.12f, 0.4f, 0}, {0.02f, 0.4f, 0}, {0.05f, 0.35f, 0}}, 0.016f, 4)
          .Paint(kRed);
  return can += Rod({0.1f, 0.31f, 0}, {0.145f, 0.36f, 0}, 0.035f).Paint(kCharcoal);
}

}  // namespace art::item_shapes
