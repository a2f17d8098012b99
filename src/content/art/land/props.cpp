/*
 * Models the walls, fences and loose things of a land, and hands out all props, buildings
 * included. Each maker takes the colours of a `Masonry`, draws into a `PropBuilder`, adds solid
 * boxes where its parts are not blocks, and ends with `Finish`. `GetProp` finds the maker in a
 * table indexed by `PropKind` and caches what it makes. `DressAsProp` then turns a prop into
 * components on a node: renderers, colliders and, for a prop with a rotor, an endless animation.
 */
#include <fmt/core.h>

#include "content/art/land/buildings.h"
#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"

namespace art {
namespace {

using namespace palette;
using prop_kit::Masonry;
using prop_kit::PropBuilder;

constexpr float kSailTurnTime = 9;  ///< Seconds for a windmill's sails to go round.

// ---- Lengths, which join end to end along x ----------------------------------------------------

Prop StoneWall(const Masonry&) {
  PropBuilder b("Stone wall");
  b.Block({0, 0.5f, 0}, {4, 1.0f, 0.6f}, kStone, 0.08f);
  // The coping is 4.05 m long on a wall of 4 m, so in a run neighbours overlap and hide the joint.
  // It is drawn only: the solid top stays at 1 m, low enough to fire over.
  b.shape += Box({4.05f, 0.14f, 0.66f}).At(0, 1.05f, 0).Paint(kStone.Shaded(0.85f));
  // Applied to the drawn shape once it is complete; the solid box stays straight.
  b.shape.Roughen(0.04f, 0.3f, 3).Mottle(0.1f).ShadeUpwards(0, 1, 0.3f);
  return b.Vaultable(4).Finish();
}

Prop ConcreteWall(const Masonry&) {
  PropBuilder b("Concrete wall");
  b.Block({0, 1.2f, 0}, {4, 2.4f, 0.3f}, kConcrete);
  // A post at one end only, from x = -2 to -1.8, so that a run shows a single post at each joint.
  // At 2.4 m the wall is high cover and has no crossing.
  b.shape += Box({0.2f, 2.5f, 0.36f}).At(-1.9f, 1.25f, 0).Paint(kConcrete.Shaded(0.9f));
  b.shape += Box({4, 0.3f, 0.5f}).At(0, 0.15f, 0).Paint(kConcrete.Shaded(0.85f));
  b.shape.Mottle(0.05f).ShadeUpwards(0, 2.4f, 0.3f);
  return b.Finish();
}

Prop Fence(const Masonry& m) {
  PropBuilder b("Fence");
  // Keeps the fence apart from the doors: where these are walnut it is of lighter wood, and
  // otherwise of walnut.
  const Color wood = m.door == kWalnut ? kWood : kWalnut.Shaded(1.2f);
  for (float x : {-1.4f, 0.0f, 1.4f})
    b.shape += Box({0.12f, 1.1f, 0.12f}).At(x, 0.55f, 0).Paint(wood.Shaded(0.85f));
  for (float y : {0.35f, 0.85f}) b.shape += Box({3, 0.12f, 0.05f}).At(0, y, 0.07f).Paint(wood);
  // The posts and rails are only drawn. One box over the whole length stops bodies from slipping
  // between them, and gives low cover as well.
  b.Solid(engine::Bounds::Around({0, 0.55f, 0}, {3, 1.1f, 0.2f}));
  return b.Vaultable(3).Finish();
}

Prop WireFence(const Masonry&) {
  PropBuilder b("Wire fence");
  for (float x : {-1.9f, 1.9f}) b.shape += Rod({x, 0, 0}, {x, 2.1f, 0}, 0.04f, 4).Paint(kSteel);
  // The mesh is a single sheet without thickness, so it must show from both sides.
  b.shape += Panel({0, 1.05f, 0}, {3.8f, 1.9f}, {0, 0, 1})
                 .TwoSided()
                 .Paint(kSteel.WithAlpha(1).Shaded(0.8f));
  b.shape += Rod({-1.9f, 2.05f, 0}, {1.9f, 2.05f, 0}, 0.02f, 3).Paint(kGunmetal);
  // The box is 4 m long where the posts stand 3.8 m apart, so that in a run no gap is left between
  // the posts of two neighbours.
  b.Solid(engine::Bounds::Around({0, 1.05f, 0}, {4, 2.1f, 0.1f}));
  return b.Finish();
}

Prop Hedge(const Masonry&) {
  PropBuilder b("Hedge");
  // The leaves are 3.4 m long over a solid length of 3 m, so the hedges of a run grow into each
  // other.
  b.shape += Gem({1.7f, 0.8f, 0.6f}, 1)
                 .Roughen(0.1f, 0.4f, 5)
                 .At(0, 0.75f, 0)
                 .Paint(kLeaf.Shaded(0.85f))
                 .Mottle(0.12f);
  // At 1.4 m this stays just under `kLowCover`, 1.45 m, so one fires over the hedge. A slightly
  // taller box would turn it into high cover.
  b.Solid(engine::Bounds::Around({0, 0.7f, 0}, {3, 1.4f, 1}));
  b.shape.ShadeUpwards(0, 1.5f, 0.35f);
  return b.Finish();
}

Prop Sandbags(const Masonry&) {
  PropBuilder b("Sandbags");
  constexpr int kBags[] = {4, 3, 2};
  for (int row = 0; row < 3; ++row) {
    for (int bag = 0; bag < kBags[row]; ++bag) {
      // Centres each row, so that bags lie across the joints below: the lowest row has x = -0.93,
      // -0.31, 0.31 and 0.93, the next -0.62, 0 and 0.62.
      const float x = (bag - (kBags[row] - 1) / 2.0f) * 0.62f;
      b.shape += Prism({0.6f, 0.44f}, {0.5f, 0.32f}, 0.28f)
                     .At(x, row * 0.28f, 0)
                     .Paint(kKhaki.Shaded(0.94f + 0.04f * ((bag + row) % 3)));
    }
  }
  // Three rows of 0.28 m make 0.84 m, enough for low cover, which starts at 0.75 m.
  b.Solid(engine::Bounds::Around({0, 0.42f, 0}, {2.5f, 0.84f, 0.45f}));
  b.shape.Roughen(0.02f, 0.15f, 4).ShadeUpwards(0, 0.9f, 0.25f);
  return b.Vaultable(2.5f).Finish();
}

// ---- Loose things ------------------------------------------------------------------------------

Prop RoadBarrier(const Masonry&) {
  PropBuilder b("Road barrier");
  b.shape += Prism({0.6f, 3}, {0.2f, 3}, 0.8f)
                 .Paint(kConcrete)
                 .PaintWhere([](Vec3 at, Vec3) { return at.y > 0.55f; }, kRed);
  // Unlike the lengths above, this one runs along z. Its cover lies on the two long sides, at x =
  // -0.85 and 0.85; the ends are too narrow to hide behind.
  b.Solid(engine::Bounds::Around({0, 0.4f, 0}, {0.6f, 0.8f, 3}));
  return b.Finish();
}

Prop Container(const Masonry& m) {
  PropBuilder b("Container");
  const Color colors[] = {kRust, kTeal, kNavy};
  // A masonry carries no variant number, so its colours stand in for one. The first green masonry,
  // with its terracotta roof, gives rust, the second, with its navy door, gives teal, and whatever
  // matches neither test gives navy.
  const Color c = colors[m.roof == kTerracotta                    ? 0
                         : m.roof == kGunmetal || m.door == kNavy ? 1
                                                                  : 2];
  b.Block({0, 1.3f, 0}, {6, 2.6f, 2.45f}, c);
  for (float x : {-2.4f, -1.2f, 0.0f, 1.2f, 2.4f}) {
    // The ribs are 2.5 m deep on a body of 2.45 m and stand out by 2.5 cm on both long sides. They
    // are not solid.
    b.shape += Box({0.6f, 2.4f, 2.5f}).At(x, 1.3f, 0).Paint(c.Shaded(0.88f));
  }
  // The doors, at the +x end. They reach from 2.99 to 3.03 m, past the body's end at 3 m, so that
  // the two surfaces do not coincide.
  b.shape += Box({0.04f, 2.4f, 2.3f}).At(3.01f, 1.3f, 0).Paint(c.Shaded(0.75f));
  return b.Upright().Finish();
}

Prop Barrel(const Masonry& m) {
  PropBuilder b("Barrel");
  const Color c = m.roof == kTerracotta ? kRed : m.door == kNavy ? kBlue : kOlive;
  b.shape += Rod({0, 0, 0}, {0, 0.9f, 0}, 0.3f, 8).Paint(c);
  for (float y : {0.3f, 0.6f})
    b.shape += Rod({0, y - 0.02f, 0}, {0, y + 0.02f, 0}, 0.31f, 8).Paint(c.Shaded(0.8f));
  // High enough for cover but only 0.6 m wide, and `AddCover` asks for 0.9 m, so nobody is sent to
  // hide behind a barrel.
  b.Solid(engine::Bounds::Around({0, 0.45f, 0}, {0.6f, 0.9f, 0.6f}));
  return b.Finish();
}

Prop Crate(const Masonry&) {
  PropBuilder b("Crate");
  b.Block({0, 0.5f, 0}, {1, 1, 1}, kWood, 0.04f);
  // A diagonal brace on the front, at z = 0.51, just clear of the crate's face at 0.5.
  b.shape += Beam({-0.45f, 0.08f, 0.51f}, {0.45f, 0.92f, 0.51f}, {0.1f, 0.02f}).Paint(kWalnut);
  b.shape.Mottle(0.06f);
  return b.Finish();
}

Prop CrateStack(const Masonry&) {
  PropBuilder b("Crate stack");
  b.Block({-0.55f, 0.5f, 0}, {1, 1, 1}, kWood);
  b.Block({0.55f, 0.45f, 0.1f}, {0.95f, 0.9f, 0.95f}, kWood.Shaded(0.9f));
  // Rests on the first crate, whose top is at 1 m. It starts too high to give cover, and the olive
  // box below is too low at 0.6 m, so the cover comes from the first two crates.
  b.Block({-0.2f, 1.4f, 0.05f}, {0.9f, 0.8f, 0.9f}, kWood.Shaded(1.05f));
  b.Block({0.3f, 0.3f, -1}, {1.4f, 0.6f, 0.8f}, kOlive);
  b.shape.Mottle(0.06f).ShadeUpwards(0, 1.8f, 0.25f);
  return b.Finish();
}

Prop HayBale(const Masonry&) {
  PropBuilder b("Hay bale");
  b.shape += Rod({-0.6f, 0.6f, 0}, {0.6f, 0.6f, 0}, 0.6f, 9).Paint(kStraw).Mottle(0.08f);
  // The bale lies on its side along x. Its solid part is a cube around the round shape, 1.2 m high
  // and so low cover on all four sides.
  b.Solid(engine::Bounds::Around({0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}));
  return b.Finish();
}

Prop HayStack(const Masonry&) {
  PropBuilder b("Hay stack");
  b.shape += Cone({0, 0, 0}, {0, 3, 0}, 2, 0.3f, 9)
                 .Roughen(0.1f, 0.6f, 2)
                 .Paint(kStraw.Shaded(0.95f))
                 .Mottle(0.1f);
  // The box is narrower than the foot of the stack, which is 4 m across, and lower than its tip.
  // Its high cover lies 1.5 + 0.55 = 2.05 m from the middle, just beyond the drawn foot.
  b.Solid(engine::Bounds::Around({0, 1, 0}, {3, 2, 3}));
  return b.Finish();
}

Prop LogPile(const Masonry&) {
  PropBuilder b("Log pile");
  for (int row = 0; row < 3; ++row) {
    for (int log = 0; log < 3 - row; ++log) {
      // Centres the rows of 3, 2 and 1 logs: z is -0.36, 0 and 0.36, then -0.18 and 0.18, then 0.
      // Each log lies in the hollow between two others, which is why a row rises by only 0.31 m
      // where the logs are 0.34 m thick.
      const float z = (log - (2 - row) / 2.0f) * 0.36f;
      b.shape += Rod({-1.3f, 0.18f + row * 0.31f, z}, {1.3f, 0.18f + row * 0.31f, z}, 0.17f, 6)
                     .Paint(kWalnut)
                     .PaintFacing({1, 0, 0}, kSand)
                     .PaintFacing({-1, 0, 0}, kSand);
    }
  }
  b.Solid(engine::Bounds::Around({0, 0.5f, 0}, {2.6f, 1, 1.1f}));
  return b.Vaultable(2.6f).Finish();
}

Prop CarWreck(const Masonry& m) {
  PropBuilder b("Car wreck");
  const Color c = m.door == kNavy         ? kBlue.Shaded(0.7f)
                  : m.roof == kTerracotta ? kRust
                                          : kOlive.Shaded(0.8f);
  b.Block({0, 0.65f, 0}, {1.8f, 0.6f, 4.2f}, c, 0.06f);
  // The body starts at 0.35 m, above the 0.3 m up to which `AddCover` accepts a box. This second
  // one stands on the ground and takes in the cabin; being 1.4 m high, it gives low cover.
  b.Solid(engine::Bounds::Around({0, 0.7f, -0.2f}, {1.7f, 1.4f, 2.2f}));
  // The cabin stands on the body's top, 0.65 + 0.3 = 0.95 m, and narrows upward. The faces that
  // look forward and up turn dark, as a windscreen.
  b.shape += Prism({1.6f, 2}, {1.3f, 1.2f}, 0.55f)
                 .At(0, 0.95f, -0.2f)
                 .Paint(c.Shaded(0.9f))
                 .PaintFacing({0, 0.5f, 1}, kSoot);
  for (float x : {-0.85f, 0.85f}) {
    for (float z : {-1.3f, 1.3f}) b.shape += Box({0.25f, 0.6f, 0.6f}).At(x, 0.3f, z).Paint(kSoot);
  }
  b.shape.Mottle(0.12f).ShadeUpwards(0, 1.5f, 0.3f);
  return b.Finish();
}

Prop TruckWreck(const Masonry&) {
  PropBuilder b("Truck wreck");
  b.Block({0, 1.4f, 2.3f}, {2.3f, 1.6f, 1.8f}, kOlive.Shaded(0.85f));
  b.Block({0, 1.3f, -1}, {2.4f, 1.4f, 4.6f}, kOlive.Shaded(0.75f));
  // The windscreen, from z = 3.19 to 3.25, sits over the cab's front at 3.2 m and so shows on it.
  b.shape += Box({2.1f, 0.6f, 0.06f}).At(0, 1.8f, 3.22f).Paint(kSoot);
  for (float x : {-1.05f, 1.05f}) {
    for (float z : {-2.4f, -0.8f, 2.3f})
      b.shape += Box({0.35f, 0.9f, 0.9f}).At(x, 0.45f, z).Paint(kSoot);
  }
  b.shape.Mottle(0.1f).ShadeUpwards(0, 2.5f, 0.3f);
  return b.Upright().Finish();
}

Prop Cart(const Masonry&) {
  PropBuilder b("Cart");
  b.Block({0, 0.8f, 0}, {1.4f, 0.5f, 2.2f}, kWood, 0.03f);
  for (float x : {-0.8f, 0.8f})
    b.shape += Rod({x, 0.55f, 0}, {x * 1.1f, 0.55f, 0}, 0.55f, 6).Paint(kWalnut);
  b.shape += Beam({-0.3f, 0.7f, 1.1f}, {-0.3f, 0.2f, 2.4f}, Vec2(0.08f)).Paint(kWood);
  b.shape += Beam({0.3f, 0.7f, 1.1f}, {0.3f, 0.2f, 2.4f}, Vec2(0.08f)).Paint(kWood);
  return b.Finish();
}

Prop Well(const Masonry&) {
  PropBuilder b("Well");
  b.shape +=
      Lathe({{0.9f, 0}, {0.9f, 0.8f}, {0.7f, 0.8f}, {0.7f, 0.1f}}, 9).Paint(kStone).Mottle(0.1f);
  // Solid right across, so that bodies do not drop into the shaft.
  b.Solid(engine::Bounds::Around({0, 0.4f, 0}, {1.8f, 0.8f, 1.8f}));
  // The posts stand on the middle of the rim, which spans radii 0.7 to 0.9, and end at 2.25 m,
  // just inside the roof that starts at 2.2 m.
  for (float x : {-0.8f, 0.8f}) b.shape += Box({0.1f, 1.9f, 0.1f}).At(x, 1.3f, 0).Paint(kWood);
  b.shape += Prism({2, 1.2f}, {2, 0}, 0.5f).At(0, 2.2f, 0).Paint(kTerracotta);
  return b.Finish();
}

Prop MarketStall(const Masonry& m) {
  PropBuilder b("Market stall");
  b.Block({0, 0.45f, 0}, {2.6f, 0.9f, 1}, kWood);
  for (float x : {-1.25f, 1.25f})
    b.shape += Box({0.08f, 2.3f, 0.08f}).At(x, 1.15f, 0.5f).Paint(kWalnut);
  Shape awning = Prism({2.8f, 1.6f}, {2.8f, 0}, 0.4f).Turn(0, 0, 0).At(0, 2.2f, 0.1f);
  // Stripes of 0.35 m, in turn chalk and the colour of the roofs. `fmod` of a negative number is
  // negative and would pass the test throughout, so the 10 keeps the input above 0 over the
  // awning's whole width, -1.4 to 1.4.
  awning.PaintFaces(
      [&](Vec3 at, Vec3) { return std::fmod(at.x + 10, 0.7f) < 0.35f ? kChalk : m.roof; });
  b.shape += awning;
  for (int i = 0; i < 3; ++i)
    b.shape +=
        Box({0.3f, 0.14f, 0.3f}).At(-0.8f + 0.8f * i, 0.97f, 0).Paint(i % 2 ? kOrange : kRed);
  return b.Finish();
}

Prop TankTrap(const Masonry&) {
  PropBuilder b("Tank trap");
  b.shape += Beam({-0.7f, 0, -0.7f}, {0.7f, 1.3f, 0.7f}, Vec2(0.18f)).Paint(kGunmetal);
  b.shape += Beam({0.7f, 0, -0.7f}, {-0.7f, 1.3f, 0.7f}, Vec2(0.18f)).Paint(kGunmetal);
  b.shape += Beam({0, 0, 0.9f}, {0, 1.3f, -0.9f}, Vec2(0.18f)).Paint(kGunmetal.Shaded(0.9f));
  // The box covers the middle, where the beams cross, and leaves their tips outside. At 1.1 m high
  // and 1.2 m wide it is low cover from four sides.
  b.Solid(engine::Bounds::Around({0, 0.55f, 0}, {1.2f, 1.1f, 1.2f}));
  return b.Finish();
}

Prop Pole(const Masonry&) {
  PropBuilder b("Pole");
  b.shape += Rod({0, 0, 0}, {0, 7, 0}, 0.12f, 6).Paint(kWalnut);
  b.shape += Box({1.6f, 0.1f, 0.1f}).At(0, 6.6f, 0).Paint(kWalnut);
  for (float x : {-0.7f, 0.7f})
    b.shape += Rod({x, 6.65f, 0}, {x, 6.85f, 0}, 0.05f, 4).Paint(kChalk);
  // Too thin for cover. The height of 7 m also makes `Finish` choose the long draw distance.
  b.Solid(engine::Bounds::Around({0, 3.5f, 0}, {0.24f, 7, 0.24f}));
  return b.Finish();
}

Prop Rubble(const Masonry& m) {
  PropBuilder b("Rubble");
  for (int i = 0; i < 5; ++i) {
    // The pieces shrink along x from 0.5 to 0.26 and are centred at 0.15 m, half of their height
    // radius, so that they sit in the ground. Every second one has the colour of the building's
    // walls.
    b.shape += Gem(Vec3(0.5f - 0.06f * i, 0.3f, 0.45f))
                   .Roughen(0.08f, 0.3f, i)
                   .At(-1 + 0.5f * i, 0.15f, (i % 2) * 0.5f - 0.2f)
                   .Paint(i % 2 ? m.wall.Shaded(0.85f) : kConcrete);
  }
  // 0.6 m is below the least height for cover, so rubble is only an obstacle.
  b.Solid(engine::Bounds::Around({0, 0.3f, 0}, {2.4f, 0.6f, 1.2f}));
  return b.Finish();
}

using Maker = Prop (*)(const Masonry&);

// The order must be that of `PropKind`, since `GetProp` uses the kind as an index.
constexpr Maker kMakers[] = {buildings::Cottage,
                             buildings::TownHouse,
                             buildings::Barn,
                             buildings::Chapel,
                             buildings::Warehouse,
                             buildings::Barracks,
                             buildings::Bunker,
                             buildings::Ruin,
                             buildings::Tent,
                             buildings::Watchtower,
                             buildings::Shed,
                             buildings::Windmill,
                             buildings::Silo,
                             buildings::WaterTower,
                             buildings::RadioMast,
                             buildings::RuinedTower,
                             buildings::Lighthouse,
                             buildings::FuelTank,
                             StoneWall,
                             ConcreteWall,
                             Fence,
                             WireFence,
                             Hedge,
                             Sandbags,
                             RoadBarrier,
                             Container,
                             Barrel,
                             Crate,
                             CrateStack,
                             HayBale,
                             HayStack,
                             LogPile,
                             CarWreck,
                             TruckWreck,
                             Cart,
                             Well,
                             MarketStall,
                             TankTrap,
                             Pole,
                             Rubble};
// Catches a missing or surplus entry, but not two that are swapped.
static_assert(std::size(kMakers) == static_cast<std::size_t>(PropKind::kCount));

}  // namespace

const Prop& GetProp(PropKind kind, int variant, Climate climate) {
  // Wrapped before the key is built, so that variants 0 and 3, or -1 and 2, share one cached prop.
  const int v = ((variant % kPropVariants) + kPropVariants) % kPropVariants;
  const std::string key =
      fmt::format("Prop/{}/{}/{}", static_cast<int>(kind), v, static_cast<int>(climate));
  // The maker runs only for a key that is not in the cache yet. `kind` must be below `kCount`, as
  // the index is not checked.
  return Cached<Prop>(
      key, [&] { return kMakers[static_cast<int>(kind)](prop_kit::MasonryOf(climate, v)); });
}

void DressAsProp(Ref<Node> node, const Prop& prop) {
  const auto renderer = node->Add<engine::MeshRenderer>(prop.mesh);
  renderer->SetStandsStill(true);
  // `Finish` makes a far mesh only for a prop that was given a far distance, so many props have
  // none.
  if (prop.farMesh) renderer->AddFarMesh(prop.farDistance, prop.farMesh);
  renderer->drawDistance = prop.drawDistance;
  for (const engine::Bounds& box : prop.solidBoxes) {
    node->Add<engine::BoxCollider>(box.Size(), box.Centre());
  }
  for (const engine::MeshPtr& hull : prop.solidHulls) node->Add<engine::MeshCollider>(hull, true);
  // Everything below is for props with a rotor.
  if (!prop.rotor) return;
  const Ref<Node> rotor = node->AddChild("Rotor", prop.rotorHub);
  // The same draw distance as the body, so that the sails do not vanish before or after their
  // mill. They are not marked as standing still and get no collider.
  rotor->Add<engine::MeshRenderer>(prop.rotor)->drawDistance = prop.drawDistance;
  // Must be the name given to the child above, since that is how the track refers to its node.
  engine::Track track{.node = "Rotor"};
  // Five keys, at 0, 2.25, 4.5, 6.75 and 9 s, each 90 degrees on from the last. A rotation cannot
  // tell 360 degrees from 0, so two keys for the whole turn would give no motion, and half turns
  // would leave the direction open. The last key equals the first in orientation, so the loop
  // closes without a jump.
  for (int i = 0; i <= 4; ++i) {
    track.rotation.push_back(
        {kSailTurnTime * i / 4, engine::AngleAxis(-90.0f * i, engine::kForward)});
  }
  const auto player =
      node->Add<engine::ClipPlayer>(std::vector{engine::Share(engine::Clip{.name = "Sails",
                                                                           .length = kSailTurnTime,
                                                                           .loops = true,
                                                                           .smooth = false,
                                                                           .tracks = {track}})});
  // Set only after the player has been added, which is too late for one that is already running;
  // that one is started by hand on the next line.
  player->playOnEnable = true;
  if (player->IsRunning()) player->Play();
}

Ref<Node> AddProp(Ref<Node> parent, const Prop& prop, Vec3 localPosition, Quat localRotation) {
  // The child takes the prop's own name, so several of one kind under a parent share it. Use the
  // returned node rather than a search by name.
  const Ref<Node> node = parent->AddChild(prop.name, localPosition, localRotation);
  DressAsProp(node, prop);
  return node;
}

}  // namespace art
