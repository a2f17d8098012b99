/*
 * Turns simple building parts into a finished `Prop`. The parts add to two separate things:
 * `shape`, which is drawn, and the solid boxes, which stop bodies. `Block` adds to both, and
 * `Wall` and `Floor` are made of blocks, while trim, glass and whatever a caller adds to `shape`
 * directly is only drawn. `Finish` comes last: it derives the bounds, the meshes, a draw distance
 * and the cover from what has been gathered.
 */
#include "content/art/land/prop_kit.h"

namespace art::prop_kit {
namespace {

using namespace palette;

constexpr float kCoverGap = 0.55f;  ///< From the obstacle to where one crouches.
constexpr float kLowCover = 1.45f;  ///< Lower than this, one fires over it.
// Boxes lower than this give no cover at all, which rules out floors and kerbs.
constexpr float kLeastCover = 0.75f;

/// A coarse version for far away: a block in the colour of the walls under a roof in the colour
/// of what faces the sky.
Shape FarShapeOf(const Shape& near) {
  const engine::Mesh mesh = near.ToMesh();
  const engine::Bounds whole = near.Bounds();
  const float eaves = whole.min.y + whole.Size().y * 0.6f;
  // The alpha of each sum counts the vertices added to it, so both must start at 0 and not at 1.
  Color walls(0, 0, 0, 0), roof(0, 0, 0, 0);
  for (const engine::Vertex& vertex : mesh.vertices) {
    // Roofs are sampled from faces that look upward in the top 40 %, walls from nearly upright
    // faces below that. Other vertices, such as those of a floor, are left out.
    const bool isRoof = vertex.normal.y > 0.3f && vertex.position.y > eaves;
    const bool isWall = std::abs(vertex.normal.y) < 0.3f && vertex.position.y < eaves;
    if (!isRoof && !isWall) continue;
    Color& sum = isRoof ? roof : walls;
    const Color c = vertex.color.ToColor();
    sum = Color(sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + 1);
  }
  const auto mean = [](Color sum) {
    // The fixed colour is for a prop that has no vertex of that sort.
    return sum.a > 0 ? Color(sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, 1)
                     : Color(0.6f, 0.56f, 0.5f, 1);
  };
  const engine::Bounds bounds = near.Bounds();
  const Vec3 size = bounds.Size();
  const float wallHeight = size.y * 0.7f;
  Shape far = Box({size.x, wallHeight, size.z})
                  .At(bounds.Centre().x, bounds.min.y + wallHeight / 2, bounds.Centre().z)
                  .Paint(mean(walls));
  far += Prism({size.x, size.z}, {size.x * 0.9f, size.z * 0.2f}, size.y - wallHeight)
             .At(bounds.Centre().x, bounds.min.y + wallHeight, bounds.Centre().z)
             .Paint(mean(roof));
  return far;
}

}  // namespace

Masonry MasonryOf(Climate climate, int variant) {
  // The second step brings negative variants into range: -1 gives -1 + 3 = 2, while 3 gives 0.
  const int v = ((variant % kPropVariants) + kPropVariants) % kPropVariants;
  if (climate == Climate::kDesert) {
    constexpr Masonry kDesert[] = {
        {Color::Hex(0xd9bf92), kChalk, Color::Hex(0xb99b6e), kWalnut, kTan, true},
        {Color::Hex(0xc9a677), Color::Hex(0x8c6a48), Color::Hex(0xa4835a), kTeal, kSand, true},
        {Color::Hex(0xe4d4b2), Color::Hex(0x5f7f8f), Color::Hex(0xc1a47a), kRust, kTan, true}};
    return kDesert[v];
  }
  // In props.cpp, `Fence`, `Container`, `Barrel` and `CarWreck` compare the door or the roof with
  // palette colours to choose their own, so a change to these rows can recolour them too.
  constexpr Masonry kGreen[] = {
      {kPlaster, kWalnut, kTerracotta, kWalnut, kWood},
      {Color::Hex(0xc9b79a), kChalk, Color::Hex(0x5a5f66), kNavy, kWood},
      {Color::Hex(0xd8c8a0), Color::Hex(0x6a4a35), Color::Hex(0x8f4a32), kOlive, kWalnut}};
  return kGreen[v];
}

PropBuilder& PropBuilder::Block(Vec3 centre, Vec3 size, Color color, float bevel) {
  shape += (bevel > 0 ? BevelBox(size, bevel) : Box(size)).At(centre).Paint(color);
  // The solid box keeps its full size; a bevel only affects the look.
  Solid(engine::Bounds::Around(centre, size));
  return *this;
}

PropBuilder& PropBuilder::Wall(Vec3 centre, float length, float height, float thickness,
                               bool alongX, std::vector<Opening> openings, Color color,
                               Color trim) {
  // The loop below walks along the wall once, with `start` at the end of the last opening, so it
  // needs the openings in order. They must not overlap, or the pieces of one would fill the hole
  // of another.
  std::ranges::sort(openings, {}, &Opening::centre);
  const auto piece = [&](float from, float to, float bottom, float top, Color paint) {
    // Drops slivers as well as pieces of no or negative size, such as the part under a door or
    // beside an opening at the wall's very end.
    if (to - from < 0.02f || top - bottom < 0.02f) return;
    const float middle = (from + to) / 2;
    const Vec3 at = centre + (alongX ? Vec3(middle, 0, 0) : Vec3(0, 0, middle)) +
                    Vec3(0, (bottom + top) / 2, 0);
    const Vec3 size = alongX ? Vec3(to - from, top - bottom, thickness)
                             : Vec3(thickness, top - bottom, to - from);
    Block(at, size, paint);
  };
  float start = -length / 2;
  for (const Opening& opening : openings) {
    const float from = opening.centre - opening.width / 2, to = opening.centre + opening.width / 2;
    // A wall 6 m long and 3 m high, with a window 1 m wide centred at 1 and open from 1 to 2 m,
    // becomes four blocks: -3 to 0.5 at full height, 0.5 to 1.5 from 0 to 1 m and again from 2 to
    // 3 m, and after the loop 1.5 to 3 at full height.
    piece(start, from, 0, height, color);
    piece(from, to, 0, opening.bottom, color);
    piece(from, to, opening.top, height, color);
    // A lintel and a sill in the trim's colour, standing out of the wall on both sides.
    const Vec3 across = alongX ? Vec3(0, 0, 1) : Vec3(1, 0, 0);
    const Vec3 along = alongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    const Vec3 middle = centre + along * opening.centre;
    const Vec3 trimSize = alongX ? Vec3(opening.width + 0.2f, 0.1f, thickness + 0.06f)
                                 : Vec3(thickness + 0.06f, 0.1f, opening.width + 0.2f);
    shape += Box(trimSize).At(middle + Vec3(0, opening.top + 0.05f, 0)).Paint(trim);
    // An opening counts as a door up to the height of a floor's boards, 0.1 m, so that a door may
    // start on them. The glass of a window is drawn but not solid.
    if (opening.bottom <= 0.1f) DoorFrame(middle, along, across * (thickness / 2), opening, trim);
    if (opening.bottom > 0.1f) {
      shape += Box(trimSize).At(middle + Vec3(0, opening.bottom - 0.05f, 0)).Paint(trim);
      // Dark glass set into the wall.
      shape += Box(alongX ? Vec3(opening.width, opening.top - opening.bottom, 0.02f)
                          : Vec3(0.02f, opening.top - opening.bottom, opening.width))
                   .At(middle + Vec3(0, (opening.top + opening.bottom) / 2, 0) + across * 0.0f)
                   .Paint(Color::Hex(0x34424c))
                   .Glow(0.1f);
    }
    start = to;
  }
  piece(start, length / 2, 0, height, color);
  return *this;
}

void PropBuilder::DoorFrame(Vec3 middle, Vec3 along, Vec3 face, const Opening& door, Color trim) {
  // On both faces, from a distance: jambs in the trim's colour, and a lamp over the lintel.
  constexpr float kJamb = 0.14f;
  constexpr Vec2 kLamp{0.6f, 0.24f};
  constexpr float kStandOff = 0.012f;  ///< Off the wall's face, so that it never flickers.
  for (const float side : {-1.0f, 1.0f}) {
    // `face` is half the wall's thickness long, so it must be normalized before it can serve as a
    // direction, and it must not be zero.
    const Vec3 facing = engine::Normalize(face) * side;
    const Vec3 surface = middle + face * side + facing * kStandOff;
    for (const float edge : {-1.0f, 1.0f}) {
      // A jamb's inner edge touches the opening: for a door 1 m wide its centre lies at 0.57 m,
      // and it covers 0.5 to 0.64 m.
      const Vec3 at = surface + along * (edge * (door.width + kJamb) / 2) +
                      Vec3(0, (door.top + door.bottom) / 2, 0);
      shape += Panel(at, {kJamb, door.top - door.bottom}, facing).Paint(trim);
    }
    // The lintel ends 0.1 m above the opening, so the lamp starts at 0.12 m to clear it.
    shape += Panel(surface + Vec3(0, door.top + 0.12f + kLamp.y / 2, 0), kLamp, facing)
                 .Paint(palette::kAmber)
                 .Glow(1);
  }
}

PropBuilder& PropBuilder::Roof(Vec3 centre, Vec2 footprint, float rise, float overhang, Color color,
                               bool ridgeAlongX) {
  const Vec2 size = footprint + Vec2(2 * overhang);
  const Vec2 ridge = ridgeAlongX ? Vec2(size.x, 0) : Vec2(0, size.y);
  Shape roof = Prism({size.x, size.y}, ridge, rise).At(centre).Paint(color);
  const Vec3 gable = ridgeAlongX ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
  // Painted before the roof joins `shape`, so that walls facing the same way keep their colour.
  roof.PaintFacing(gable, color.Shaded(0.85f)).PaintFacing(-gable, color.Shaded(0.85f));
  shape += roof;
  // Eaves: a thin board under the roof's edge.
  shape += Box({size.x, 0.08f, size.y}).At(centre + Vec3(0, 0.04f, 0)).Paint(color.Shaded(0.7f));
  // The box covers the footprint without the overhang, and rises to the ridge over all of it
  // rather than following the slope.
  Solid(engine::Bounds::Around(centre + Vec3(0, rise / 2, 0), {footprint.x, rise, footprint.y}));
  return *this;
}

PropBuilder& PropBuilder::Floor(Vec3 centre, Vec2 size, Color color) {
  // Solid, so that feet stand on the boards rather than in them; a step of 0.1 m.
  return Block(centre + Vec3(0, kFloorHeight / 2, 0), {size.x, kFloorHeight, size.y}, color);
}

PropBuilder& PropBuilder::Vaultable(float length) {
  // Crossings keep 0.6 m from the ends: a length of 4 gives x = -1.4 and 1.4. The step is at least
  // 1 m, so a length of 2 gives only one, and less than 1.2 gives none. The 1e-3 keeps rounding
  // from losing the last.
  for (float x = -length / 2 + 0.6f; x <= length / 2 - 0.6f + 1e-3f;
       x += std::max(length - 1.2f, 1.0f)) {
    prop_.crossings.push_back({Crossing::Kind::kVault, {x, 0, -0.9f}, {x, 0, 0.9f}});
  }
  return *this;
}

void PropBuilder::AddCover(const engine::Bounds& box) {
  const Vec3 size = box.Size();
  if (size.y < kLeastCover || box.min.y > 0.3f) return;
  const bool low = size.y < kLowCover;
  // `axis` is the direction one faces and `along` the side one hides behind. A concrete wall of 4
  // by 2.4 by 0.3 m gets two spots, at z = -0.7 and 0.7, each with a step of 2.55 m along x; its
  // ends are only 0.3 m wide and get none.
  for (int axis : {0, 2}) {
    const int along = 2 - axis;
    if (size[along] < 0.9f) continue;
    for (float side : {-1.0f, 1.0f}) {
      Vec3 facing(0);
      facing[axis] = -side;
      Vec3 at = box.Centre();
      at.y = 0;
      at[axis] += side * (size[axis] / 2 + kCoverGap);
      Vec3 stepOut(0);
      stepOut[along] = size[along] / 2 + kCoverGap;
      prop_.cover.push_back({at, facing, low, low ? Vec3(0) : stepOut});
    }
  }
}

PropBuilder& PropBuilder::Rotor(Shape rotor, Vec3 hub) {
  // The rotor has a mesh of its own, so that it can turn. It therefore counts neither in the
  // bounds nor in the far mesh.
  prop_.rotor = rotor.Share();
  prop_.rotorHub = hub;
  return *this;
}

Prop PropBuilder::Finish() {
  prop_.bounds = shape.Bounds();
  prop_.mesh = shape.Share();
  if (prop_.farDistance > 0) prop_.farMesh = FarShapeOf(shape).Share();
  // 0 means that `Distances` was not called. The bounds must be known by now: a 7 m pole is drawn
  // up to 1600 m, a crate up to 260 m.
  if (prop_.drawDistance == 0) prop_.drawDistance = prop_.bounds.Size().y > 4 ? 1600 : 260;
  for (const engine::Bounds& box : prop_.solidBoxes) AddCover(box);
  // A heap of small things shelters as a whole.
  if (prop_.cover.empty() && !prop_.solidBoxes.empty()) {
    engine::Bounds whole;
    for (const engine::Bounds& box : prop_.solidBoxes) whole.Add(box);
    AddCover(whole);
  }
  // Moves the prop out, so a builder can finish only once.
  return std::move(prop_);
}

}  // namespace art::prop_kit
