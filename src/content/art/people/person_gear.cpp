/*
 * Models what a person wears over the clothes: vests, packs, headgear and ghillie tufts, placed in
 * the figure's rest pose with Y up from the ground and +Z ahead. The Look picks the piece and its
 * colours, and its build spreads vests sideways and moves vests and packs away from the spine,
 * while heights stay fixed. Vests and packs leave here bound to the chest. Headgear and tufts
 * leave unbound, because NearPerson binds them itself, the headgear after scaling it together with
 * the face and hair.
 */
#include "content/art/people/person_parts.h"

namespace art::person_parts {

namespace {

/// Where a vest sits on a body of that build: its front and back, and its middle's height.
struct VestFit {
  // The vest functions unpack these fields by position, so a new order here would swap widths,
  // depths and heights without an error.
  float w;
  float front;
  float back;
  float mid;
  Color c;
};

// Build widens and deepens the fit but leaves its height alone, since the figures share one
// skeleton. A build of 1.2 puts the front at 0.138 and the back at -0.132.
VestFit FitOf(const Look& look) {
  const float w = look.build;
  return {.w = w,
          .front = 0.115f * w,
          .back = -0.11f * w,
          .mid = kWaistHeight + 0.22f,
          .c = look.vestColor};
}

Shape PlateCarrier(const VestFit& fit) {
  const auto [w, front, back, mid, c] = fit;
  Shape vest;
  vest += BevelBox({0.3f, 0.3f, 0.06f}, 0.015f).At(0, mid + 0.02f, front).Paint(c);
  vest += BevelBox({0.3f, 0.3f, 0.05f}, 0.015f).At(0, mid + 0.02f, back).Paint(c.Shaded(0.92f));
  // Only the spacing follows the build, not the pouch. At build 1 the 0.085 wide pouches stand
  // 0.095 apart, with a gap of 0.01; below a build of about 0.9 they touch.
  for (float x : {-0.095f, 0.0f, 0.095f}) {
    vest += Box({0.085f, 0.1f, 0.05f}).At(x * w, mid - 0.1f, front + 0.045f).Paint(c.Shaded(1.08f));
  }
  vest += Beam({0.13f * w, mid + 0.16f, front}, {0.13f * w, mid + 0.16f, back}, {0.05f, 0.02f})
              .Paint(c);
  vest += Beam({-0.13f * w, mid + 0.16f, front}, {-0.13f * w, mid + 0.16f, back}, {0.05f, 0.02f})
              .Paint(c);
  return vest;
}

// A slab on the front only, held by straps that cross the shoulders to the back. The pouches start
// at the fit's front, inside the slab, so no gap shows behind them.
Shape ChestRig(const VestFit& fit) {
  const auto [w, front, back, mid, c] = fit;
  Shape vest;
  vest += LoftY({{{0, mid - 0.16f, front - 0.035f}, {0.3f * w, 0.08f}},
                 {{0, mid - 0.02f, front - 0.03f}, {0.3f * w, 0.09f}}},
                Squared(0.2f))
              .Paint(c);
  for (float x : {-0.1f, -0.033f, 0.033f, 0.1f}) {
    vest += Box({0.058f, 0.11f, 0.04f}).At(x * w, mid - 0.06f, front + 0.02f).Paint(c.Shaded(1.1f));
  }
  // Both beams of a strap share the shoulder point, drawn in to 0.8 of x. Move it in both, or the
  // strap breaks there.
  for (float x : {-0.12f, 0.12f}) {
    vest +=
        Beam({x * w, mid - 0.02f, front}, {x * 0.8f * w, kShoulderY + 0.03f, 0}, {0.04f, 0.015f})
            .Paint(c);
    vest += Beam({x * 0.8f * w, kShoulderY + 0.03f, 0}, {x * w, mid - 0.1f, back}, {0.04f, 0.015f})
                .Paint(c);
  }
  return vest;
}

Shape FlakJacket(const VestFit& fit) {
  const auto [w, front, back, mid, c] = fit;
  Shape vest;
  vest += LoftY({{{0, kWaistHeight - 0.02f, 0}, Vec2(0.36f, 0.27f) * w},
                 {{0, mid, 0.01f}, Vec2(0.43f, 0.29f) * w},
                 {{0, kShoulderY + 0.01f, 0}, Vec2(0.42f, 0.25f) * w},
                 {{0, kShoulderY + 0.07f, -0.01f}, Vec2(0.24f, 0.2f) * w}},
                Round(8), Ends::kOpen)
              .Paint(c)
              .PaintWhere([](Vec3 at, Vec3) { return at.y > kShoulderY + 0.02f; }, c.Shaded(0.8f));
  // These stand further out than on the plate carrier because the shell is thicker. At build 1 it
  // reaches about 0.142 ahead at this height, and the pouches fill 0.14 to 0.19.
  for (float x : {-0.08f, 0.08f}) {
    vest += Box({0.1f, 0.09f, 0.05f})
                .At(x * w, kWaistHeight + 0.06f, front + 0.05f)
                .Paint(c.Shaded(1.1f));
  }
  return vest;
}

// Braces over the shoulders with pouches at belt height. As in ChestRig, the front and back beams
// must meet in the same shoulder point.
Shape Webbing(const VestFit& fit) {
  const auto [w, front, back, mid, c] = fit;
  Shape vest;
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
  return vest;
}

Shape Bandolier(const VestFit& fit) {
  const auto [w, front, back, mid, c] = fit;
  Shape vest;
  vest += Beam({-0.15f * w, kShoulderY + 0.02f, 0},
               {0.14f * w, kWaistHeight + 0.02f, front - 0.01f}, {0.05f, 0.02f})
              .Paint(c);
  vest += Beam({-0.15f * w, kShoulderY + 0.02f, 0}, {0.14f * w, kWaistHeight + 0.02f, back + 0.01f},
               {0.05f, 0.02f})
              .Paint(c.Shaded(0.9f));
  // The rounds sit at 0.2, 0.38, 0.56 and 0.74 of the way down, which leaves both ends of the
  // strap bare. At build 1 the first is at x = -0.092 and the last at about 0.065. They follow a
  // line at the front's full depth, so that they lie on top of the strap.
  for (int i = 0; i < 4; ++i) {
    const float t = 0.2f + 0.18f * i;
    const Vec3 at = engine::Lerp(Vec3(-0.15f * w, kShoulderY, front),
                                 Vec3(0.14f * w, kWaistHeight + 0.02f, front), t);
    vest += Box({0.03f, 0.05f, 0.025f}).Turn(0, 0, -40).At(at + Vec3(0, 0, 0.012f)).Paint(kBrass);
  }
  return vest;
}

/// The vest's pieces, before they are bound to the chest.
Shape VestPieces(const Look& look) {
  const VestFit fit = FitOf(look);
  switch (look.vest) {
    case Vest::kNone:
      break;
    case Vest::kPlateCarrier:
      return PlateCarrier(fit);
    case Vest::kChestRig:
      return ChestRig(fit);
    case Vest::kFlak:
      return FlakJacket(fit);
    case Vest::kWebbing:
      return Webbing(fit);
    case Vest::kBandolier:
      return Bandolier(fit);
  }
  return {};
}

}  // namespace

// The whole vest is bound rigidly to the chest, even pouches at belt height, so these turn with
// the chest and not with the hips.
Shape VestShape(const Look& look) {
  if (look.vest == Vest::kNone) return {};
  return VestPieces(look).Bone(B(Bone::kChest));
}

Shape PackShape(const Look& look) {
  // A little behind the vest's back at -0.11, so that a pack clears the webbing. Each main block
  // is centred half its depth further back, so its near face lies exactly here: the daypack, 0.12
  // deep, is centred at back - 0.06. Change a depth and its offset together.
  const float back = -0.13f * look.build;
  const Color c = look.packColor;
  Shape pack;
  switch (look.pack) {
    case Pack::kNone:
      return pack;
    case Pack::kDaypack:
      pack +=
          BevelBox({0.26f, 0.3f, 0.12f}, 0.03f).At(0, kWaistHeight + 0.22f, back - 0.06f).Paint(c);
      // Sunk 0.01 into the daypack's rear face, so that no slit opens between them.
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
      // The aerial starts just inside the top of the case and leans back as it rises.
      pack += Rod({0.08f, kWaistHeight + 0.35f, back - 0.08f},
                  {0.1f, kWaistHeight + 0.78f, back - 0.12f}, 0.006f, 4)
                  .Paint(kSoot);
      break;
  }
  return pack.Bone(B(Bone::kChest));
}

namespace {

/// A steel helmet; the heavy one has a visor block over the brow.
Shape Helmet(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  const bool heavy = look.headgear == Headgear::kHeavyHelmet;
  // Lathe points are a radius and a height above the ground, from the rim up to a closed crown.
  // Scaling works from the origin, so Y must keep a factor of 1 or the helmet would leave the
  // head; Z is stretched because the skull is deeper than it is wide.
  gear +=
      Lathe({{0.128f, 1.69f}, {0.132f, 1.72f}, {0.122f, 1.78f}, {0.09f, 1.83f}, {0.0f, 1.85f}}, 10)
          .Scale({1, 1, 1.12f})
          .At(0, 0, -0.005f)
          .Paint(c)
          .Mottle(0.05f);
  gear += Lathe({{0.135f, 1.685f}, {0.14f, 1.7f}}, 10).Scale({1, 1, 1.12f}).Paint(c.Shaded(0.85f));
  if (heavy) {
    gear += Prism({0.2f, 0.03f}, {0.18f, 0.02f}, 0.07f)
                .Turn(-12, 0, 0)
                .At(0, 1.645f, 0.12f)
                .Paint(kSoot)
                .Glow(0.2f);
  }
  return gear;
}

/// A soft cap; the peaked one has a stiffer crown and a brass badge.
Shape Cap(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  const bool peaked = look.headgear == Headgear::kPeakedCap;
  // The third ring decides the outline: 0.13 flares the peaked cap's crown outwards from 0.115,
  // and 0.1 lets the soft one taper.
  gear +=
      Lathe({{0.112f, 1.72f}, {0.115f, 1.78f}, {peaked ? 0.13f : 0.1f, 1.815f}, {0.0f, 1.825f}}, 10)
          .Scale({1, 1, 1.1f})
          .Paint(c);
  gear += Prism({0.16f, 0.09f}, {0.14f, 0.08f}, 0.012f, {0, 0.01f})
              .Turn(-10, 0, 0)
              .At(0, 1.725f, 0.14f)
              .Paint(c.Shaded(0.8f));
  if (peaked) gear += Box({0.2f, 0.02f, 0.01f}).At(0, 1.735f, 0.123f).Paint(kBrass);
  return gear;
}

Shape Beret(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  gear += Ball({0.12f, 0.035f, 0.12f}, 8, 4).Turn(0, 0, -12).At(-0.025f, 1.79f, -0.01f).Paint(c);
  gear += Lathe({{0.112f, 1.755f}, {0.112f, 1.775f}}, 8).Scale({1, 1, 1.1f}).Paint(kSoot);
  return gear;
}

Shape Boonie(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  // The profile starts on the axis below the brim, runs out to 0.19 and comes back above it, which
  // gives the brim an underside and a thickness of 0.015.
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
  return gear;
}

Shape Hood(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  // Faces that look ahead are cut away below 1.79 to open the hood for the face. The opening shows
  // the lining, hence the two sides.
  gear += LoftY({{{0, 1.56f, -0.03f}, {0.23f, 0.24f}},
                 {{0, 1.68f, -0.025f}, {0.215f, 0.245f}},
                 {{0, 1.79f, -0.02f}, {0.17f, 0.21f}},
                 {{0, 1.835f, -0.02f}, {0.06f, 0.08f}}},
                Round(8))
              .Remove([](Vec3 at, Vec3 n) { return n.z > 0.5f && at.y < 1.79f; })
              .TwoSided()
              .Paint(c);
  return gear;
}

Shape Beanie(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  gear += Lathe({{0.118f, 1.7f}, {0.12f, 1.76f}, {0.1f, 1.81f}, {0.0f, 1.83f}}, 8)
              .Scale({1, 1, 1.1f})
              .Paint(c)
              .PaintWhere([](Vec3 at, Vec3) { return at.y < 1.73f; }, c.Shaded(1.15f));
  return gear;
}

Shape Bandana(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  gear += Lathe({{0.113f, 1.72f}, {0.116f, 1.77f}, {0.09f, 1.81f}, {0.0f, 1.822f}}, 8)
              .Scale({1, 1, 1.12f})
              .Paint(c);
  gear +=
      Prism({0.04f, 0.02f}, {0.01f, 0.01f}, 0.09f).Turn(150, 0, 0).At(0, 1.74f, -0.11f).Paint(c);
  return gear;
}

Shape Headband(const Look& look) {
  const Color c = look.headgearColor;
  Shape gear;
  gear += Lathe({{0.114f, 1.735f}, {0.114f, 1.76f}}, 8).Scale({1, 1, 1.1f}).Paint(c);
  return gear;
}

Shape Goggles() {
  Shape gear;
  // The strap's radius of 0.134 clears the helmet's shell, which is about 0.129 at that height, so
  // goggles can go over a helmet.
  gear += Lathe({{0.134f, 1.74f}, {0.134f, 1.76f}}, 10).Scale({1, 1, 1.12f}).Paint(kSoot);
  for (float x : {-0.04f, 0.04f}) {
    gear += Rod({x, 1.75f, 0.135f}, {x, 1.77f, 0.16f}, 0.028f, 6).Paint(kGoggleLens).Glow(0.15f);
  }
  return gear;
}

Shape HeadgearOnly(const Look& look) {
  switch (look.headgear) {
    case Headgear::kNone:
      break;
    case Headgear::kHelmet:
    case Headgear::kHeavyHelmet:
      return Helmet(look);
    case Headgear::kCap:
    case Headgear::kPeakedCap:
      return Cap(look);
    case Headgear::kBeret:
      return Beret(look);
    case Headgear::kBoonie:
      return Boonie(look);
    case Headgear::kHood:
      return Hood(look);
    case Headgear::kBeanie:
      return Beanie(look);
    case Headgear::kBandana:
      return Bandana(look);
    case Headgear::kHeadband:
      return Headband(look);
  }
  return {};
}

}  // namespace

// Goggles are added whatever the headgear, even none.
Shape HeadgearShape(const Look& look) {
  Shape gear = HeadgearOnly(look);
  if (look.goggles) gear += Goggles();
  return gear;
}

// The last spot is for the head and the others for the trunk. NearPerson tells them apart by a
// height of 1.75, so keep new spots well away from it. The seed changes with each tuft, so that no
// two share a shape.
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

}  // namespace art::person_parts
