/*
 * Checks the meshes that GroundPatches builds from a height field, and the ground as drawn. The
 * first tests read facets and skirts straight from BuildMesh, the next submits patches to a draw
 * queue and compares neighbours, and the last reads pixels. Corner and Facing turn a triangle's
 * number into places and a direction for the mesh tests. In a built mesh the facets come first and
 * the skirts' walls after them, which the loops rely on.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/render/ground_patches.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/terrain.h"
#include "stage.h"

namespace engine {
namespace {

constexpr int kCells = GroundPatches::kCellsAcross;
// Two facets for each square cell.
constexpr int kFacets = kCells * kCells * 2;

Vec3 Corner(const Mesh& mesh, int triangle, int corner) {
  return mesh.vertices[mesh.indices[triangle * 3 + corner]].position;
}

// Not normalized: its length is twice the triangle's area, and its y twice the area seen from
// above.
Vec3 Facing(const Mesh& mesh, int triangle) {
  const Vec3 a = Corner(mesh, triangle, 0);
  return Cross(Corner(mesh, triangle, 1) - a, Corner(mesh, triangle, 2) - a);
}

/// The sides of the patch over `area` (x and z) below which a wall of the mesh hangs.
unsigned SkirtedSides(const Mesh& mesh, const Bounds& area) {
  unsigned sides = 0;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    // A wall stands upright, so its direction has almost no y; anything else is ground.
    if (std::abs(Normalize(Facing(mesh, triangle)).y) > 1e-3f) continue;
    const Vec3 a = Corner(mesh, triangle, 0);
    const Vec3 b = Corner(mesh, triangle, 1);
    // Both corners must lie on the side, since one alone may sit where two sides meet. The exact
    // comparison needs sides that floats hold without rounding.
    if (a.z == area.min.z && b.z == area.min.z) sides |= GroundPatches::kLowZ;
    if (a.x == area.max.x && b.x == area.max.x) sides |= GroundPatches::kHighX;
    if (a.z == area.max.z && b.z == area.max.z) sides |= GroundPatches::kHighZ;
    if (a.x == area.min.x && b.x == area.min.x) sides |= GroundPatches::kLowX;
  }
  return sides;
}

TEST(GroundMeshTest, FacetsShareCornersButEachEndsOnAVertexOfItsOwnWithItsMeanLook) {
  // A plane sloping along x, each point its own colour, so that a facet's look is known.
  HeightField field(20, 20, 2);
  Random random(7);
  for (int i = 0; i < 400; ++i) {
    // The height rises by 1 from point to point, and the points are 2 apart.
    field.heights[i] = (i % 20) * 1.0f;
    field.colors[i] = Color{random.Value(), random.Value(), random.Value()};
  }
  const Mesh mesh = GroundPatches::BuildMesh(field, 1, 1, 1, 0, 0);
  ASSERT_EQ(mesh.TriangleCount(), kFacets);
  // Nearly one vertex a facet, where each facet had three of its own.
  EXPECT_LE(mesh.vertices.size(), kFacets * 1.07);

  // A rise of 1 over 2 gives the direction (-0.5, 1, 0), which is (-1, 2, 0) before its length is
  // set to one.
  const Vec3 slope = Normalize(Vec3(-1, 2, 0));
  std::set<std::uint32_t> lastCorners;
  float area = 0;
  for (int triangle = 0; triangle < kFacets; ++triangle) {
    // A facet's look is kept at its third corner, so no two facets may share that vertex, while
    // the other corners may be shared.
    const std::uint32_t last = mesh.indices[triangle * 3 + 2];
    lastCorners.insert(last);
    const Vec3 facing = Facing(mesh, triangle);
    EXPECT_GT(facing.y, 0) << "facet " << triangle << " faces down";
    // Half of y is the area seen from above. The sum equals the patch's square only if there are
    // no gaps or overlaps.
    area += facing.y / 2;

    const Vertex& look = mesh.vertices[last];
    EXPECT_LT(Distance(look.normal, slope), 1e-4f) << triangle;
    Vec3 mean;
    for (int corner = 0; corner < 3; ++corner) {
      const Vec3 place = Corner(mesh, triangle, corner);
      // Dividing by the spacing of 2 turns a place back into grid numbers.
      const Color color = field.colors[field.Index(place.x / 2, place.z / 2)].ToColor();
      // A third of each corner's colour, on the scale of 0 to 255 that the vertices use.
      mean += Vec3(color.r, color.g, color.b) * (255 / 3.0f);
    }
    // Each facet is shaded by a few hundredths apart from its neighbours.
    for (const auto& [shown, expected] :
         {std::pair(look.color.r, mean.r), {look.color.g, mean.g}, {look.color.b, mean.b}}) {
      // For a mean of 200 this allows 200 * 0.026 + 1 = 6.2 either way; the 1 covers rounding.
      EXPECT_NEAR(shown, expected, expected * 0.026f + 1) << triangle;
    }
  }
  EXPECT_EQ(lastCorners.size(), std::size_t{kFacets});
  EXPECT_FLOAT_EQ(area, (kCells * 2) * (kCells * 2));
}

TEST(GroundMeshTest, SkirtsHangOnlyBelowTheSidesAskedFor) {
  HeightField field(40, 40, 1);
  // Uneven ground, so that the walls have to follow a side whose height changes.
  for (int i = 0; i < 1600; ++i) field.heights[i] = FractalNoise(Vec2(i % 40, i / 40) / 9.0f, 3);
  // The patch starts at point 2 and takes every second point, so it is kCells * 2 wide.
  const Bounds area{{2, 0, 2}, {2 + kCells * 2, 0, 2 + kCells * 2}};
  using enum GroundPatches::Side;
  // The plus turns a single side into a plain number, as the list needs one type throughout.
  for (const unsigned sides : {0u, +kLowZ, kHighX | kLowX, kHighZ | kLowZ | kHighX, +kAllSides}) {
    const Mesh mesh = GroundPatches::BuildMesh(field, 2, 2, 2, 0.5f, sides);
    // Each side asked for adds two triangles for each cell along it.
    EXPECT_EQ(mesh.TriangleCount(), kFacets + std::popcount(sides) * kCells * 2) << sides;
    EXPECT_EQ(SkirtedSides(mesh, area), sides);
    // Each wall is as deep as twice the patch's error and a cell.
    for (int triangle = kFacets; triangle < mesh.TriangleCount(); ++triangle) {
      const auto heights = {Corner(mesh, triangle, 0).y, Corner(mesh, triangle, 1).y,
                            Corner(mesh, triangle, 2).y};
      // With an error of 0.5 and cells of 2 that is 2 * 0.5 + 2 = 3, less a little for rounding.
      EXPECT_GE(std::max(heights) - std::min(heights), 3 - 1e-4f) << sides;
    }
  }
}

TEST(GroundPatchesTest, OnlySidesTowardsGroundOfAnotherCoarsenessOrNoneHangSkirts) {
  constexpr int kPoints = 257;
  // 257 points spaced 4 apart make a field 1024 wide.
  auto field = std::make_shared<HeightField>(kPoints, kPoints, 4);
  for (int i = 0; i < kPoints * kPoints; ++i) {
    field->heights[i] = 40 * FractalNoise(Vec2(i % kPoints, i / kPoints) / 60.0f, 4);
  }
  GroundPatches patches(field);
  const Vec3 origin(-500, 0, -500);
  // One eye is close to a corner of the field, the other near its middle, so that different
  // coarsenesses come into view.
  for (const auto& [eye, pitch, yaw] :
       {std::tuple(Vec3(-480, 60, -480), 20.0f, 45.0f), {Vec3(0, 30, 0), 10.0f, 200.0f}}) {
    DrawQueue queue;
    queue.Begin(View{.eye = eye, .rotation = Euler(pitch, yaw, 0), .farClip = 2000}, std::nullopt,
                std::nullopt);
    const Material material;
    patches.Submit(queue, {.material = &material, .isGround = true}, origin);

    std::map<std::pair<float, float>, std::pair<float, unsigned>> shown;  // Size and skirts.
    for (const DrawItem& item : queue.Items()) {
      // The queue holds places in the world; taking the origin away gives those of the field, in
      // which the patches are compared.
      const Bounds area{item.bounds.min - origin, item.bounds.max - origin};
      shown[{area.min.x, area.min.z}] = {area.max.x - area.min.x,
                                         SkirtedSides(item.mesh->Source(), area)};
    }
    // With only a few patches in view the comparisons below would prove little.
    ASSERT_GT(shown.size(), 8u);
    // Whether a patch at `corner` as wide as `size` lies beyond a side, and how wide it is.
    const auto beyond = [&shown](float x, float z) -> std::optional<float> {
      for (const auto& [corner, patch] : shown) {
        const float size = patch.first;
        // Strict on all sides, so a point on a shared border belongs to neither patch; the points
        // asked for therefore lie 1 outside a side.
        if (x > corner.first && x < corner.first + size && z > corner.second &&
            z < corner.second + size) {
          return size;
        }
      }
      return std::nullopt;
    };
    int alike = 0;
    int unlike = 0;
    for (const auto& [corner, patch] : shown) {
      const auto [x, z] = corner;
      const auto [size, skirts] = patch;
      const float edge = field->Size().x;
      using enum GroundPatches::Side;
      for (const auto& [side, across] : {std::pair(kLowZ, Vec2(x + size / 2, z - 1)),
                                         {kHighX, Vec2(x + size + 1, z + size / 2)},
                                         {kHighZ, Vec2(x + size / 2, z + size + 1)},
                                         {kLowX, Vec2(x - 1, z + size / 2)}}) {
        const bool skirted = (skirts & side) != 0;
        // Past the field there is no ground at all, so the side must have a skirt whatever its
        // patch's size.
        if (across.x < 0 || across.y < 0 || across.x > edge || across.y > edge) {
          EXPECT_TRUE(skirted) << "the field's edge at " << x << ", " << z;
          continue;
        }
        const std::optional<float> neighbour = beyond(across.x, across.y);
        if (!neighbour) continue;  // Out of view.
        // Patches of one size meet point for point and need no wall; between different sizes a gap
        // could show.
        EXPECT_EQ(skirted, *neighbour != size) << x << ", " << z << " side " << side;
        ++(*neighbour == size ? alike : unlike);
      }
    }
    // Both cases have to occur, or one half of the rule would go unchecked.
    EXPECT_GT(alike, 0);
    EXPECT_GT(unlike, 0);
  }
}

using GroundDrawingTest = StageTest;

TEST_F(GroundDrawingTest, EachFacetShowsTheColoursOfItsOwnCornersAllOver) {
  // Dark but for one red point, so that only the six facets around it show any red.
  constexpr int kPoints = 17;
  auto field = std::make_shared<HeightField>(kPoints, kPoints, 1);
  const glm::ivec2 red(8, 8);
  for (std::size_t i = 0; i < field->colors.size(); ++i) {
    field->colors[i] = i == field->Index(red.x, red.y) ? Color{1, 0, 0} : Color{0, 0.2f, 0.2f};
  }
  CreateNode("Land")->Add<Terrain>(field);
  constexpr int kScreen = 256;
  Screen::width = Screen::height = kScreen;
  camera->node().SetPose({8, 4, 8}, Euler(90, 0, 0));
  Graphics::DrawFrame();
  const Bitmap screen = Graphics::ReadScreen();
  int reddened = 0;
  // The 4 by 4 cells round the red point hold 32 facets, of which six touch it.
  for (int x = 6; x < 10; ++x) {
    for (int z = 6; z < 10; ++z) {
      using Corners = std::array<glm::ivec2, 3>;
      // Each cell is cut from its low corner to its high one. The facets must be listed as the
      // mesh cuts them, or the centres would fall in other triangles.
      for (const Corners& facet : {Corners{{{x, z}, {x, z + 1}, {x + 1, z + 1}}},
                                   Corners{{{x, z}, {x + 1, z + 1}, {x + 1, z}}}}) {
        // The middle of a facet lies clear of its edges, so the pixel there belongs to this facet
        // alone.
        const Vec2 centre = Vec2(facet[0] + facet[1] + facet[2]) / 3.0f;
        const Vec3 place = camera->WorldToViewportPoint({centre.x, 0, centre.y});
        const Color32 pixel = screen.At(place.x * kScreen, place.y * kScreen);
        const bool touches = std::ranges::find(facet, red) != facet.end();
        // One red corner of three gives 1/3 red against 2/3 * 0.2 = 0.13 green. Without it red is
        // 0, so comparing the two channels needs no exact brightness.
        EXPECT_EQ(pixel.r > pixel.g, touches)
            << "the facet round " << centre.x << ", " << centre.y << ": " << int(pixel.r);
        reddened += touches;
      }
    }
  }
  EXPECT_EQ(reddened, 6);
}

}  // namespace
}  // namespace engine
