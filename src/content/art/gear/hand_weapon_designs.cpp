/*
 * Models the grenade, knife and axe, each built round a vertical y axis through the grip, with the
 * blades' edges towards +z. What goes through Add, Slab or Block is in both models, and Detail and
 * Marks add the rest to the fine one. Paint is chosen face by face from a face's centre or normal,
 * so the rings of a shape also decide where its colours can change.
 */
#include "content/art/gear/weapon_designs.h"

namespace art::designs {
namespace {

using namespace palette;

/// A blade's cut at one height: blunt at `spine`, and ground to nothing at `edge`.
std::vector<Vec3> BladeRing(float y, float spine, float edge, float thickness) {
  // The grind starts 60% of the way from spine to edge: -1.5 and 1.9 put it at 0.54. Each ring has
  // five corners in the same order, so that neighbouring rings join corner to corner.
  const float half = thickness / 2, grind = engine::Lerp(spine, edge, 0.6f);
  return {{-half, y, spine}, {half, y, spine}, {half, y, grind}, {0, y, edge}, {-half, y, grind}};
}

}  // namespace

void Grenade(Gunsmith& gun) {
  Shape shell = Lathe({{1.6f, -4},
                       {2.9f, -2.6f},
                       {3.3f, -0.8f},
                       {3.3f, 0.8f},
                       {2.9f, 2.4f},
                       {2.4f, 3},
                       {1.3f, 3.8f}});
  int face = 0;
  shell.PaintFaces([&](Vec3 centre, Vec3) {
    // Adding the row number, `face / 8`, shifts each row of eight by one and makes a chequer: face
    // 0 is dark, face 8 below or above it light, face 9 dark. It relies on faces being visited row
    // by row.
    const bool dark = (face + face / 8) % 2 == 0;
    // Counted before the amber return, so that the band does not upset the pattern.
    ++face;
    if (centre.y > 2.4f && centre.y < 3) return kAmber;
    return dark ? kOlive.Shaded(0.85f) : kOlive;
  });
  gun.Add(shell);
  gun.Add(Box({1.8f, 2.2f, 2.2f}).At(0, 4.7f, 0).Paint(kGunmetal));
  const Vec2 lever(1.3f, 0.25f);
  gun.Detail(Sweep({{{0, 5.9f, 1.2f}, lever},
                    {{0, 5.9f, -1.5f}, lever},
                    {{0, 2.6f, -3.3f}, lever},
                    {{0, -2, -3.6f}, lever}},
                   Squared())
                 .Paint(kSteel));

  // The ring is a part of its own, apart from the body. It is all detail, so the simple model has
  // nothing here.
  gun.Begin(WeaponPart::kAction);
  gun.Detail(Lathe({{1.1f, 0}, {1.3f, 0.15f}, {1.5f, 0}, {1.3f, -0.15f}, {1.1f, 0}})
                 .Turn(70, 0, 0)
                 .At(-2.1f, 4.5f, 0)
                 .Paint(kSteel));
}

void Knife(Gunsmith& gun) {
  gun.Add(LoftY({{{0, -5.6f, 0}, {2.2f, 3}}, {{0, -1, 0}, {2.7f, 3.6f}}, {{0, 5, 0}, {2.2f, 3}}},
                Round(8))
              .Paint(kLeather));
  gun.Detail(LoftY({{{0, -3.4f, 0}, {2.6f, 3.45f}}, {{0, -2.9f, 0}, {2.65f, 3.5f}}}, Round(8))
                 .Paint(kSoot)
                 .Repeat(3, {0, 2.6f, 0}));
  gun.Slab({{-1.7f, -5.4f}, {1.9f, -5.4f}, {1.4f, -7}, {-1.2f, -7}}, 2.4f, kGunmetal);
  gun.Slab({{-2.8f, 5}, {3.4f, 4.6f}, {3.4f, 5.8f}, {-2.8f, 6.2f}}, 2, kBrass);
  // The ground faces lean towards +z by about 0.18 and the flats hardly at all, so 0.08 tells them
  // apart.
  gun.Add(Skin({BladeRing(5.8f, -1.5f, 1.9f, 0.5f), BladeRing(17, -1.5f, 2.2f, 0.5f),
                BladeRing(21.5f, -0.6f, 1.6f, 0.35f), BladeRing(25, -0.5f, -0.4f, 0.05f)})
              .PaintFaces([](Vec3, Vec3 normal) { return normal.z > 0.08f ? kChalk : kSteel; }));
  // The width is the blade's thickness, which holds up to y = 17; beyond that the blade thins and
  // the groove would float.
  gun.Marks({-0.9f, -0.4f}, {7.5f, 16}, 0.5f, kSlate);
}

void Axe(Gunsmith& gun) {
  gun.Add(LoftY({{{0, -12, -1}, {3, 4.6f}},
                 {{0, -8, 0}, {2.6f, 3.4f}},
                 {{0, 14, 0.4f}, {2.6f, 3.4f}},
                 {{0, 30, -0.6f}, {2.5f, 3.3f}},
                 {{0, 49, 0}, {2.5f, 3.8f}}},
                Round(6))
              .Paint(kWood));
  gun.Detail(
      LoftY({{{0, -6.5f, 0}, {3, 3.8f}}, {{0, 7, 0.25f}, {3, 3.8f}}}, Round(6)).Paint(kLeather));
  // The last section narrows to 0.1 thick. Its faces have their centre at z = 11.5 and are painted
  // as the bright edge; the section before has its centre at 6.5 and stays red.
  gun.Add(LoftZ({{{0, 44.5f, -5}, {3, 5.4f}},
                 {{0, 44.5f, -2}, {3.8f, 6.4f}},
                 {{0, 44.5f, 3}, {3.4f, 5.8f}},
                 {{0, 43.6f, 10}, {1.3f, 10.4f}},
                 {{0, 43.2f, 13}, {0.1f, 12.6f}}},
                Squared(0.15f))
              .PaintFaces([](Vec3 centre, Vec3) { return centre.z > 10 ? kChalk : kRed; }));
}

}  // namespace art::designs
