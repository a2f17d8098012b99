/*
 * Builds boxes, chests and money from shared pieces. Stack, LeaningCoin and Heap supply the loose
 * coins, and ChestBase and ChestLid make both the shut treasure box and the open chest of coins.
 * The pieces take a position, so a model is mostly a sum of them. Their sizes depend on one
 * another: the lid is hinged by kChestSize, and stacks rise by kCoinThickness.
 */
#include "content/art/gear/item_shapes.h"

namespace art::item_shapes {
namespace {

using namespace palette;
using engine::kDown;
using engine::kForward;
using engine::kUp;

constexpr Color kGold = Color::Hex(0xffc63d);
constexpr Color kOldGold = Color::Hex(0xd9921f);
constexpr float kGoldGlow = 0.3f;
constexpr float kCoinRadius = 0.075f;
constexpr float kCoinThickness = 0.026f;
constexpr Vec3 kChestSize{0.7f, 0.32f, 0.44f};

/// Coins lying on each other, not quite in line.
Shape Stack(int count, Vec3 foot) {
  Shape stack;
  for (int i = 0; i < count; ++i) {
    const Vec3 slip(0.008f * std::sin(i * 2.4f), i * kCoinThickness, 0.008f * std::cos(i * 1.7f));
    // Undersides are dropped because a coin lies on something. The tops are painted after the
    // whole coin, or the alternating edge colour would cover them. The sideways slip stays within
    // 0.008, and a count of 0 gives an empty shape.
    stack += Lathe({{kCoinRadius, 0}, {kCoinRadius, kCoinThickness}}, 8)
                 .RemoveFacing(kDown)
                 .Paint(i % 2 ? kOldGold : kGold.Shaded(0.95f))
                 .PaintFacing(kUp, kGold)
                 .At(foot + slip);
  }
  return stack.Glow(kGoldGlow);
}

// Coin stands with its rim on the origin, so scaling and turning leave that foot in place until At
// moves it.
Shape LeaningCoin(Vec3 foot) { return Coin().Scale(0.6f).Turn(-22, -15, 0).At(foot); }

Shape Heap(Vec3 radii, Vec3 centre) {
  Shape heap =
      Lathe({{1, 0}, {0.62f, 0.65f}, {0, 1}}, 8).Scale(radii).Paint(kOldGold).Mottle(0.12f);
  constexpr int kLooseCoins = 7;
  for (int i = 0; i < kLooseCoins; ++i) {
    const Quat round = engine::Euler(0, i * 137.0f, 0);
    const float out = 0.15f + 0.65f * i / kLooseCoins;
    // Each coin is set 137 degrees round from the last, which keeps them from lining up. `out`
    // grows from 0.15 to about 0.71 while the height falls from 0.90 to 0.54, close to the dome's
    // slope, and the tilt steepens from 15 to 39 degrees. Multiplying by `radii` last fits the
    // ring of coins to an oval heap.
    heap += Stack(1, {})
                .Scale(0.8f)
                .Turn(15 + i * 4, 0, 0)
                .Turn(round)
                .At(round * Vec3(0, 1 - out * 0.65f, out) * radii);
  }
  return heap.Glow(kGoldGlow).At(centre);
}

Shape ChestBase() {
  Shape base = Box(kChestSize).At(0, kChestSize.y / 2, 0).Paint(kWalnut);
  base += Box({0.07f, 0.322f, 0.46f}).At(0.24f, 0.161f, 0).MirrorX().Paint(kBrass);
  base += Box({0.73f, 0.05f, 0.47f}).At(0, 0.025f, 0).Paint(kLeather);
  base += Box({0.1f, 0.12f, 0.03f}).At(0, 0.26f, 0.23f).Paint(kBrass);
  return base += Panel({0, 0.25f, 0.247f}, {0.02f, 0.05f}, kForward).Paint(kSoot);
}

Shape ChestLid(float openDegrees) {
  const Outline arch = {{-0.22f, 0},    {-0.19f, 0.1f}, {-0.08f, 0.17f},
                        {0.08f, 0.17f}, {0.19f, 0.1f},  {0.22f, 0}};
  Shape lid =
      ExtrudeX(arch, kChestSize.x).Paint(kWood).Mottle(0.08f).PaintFacing(kDown, kRed.Shaded(0.7f));
  lid += ExtrudeX(Inset(arch, -0.01f), 0.07f).At(0.24f, 0, 0).MirrorX().Paint(kBrass);
  // The lid is built with its lower edge at y = 0, so it must turn about its back edge before it
  // is raised onto the base. The negative angle lifts the front.
  return lid.TurnAbout({0, 0, -kChestSize.z / 2}, engine::Euler(-openDegrees, 0, 0))
      .At(0, kChestSize.y, 0);
}

}  // namespace

Shape CardboardBox() {
  Shape box = BevelBox({0.5f, 0.36f, 0.4f}, 0.01f).At(0, 0.18f, 0).Paint(kTan);
  box += Box({0.08f, 0.12f, 0.405f}).At(0, 0.303f, 0).Paint(kPlaster);
  box += Panel({0.14f, 0.11f, 0.202f}, {0.14f, 0.1f}, kForward).Paint(kChalk);
  return box += Polygon({{-0.03f, 0, 0}, {0.03f, 0, 0}, {0, 0.045f, 0}})
                    .Add(Panel({0, -0.025f, 0}, {0.02f, 0.05f}, kForward))
                    .Repeat(2, {0.07f, 0, 0})
                    .At(-0.18f, 0.11f, 0.202f)
                    .Paint(kLeather);
}

Shape StorageBox() {
  Shape box = Box({0.8f, 0.42f, 0.48f}).At(0, 0.21f, 0).Paint(kBlue.Shaded(0.85f));
  box += BevelBox({0.86f, 0.12f, 0.54f}, 0.03f).At(0, 0.47f, 0).Paint(kBlue);
  box += Box({0.08f, 0.42f, 0.08f}).At(0.38f, 0.21f, 0.22f).MirrorX().MirrorZ().Paint(kGunmetal);
  box += Box({0.06f, 0.13f, 0.03f}).At(0.2f, 0.41f, 0.27f).MirrorX().Paint(kSteel);
  box += Box({0.9f, 0.035f, 0.18f}).At(0, 0.3f, 0).Paint(kCharcoal);
  return box += Panel({0, 0.2f, 0.242f}, {0.26f, 0.12f}, kForward).Paint(kPlaster);
}

Shape TreasureBox() { return ChestBase() + ChestLid(0); }

Shape Coin() {
  constexpr float kRadius = 0.135f;
  // The middle is set back to 0.01 behind a rim at 0.02, and the emblem, 0.04 thick, comes level
  // with the rim. The 0.05 test measures from the origin, so it must run before the coin is raised
  // by kRadius.
  Shape coin = LatheZ({{0.1f, -0.01f},
                       {0.11f, -0.02f},
                       {kRadius, -0.02f},
                       {kRadius, 0.02f},
                       {0.11f, 0.02f},
                       {0.1f, 0.01f}},
                      10)
                   .Paint(kGold)
                   .PaintWhere([](Vec3 at, Vec3) { return engine::Length(at) < 0.05f; }, kOldGold);
  coin += ExtrudeZ(
              {{0, 0.06f}, {0.06f, 0}, {0.06f, -0.05f}, {0, 0.005f}, {-0.06f, -0.05f}, {-0.06f, 0}},
              0.04f)
              .Paint(kGold);
  return coin.At(0, kRadius, 0).Glow(kGoldGlow);
}

Shape CoinStack() { return Stack(6, {0.05f, 0, 0}) + LeaningCoin({-0.07f, 0, 0.12f}); }

Shape CoinPile() {
  return Stack(7, {0, 0, -0.05f}) + Stack(4, {0.15f, 0, 0.02f}) + Stack(3, {-0.15f, 0, -0.01f}) +
         LeaningCoin({0, 0, 0.12f});
}

Shape CoinSack() {
  Shape sack = Lathe({{0.14f, 0},
                      {0.22f, 0.08f},
                      {0.21f, 0.22f},
                      {0.12f, 0.33f},
                      {0.12f, 0.36f},
                      {0.18f, 0.42f}},
                     8)
                   .Paint(kTan)
                   .Mottle(0.08f)
                   .PaintWhere(Between(0.33f, 0.36f), kRed);
  return sack + Heap({0.16f, 0.08f, 0.16f}, {0, 0.42f, 0}) + Stack(2, {0.2f, 0, 0.2f});
}

Shape CoinChest() {
  // The base is a closed box, so the heap starts at its top and needs no hollow. Opened to 100
  // degrees, the lid leans back past upright.
  return ChestBase() + ChestLid(100) + Heap({0.36f, 0.16f, 0.22f}, {0, kChestSize.y, 0}) +
         Stack(3, {-0.3f, 0, 0.34f});
}

}  // namespace art::item_shapes
