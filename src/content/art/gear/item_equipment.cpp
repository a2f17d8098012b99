/*
 * Builds the shapes of ammunition, helmets, armour and the backpack as items. Each function
 * returns one painted Shape, put together from primitives with `+=`, with y up and the front
 * towards +z. Ammunition shares Cartridge and Carton, and pouches are shared by the armour and the
 * backpack. Helmet and Armour take a grade from 0 to 2, which picks a colour and adds pieces.
 * Order matters within a chain: painting by height uses a piece's own coordinates, and copies are
 * made from whatever has been built so far.
 */
#include "content/art/gear/item_shapes.h"

namespace art::item_shapes {
namespace {

using namespace palette;
using engine::kDown;
using engine::kForward;
using engine::kUp;

// `bulletShare` is the part of the height above the case. A height of 0.08 and a share of 0.5 put
// the neck at 0.04 and the shoulder of the bullet at 0.06. The underside is left out, so stand it
// on or in something.
Shape Cartridge(float radius, float height, float bulletShare) {
  const float neck = height * (1 - bulletShare);
  return Lathe({{radius, 0}, {radius, neck}, {radius * 0.62f, (neck + height) / 2}, {0, height}}, 5)
      .RemoveFacing(kDown)
      .Paint(kBrass)
      .PaintWhere(Between(neck, height), kTerracotta);
}

/// An open carton with a pale label.
Shape Carton(Vec3 size, Color color) {
  // The box stands on y = 0, and its dark top passes for an opening.
  Shape carton = Box(size).At(0, size.y / 2, 0).Paint(color).PaintFacing(kUp, kSoot);
  // Label and stripe stand 0.002 and 0.004 off the front so that neither is lost in the surface
  // behind it. The mirror puts both on the back as well.
  Shape label =
      Panel({0, size.y / 2, size.z / 2 + 0.002f}, {size.x * 0.7f, size.y * 0.5f}, kForward);
  label.Paint(kChalk);
  label += Panel({0, size.y / 2, size.z / 2 + 0.004f}, {size.x * 0.5f, size.y * 0.14f}, kForward)
               .Paint(kCharcoal);
  carton += label.MirrorZ();
  // The lid is as tall as the carton is deep. It is raised so that its lower edge is on the axis,
  // tipped back 20 degrees about that edge and then moved to the carton's rear top edge; turning
  // it later would swing it off its hinge.
  return carton += Box({size.x, size.z, 0.008f})
                       .At(0, size.z / 2, 0)
                       .Turn(-20, 0, 0)
                       .At(0, size.y, -size.z / 2)
                       .Paint(color.Shaded(0.85f));
}

// Centred on its origin, unlike Carton. The flap is wider and deeper than the bag and ends a
// little above it, so no two faces coincide.
Shape Pouch(Vec3 size, Color color) {
  Shape pouch = Box(size).Paint(color);
  return pouch += Box({size.x * 1.08f, size.y * 0.35f, size.z * 1.2f})
                      .At(0, size.y * 0.36f, 0)
                      .Paint(color.Shaded(0.75f));
}

}  // namespace

Shape PistolAmmo() {
  // Two rows of four, centred on the carton. Their bases at 0.09 are just under its top at 0.1, so
  // they seem to stand inside.
  return Carton({0.26f, 0.1f, 0.15f}, kAmber) + Cartridge(0.026f, 0.08f, 0.5f)
                                                    .At(-0.093f, 0.09f, -0.035f)
                                                    .Repeat(4, {0.062f, 0, 0})
                                                    .Repeat(2, {0, 0, 0.07f});
}

Shape RifleAmmo() {
  Shape can = Box({0.34f, 0.19f, 0.15f}).At(0, 0.095f, 0).Paint(kOlive);
  can += Box({0.36f, 0.04f, 0.17f}).At(0, 0.2f, 0).Paint(kMoss);
  can += Tube({{-0.08f, 0.22f, 0}, {-0.06f, 0.26f, 0}, {0.06f, 0.26f, 0}, {0.08f, 0.22f, 0}},
              0.012f, 3)
             .Paint(kCharcoal);
  can += Panel({0.07f, 0.09f, 0.077f}, {0.13f, 0.025f}, kForward)
             .Repeat(2, {0, 0.04f, 0})
             .Paint(kAmber);
  // Three loose rounds on the ground in front, at z = 0.11 to clear the lid, whose front is at
  // 0.085.
  return can += Cartridge(0.021f, 0.18f, 0.4f).At(-0.14f, 0, 0.11f).Repeat(3, {0.05f, 0, 0});
}

Shape ShotgunAmmo() {
  // The upper limit of 1 merely lies beyond the shell's top at 0.135. The shell is const, so each
  // use below turns or repeats a copy.
  const Shape shell = Lathe({{0.031f, 0}, {0.031f, 0.1f}, {0.034f, 0.135f}}, 6)
                          .Paint(kRed)
                          .PaintWhere(Between(0.1f, 1), kBrass);
  // The last shell lies on its side by the carton; its height of 0.03 is about its radius, which
  // rests it on the ground.
  return Carton({0.25f, 0.12f, 0.12f}, kNavy) +
         Shape(shell).At(-0.078f, 0.07f, 0).Repeat(3, {0.078f, 0, 0}) +
         Shape(shell).Turn(90, 70, 0).At(-0.05f, 0.03f, 0.11f);
}

Shape SniperAmmo() {
  return Carton({0.28f, 0.11f, 0.09f}, kTeal) +
         Cartridge(0.027f, 0.25f, 0.42f).At(-0.099f, 0.06f, 0.005f).Repeat(4, {0.066f, 0, 0});
}

Shape Helmet(int grade) {
  constexpr Color kShells[] = {kTan, kOlive, kSlate};
  // Indexes the table directly, so the grade must be 0, 1 or 2.
  const Color shell = kShells[grade];
  Shape helmet = Lathe({{0.18f, 0},
                        {0.165f, 0.03f},
                        {0.162f, 0.065f},
                        {0.14f, 0.14f},
                        {0.085f, 0.19f},
                        {0, 0.205f}},
                       10)
                     .Paint(shell)
                     .PaintWhere(Between(0.03f, 0.065f), grade == 0 ? kLeather : kCharcoal);
  // The lowest grade gets a chin strap and returns here, without the neck guard that the others
  // share.
  if (grade == 0) {
    helmet +=
        Tube({{-0.15f, 0.01f, 0}, {-0.1f, -0.08f, 0.07f}, {0.1f, -0.08f, 0.07f}, {0.15f, 0.01f, 0}},
             0.013f, 4)
            .Paint(kLeather);
    return helmet;
  }
  // Cutting away the front and the flat ends leaves a thin curved sheet round the sides and back,
  // which has to be two-sided to be seen from within.
  helmet +=
      Lathe({{0.17f, -0.1f}, {0.165f, 0.01f}}, 10)
          .Remove([](Vec3 at, Vec3 normal) { return at.z > 0.07f || std::abs(normal.y) > 0.9f; })
          .TwoSided()
          .Paint(shell.Shaded(0.8f));
  // The middle grade gets a pair of goggles pushed up on the brow: one lens is built on the right
  // and mirrored. What follows is the top grade's closed face.
  if (grade == 1) {
    return helmet += BevelBox({0.115f, 0.075f, 0.05f}, 0.015f)
                         .Paint(kCharcoal)
                         .PaintWhere([](Vec3, Vec3 normal) { return normal.z > 0.9f; }, kAmber)
                         .Turn(-12, 18, 0)
                         .At(0.06f, 0.075f, 0.15f)
                         .MirrorX();
  }
  helmet += Prism({0.15f, 0.1f}, {0.27f, 0.14f}, 0.09f).At(0, -0.16f, 0.12f).Paint(kSteel);
  helmet += Box({0.25f, 0.08f, 0.1f}).At(0, -0.03f, 0.115f).Paint(kAmber).Glow(0.4f);
  helmet +=
      Prism({0.3f, 0.16f}, {0.24f, 0.08f}, 0.05f, {0, -0.02f}).At(0, 0.005f, 0.13f).Paint(kSteel);
  helmet += Panel({-0.03f, -0.115f, 0.191f}, {0.014f, 0.05f}, kForward)
                .Repeat(3, {0.03f, 0, 0})
                .Paint(kSoot);
  return helmet += Rod({-0.195f, -0.03f, 0}, {0.195f, -0.03f, 0}, 0.06f).Paint(kCharcoal);
}

Shape Armour(int grade) {
  constexpr Color kCloths[] = {kTan, kOlive, kNavy.Shaded(1.25f)};
  // As with the helmet, the grade must be 0, 1 or 2.
  const Color cloth = kCloths[grade];
  Shape vest =
      LoftY({{{0, 0, 0}, {0.38f, 0.2f}},
             {{0, 0.06f, 0}, {0.39f, 0.21f}},
             {{0, 0.26f, 0}, {0.42f, 0.23f}},
             {{0, 0.42f, 0}, {0.3f, 0.19f}}},
            Squared(0.18f))
          .Paint(cloth)
          .PaintWhere(Between(-1, 0.06f), kLeather)
          .PaintWhere([](Vec3 at, Vec3 normal) { return at.y > 0.3f && std::abs(normal.z) < 0.3f; },
                      kSoot);
  // A thin arch in side view, from chest to back over the shoulder, built on one side and
  // mirrored.
  vest += ExtrudeX({{-0.1f, 0.4f},
                    {-0.05f, 0.53f},
                    {0.05f, 0.53f},
                    {0.1f, 0.4f},
                    {0.04f, 0.5f},
                    {-0.04f, 0.5f}},
                   0.075f)
              .At(0.115f, 0, 0)
              .MirrorX()
              .Paint(cloth.Shaded(0.85f));
  // One mark more than the grade, 0.044 apart and centred: grade 2 starts at -0.044 and has marks
  // at -0.044, 0 and 0.044.
  vest += Panel({-0.022f * grade, 0.34f, 0.132f}, {0.028f, 0.05f}, kForward)
              .Repeat(grade + 1, {0.044f, 0, 0})
              .Paint(kAmber);
  vest += Prism({0.29f, 0.04f}, {0.2f, 0.04f}, 0.19f).At(0, 0.2f, 0.11f).Paint(cloth.Shaded(0.8f));
  // Grades build on each other: the top one has these pouches as well as its own plates.
  if (grade >= 1) {
    vest += Pouch({0.085f, 0.12f, 0.05f}, kKhaki).At(-0.1f, 0.12f, 0.13f).Repeat(3, {0.1f, 0, 0});
  }
  if (grade == 2) {
    vest += Prism({0.17f, 0.2f}, {0.12f, 0.13f}, 0.06f)
                .Turn(0, 0, -35)
                .At(0.22f, 0.44f, 0)
                .MirrorX()
                .Paint(kSlate);
    // Hangs below y = 0, so the top grade reaches lower than the other two.
    vest += Prism({0.12f, 0.03f}, {0.22f, 0.03f}, 0.12f).At(0, -0.11f, 0.1f).Paint(kSlate);
  }
  return vest;
}

Shape Backpack() {
  Shape pack = BevelBox({0.36f, 0.46f, 0.22f}, 0.05f).At(0, 0.23f, 0).Paint(kKhaki);
  pack += Prism({0.37f, 0.24f}, {0.33f, 0.2f}, 0.13f).At(0, 0.34f, 0.005f).Paint(kMoss);
  pack += Pouch({0.24f, 0.16f, 0.07f}, kTan).At(0, 0.14f, 0.13f);
  pack += Pouch({0.07f, 0.19f, 0.13f}, kTan).At(0.205f, 0.16f, 0).MirrorX();
  pack += Rod({-0.23f, 0.53f, 0}, {0.23f, 0.53f, 0}, 0.075f, 7).Paint(kRust);
  // One strap in three pieces: down the front, round the bedroll and over the back. Its loop is
  // 0.08 against the roll's 0.075, so it shows outside it. The pair is made by mirroring all three
  // at once.
  Shape strap = Box({0.03f, 0.2f, 0.012f}).At(0.09f, 0.34f, 0.125f);
  strap += Rod({0.075f, 0.53f, 0}, {0.105f, 0.53f, 0}, 0.08f, 7);
  strap += Tube({{0.09f, 0.42f, -0.1f}, {0.11f, 0.3f, -0.19f}, {0.12f, 0.06f, -0.1f}}, 0.024f, 3);
  return pack + strap.MirrorX().Paint(kLeather);
}

}  // namespace art::item_shapes
