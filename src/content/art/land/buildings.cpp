/*
 * Builds the props of settlements and landmarks, one function to each. A function fills a
 * PropBuilder with painted shapes, solid boxes and loot spots, then ends in Upright and Finish,
 * which yields the Prop. The houses and halls go through Room, which makes floor, paths, sills and
 * four walls from lists of openings; the rest is added round it in the same coordinates, in
 * metres, with the ground at y = 0 and the front towards +Z. Colours come from the Masonry
 * argument or are chosen in the function itself.
 */
#include "content/art/land/buildings.h"

namespace art::buildings {
namespace {

using namespace palette;
using prop_kit::Masonry;
using prop_kit::Opening;
using prop_kit::PropBuilder;

// Thickness of the walls. A wall is placed by its middle, so its faces lie 0.1 to either side: a
// front wall at z = 3 has its outer face at 3.1.
constexpr float kWall = 0.2f;
// An opening's place is measured along the wall from the wall's middle. A bottom of 0 is what
// marks a door: DoorPaths and Sills skip whatever starts higher than 0.1.
constexpr Opening Door(float at, float width = 1.1f) { return {at, width, 0, 2.1f}; }
constexpr Opening Window(float at, float width = 0.9f, float bottom = 0.9f, float top = 1.9f) {
  return {at, width, bottom, top};
}

/// A worn strip of ground leading out of each door of a wall, so that a door is found from afar.
void DoorPaths(PropBuilder& b, Vec3 wall, Vec3 along, Vec3 outward,
               const std::vector<Opening>& openings) {
  constexpr float kLength = 1.8f;
  for (const Opening& opening : openings) {
    if (opening.bottom > 0.1f) continue;  // A window.
    // The strip begins at the wall's outer face. For the cottage's front wall at z = 2.5 its
    // centre comes to 2.5 + 0.1 + 0.9 = 3.5, and it runs from 2.6 to 4.4.
    const Vec3 at = wall + along * opening.centre + outward * (kWall / 2 + kLength / 2);
    // The extra 0.3 goes across the doorway, and the wall's direction decides which axis that is.
    const Vec2 size =
        along.x != 0 ? Vec2(opening.width + 0.3f, kLength) : Vec2(kLength, opening.width + 0.3f);
    // Raised 3 cm, since two surfaces in one plane would flicker.
    b.shape += Panel(at + Vec3(0, 0.03f, 0), size, engine::kUp).Paint(kConcrete.Shaded(0.92f));
  }
}

/// The floor carried on through each door of a wall and out of it as a sill, so that one who
/// walks in steps up in the open, before the lintel is over one's head: a step met under the
/// lintel leaves no room to climb it. The floor itself ends under the wall's middle.
void Sills(PropBuilder& b, Vec3 wall, Vec3 along, Vec3 outward,
           const std::vector<Opening>& openings) {
  constexpr float kOut = 0.45f;  ///< Beyond the wall's face.
  // From the wall's middle, where the floor ends, to 0.45 beyond the face makes 0.55; the block's
  // centre therefore lies half of that outwards.
  const float depth = kWall / 2 + kOut;
  for (const Opening& opening : openings) {
    if (opening.bottom > 0.1f) continue;  // A window.
    const Vec3 at = wall + along * opening.centre + outward * (depth / 2);
    const Vec3 size = along.x != 0 ? Vec3(opening.width, PropBuilder::kFloorHeight, depth)
                                   : Vec3(depth, PropBuilder::kFloorHeight, opening.width);
    // Lifted by half its height, so that it stands on the ground and its top is level with the
    // floor.
    b.Block(at + Vec3(0, PropBuilder::kFloorHeight / 2, 0), size, kConcrete);
  }
}

/// Four walls round a floor, with a door in the front one, the given windows, and a loot spot
/// in each corner of the room.
void Room(PropBuilder& b, Vec2 size, float height, std::vector<Opening> front,
          std::vector<Opening> back, std::vector<Opening> sides, const Masonry& m) {
  const float hx = size.x / 2, hz = size.y / 2;
  b.Floor({0, 0, 0}, size, m.floor);
  // Paths and sills must read the lists before the walls below take them over by move.
  DoorPaths(b, {0, 0, hz}, {1, 0, 0}, {0, 0, 1}, front);
  DoorPaths(b, {0, 0, -hz}, {1, 0, 0}, {0, 0, -1}, back);
  DoorPaths(b, {hx, 0, 0}, {0, 0, 1}, {1, 0, 0}, sides);
  DoorPaths(b, {-hx, 0, 0}, {0, 0, 1}, {-1, 0, 0}, sides);
  Sills(b, {0, 0, hz}, {1, 0, 0}, {0, 0, 1}, front);
  Sills(b, {0, 0, -hz}, {1, 0, 0}, {0, 0, -1}, back);
  Sills(b, {hx, 0, 0}, {0, 0, 1}, {1, 0, 0}, sides);
  Sills(b, {-hx, 0, 0}, {0, 0, 1}, {-1, 0, 0}, sides);
  b.Wall({0, 0, hz}, size.x, height, kWall, true, std::move(front), m.wall, m.trim);
  b.Wall({0, 0, -hz}, size.x, height, kWall, true, std::move(back), m.wall, m.trim);
  // The side walls are a thickness shorter, to fit between the front and back ones: 4.8 in a room
  // 5 deep. Both get the same openings, so one door in the list makes two in the building. The
  // first wall copies the list because the second still needs it.
  b.Wall({hx, 0, 0}, size.y - kWall, height, kWall, false, sides, m.wall, m.trim);
  b.Wall({-hx, 0, 0}, size.y - kWall, height, kWall, false, std::move(sides), m.wall, m.trim);
  // Two spots on a diagonal, 0.8 in from the middle of each wall: in a room of 6 by 5 they are at
  // (2.2, 1.7) and (-2.2, -1.7).
  for (Vec3 corner : {Vec3(hx - 0.8f, 0.1f, hz - 0.8f), Vec3(-hx + 0.8f, 0.1f, -hz + 0.8f)}) {
    b.Loot(corner);
  }
}

/// A doorstep and a wooden door standing open against the inside of the wall.
void FrontDoor(PropBuilder& b, Vec3 at, const Masonry& m) {
  b.shape += Box({1.3f, 0.12f, 0.5f}).At(at + Vec3(0, 0.06f, 0.3f)).Paint(kConcrete);
  // The leaf stands square to the wall and reaches 1 m inwards from the opening's edge on the -X
  // side. The 0.55 is half of Door's default width, so a door of another width needs another
  // offset.
  b.shape += Box({0.06f, 2.0f, 1.0f}).At(at + Vec3(-0.55f, 1.0f, -0.55f)).Paint(m.door);
}

/// A pitched roof, or in a dry land a flat one behind a low parapet.
void HouseRoof(PropBuilder& b, Vec3 at, Vec2 footprint, float rise, const Masonry& m) {
  // The roof stands on the point given, which is the middle of the wall tops. A flat one takes no
  // notice of the rise.
  if (!m.flatRoofs) {
    b.Roof(at, footprint, rise, 0.35f, m.roof);
    return;
  }
  b.Block(at + Vec3(0, 0.1f, 0), {footprint.x + 0.1f, 0.2f, footprint.y + 0.1f},
          m.wall.Shaded(0.92f));
  const Vec2 half = footprint / 2.0f;
  // Each pass adds one parapet along X and one along Z. They span 0.195 to 0.645 above the wall
  // tops, so their feet sink 5 mm into the slab, which is 0.2 thick, and leave no gap.
  for (float side : {-1.0f, 1.0f}) {
    b.shape += Box({footprint.x + 0.1f, 0.45f, 0.22f})
                   .At(at + Vec3(0, 0.42f, side * half.y))
                   .Paint(m.wall);
    b.shape +=
        Box({0.22f, 0.45f, footprint.y}).At(at + Vec3(side * half.x, 0.42f, 0)).Paint(m.wall);
  }
}

}  // namespace

// The door's -0.8 and the wall height of 2.8 are repeated in the calls that add the front door and
// the roof, and have to change together.
Prop Cottage(const Masonry& m) {
  PropBuilder b("Cottage");
  Room(b, {6, 5}, 2.8f, {Door(-0.8f), Window(1.6f)}, {Window(-1.2f), Window(1.4f)}, {Window(0)}, m);
  FrontDoor(b, {-0.8f, 0, 2.5f}, m);
  HouseRoof(b, {0, 2.8f, 0}, {6, 5}, 1.9f, m);
  b.shape += Box({6.1f, 0.25f, 5.1f}).At(0, 0.12f, 0).Paint(m.wall.Shaded(0.75f));
  // The chimney spans 3.3 to 4.9 and so clears the ridge, at 2.8 + 1.9 = 4.7, by 0.2.
  if (!m.flatRoofs) b.Block({1.8f, 4.1f, -0.8f}, {0.6f, 1.6f, 0.6f}, kStone);
  // Tints what the shape holds by now; a piece added after this would stay plain.
  b.shape.Mottle(0.04f).ShadeUpwards(0, 2.8f, 0.25f);
  return b.Upright().Distances(180, 1600).Finish();
}

Prop TownHouse(const Masonry& m) {
  PropBuilder b("Town house");
  Room(b, {7, 6}, 5.4f, {Door(0), Window(-2.2f), Window(2.2f)}, {Window(1.5f)}, {Window(0, 1.2f)},
       m);
  FrontDoor(b, {0, 0, 3}, m);
  // The upper floor's windows are set into the wall's face.
  for (float x : {-2.2f, 0.0f, 2.2f}) {
    // The wall's face is at 3.1, so the panes stand 1 cm in front of it and are not lost in its
    // plane.
    b.shape +=
        Panel({x, 3.9f, 3.11f}, {0.9f, 1.1f}, {0, 0, 1}).Paint(Color::Hex(0x34424c)).Glow(0.1f);
  }
  b.shape += Box({7.2f, 0.2f, 6.2f}).At(0, 2.8f, 0).Paint(m.trim);
  // Divides the single tall Room into two storeys: the underside is at 2.7, half of the 5.4 wall
  // height.
  b.Block({0, 2.75f, 0}, {6.6f, 0.1f, 5.6f}, m.floor);
  HouseRoof(b, {0, 5.4f, 0}, {7, 6}, 1.6f, m);
  b.shape.Mottle(0.04f).ShadeUpwards(0, 5, 0.25f);
  return b.Upright().Distances(200, 1800).Finish();
}

Prop Barn(const Masonry& m) {
  PropBuilder b("Barn");
  // Only the roof's colour follows the argument, a little darker. The roof is pitched whatever
  // flatRoofs says, because Roof is called directly instead of HouseRoof.
  const Masonry wood{kWood.Shaded(0.8f), kChalk, m.roof.Shaded(0.9f), kWalnut, kEarth};
  Room(b, {10, 7}, 3.6f, {Door(0, 3)}, {Door(2.5f, 1.2f)}, {Window(-1.5f, 1, 1.6f, 2.6f)}, wood);
  b.Roof({0, 3.6f, 0}, {10, 7}, 2.6f, 0.4f, wood.roof);
  // Stands clear of the 3 m doorway and of the loot spot at (-4.2, -2.7).
  b.Block({-3.8f, 0.6f, 1.5f}, {1.2f, 1.2f, 1.2f}, kStraw);
  b.shape += Box({3.2f, 0.2f, 0.25f}).At(0, 2.25f, 3.55f).Paint(kChalk);
  b.shape.Mottle(0.06f).ShadeUpwards(0, 3.6f, 0.3f);
  return b.Upright().Distances(200, 1800).Finish();
}

// The argument is unnamed because the chapel has its own stone and slate, whatever the houses
// round it are made of.
Prop Chapel(const Masonry&) {
  PropBuilder b("Chapel");
  const Masonry stone{kStone.Shaded(1.1f), kChalk, kSlate, kWalnut, kConcrete};
  Room(b, {6, 10}, 4.2f, {Door(0, 1.4f)}, {Window(0, 0.8f, 1.6f, 3.4f)},
       {Window(-2.5f, 0.7f, 1.6f, 3.4f), Window(2.5f, 0.7f, 1.6f, 3.4f)}, stone);
  b.Roof({0, 4.2f, 0}, {6, 10}, 3.2f, 0.3f, stone.roof, false);
  // The bell tower over the door.
  b.Block({0, 6.6f, 4.2f}, {1.6f, 4.8f, 1.6f}, stone.wall);
  // The tower's block runs from the wall tops at 4.2 up to 9, where this spire starts. Its top has
  // no size, so it ends in a point, and its base stands out 0.15 on each side.
  b.shape += Prism({1.9f, 1.9f}, {0, 0}, 2.2f).At(0, 9, 4.2f).Paint(stone.roof);
  // Deeper than the tower by 0.1 but narrower, so it shows 5 cm proud at front and back as dark
  // openings and stays hidden at the sides.
  b.shape += Box({0.9f, 1.1f, 1.7f}).At(0, 7.8f, 4.2f).Paint(kSoot);
  b.shape.Mottle(0.05f).ShadeUpwards(0, 5, 0.25f);
  b.Loot({0, 0.1f, -3.5f});
  return b.Upright().Distances(250, 2200).Finish();
}

Prop Warehouse(const Masonry&) {
  PropBuilder b("Warehouse");
  const Masonry metal{kSlate.Shaded(1.15f), kAmber, kGunmetal, kRust, kConcrete};
  // The side windows start 3.4 up, far above head height, in walls of 5.
  Room(b, {14, 10}, 5, {Door(-2, 4)}, {Door(4, 1.2f)}, {Window(0, 3, 3.4f, 4.4f)}, metal);
  b.Roof({0, 5, 0}, {14, 10}, 1.2f, 0.3f, metal.roof);
  for (float x : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) {
    b.shape += Box({0.15f, 5, 0.08f}).At(x + 0.5f, 2.5f, 5.1f).Paint(metal.wall.Shaded(0.8f));
  }
  b.shape += Box({4.2f, 0.25f, 0.3f}).At(-2, 2.3f, 5.1f).Paint(metal.trim);
  // Leaves free both the doors and Room's loot spot at (6.2, 4.2).
  b.Block({4.5f, 0.6f, 2.5f}, {2.4f, 1.2f, 1.2f}, kWood);
  b.Loot({-5, 0.1f, -3.5f});
  b.shape.Mottle(0.03f).ShadeUpwards(0, 5, 0.2f);
  return b.Upright().Distances(250, 2200).Finish();
}

Prop Barracks(const Masonry&) {
  PropBuilder b("Barracks");
  const Masonry army{kKhaki.Shaded(1.1f), kOlive, kOlive.Shaded(0.8f), kOlive, kConcrete};
  // The door in the list for the sides gives one at each end of the building, besides the one in
  // front.
  Room(b, {12, 6}, 2.8f, {Door(-3.5f), Window(0, 1.4f), Window(3.5f, 1.4f)},
       {Window(-3, 1.4f), Window(3, 1.4f)}, {Door(0)}, army);
  b.Roof({0, 2.8f, 0}, {12, 6}, 1.1f, 0.4f, army.roof);
  b.shape += Rod({-6, 0, 3.5f}, {-6, 6, 3.5f}, 0.05f, 4).Paint(kSteel);
  // The flag is 0.9 long and centred 0.45 from the pole, so its edge meets the pole at x = -6.
  b.shape += Box({0.9f, 0.6f, 0.02f}).At(-5.55f, 5.6f, 3.5f).Paint(kRed);
  b.shape.Mottle(0.04f).ShadeUpwards(0, 3, 0.25f);
  return b.Upright().Distances(200, 1600).Finish();
}

Prop Bunker(const Masonry&) {
  PropBuilder b("Bunker");
  // The front and side openings are slits 0.3 high, starting at 1.45, which is too high to count
  // as doors; the way in is at the back.
  Room(b, {6, 5}, 2.2f, {Window(-1.4f, 1.8f, 1.45f, 1.75f), Window(1.4f, 1.8f, 1.45f, 1.75f)},
       {Door(0)}, {Window(0, 1.4f, 1.45f, 1.75f)},
       {kConcrete, kStone, kConcrete, kGunmetal, kStone});
  // Lies on the walls, from 2.2 to 2.7, and overhangs their outer faces by 0.3 all round.
  b.Block({0, 2.45f, 0}, {6.8f, 0.5f, 5.8f}, kConcrete.Shaded(0.95f), 0.1f);
  // A bank of earth before the front wall, 0.5 high and so well below the slits.
  b.shape += Prism({6.4f, 1.4f}, {6.4f, 0.3f}, 0.5f).At(0, 0, 3.2f).Paint(kSand.Shaded(0.85f));
  b.shape.Mottle(0.05f).ShadeUpwards(0, 2.7f, 0.3f);
  return b.Upright().Distances(160, 1200).Finish();
}

// Does without Room because each stretch of wall is broken off at its own height. The two front
// pieces cover x from -3 to 0 and from 1 to 3, which leaves a breach 1 m wide between them.
Prop Ruin(const Masonry& m) {
  PropBuilder b("Ruin");
  const float hx = 3, hz = 2.5f;
  b.Floor({0, 0, 0}, {6, 5}, m.floor.Shaded(0.8f));
  b.Wall({-1.5f, 0, hz}, 3, 2.6f, kWall, true, {Door(0.2f)}, m.wall, m.trim);
  // Takes the same wall middle and opening as the wall above, so that the sill falls in the
  // doorway, at x = -1.3.
  Sills(b, {-1.5f, 0, hz}, {1, 0, 0}, {0, 0, 1}, {Door(0.2f)});
  b.Wall({2, 0, hz}, 2, 1.3f, kWall, true, {}, m.wall, m.trim);
  b.Wall({0, 0, -hz}, 6, 1.9f, kWall, true, {Window(-1, 0.9f, 0.9f, 1.6f)}, m.wall, m.trim);
  b.Wall({hx, 0, 0}, 4.8f, 0.9f, kWall, false, {}, m.wall, m.trim);
  b.Wall({-hx, 0, 0}, 4.8f, 2.4f, kWall, false, {Window(0.5f, 0.9f, 0.9f, 1.7f)}, m.wall, m.trim);
  // Rubble that shrinks from 0.35 to 0.19 while it steps along x from -1.8 to 1.8; the remainder
  // puts it by turns at z = 1.2 and z = -0.6.
  for (int i = 0; i < 5; ++i) {
    b.shape += Gem(Vec3(0.35f - 0.04f * i))
                   .Roughen(0.05f, 0.2f, i)
                   .At(-1.8f + i * 0.9f, 0.12f, 1.2f - (i % 2) * 1.8f)
                   .Paint(m.wall.Shaded(0.8f));
  }
  b.Block({0.8f, 0.2f, -0.6f}, {1.6f, 0.4f, 0.3f}, kWalnut);
  b.shape.Mottle(0.07f).ShadeUpwards(0, 2.6f, 0.3f);
  b.Loot({-2, 0.1f, -1.6f});
  return b.Upright().Distances(150, 1200).Finish();
}

Prop Tent(const Masonry& m) {
  PropBuilder b("Tent");
  // The wall's colour decides the canvas: olive goes with plaster, khaki with the others.
  const Color canvas = m.wall == kPlaster ? kOlive : kKhaki.Shaded(1.1f);
  Shape tent = Prism({4, 5}, {0, 5}, 2.4f).Paint(canvas).Mottle(0.04f);
  // Opens the front gable: the normal test picks faces towards +Z, and the test on x keeps to the
  // middle. The two triangles below then close its sides and leave an entrance 1.4 wide.
  tent.Remove([](Vec3 at, Vec3 n) { return n.z > 0.9f && std::abs(at.x) < 0.9f; });
  // With the front open the canvas is seen from within, so it needs both sides.
  b.shape += tent.TwoSided();
  b.shape += Polygon({{-2, 0, 2.5f}, {-0.7f, 1.6f, 2.5f}, {-0.7f, 0, 2.5f}})
                 .TwoSided()
                 .Paint(canvas.Shaded(0.9f));
  b.shape += Polygon({{2, 0, 2.5f}, {0.7f, 0, 2.5f}, {0.7f, 1.6f, 2.5f}})
                 .TwoSided()
                 .Paint(canvas.Shaded(0.9f));
  b.shape += Box({0.8f, 0.9f, 2.4f}).At(1.3f, 0.45f, -1.1f).Paint(kWalnut);
  b.shape += Rod({0, 0, 2.6f}, {0, 2.5f, 2.6f}, 0.04f, 4).Paint(kWood);
  // Solid strips stand in for the sloping sides, and a third box closes the back; the front has
  // none, so that one can walk in.
  b.Solid(engine::Bounds::Around({-1.7f, 0.7f, 0}, {0.5f, 1.4f, 5}));
  b.Solid(engine::Bounds::Around({1.7f, 0.7f, 0}, {0.5f, 1.4f, 5}));
  b.Solid(engine::Bounds::Around({0, 1.2f, -2.5f}, {4, 2.4f, 0.2f}));
  b.Loot({-0.8f, 0.05f, -1});
  return b.Upright().Distances(120, 900).Finish();
}

Prop Watchtower(const Masonry& m) {
  PropBuilder b("Watchtower");
  // The timber is chosen to differ from walnut doors; with other doors it is walnut itself.
  const Color wood = m.door == kWalnut ? kWood.Shaded(0.85f) : kWalnut;
  constexpr float kDeck = 4.2f;
  for (float x : {-1.4f, 1.4f}) {
    for (float z : {-1.4f, 1.4f}) {
      // The legs lean inwards, from 1.51 at the foot to 1.4 at the top, while their solid boxes
      // are upright and end at the deck.
      b.shape += Beam({x * 1.08f, 0, z * 1.08f}, {x, kDeck + 2.2f, z}, Vec2(0.2f)).Paint(wood);
      b.Solid(engine::Bounds::Around({x, kDeck / 2, z}, {0.25f, kDeck, 0.25f}));
    }
  }
  b.shape += Beam({-1.45f, 1.3f, 1.45f}, {1.45f, 3.3f, 1.45f}, Vec2(0.1f)).Paint(wood);
  b.shape += Beam({1.45f, 1.3f, -1.45f}, {-1.45f, 3.3f, -1.45f}, Vec2(0.1f)).Paint(wood);
  b.Block({0, kDeck, 0}, {3.3f, 0.16f, 3.3f}, wood.Shaded(1.1f));
  for (int side = 0; side < 4; ++side) {
    // The rail's lower edge, 4.2 + 0.58 - 0.5 = 4.28, is the top of the deck. Turning about the
    // origin carries it to each side.
    Shape rail = Box({3.3f, 1.0f, 0.08f}).At(0, kDeck + 0.58f, 1.62f).Paint(wood.Shaded(0.95f));
    b.shape += rail.Turn(0, side * 90.0f, 0);
  }
  for (int side = 0; side < 4; ++side) {
    const Quat turn = engine::Euler(0, side * 90.0f, 0);
    // Bounds lie along the axes, so the size is turned with the centre and made positive: after a
    // quarter turn 3.3 by 0.1 becomes 0.1 by 3.3.
    b.Solid(engine::Bounds::Around(turn * Vec3(0, kDeck + 0.58f, 1.62f),
                                   glm::abs(turn * Vec3(3.3f, 1.0f, 0.1f))));
  }
  b.shape += Prism({3.9f, 3.9f}, {0.2f, 0.2f}, 1.3f).At(0, kDeck + 2.2f, 0).Paint(m.roof);
  // The ladder up the back.
  b.shape += Beam({-0.3f, 0, -2.2f}, {-0.3f, kDeck + 0.2f, -1.65f}, Vec2(0.07f)).Paint(wood);
  b.shape += Beam({0.3f, 0, -2.2f}, {0.3f, kDeck + 0.2f, -1.65f}, Vec2(0.07f)).Paint(wood);
  // Eight rungs, without one at the foot or the deck. They follow the lean of the ladder: the
  // third has t = 1/3 and lies at a height of 1.4 and z = -2.02.
  for (int rung = 1; rung < 9; ++rung) {
    const float t = rung / 9.0f;
    b.shape += Box({0.6f, 0.05f, 0.05f}).At(0, t * kDeck, -2.2f + t * 0.55f).Paint(wood);
  }
  b.Loot({0.5f, kDeck + 0.1f, 0.5f});
  return b.Upright().Distances(200, 1800).Finish();
}

// A closed block without a room: door, frame and window are thin boxes that stand a few
// centimetres out of its faces, at z = 1.2 and x = 1.5.
Prop Shed(const Masonry& m) {
  PropBuilder b("Shed");
  b.Block({0, 1.1f, 0}, {3, 2.2f, 2.4f}, kWood.Shaded(0.9f));
  b.shape += Prism({3.3f, 2.7f}, {3.3f, 0}, 0.8f).At(0, 2.2f, 0).Paint(m.roof);
  b.shape += Box({0.9f, 1.8f, 0.05f}).At(0.4f, 0.9f, 1.22f).Paint(m.door);
  // A frame round the door, and a small dark window in the side under a sill.
  for (float side : {-1.0f, 1.0f})
    b.shape += Box({0.1f, 1.9f, 0.08f}).At(0.4f + side * 0.5f, 0.95f, 1.23f).Paint(m.trim);
  b.shape += Box({1.1f, 0.12f, 0.08f}).At(0.4f, 1.9f, 1.23f).Paint(m.trim);
  b.shape += Box({0.05f, 0.6f, 0.7f}).At(1.52f, 1.45f, 0).Paint(Color::Hex(0x262c33));
  // Its top, at 1.15, is the window's lower edge; the strip below this one meets the upper edge at
  // 1.75.
  b.shape += Box({0.1f, 0.08f, 0.9f}).At(1.54f, 1.11f, 0).Paint(m.trim);
  b.shape += Box({0.1f, 0.08f, 0.9f}).At(1.54f, 1.79f, 0).Paint(m.trim);
  b.shape.Mottle(0.06f).ShadeUpwards(0, 2.2f, 0.3f);
  return b.Upright().Finish();
}

Prop Windmill(const Masonry& m) {
  PropBuilder b("Windmill");
  b.shape += Cone({0, 0, 0}, {0, 9, 0}, 2.6f, 1.6f, 8).Paint(m.wall).Mottle(0.04f);
  // The box is upright and 4 wide, between the tower's width of 5.2 at the foot and 3.2 at the
  // top.
  b.Solid(engine::Bounds::Around({0, 4.5f, 0}, {4, 9, 4}));
  b.shape += Cone({0, 9, 0}, {0, 11, 0}, 1.9f, 0.1f, 8).Paint(m.roof);
  b.shape += Box({1.1f, 2.0f, 0.1f}).At(0, 1, 2.45f).Paint(m.door);
  // Kept apart from the builder's shape, because Rotor takes the sails as a piece of their own.
  // They are modelled round the origin, which Rotor's second argument then places at the hub.
  Shape sails;
  for (int sail = 0; sail < 4; ++sail) {
    Shape arm = Box({0.15f, 5, 0.1f}).At(0, 2.6f, 0).Paint(kWalnut);
    // The cloth lies to one side of its arm, from x = 0.05 to 0.95, and the turn below keeps that
    // side the same on all four sails.
    arm += Box({0.9f, 3.6f, 0.04f}).At(0.5f, 3.1f, 0).Paint(kChalk.Shaded(0.95f));
    sails += arm.Turn(0, 0, sail * 90.0f);
  }
  b.Rotor(sails.ShadeUpwards(-5, 5, 0), {0, 9.5f, 2.1f});
  return b.Upright().Distances(300, 2500).Finish();
}

Prop Silo(const Masonry& m) {
  PropBuilder b("Silo");
  b.shape += Rod({0, 0, 0}, {0, 11, 0}, 2.2f, 10).Paint(kSteel).Mottle(0.04f);
  b.shape += Cone({0, 11, 0}, {0, 12.6f, 0}, 2.3f, 0.3f, 10).Paint(m.roof);
  b.shape += Beam({2.2f, 0, 0}, {2.2f, 11, 0}, Vec2(0.12f)).Paint(kGunmetal);
  // Covers the drum up to 11; the cap above it gets no box.
  b.Solid(engine::Bounds::Around({0, 5.5f, 0}, {4.2f, 11, 4.2f}));
  return b.Upright().Distances(300, 2500).Finish();
}

Prop WaterTower(const Masonry& m) {
  PropBuilder b("Water tower");
  for (float x : {-1.5f, 1.5f}) {
    for (float z : {-1.5f, 1.5f}) {
      b.shape += Beam({x * 1.2f, 0, z * 1.2f}, {x, 8, z}, Vec2(0.25f)).Paint(kGunmetal);
      // A leg leans from 1.8 at the foot to 1.5 at the top, and its upright box stands at the
      // mean, 1.65. Only the legs get boxes, which leaves the ground between them open.
      b.Solid(engine::Bounds::Around({x * 1.1f, 4, z * 1.1f}, {0.3f, 8, 0.3f}));
    }
  }
  b.shape += Rod({0, 8, 0}, {0, 11, 0}, 2.3f, 10).Paint(m.wall.Shaded(0.9f));
  b.shape += Cone({0, 11, 0}, {0, 12.2f, 0}, 2.4f, 0.2f, 10).Paint(m.roof);
  return b.Upright().Distances(300, 2500).Finish();
}

Prop RadioMast(const Masonry&) {
  PropBuilder b("Radio mast");
  // Three legs, 120 degrees apart, draw in from 0.9 to 0.15 over 22 m; the first is red.
  for (int side = 0; side < 3; ++side) {
    const Quat turn = engine::Euler(0, side * 120.0f, 0);
    b.shape += Beam(turn * Vec3(0.9f, 0, 0), turn * Vec3(0.15f, 22, 0), Vec2(0.1f))
                   .Paint(side == 0 ? kRed : kChalk);
  }
  b.shape += Box({0.6f, 0.6f, 0.6f}).At(0, 22.2f, 0).Paint(kRed).Glow(0.5f);
  b.Block({2, 1.2f, 0}, {2, 2.4f, 2.4f}, kConcrete);
  // Only the lowest 6 m of the mast are covered.
  b.Solid(engine::Bounds::Around({0, 3, 0}, {1.5f, 6, 1.5f}));
  return b.Upright().Distances(400, 3000).Finish();
}

Prop RuinedTower(const Masonry&) {
  PropBuilder b("Ruined tower");
  // A ring of wall stones, broken off at uneven heights, so the sky shows through its top.
  constexpr int kStones = 10;
  // One height for each stone, so the list and kStones must change together.
  constexpr float kHeights[kStones] = {10, 9.2f, 7.5f, 5.4f, 6.8f, 8.6f, 9.8f, 10.4f, 8, 9.4f};
  // Each stone is set 1.9 out and then turned about the origin by 36 degrees more than the last.
  // Neighbours are about 1.2 apart there, less than their width of 1.45, so they overlap and close
  // the ring.
  for (int i = 0; i < kStones; ++i) {
    const float angle = 360.0f * i / kStones;
    b.shape += Box({1.45f, kHeights[i], 0.7f})
                   .At(0, kHeights[i] / 2, 1.9f)
                   .Turn(0, angle, 0)
                   .Paint(kStone.Shaded(0.92f + 0.04f * (i % 3)));
  }
  b.shape += Box({4.6f, 0.4f, 4.6f}).At(0, 0.2f, 0).Paint(kStone.Shaded(0.8f));
  // A dark window on the first stone, whose face is at 2.25; the box reaches 2.3 and so shows.
  b.shape += Box({1, 1.8f, 0.3f}).At(0, 6, 2.15f).Paint(kSoot);
  b.Solid(engine::Bounds::Around({0, 4, 0}, {4.2f, 8, 4.2f}));
  for (int i = 0; i < 4; ++i) {
    b.shape += Gem(Vec3(0.5f))
                   .Roughen(0.1f, 0.3f, i)
                   .At(2.8f + i * 0.4f, 0.3f, -1 + i * 0.8f)
                   .Paint(kStone.Shaded(0.9f));
  }
  return b.Upright().Distances(300, 2500).Finish();
}

Prop Lighthouse(const Masonry&) {
  PropBuilder b("Lighthouse");
  Shape tower = Cone({0, 0, 0}, {0, 14, 0}, 2.2f, 1.4f, 10);
  // The remainder repeats every 4 m: a face at height 5 gives 1 and is chalk, one at 7 gives 3 and
  // is red.
  tower.PaintFaces([](Vec3 at, Vec3) { return std::fmod(at.y, 4.0f) < 2 ? kChalk : kRed; });
  b.shape += tower;
  b.shape += Rod({0, 14, 0}, {0, 15.8f, 0}, 1.1f, 8).Paint(kAmber).Glow(0.6f);
  b.shape += Cone({0, 15.8f, 0}, {0, 17.2f, 0}, 1.5f, 0.2f, 8).Paint(kSoot);
  // The gallery reaches 1.8 from the axis, beyond the tower's top radius of 1.4.
  b.shape += Box({3.6f, 0.2f, 3.6f}).At(0, 14, 0).Paint(kSoot);
  b.Solid(engine::Bounds::Around({0, 7, 0}, {3.6f, 14, 3.6f}));
  return b.Upright().Distances(400, 3000).Finish();
}

Prop FuelTank(const Masonry&) {
  PropBuilder b("Fuel tank");
  b.shape += Rod({-3, 1.6f, 0}, {3, 1.6f, 0}, 1.4f, 10).Paint(kChalk.Shaded(0.92f));
  b.shape += Box({5, 0.25f, 0.02f}).At(0, 1.6f, 1.42f).Paint(kRed);
  // The saddles reach up to 0.9, past the tank's underside at 1.6 - 1.4 = 0.2, so the tank rests
  // in them.
  for (float x : {-2.2f, 2.2f}) b.shape += Box({0.4f, 1, 2.2f}).At(x, 0.4f, 0).Paint(kConcrete);
  b.Solid(engine::Bounds::Around({0, 1.5f, 0}, {6, 3, 2.8f}));
  return b.Upright().Distances(200, 1600).Finish();
}

}  // namespace art::buildings
