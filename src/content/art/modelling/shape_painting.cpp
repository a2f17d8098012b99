/*
 * Recolours the corners of a shape in place and, in Smooth, blends their normals. The painting
 * methods overwrite a corner's colour, while Mottle, ShadeUpwards and ShadeCreases darken or
 * lighten the colour already there, so paint laid on afterwards wipes their work out. Face
 * painters and tests take the normal of a face's first corner as that of the whole face, which
 * holds only until Smooth has run.
 */
#include <map>

#include "content/art/modelling/shape.h"
#include "engine/core/random.h"

namespace art {
namespace {

// The cosine of about 45.6 degrees, to compare with the dot product of two unit vectors.
constexpr float kRoughlyFacing = 0.7f;

// Starts from the current colour, so repeated calls add up. Mottle also passes factors above 1,
// which lighten.
void Darken(engine::Vertex& corner, float factor) {
  corner.color = corner.color.ToColor().Shaded(factor);
}

/// A face reduced to a disc, for estimating what it hides.
struct Patch {
  Vec3 centre;
  Vec3 normal;
  float area;
};

/// The share of the sky over `corner` that the patch covers, fading to nothing at `reach`.
float Occlusion(const engine::Vertex& corner, const Patch& patch, float reach) {
  const Vec3 offset = patch.centre - corner.position;
  const float squared = engine::SqrLength(offset);
  const float height = engine::Dot(offset, corner.normal);
  const float gap = -engine::Dot(offset, patch.normal);
  // Skips patches behind the corner's plane and those that face away from it. A patch centred on
  // the corner has height 0 and leaves here too, before the division by `squared`.
  if (height <= 0 || gap <= 0 || gap > reach) return 0;
  // The distance past the edge of a disc of the same area; negative over the disc, where `gap`
  // decides instead.
  const float beyondRim = std::sqrt(squared) - std::sqrt(patch.area / engine::kPi);
  const float fade = 1 - engine::Clamp01(std::max(gap, beyondRim) / reach);
  // `height * gap / squared` is the product of the cosines at both ends. A patch of area pi, 1 m
  // straight overhead and facing down, covers 0.5; with a reach of 2 the fade halves that to 0.25.
  return fade * height * gap / squared * patch.area / (engine::kPi * squared + patch.area);
}

}  // namespace

Shape& Shape::Paint(Color color) {
  for (engine::Vertex& corner : corners_) corner.color = color;
  return *this;
}

Shape& Shape::PaintFaces(const Painter& painter) {
  for (Face face : faces_) {
    const Color color = painter(CentreOf(face), corners_[face.first].normal);
    for (engine::Vertex& corner : CornersOf(face)) corner.color = color;
  }
  return *this;
}

Shape& Shape::PaintCorners(const Painter& painter) {
  for (engine::Vertex& corner : corners_) corner.color = painter(corner.position, corner.normal);
  return *this;
}

Shape& Shape::PaintWhere(const FaceTest& test, Color color) {
  for (Face face : faces_) {
    if (!test(CentreOf(face), corners_[face.first].normal)) continue;
    for (engine::Vertex& corner : CornersOf(face)) corner.color = color;
  }
  return *this;
}

Shape& Shape::PaintFacing(Vec3 direction, Color color) {
  const Vec3 unit = engine::Normalize(direction);
  return PaintWhere([&](Vec3, Vec3 normal) { return engine::Dot(normal, unit) > kRoughlyFacing; },
                    color);
}

Shape& Shape::Mottle(float amount, int seed) {
  engine::Random random(seed);
  for (Face face : faces_) {
    const float factor = 1 + random.Range(-amount, amount);
    for (engine::Vertex& corner : CornersOf(face)) Darken(corner, factor);
  }
  return *this;
}

Shape& Shape::Glow(float amount) {
  // Clamped first, because converting a float that does not fit the byte is undefined.
  const auto glow = static_cast<std::uint8_t>(engine::Clamp01(amount) * 255);
  for (engine::Vertex& corner : corners_) corner.glow = glow;
  return *this;
}

Shape& Shape::ShadeUpwards(float low, float high, float strength) {
  for (engine::Vertex& corner : corners_) {
    Darken(corner,
           engine::Lerp(1 - strength, 1, engine::InverseLerp(low, high, corner.position.y)));
  }
  return *this;
}

Shape& Shape::ShadeCreases(float reach, float strength) {
  // A corner lies in the planes of its neighbours, so it is judged from a little inside its face.
  constexpr float kInset = 0.2f;
  constexpr float kGain = 2.5f;
  std::vector<Patch> patches;
  for (Face face : faces_) {
    patches.push_back({CentreOf(face), corners_[face.first].normal, engine::Length(AreaOf(face))});
  }
  for (Face face : faces_) {
    const Vec3 centre = CentreOf(face);
    for (engine::Vertex& corner : CornersOf(face)) {
      // Glowing corners keep their colour, yet their faces still hide others as patches.
      if (corner.glow > 0) continue;
      engine::Vertex probe = corner;
      probe.position = engine::Lerp(corner.position, centre, kInset);
      float hidden = 0;
      for (const Patch& patch : patches) hidden += Occlusion(probe, patch, reach);
      // The gain makes a hidden sum of 0.4 count as fully hidden; with strength 0.5 that halves
      // the brightness.
      Darken(corner, 1 - strength * engine::Clamp01(hidden * kGain));
    }
  }
  return *this;
}

Shape& Shape::Smooth(float maxDegrees) {
  // Corners match when they round to the same cell of 0.2 mm, which absorbs rounding errors in
  // their positions.
  constexpr float kCellsPerMetre = 5000;
  const auto cellOf = [](Vec3 position) {
    const glm::ivec3 cell(glm::round(position * kCellsPerMetre));
    return std::array{cell.x, cell.y, cell.z};
  };
  std::map<std::array<int, 3>, std::vector<Vec3>> normalsAt;
  // Gathers the old normals before changing one, so the result does not depend on the order of the
  // corners.
  for (const auto& corner : corners_) normalsAt[cellOf(corner.position)].push_back(corner.normal);

  const float threshold = std::cos(engine::Radians(maxDegrees));
  for (engine::Vertex& corner : corners_) {
    Vec3 sum;
    for (Vec3 normal : normalsAt[cellOf(corner.position)]) {
      // A larger dot product means a smaller angle. At the default 60 degrees the threshold is
      // 0.5, so the square edges of a box, with a dot product of 0, stay sharp.
      if (engine::Dot(normal, corner.normal) >= threshold) sum += normal;
    }
    corner.normal = engine::Normalize(sum);
  }
  return *this;
}

}  // namespace art
