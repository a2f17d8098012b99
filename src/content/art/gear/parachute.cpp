/*
 * Builds an open parachute: a canopy of inflated cells side by side on an arch, and lines running
 * from it down to the shoulders. Both take their points from CanopyPoint, so the lines stay
 * attached when the arch changes. The result is cached by colour.
 */
#include "content/art/gear/vehicles.h"
#include "content/art/modelling/modelling.h"

namespace art {
namespace {

using namespace palette;

struct Colourway {
  Color main, stripe, middle;
};

constexpr Colourway kColourways[kParachuteColourCount] = {
    {kOrange, kChalk, kNavy}, {kBlue, kChalk, kAmber},   {kRed, kChalk, kGunmetal},
    {kOlive, kTan, kMoss},    {kAmber, kGunmetal, kRed}, {kTeal, kChalk, kOrange}};

// Must be odd, so that one cell lies in the middle. Lines names its ribs by number, with 9 as the
// outer edge, so it has to change with this.
constexpr int kCells = 9;
constexpr float kRadius = 4.3f;  ///< Of the arch.
constexpr float kHeight = 4.6f;
constexpr float kHalfArch = 52;  ///< Degrees.

/// A point of the canopy: `across` in -1..1, `along` from -0.5 at the tail to 0.5 at the nose.
Vec3 CanopyPoint(float across, float along, float lift) {
  const float chord = 3.3f - 1.1f * across * across;
  // The point is placed above the arch's centre, swung sideways by up to 52 degrees, then raised
  // by 0.3. The crown thus comes to 4.3 + 0.3 = 4.6, which is kHeight.
  const Vec3 point(0, kRadius + lift - 0.5f * along * along - 0.25f * along, chord * along);
  return engine::Euler(0, 0, -across * kHalfArch) * point + Vec3(0, kHeight - kRadius, 0);
}

std::vector<Vec3> Rib(float across, float swell) {
  const Outline profile = {{0.45f, 0},     {0.5f, 0.24f}, {0.25f, 0.38f},
                           {-0.1f, 0.28f}, {-0.5f, 0},    {0, -0.03f}};
  std::vector<Vec3> rib;
  for (Vec2 point : profile) {
    // A swell of 0 gives the plain seam. At 0.045 the upper points rise by about 0.11, the lower
    // ones drop by 0.054 and the tail moves back by 0.045.
    rib.push_back(CanopyPoint(across, point.x - (point.x < -0.4f ? swell : 0),
                              point.y + (point.y > 0.1f ? 2.5f : -1.2f) * swell));
  }
  return rib;
}

float Across(float cell) { return 2 * cell / kCells - 1; }

Shape Cell(int cell, Colourway colours) {
  const int fromMiddle = std::abs(cell - kCells / 2);
  const Color color =
      fromMiddle == 0 ? colours.middle : (fromMiddle % 2 ? colours.stripe : colours.main);
  // Neighbouring cells meet at a common rib, so only the two outermost cells need an end closed.
  const Ends ends = fromMiddle == kCells / 2 ? Ends::kClosed : Ends::kOpen;
  const std::vector<Vec3> belly = Rib(Across(cell + 0.5f), 0.045f);
  return Skin({Rib(Across(cell), 0), belly, Rib(Across(cell + 1), 0)}, ends)
      .PaintCorners([&](Vec3 at, Vec3 normal) {
        if (normal.z > 0.8f) return color.Shaded(0.55f);  // The mouth that lets the air in.
        // The comparison is exact, so it relies on corners being the very points of `belly`. Seams
        // come out darker than the bulge between them.
        return std::ranges::count(belly, at) > 0 ? color : color.Shaded(0.8f);
      });
}

/// The right-hand riser and its lines.
Shape Lines() {
  constexpr Vec3 kShoulder{0.17f, 0, 0};
  constexpr Vec3 kLink{0.36f, 0.8f, 0};
  Shape lines;
  for (int rib : {5, 7, 9}) {
    for (float along : {0.42f, 0.0f, -0.42f}) {
      lines += Sweep({{kLink, Vec2(0.014f)}, {CanopyPoint(Across(rib), along, 0), Vec2(0.03f)}},
                     Round(3), engine::kForward, Ends::kOpen);
    }
  }
  lines.Paint(kGunmetal);
  lines +=
      Polygon({{0, 1.35f, -0.16f}, {0.62f, 1.2f, -0.14f}, {0.62f, 1.2f, 0.14f}, {0, 1.35f, 0.16f}})
          .TwoSided()
          .Paint(kSlate)
          .Glow(0.5f);
  return lines += Beam(kShoulder, kLink, {0.05f, 0.03f}).Paint(kCharcoal);
}

Shape Parachute(Colourway colours) {
  Shape canopy;
  for (int cell = 0; cell < kCells; ++cell) canopy += Cell(cell, colours);
  return canopy.Glow(0.72f) + Lines().MirrorX();  // Daylight comes through the cloth.
}

}  // namespace

engine::MeshPtr ParachuteMesh(int colour) {
  // The cast comes before the remainder, so a negative colour still lands inside the table; a
  // signed remainder could be negative.
  const unsigned index = static_cast<unsigned>(colour) % kParachuteColourCount;
  return CachedMesh("Parachute" + std::to_string(index),
                    [index] { return Parachute(kColourways[index]); });
}

}  // namespace art
