/*
 * Models the plants and rocks that a land scatters and wraps them for the terrain. `GetPlant` is
 * the way in: `PlanOf` pairs a kind with its builder and distances, `LeavesOf` picks the climate's
 * colours, and the builder turns these into a `Shape`, from which both the near and the far mesh
 * are made. Builders stand their plant on y = 0 and use fixed seeds, so a kind keeps its look.
 * Results are cached by kind and climate.
 */
#include "content/art/land/plants.h"

#include <fmt/core.h>

#include "content/art/modelling/modelling.h"

namespace art {
namespace {

using namespace palette;

constexpr Color kBark = Color::Hex(0x6a4b33);
constexpr Color kBirchBark = Color::Hex(0xd9d3c3);
constexpr Color kDeadWood = Color::Hex(0x8b7b68);
constexpr Color kPineNeedles = Color::Hex(0x3f6a46);
constexpr Color kCactus = Color::Hex(0x5f8a4a);
constexpr Color kWheatStraw = Color::Hex(0xd8bb68);
constexpr Color kCabbage = Color::Hex(0x89b25a);

// Colours that depend on the climate. Builders that take no `Leaves`, such as `Pine` and `Palm`,
// look the same in any climate.
struct Leaves {
  Color broad;
  Color grass;
  Color rock;
};

Leaves LeavesOf(Climate climate) {
  if (climate == Climate::kDesert)
    return {Color::Hex(0x8a8a4a), Color::Hex(0xb5a35e), Color::Hex(0xa8805a)};
  return {kLeaf, kGrass, kStone};
}

Shape Trunk(float height, float radius, Color bark, int sides = 5) {
  // The foot lies 0.2 m below the ground, so that a slight slope does not bare it. The trunk
  // tapers to 55 % of its radius.
  return Cone({0, -0.2f, 0}, {0, height, 0}, radius, radius * 0.55f, sides).Paint(bark);
}

Shape Canopy(Vec3 centre, Vec3 radii, Color color, int seed) {
  return Gem(radii)
      .Roughen(radii.x * 0.12f, radii.x * 0.6f, seed)
      .At(centre)
      .Paint(color)
      .Mottle(0.12f, seed);
}

Shape Oak(const Leaves& leaves) {
  Shape oak = Trunk(3.2f, 0.3f, kBark);
  oak += Beam({0, 2.2f, 0}, {1.1f, 3.4f, 0.2f}, Vec2(0.18f), Vec2(0.1f)).Paint(kBark);
  oak += Canopy({0, 4.4f, 0}, {2.4f, 1.9f, 2.3f}, leaves.broad, 1);
  oak += Canopy({1.3f, 3.7f, 0.4f}, {1.5f, 1.2f, 1.4f}, leaves.broad.Shaded(1.08f), 2);
  oak += Canopy({-1.1f, 3.8f, -0.6f}, {1.4f, 1.2f, 1.5f}, leaves.broad.Shaded(0.92f), 3);
  return oak.ShadeUpwards(0, 4.5f, 0.4f);
}

Shape Pine() {
  Shape pine = Trunk(2.5f, 0.22f, kBark.Shaded(0.85f));
  // The tiers start at 1.4, 2.75, 4.1 and 5.45 m, each below the tip of the one under it: the
  // first ends at 3.6 m. The trunk's top at 2.5 m is hidden in the lowest tier.
  for (int tier = 0; tier < 4; ++tier) {
    const float y = 1.4f + tier * 1.35f, radius = 1.9f - tier * 0.4f;
    pine += Cone({0, y, 0}, {0, y + 2.2f - tier * 0.2f, 0}, radius, 0.02f, 7)
                .Paint(kPineNeedles.Shaded(1 + tier * 0.06f))
                .Mottle(0.06f, tier);
  }
  return pine.ShadeUpwards(0, 6, 0.35f);
}

Shape Birch(const Leaves& leaves) {
  // The test repeats every 1 / 3.1 = 0.32 m of height and holds in the lowest 18 % of that, about
  // 6 cm. `fmod` keeps the sign of its input, so it also holds for any y below 0.
  Shape birch =
      Trunk(5, 0.16f, kBirchBark)
          .PaintWhere([](Vec3 at, Vec3) { return std::fmod(at.y * 3.1f, 1.0f) < 0.18f; }, kSoot);
  birch += Canopy({0, 5.2f, 0}, {1.3f, 2.1f, 1.3f}, leaves.broad.Shaded(1.18f), 4);
  birch += Canopy({0.4f, 4.0f, 0.2f}, {0.9f, 1.1f, 0.9f}, leaves.broad.Shaded(1.25f), 5);
  return birch.ShadeUpwards(0, 5, 0.3f);
}

Shape Poplar(const Leaves& leaves) {
  Shape poplar = Trunk(2, 0.2f, kBark);
  // The crown spans about 0.8 to 9.2 m and so swallows the top of the 2 m trunk.
  poplar += Canopy({0, 5, 0}, {1.1f, 4.2f, 1.1f}, leaves.broad.Shaded(0.9f), 6);
  return poplar.ShadeUpwards(0, 7, 0.35f);
}

Shape Palm() {
  Shape palm =
      Tube({{0, -0.2f, 0}, {0.3f, 2.5f, 0}, {0.9f, 5, 0}, {1.6f, 6.8f, 0}}, 0.2f, 5).Paint(kTan);
  // Must equal the last point of the trunk's tube, or the fronds and the ball at their root would
  // float beside it.
  const Vec3 top{1.6f, 6.8f, 0};
  // Each frond rises a little from the crown and then droops.
  for (int frond = 0; frond < 7; ++frond) {
    const Quat yaw = engine::Euler(0, frond * 360.0f / 7, 0);
    const Vec3 root = top, bend = top + yaw * Vec3(0, 0.35f, 1.4f),
               tip = top + yaw * Vec3(0, -0.6f, 2.8f);
    const Vec3 side = yaw * Vec3(0.35f, 0, 0);
    const Color leaf = kLeaf.Shaded(0.95f + 0.04f * (frond % 3));
    // The corners go round a kite: from the root along one side to the tip and back along the
    // other. In another order the outline would cross itself. A frond has no thickness, so it
    // needs both sides.
    palm += Polygon({root, bend - side, tip, bend + side}).TwoSided().Paint(leaf);
  }
  palm += Gem(Vec3(0.35f)).At(top).Paint(kWalnut);
  return palm;
}

Shape Acacia(const Leaves& leaves) {
  Shape acacia = Trunk(2.6f, 0.18f, kBark);
  acacia += Beam({0, 2.2f, 0}, {1.2f, 3.4f, 0}, Vec2(0.12f), Vec2(0.08f)).Paint(kBark);
  acacia += Beam({0, 2.2f, 0}, {-1, 3.3f, 0.4f}, Vec2(0.12f), Vec2(0.08f)).Paint(kBark);
  // A flat, wide crown, 0.6 m up and down from 3.7 m. It reaches low enough to cover the ends of
  // both branches, at 3.4 and 3.3 m.
  acacia += Canopy({0, 3.7f, 0}, {3.2f, 0.6f, 2.8f}, leaves.broad.Shaded(0.95f), 7);
  return acacia;
}

Shape DeadTree() {
  Shape tree = Trunk(3.5f, 0.22f, kDeadWood);
  // The branches leave at 2, 2.6 and 3.2 m, below the trunk's top at 3.5 m, so that they begin
  // inside the wood.
  tree += Beam({0, 2, 0}, {1.2f, 3.3f, 0.3f}, Vec2(0.12f), Vec2(0.04f)).Paint(kDeadWood);
  tree += Beam({0, 2.6f, 0}, {-0.9f, 3.9f, -0.3f}, Vec2(0.1f), Vec2(0.03f)).Paint(kDeadWood);
  tree += Beam({0, 3.2f, 0}, {0.3f, 4.4f, 0.8f}, Vec2(0.08f), Vec2(0.03f)).Paint(kDeadWood);
  return tree;
}

Shape Cactus() {
  Shape cactus = Rod({0, -0.1f, 0}, {0, 2.6f, 0}, 0.22f, 7).Paint(kCactus);
  // Both arms start on the axis of the stem, which hides their ends.
  cactus += Tube({{0, 1.1f, 0}, {0.55f, 1.15f, 0}, {0.6f, 1.9f, 0}}, 0.14f, 6)
                .Paint(kCactus.Shaded(1.05f));
  cactus += Tube({{0, 1.5f, 0}, {-0.45f, 1.55f, 0.05f}, {-0.5f, 2.1f, 0.05f}}, 0.12f, 6)
                .Paint(kCactus.Shaded(0.95f));
  return cactus;
}

Shape Bush(const Leaves& leaves) {
  return Canopy({0, 0.45f, 0}, {0.8f, 0.6f, 0.75f}, leaves.broad.Shaded(0.95f), 8) +
         Canopy({0.5f, 0.35f, 0.3f}, {0.5f, 0.4f, 0.5f}, leaves.broad.Shaded(1.05f), 9);
}

Shape Boulder(const Leaves& leaves) {
  // The centre is at 0.45 m and the half height is 0.8 m, so the boulder is sunk by about 0.35 m
  // and looks bedded in the ground.
  return Gem({1.1f, 0.8f, 0.9f}, 1)
      .Roughen(0.18f, 0.6f, 11)
      .At(0, 0.45f, 0)
      .Paint(leaves.rock)
      .Mottle(0.08f, 2)
      .ShadeUpwards(0, 1.2f, 0.3f);
}

Shape Crag(const Leaves& leaves) {
  Shape crag = Gem({1.6f, 2.6f, 1.3f}, 1)
                   .Roughen(0.35f, 0.9f, 13)
                   .At(0, 1.6f, 0)
                   .Paint(leaves.rock.Shaded(0.95f));
  // A normal with y above 0.75 belongs to a face tilted by less than about 41 degrees from level,
  // so moss covers the tops and leaves the steep sides bare.
  crag.PaintWhere([](Vec3, Vec3 n) { return n.y > 0.75f; }, kMoss);
  return crag.Mottle(0.08f, 3).ShadeUpwards(0, 3, 0.35f);
}

Shape Stones(const Leaves& leaves) {
  Shape stones;
  const Vec3 spots[] = {{0, 0.1f, 0}, {0.45f, 0.07f, 0.2f}, {-0.3f, 0.06f, 0.35f}};
  for (int i = 0; i < 3; ++i) {
    // The stones shrink from one to the next, and the heights in `spots` fall with them, so that
    // each still dips a few centimetres into the ground.
    stones += Gem(Vec3(0.22f - 0.05f * i, 0.14f - 0.03f * i, 0.2f - 0.04f * i))
                  .Roughen(0.03f, 0.1f, i)
                  .At(spots[i])
                  .Paint(leaves.rock);
  }
  return stones;
}

Shape Tuft(Color color, float height, int blades, int seed) {
  Shape tuft;
  // The tuft depends on the seed and on the order of the draws: one more draw, or two swapped,
  // changes the blades that follow. Each draw has a declaration or a call to itself, because C++
  // leaves the order in which a call's arguments are evaluated open.
  engine::Random random(seed);
  for (int blade = 0; blade < blades; ++blade) {
    const float yaw = random.Range(0.0f, 360.0f), lean = random.Range(5.0f, 25.0f);
    // A blade is one triangle, seen from both sides: grass is everywhere, so it must be cheap.
    const float tall = height * random.Range(0.7f, 1.1f);
    const float z = random.Range(-0.2f, 0.2f);
    const float x = random.Range(-0.2f, 0.2f);
    tuft += Polygon({{-0.05f, 0, 0}, {0, tall, 0}, {0.05f, 0, 0}})
                .TwoSided()
                .Turn(lean, yaw, 0)
                .At(x, -0.02f, z)
                .Paint(color.Shaded(random.Range(0.9f, 1.12f)));
  }
  return tuft.ShadeUpwards(0, height, 0.35f);
}

Shape Flowers(const Leaves& leaves) {
  Shape flowers = Tuft(leaves.grass, 0.35f, 6, 4);
  constexpr Color kPetals[] = {Color::Hex(0xe8d24a), Color::Hex(0xf0f0ea), Color::Hex(0xd2603e)};
  // Each head sits on a stem of its own, a little above the grass.
  for (int i = 0; i < 4; ++i) {
    // The heads stand at x = -0.15, -0.05, 0.05 and 0.15, and z runs -0.1, 0, 0.1, -0.1, so that
    // they do not form a line. The stem below uses the same x and z, and its tip is the head
    // itself.
    const Vec3 head{-0.15f + 0.1f * i, 0.34f + 0.04f * (i % 2), 0.1f * ((i * 7) % 3 - 1)};
    flowers += Polygon({{head.x - 0.008f, 0, head.z}, head, {head.x + 0.008f, 0, head.z}})
                   .TwoSided()
                   .Paint(leaves.grass.Shaded(0.85f));
    flowers += Prism({0.07f, 0.07f}, {0.03f, 0.03f}, 0.04f)
                   .Turn(0, 45.0f * i, 0)
                   .At(head)
                   .Paint(kPetals[i % 3]);
  }
  return flowers;
}

Shape Cabbages() {
  Shape cabbages;
  for (int i = 0; i < 3; ++i) {
    // The heads lie at x = -0.5, 0 and 0.5, along the axis on which a plot's crop rows run.
    cabbages += Prism({0.36f, 0.36f}, {0.2f, 0.2f}, 0.22f)
                    .Turn(0, 30.0f * i, 0)
                    .At(i * 0.5f - 0.5f, 0, 0)
                    .Paint(kCabbage.Shaded(0.95f + 0.05f * i));
  }
  return cabbages;
}

// `PlanOf` fills this by position, so the order of the fields matters. Plants without shadows must
// spell out two zeros for the solid fields to reach `castsShadows`.
struct PlantPlan {
  const char* name;
  std::function<Shape(const Leaves&)> build;
  float farDistance = 90;
  float drawDistance = 600;
  float solidRadius = 0;
  float solidHeight = 0;
  bool castsShadows = true;
};

PlantPlan PlanOf(PlantKind kind) {
  switch (kind) {
    case PlantKind::kOak:
      return {"Oak", Oak, 75, 900, 0.3f, 4};
    case PlantKind::kPine:
      return {"Pine", [](const Leaves&) { return Pine(); }, 75, 900, 0.25f, 4};
    case PlantKind::kBirch:
      return {"Birch", Birch, 75, 900, 0.18f, 4};
    case PlantKind::kPoplar:
      return {"Poplar", Poplar, 75, 900, 0.22f, 4};
    case PlantKind::kPalm:
      return {"Palm", [](const Leaves&) { return Palm(); }, 75, 900, 0.22f, 4};
    case PlantKind::kAcacia:
      return {"Acacia", Acacia, 75, 900, 0.2f, 3};
    case PlantKind::kDeadTree:
      return {"Dead tree", [](const Leaves&) { return DeadTree(); }, 90, 700, 0.22f, 3};
    case PlantKind::kCactus:
      return {"Cactus", [](const Leaves&) { return Cactus(); }, 70, 500, 0.25f, 2.5f};
    case PlantKind::kBush:
      return {"Bush", Bush, 60, 300};
    case PlantKind::kBoulder:
      return {"Boulder", Boulder, 80, 700, 0.9f, 1.2f};
    case PlantKind::kCrag:
      return {"Crag", Crag, 120, 1200, 1.4f, 4};
    case PlantKind::kStones:
      return {"Stones", Stones, 30, 120};
    case PlantKind::kGrass:
      return {"Grass", [](const Leaves& l) { return Tuft(l.grass, 0.45f, 7, 1); }, 30, 90, 0, 0,
              false};
    case PlantKind::kFlowers:
      return {"Flowers", Flowers, 30, 90, 0, 0, false};
    case PlantKind::kWheat:
      return {"Wheat", [](const Leaves&) { return Tuft(kWheatStraw, 0.9f, 9, 2); }, 40, 150, 0, 0,
              false};
    case PlantKind::kCabbages:
      return {"Cabbages", [](const Leaves&) { return Cabbages(); }, 30, 110, 0, 0, false};
    case PlantKind::kCount:
      break;
  }
  // Reached by `kCount` and by values outside the enum. The switch has no default, so that a
  // compiler can warn when a new kind lacks a plan.
  throw engine::Fault("Not a plant");
}

/// What is seen of a plant from afar: its outline in four triangles, which the far woods of a
/// land draw by the thousand.
Shape FarShape(const Shape& near) {
  const engine::Bounds bounds = near.Bounds();
  const Vec3 size = bounds.Size();
  const Vec3 base(bounds.Centre().x, bounds.min.y, bounds.Centre().z);
  // Only the bounding box of the near shape counts. A cone with four sides and no width at the top
  // leaves four triangles once its base, which nobody sees, is removed. Its radius is 45 % of the
  // wider side, a little inside the box.
  return Cone(base, base + Vec3(0, size.y, 0), std::max(size.x, size.z) * 0.45f, 0, 4)
      .RemoveFacing(engine::kDown);
}

}  // namespace

const Plant& GetPlant(PlantKind kind, Climate climate) {
  const std::string key =
      fmt::format("Plant/{}/{}", static_cast<int>(kind), static_cast<int>(climate));
  return Cached<Plant>(key, [&] {
    const PlantPlan plan = PlanOf(kind);
    const Leaves leaves = LeavesOf(climate);
    Shape near = plan.build(leaves);
    const engine::Mesh mesh = near.ToMesh();
    // The far mesh takes the mean colour of the upper part, which is what is seen of a tree from
    // afar and above: its crown rather than its trunk.
    const engine::Bounds bounds = near.Bounds();
    // 40 % of the way up. A pine spans -0.2 to 7.05 m, which puts this at 2.7 m: its trunk ends at
    // 2.5 m, so no bark gets into the mean.
    const float crown = bounds.min.y + bounds.Size().y * 0.4f;
    Color mean(0, 0, 0, 1);
    float count = 0;
    for (const engine::Vertex& vertex : mesh.vertices) {
      if (vertex.position.y < crown) continue;
      const Color c = vertex.color.ToColor();
      mean.r += c.r, mean.g += c.g, mean.b += c.b;
      ++count;
    }
    // Keeps the division from being 0 / 0 when no vertex was counted.
    count = std::max(count, 1.0f);
    mean = Color(mean.r / count, mean.g / count, mean.b / count, 1);
    // The desert's plants stand alone on open sand, where their far outlines would show: they
    // are few, so the near model can be kept for longer.
    const float farDistance = plan.farDistance * (climate == Climate::kDesert ? 2.0f : 1.0f);
    // `name` is a view that owns nothing. It outlives the local `plan` because the plans name
    // their plants with string literals.
    Plant plant{.name = plan.name,
                .look = {.mesh = engine::Share(mesh),
                         .farMesh = FarShape(near).Paint(mean).Share(),
                         .farDistance = farDistance,
                         .drawDistance = plan.drawDistance,
                         .castsShadows = plan.castsShadows},
                .solidRadius = plan.solidRadius,
                .solidHeight = plan.solidHeight};
    return plant;
  });
}

}  // namespace art
