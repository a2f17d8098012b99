/*
 * Builds props from painted primitives and hands out their meshes by `Fixture` value or, for the
 * ladder, by height. The `kModels` table ties each value to a name and a build function, and
 * `FixtureMesh` passes both to `CachedMesh`; the easel and the ladder have entry points of their
 * own. Many builders model one side or corner and then mirror or repeat it. Where a builder shades
 * its shape and also has a glowing part, the glow is added last so that the shading does not touch
 * it.
 */
#include "content/art/gear/fixtures.h"

#include "content/art/modelling/modelling.h"

namespace art {
namespace {

using namespace palette;
using engine::kDown;
using engine::kForward;
using engine::kUp;

Shape SupplyCrate() {
  Shape crate = Box({1.24f, 1.1f, 1.24f}).At(0, 0.69f, 0).Paint(kOrange);
  crate += BevelBox({1.38f, 0.22f, 1.38f}, 0.05f).At(0, 1.27f, 0).Paint(kMoss);
  crate += Box({1.4f, 0.06f, 1.4f}).At(0, 0.13f, 0).Paint(kWood);
  crate += Box({0.18f, 0.1f, 1.4f}).At(-0.6f, 0.05f, 0).Repeat(3, {0.6f, 0, 0}).Paint(kWalnut);
  Shape side = Box({0.14f, 1.02f, 0.14f}).At(0.6f, 0.67f, 0.6f).Paint(kGunmetal);
  side += Panel({0.36f, 0.67f, 0.625f}, {0.1f, 1.02f}, kForward).MirrorX().Paint(kCharcoal);
  side += Polygon({{0, 0, 0}, {0.2f, 0.16f, 0}, {0.2f, 0.28f, 0}, {0, 0.12f, 0}})
              .MirrorX()
              .Repeat(2, {0, 0.2f, 0})
              .At(0, 0.45f, 0.625f)
              .Paint(kChalk);
  // `side` holds one corner post and the trim of one face, so four quarter turns complete the
  // crate.
  crate += side.RepeatAround(4);
  crate += Box({0.1f, 0.24f, 1.4f}).At(0.36f, 1.27f, 0).MirrorX().Paint(kCharcoal);
  crate.ShadeUpwards(0, 1, 0.25f);
  return crate += Prism({0.14f, 0.14f}, {0.09f, 0.09f}, 0.12f).At(0, 1.38f, 0).Paint(kRed).Glow();
}

Shape DeathBox() {
  Shape box = Prism({0.84f, 0.48f}, {0.88f, 0.52f}, 0.32f).Paint(kMoss);
  box += BevelBox({0.93f, 0.13f, 0.57f}, 0.03f).At(0, 0.39f, 0).Paint(kOlive);
  box += Box({0.07f, 0.47f, 0.59f}).At(0.3f, 0.235f, 0).MirrorX().Paint(kCharcoal);
  box += Box({0.05f, 0.04f, 0.22f}).At(0.46f, 0.22f, 0).MirrorX().Paint(kSteel);
  box += Box({0.1f, 0.12f, 0.03f}).At(0, 0.3f, 0.285f).Paint(kBrass);
  box += Panel({0, 0.458f, 0}, {0.07f, 0.42f}, kUp).Turn(0, 45, 0).MirrorX().Paint(kChalk);
  box.ShadeUpwards(0, 0.35f);
  // The sheet is slightly wider than the box but narrower than the lid, so only a thin glowing
  // line shows, from y = 0.3025 up to the lid's underside at 0.325.
  return box += Box({0.9f, 0.025f, 0.54f}).At(0, 0.315f, 0).Paint(kAmber).Glow();
}

Shape Flame(Vec3 foot, float radius, float height) {
  // Colour and tilt are set while the foot is at the origin, which the height test and the pivot
  // both rely on. The tilt grows with distance from the middle: a foot at (0.13, 0.06, 0.1) turns
  // 14 degrees about X and -18.2 about Z, and one at the centre stands upright.
  return Lathe({{radius * 0.5f, 0}, {radius, height * 0.28f}, {0, height}}, 4)
      .PaintCorners([=](Vec3 at, Vec3) { return at.y < height / 2 ? kAmber : kOrange; })
      .Turn(foot.z * 140, 0, foot.x * -140)
      .At(foot)
      .Glow();
}

Shape Campfire() {
  // Roughening comes after the repeat so that the nine stones can differ; done earlier, it would
  // give nine copies of one stone.
  Shape fire = Prism({0.3f, 0.22f}, {0.17f, 0.12f}, 0.14f)
                   .RemoveFacing(kDown)
                   .At(0, 0, 0.47f)
                   .RepeatAround(9)
                   .Roughen(0.035f, 0.12f)
                   .Paint(kStone)
                   .Mottle(0.15f);
  fire += Lathe({{0.42f, 0}, {0, 0.05f}}, 7).Paint(kSoot);
  fire += Rod({0.04f, 0.05f, 0.36f}, {0, 0.27f, 0.03f}, 0.055f, 4)
              .PaintCorners([](Vec3 at, Vec3) { return at.y > 0.18f ? kSoot : kWood; })
              .RepeatAround(5);
  return fire + Flame({0, 0.08f, 0}, 0.16f, 0.58f) + Flame({0.13f, 0.06f, 0.1f}, 0.11f, 0.44f) +
         Flame({-0.14f, 0.06f, -0.04f}, 0.12f, 0.5f);
}

Shape Cooker() {
  Shape cooker = Campfire();
  // Each leg runs past the middle with a small sideways offset, so the three cross near y = 1.33
  // instead of meeting in a point. The pot's handles end just below, at 1.32.
  cooker += Rod({0, 0, -0.72f}, {0.03f, 1.5f, 0.09f}, 0.03f, 4).RepeatAround(3).Paint(kWalnut);
  cooker += Lathe({{0.13f, 0.55f}, {0.24f, 0.66f}, {0.21f, 0.84f}, {0.24f, 0.87f}}, 8)
                .Paint(kGunmetal)
                .PaintWhere([](Vec3, Vec3 normal) { return normal.y > 0.95f; }, kTerracotta);
  return cooker += Rod({0.22f, 0.86f, 0}, {0, 1.32f, 0}, 0.012f, 3).MirrorX().Paint(kSteel);
}

Shape DoorHandle() {
  // Deeper than the door, this one box stands out 0.05 from both faces.
  return Box({0.15f, 0.035f, 0.17f}).At(kDoorSize.x - 0.16f, 1.05f, 0).Paint(kBrass);
}

Shape WoodenDoor() {
  constexpr int kPlanks = 4;
  constexpr float kPlank = kDoorSize.x / kPlanks;
  Shape door;
  for (int i = 0; i < kPlanks; ++i) {
    door += Box({kPlank, kDoorSize.y, kDoorSize.z - i % 2 * 0.02f})
                .At((i + 0.5f) * kPlank, kDoorSize.y / 2, 0)
                .Paint(kWood.Shaded(1 - i % 2 * 0.12f));
  }
  door += Box({1.02f, 0.16f, 0.11f}).At(0.55f, 0.35f, 0).Repeat(2, {0, 1.5f, 0}).Paint(kWalnut);
  door += Beam({0.14f, 0.4f, 0}, {0.96f, 1.8f, 0}, {0.1f, 0.13f}).Paint(kWalnut);
  door += Box({0.36f, 0.06f, 0.125f}).At(0.18f, 0.35f, 0).Repeat(2, {0, 1.5f, 0}).Paint(kCharcoal);
  return door + DoorHandle();
}

Shape SteelDoor() {
  Shape door = BevelBox(kDoorSize, 0.015f).At(kDoorSize.x / 2, kDoorSize.y / 2, 0).Paint(kTeal);
  door += Box({0.6f, 0.5f, 0.1f}).At(0.55f, 1.65f, 0).Paint(kGunmetal);
  // Everything in `face` is placed for the +Z side and copied to the back by `MirrorZ`, which fits
  // because the door is centred on z = 0.
  Shape face = Panel({0.55f, 1.65f, 0.052f}, {0.5f, 0.4f}, kForward).Paint(kGlass);
  face += Panel({0.55f, 0.16f, 0.037f}, {1, 0.22f}, kForward).Paint(kSteel);
  face += Panel({0.55f, 0.5f, 0.037f}, {0.6f, 0.04f}, kForward)
              .Repeat(4, {0, 0.09f, 0})
              .Paint(kCharcoal);
  return door + face.MirrorZ() + DoorHandle();
}

Shape DoorFrame() {
  constexpr float kHalf = kDoorSize.x / 2;
  Shape frame = BoxBetween({kHalf, 0, -0.1f}, {kHalf + 0.12f, kDoorSize.y, 0.1f}).MirrorX();
  frame += Box({kDoorSize.x + 0.36f, 0.16f, 0.24f}).At(0, kDoorSize.y + 0.08f, 0);
  // The frame is built round x = 0 for the mirroring, then moved by half a door so that its
  // opening runs from the hinge at 0 to 1.1.
  return frame.At(kHalf, 0, 0).Paint(kWalnut).ShadeUpwards(0, 1.5f);
}

/// Rings round `kTargetCentre`, from the outside in, each a little in front of the last.
Shape Rings(float radius, std::initializer_list<Color> colors) {
  Shape rings;
  // Counts the rings still to draw. With five colours and a radius of 0.52, the first ring has
  // radius 0.52 * 4.7 / 5 = 0.489 at z = 0.035 and the last 0.073 at z = 0.055.
  float left = static_cast<float>(colors.size());
  for (Color color : colors) {
    std::vector<Vec3> corners;
    for (Vec2 point : Oval(Vec2(radius * (left - 0.3f) / colors.size()), 14)) {
      corners.push_back(kTargetCentre + Vec3(point, 0.06f - 0.005f * left));
    }
    rings += Polygon(corners).Paint(color);
    --left;
  }
  return rings;
}

Shape Easel() {
  Shape easel = Beam({0.5f, 0, -0.05f}, {0.1f, 1.85f, -0.15f}, Vec2(0.07f)).MirrorX();
  easel += Beam({0, 0, -0.9f}, {0, 1.6f, -0.17f}, Vec2(0.07f));
  easel += Box({0.95f, 0.07f, 0.2f}).At(0, 0.63f, -0.04f);
  return easel.Paint(kWood).ShadeUpwards(0, 1);
}

Shape RoundTarget() {
  Shape target = LatheZ({{0.55f, -0.1f}, {0.55f, 0.02f}}, 14).At(kTargetCentre).Paint(kStraw);
  target += Rings(0.52f, {kChalk, kRed, kChalk, kRed, kAmber});
  return target + Easel();
}

Shape FigureTarget() {
  const Outline half = {{0, 0.65f},     {0.27f, 0.65f}, {0.33f, 1.35f}, {0.26f, 1.47f},
                        {0.09f, 1.52f}, {0.14f, 1.62f}, {0.12f, 1.75f}, {0, 1.8f}};
  Shape target = ExtrudeZ(half, 0.05f).MirrorX().Paint(kWood).PaintFacing(kForward, kNavy);
  target += Rings(0.27f, {kChalk, kNavy, kChalk, kOrange});
  // A single ring lands at z = 0.055, so this shift leaves it at 0.035, still ahead of the board's
  // front at 0.025.
  target += Rings(0.09f, {kOrange}).At(0, 0.45f, -0.02f);
  target += Box({0.09f, 1, 0.05f}).At(0, 0.5f, -0.05f).Paint(kWood);
  return target += Prism({0.5f, 0.3f}, {0.36f, 0.16f}, 0.1f).At(0, 0, -0.05f).Paint(kGunmetal);
}

Shape Ladder(int rungs, float height) {
  Shape ladder = BoxBetween({0.25f, 0, -0.04f}, {0.31f, height, 0.04f}).MirrorX().Paint(kRust);
  const float gap = height / (rungs + 0.5f);
  return ladder += Sweep({{{-0.25f, gap, 0}, Vec2(0.07f)}, {{0.25f, gap, 0}, Vec2(0.07f)}},
                         Round(4), kUp, Ends::kOpen)
                       .Repeat(rungs, {0, gap, 0})
                       .Paint(kAmber);
}

struct Model {
  std::string_view name;
  Shape (*build)();
};

// Rows are indexed by the value of `Fixture`, so they must keep its order. A row left out would
// still compile, with an empty name and a null builder in the last place. Names also go into the
// mesh names, so they must differ.
constexpr std::array<Model, kFixtureCount> kModels = {{
    {"Supply crate", SupplyCrate},
    {"Death box", DeathBox},
    {"Campfire", Campfire},
    {"Cooker", Cooker},
    {"Wooden door", WoodenDoor},
    {"Steel door", SteelDoor},
    {"Door frame", DoorFrame},
    {"Round target", RoundTarget},
    {"Figure target", FigureTarget},
}};

}  // namespace

std::string_view FixtureName(Fixture fixture) { return kModels.at(static_cast<int>(fixture)).name; }

engine::MeshPtr FixtureMesh(Fixture fixture) {
  const Model& model = kModels.at(static_cast<int>(fixture));
  return CachedMesh("Fixture/" + std::string(model.name), model.build);
}

engine::MeshPtr EaselMesh() { return CachedMesh("Fixture/Easel", Easel); }

engine::MeshPtr LadderMesh(float height) {
  constexpr float kRungGap = 0.32f;
  // A height of 3 gives 9 rungs, which `Ladder` spaces 3 / 9.5 = 0.316 apart, leaving half a gap
  // above the last. A ladder shorter than 0.32 still gets one rung.
  const int rungs = std::max(1, engine::FloorToInt(height / kRungGap));
  // The name holds the height in whole centimetres, so heights that round to the same number share
  // it.
  return CachedMesh("Fixture/Ladder " + std::to_string(engine::RoundToInt(height * 100)),
                    [=] { return Ladder(rungs, height); });
}

}  // namespace art
