#include "content/art/gear/target_shards.h"

#include <array>

#include "content/art/gear/fixtures.h"
#include "content/art/modelling/modelling.h"

namespace art {

namespace {

using namespace palette;

constexpr float kFaceRadius = 0.55f;
constexpr float kThickness = 0.1f;
constexpr int kArcSteps = 4;

/// The colour of the face at `radius` from its centre, ring by ring from the bull out.
Color RingColor(float radius) {
  constexpr std::array kRings = {kAmber, kRed, kChalk, kRed, kChalk};
  const float share = radius / (kFaceRadius * 0.95f);
  const int ring = std::min(static_cast<int>(share * kRings.size()), int(kRings.size()) - 1);
  return share > 1 ? kStraw : kRings[ring];
}

/// A wedge between two angles, its point a little off the centre so the pieces look torn.
TargetShard BuildShard(int index) {
  const float step = 360.0f / kTargetShardCount;
  const float from = index * step + (index % 2 ? 9.0f : -6.0f);
  const float to = (index + 1) * step + ((index + 1) % 2 ? 9.0f : -6.0f);
  const Vec2 tip = Vec2(std::cos(engine::Radians(from + to) / 2), 0) * 0.06f;
  Outline outline = {tip};
  for (int i = 0; i <= kArcSteps; ++i) {
    const float angle = engine::Radians(engine::Lerp(from, to, float(i) / kArcSteps));
    // A jagged rim where the board split, a clean one at the edge.
    const float radius = kFaceRadius * (i == 0 || i == kArcSteps ? 0.92f : 1.0f);
    outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * radius);
  }
  Vec2 middle{};
  for (Vec2 point : outline) middle += point;
  middle /= float(outline.size());

  Shape piece = ExtrudeZ(outline, kThickness).At(-Vec3(middle, 0));
  piece.PaintFaces([&](Vec3 centre, Vec3 normal) {
    if (std::abs(normal.z) < 0.5f) return kStraw;
    return RingColor(engine::Length(Vec2(centre) + middle));
  });
  const std::string name = "Fixture/TargetShard" + std::to_string(index);
  return {.mesh = CachedMesh(name, [&] { return piece.Mottle(0.08f, index); }),
          .centre = kTargetCentre + Vec3(middle, 0)};
}

}  // namespace

const TargetShard& TargetShardOf(int index) {
  static const std::array<TargetShard, kTargetShardCount> shards = [] {
    std::array<TargetShard, kTargetShardCount> all;
    for (int i = 0; i < kTargetShardCount; ++i) all[i] = BuildShard(i);
    return all;
  }();
  return shards.at(index);
}

}  // namespace art
