/*
 * Checks shapes by measuring the meshes they turn into. Measure adds up volume, area and facing
 * over the triangles, and the tests compare the sums with figures worked out by hand. The later
 * tests read vertex colours and bone weights directly, and the last one counts how often a cached
 * mesh is built.
 */
#include "content/art/modelling/modelling.h"

#include <gtest/gtest.h>

namespace art {
namespace {

struct Measures {
  float volume = 0;
  float area = 0;
  Vec3 opening;  ///< Zero for a closed surface.
  bool normalsAgree = true;
};

Measures Measure(const Shape& shape) {
  const engine::Mesh mesh = shape.ToMesh();
  Measures measures;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]]; };
    const Vec3 a = corner(0).position;
    const Vec3 area = engine::Cross(corner(1).position - a, corner(2).position - a) / 2.0f;
    // The signed volume of the tetrahedron from the origin to this triangle. Over a closed surface
    // the parts outside cancel, wherever the origin is.
    measures.volume += engine::Dot(a, area) / 3;
    measures.area += engine::Length(area);
    // These vectors cancel out on a closed surface; a missing face leaves a remainder as large as
    // its own area.
    measures.opening += area;
    measures.normalsAgree &= engine::Dot(area, corner(0).normal) >= 0;
  }
  return measures;
}

// A U-shaped outline of area 3 * 2 - 1 = 5.
const Outline kNotched = {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(ModellingTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  // Round shapes get few sides here, so their volumes are exact: four sides at radius 1 make a
  // square of area 2, so the rod of height 2 holds 4 and the cone of length 3 holds 2 * 3 / 3 = 2.
  const struct {
    const char* name;
    Shape shape;
    float volume;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6},
      {"bevelled", BevelBox({2, 2, 2}, 0.1f), 7.885f},
      {"roof", Prism({2, 3}, {0, 3}, 1), 3},
      {"upright rod", Rod({0, 0, 0}, {0, 2, 0}, 1, 4), 4},
      {"cone", Cone({1, 1, 1}, {4, 1, 1}, 1, 0, 4), 2},
      {"ball", Ball(1, 4, 2), 4 / 3.0f},
      {"gem", Gem(engine::kOne), 2.536f},
      {"ring", Lathe({{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 0}}, 4), 6},
      {"downward lathe", LatheZ({{1, 1}, {1, 0}}, 4), 2},
      {"concave", ExtrudeX(kNotched, 2), 10},
      {"concave, reversed", ExtrudeY({kNotched.rbegin(), kNotched.rend()}, 2), 10},
      {"concave, bevelled", ExtrudeZ(kNotched, 2, 0.1f), 9.88f},
      {"mirrored", Box(engine::kOne).At(2, 0, 0).MirrorX().MirrorZ(), 4},
      {"repeated", Box(engine::kOne).At(3, 0, 0).RepeatAround(3).Repeat(2, {0, 2, 0}), 6},
  };
  for (const auto& [name, shape, volume] : cases) {
    const Measures measures = Measure(shape);
    EXPECT_NEAR(measures.volume, volume, 0.01f) << name;
    EXPECT_LT(engine::Length(measures.opening), 1e-4f) << name;
    EXPECT_TRUE(measures.normalsAgree) << name;
    EXPECT_EQ(shape.TriangleCount(), shape.ToMesh().TriangleCount()) << name;
  }
}

TEST(ModellingTest, AConcaveFaceDoesNotCoverItsNotch) {
  // Two faces of 5, and walls of perimeter 12 times depth 1. Covering the notch would add 1 to
  // each face.
  EXPECT_NEAR(Measure(ExtrudeZ(kNotched, 1)).area, 2 * 5 + 12, 1e-4f);
}

TEST(ModellingTest, APanelLooksTheWayItIsToldTo) {
  for (Vec3 facing : {engine::kUp, engine::kLeft, engine::kBack}) {
    EXPECT_LT(engine::Distance(Measure(Panel({1, 2, 3}, {1, 1}, facing)).opening, facing), 1e-4f);
  }
}

TEST(ModellingTest, ShadeGathersBetweenSolidsAndLeavesTheirOuterSides) {
  const engine::Mesh mesh = Box(engine::kOne).At(0.6f, 0, 0).MirrorX().ShadeCreases(1).ToMesh();
  for (const engine::Vertex& vertex : mesh.vertices) {
    // The boxes span 0.1 to 1.1 and its mirror image, so the sides at the gap give -0.1, the outer
    // ones 1.1 and the rest 0.
    const bool facesTheGap = vertex.normal.x * vertex.position.x < -0.05f;
    EXPECT_EQ(vertex.color.r < 250, facesTheGap);
  }
}

TEST(ModellingTest, BlendedBonesHandOverAlongTheLimb) {
  const Shape limb = Lathe({{1, 0}, {1, 1}, {1, 2}}).BlendBones(3, 4, {0, 0.5f, 0}, {0, 1.5f, 0});
  for (const engine::Vertex& vertex : limb.ToMesh().vertices) {
    // The rings lie at heights 0, 1 and 2: before the blend, halfway and past its end, so the
    // weights are 0, about 127.5 and 255.
    EXPECT_NEAR(vertex.secondBoneWeight, vertex.position.y * 127.5f, 1);
  }
}

TEST(ModellingTest, ACachedMeshIsBuiltOnce) {
  int builds = 0;
  const auto build = [&] { return Box(Vec3(++builds)); };
  EXPECT_EQ(CachedMesh("one", build), CachedMesh("one", build));
  EXPECT_NE(CachedMesh("one", build), CachedMesh("other", build));
  // One build for each name; the repeated requests for "one" were answered from the cache.
  EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace art
