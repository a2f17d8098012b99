/*
 * Turns calls that describe a weapon in centimetres into four shapes, one for each WeaponPart.
 * Calls build a primitive, paint it and pass it to Add, which appends to whichever part Begin last
 * chose. Detail and AddGlass drop their shape in the simple model, and Slab, Block and Pipe swap
 * in plainer geometry there. Positions from the WeaponSpec are multiplied by kCentimetres on the
 * way in, and Finish divides the result by it again. BoxMagazine, ChargingHandle and BoltHandle
 * switch the part themselves and leave it at kBody, so a design that was filling another part must
 * call Begin again.
 */
#include "content/art/gear/gunsmith.h"

namespace art {
namespace {

using namespace palette;
using engine::kBack;
using engine::kDown;
using engine::kForward;
using engine::kRight;

// Spec positions times this give the unit that outlines are written in; Finish scales by its
// inverse, so the two uses must stay paired.
constexpr float kCentimetres = 100;
constexpr float kBevel = 0.4f;
constexpr float kEdgeWear = 1.22f;
/// How far a marking stands off its surface.
constexpr float kProud = 0.04f;
constexpr Color kBore = Color::Hex(0x0b0b0c);
constexpr Color kLens = Color::Hex(0x3f8fa8);
constexpr Color kDotRed = Color::Hex(0xff3524);

/// Lightens the faces that slant away from the weapon's sides.
Shape& PaintWorn(Shape& shape, Color color) {
  // Flat sides have a sideways normal near 1, and tops and ends one near 0, so what falls between
  // is the bevels. A 45 degree bevel has 0.71 and is lightened.
  return shape.PaintFaces([&](Vec3, Vec3 normal) {
    const float sideways = std::abs(normal.x);
    return sideways > 0.3f && sideways < 0.9f ? color.Shaded(kEdgeWear) : color;
  });
}

/// A flat disc across the z axis, facing forward.
Shape Disc(float radius, int sides) {
  std::vector<Vec3> corners;
  for (Vec2 point : Oval(Vec2(radius), sides)) corners.emplace_back(point, 0);
  return Polygon(corners);
}

/// A tube round the z axis whose outside runs through `profile`, in points of (radius, z).
Shape Hollow(Outline profile, float wall, int sides) {
  // The inner wall runs straight back from the last point to the first, then closes the loop, so
  // points in the middle of a profile shape the outside alone. RingSight's {1.15, -0.2}, {1.15,
  // 0.2} with a wall of 0.24 gains {0.91, 0.2}, {0.91, -0.2} and {1.15, -0.2}.
  const Vec2 first = profile.front(), last = profile.back();
  profile.insert(profile.end(), {{last.x - wall, last.y}, {first.x - wall, first.y}, first});
  return LatheZ(profile, sides);
}

// The dot product of position and normal is negative where a face looks inward, as the inside of a
// tube does. It measures from x = y = 0, so paint with it before the shape is moved into place.
bool FacesTheAxis(Vec3 centre, Vec3 normal) {
  return centre.x * normal.x + centre.y * normal.y < -0.1f;
}

}  // namespace

// The enum's value is the index, so the order of WeaponPart and kWeaponPartCount must match the
// array.
void Gunsmith::Add(const Shape& shape) { shapes_[static_cast<int>(part_)] += shape; }

void Gunsmith::Detail(const Shape& shape) {
  if (fine_) Add(shape);
}

// Goes into kGlass whatever part is current, so callers need no Begin. The copy is there because
// Paint and Glow change the shape they are called on.
void Gunsmith::AddGlass(const Shape& shape) {
  if (fine_) shapes_[static_cast<int>(WeaponPart::kGlass)] += Shape(shape).Paint(kLens).Glow(0.5f);
}

void Gunsmith::Slab(const Outline& outline, float width, Color color) {
  // The quarter-width limit keeps the bevels of a thin slab from meeting: a width of 3 gets the
  // full 0.4, one of 0.8 gets 0.2.
  Shape slab = ExtrudeX(outline, width, fine_ ? std::min(kBevel, width / 4) : 0);
  Add(PaintWorn(slab, color));
}

void Gunsmith::Block(Extent z, Extent y, float width, Color color, float chamfer) {
  const Vec2 size(width, y.Size());
  // The simple model takes a plain rectangle and ignores `chamfer`. The bar is centred on x = 0,
  // and its extents set the other two axes.
  Shape block = ExtrudeZ(fine_ ? Octagon(size, chamfer) : Rectangle(size), z.Size());
  Add(PaintWorn(block, color).At(0, y.Middle(), z.Middle()));
}

// Needs a profile with at least one point, listed from one end to the other, as the first and last
// points set the length of the simple tube.
void Gunsmith::Pipe(float y, const Outline& profile, Color color) {
  Outline turned;
  for (Vec2 point : profile) turned.push_back({point.y, point.x});
  if (!fine_) {
    // The simple tube is straight, at the widest radius and 15% over: {21, 1.35}, {68, 1.25}
    // becomes a radius of 1.55 from 21 to 68.
    const float radius = std::ranges::max(turned, {}, [](Vec2 point) { return point.x; }).x * 1.15f;
    turned = {{radius, turned.front().y}, {radius, turned.back().y}};
  }
  Add(LatheZ(turned, Sides()).At(0, y, 0).Paint(color));
}

void Gunsmith::Barrel(const Outline& profile, Color color) {
  const Vec3 muzzle = spec_.muzzle * kCentimetres;
  Pipe(muzzle.y, profile, color);
  // A weapon may build its barrel from several calls, and this leaves the hole to the one that
  // ends at the muzzle. The 0.1 allows for rounding in the change from metres.
  if (profile.back().x < muzzle.z - 0.1f) return;
  Detail(Disc(profile.back().y * 0.6f, 6).At(muzzle + kForward * kProud).Paint(kBore));
}

// The extents place the first patch, and the others follow towards +z. `width` must be that of the
// surface beneath, or the patches sink in or float.
void Gunsmith::Marks(Extent z, Extent y, float width, Color color, int count, float step) {
  Detail(Panel({width / 2 + kProud, y.Middle(), z.Middle()}, {z.Size(), y.Size()}, kRight)
             .Paint(color)
             .Repeat(count, {0, 0, step})
             .MirrorX());
}

// `at` is (z, y), as in an outline. The disc faces forward until the turn points it to the right,
// and twice kProud puts it above a mark in the same place.
void Gunsmith::Pin(Vec2 at, float width, Color color) {
  Detail(
      Disc(0.38f, 6).Turn(0, 90, 0).At(width / 2 + 2 * kProud, at.y, at.x).Paint(color).MirrorX());
}

void Gunsmith::PistolGrip(Color color) {
  Slab({{-2.4f, 4.8f}, {3.4f, 4.8f}, {2.4f, 0.5f}, {0.9f, -6}, {-4, -5.4f}, {-1.6f, 2.6f}}, 3,
       color);
  // The panel's 1.5 is half the slab's width of 3; change them together.
  Detail(Polygon({{0, 1.5f, -1}, {0, 1.2f, 1.8f}, {0, -4.8f, 0.3f}, {0, -4.5f, -2.8f}})
             .At(1.5f + kProud, 0, 0)
             .Paint(color.Shaded(0.72f))
             .MirrorX());
}

void Gunsmith::Trigger(float y) {
  const Vec2 strap(1.1f, 0.4f);
  // At the default height the strap starts at (2.2, 1.3) in side view, inside the pistol grip, and
  // ends 0.2 above the receiver's underside, so its open ends are hidden.
  Detail(Sweep({{{0, y - 3.2f, 2.2f}, strap},
                {{0, y - 3.4f, 6.8f}, strap},
                {{0, y - 2.4f, 8}, strap},
                {{0, y + 0.2f, 8.2f}, strap}},
               Squared(), engine::kUp, Ends::kOpen)
             .Paint(kCharcoal));
  Detail(ExtrudeX({{4, y}, {5.1f, y}, {4.9f, y - 1.3f}, {5.5f, y - 2.4f}, {4.3f, y - 1.6f}}, 0.6f)
             .Paint(kSteel));
}

void Gunsmith::EjectionPort(float width) {
  const Vec3 port = spec_.ejectionPort * kCentimetres;
  // Not mirrored, so the port is on the right side alone. The smaller steel panel stands one
  // kProud further out, which keeps it in front of the dark one.
  Detail(Panel({width / 2 + kProud, port.y, port.z}, {6, 1.7f}, kRight).Paint(kBore));
  Detail(Panel({width / 2 + 2 * kProud, port.y, port.z - 0.6f}, {4, 1}, kRight).Paint(kSteel));
}

void Gunsmith::Rail(Extent z, float y) {
  constexpr float kPitch = 2;
  constexpr float kHeight = 0.7f;
  Detail(BoxBetween({-1, y, z.from}, {1, y + kHeight, z.to}).RemoveFacing(kDown).Paint(kGunmetal));
  // Grooves start half a pitch in, and a leftover shorter than a pitch gets none: a rail from -4
  // to 22 has 13, at -3 to 21.
  Detail(Panel({0, y + kHeight + kProud, z.from + kPitch / 2}, {2, 0.8f}, engine::kUp)
             .Paint(kSoot)
             .Repeat(static_cast<int>(z.Size() / kPitch), {0, 0, kPitch}));
}

void Gunsmith::ButtPad(Extent y, float width, Color color) {
  const float z = spec_.butt.z * kCentimetres;
  // Block would add to the simple model too, hence the check here.
  if (fine_) Block({z, z + 1.6f}, y, width, color, 0.9f);
}

void Gunsmith::FoldedBipod(Extent z, float y) {
  Detail(Box({4.4f, 2, 2}).At(0, y + 0.6f, z.from).Paint(kCharcoal));
  // The legs hinge at `z.from` and spread and drop towards feet at `z.to`; the mirror makes the
  // second leg.
  const Vec3 foot(2.4f, y - 1.2f, z.to);
  Detail((Rod({1.6f, y, z.from}, foot, 0.6f, 4).Paint(kSlate) +
          Box({1.3f, 1.9f, 1.2f}).At(foot).Paint(kSoot))
             .MirrorX());
}

void Gunsmith::NotchSight(float base) {
  const Vec3 sight = spec_.sight * kCentimetres;
  // The notch is cut 0.55 below the sight line and its shoulders end level with it, so `base` must
  // lie lower than this floor.
  const float floor = sight.y - 0.55f;
  Detail(ExtrudeZ({{-1.15f, base},
                   {1.15f, base},
                   {0.95f, sight.y},
                   {0.36f, sight.y},
                   {0.3f, floor},
                   {-0.3f, floor},
                   {-0.36f, sight.y},
                   {-0.95f, sight.y}},
                  0.8f)
             .At(0, 0, sight.z)
             .Paint(kCharcoal));
  // The plate is 0.8 deep, so its rear face is 0.4 behind the sight point. The dots sit just off
  // it, facing the eye.
  Detail(Panel({0.65f, sight.y - 0.25f, sight.z - 0.4f - kProud}, Vec2(0.2f), kBack)
             .Paint(kChalk)
             .Glow(0.7f)
             .MirrorX());
}

void Gunsmith::RingSight(float base) {
  constexpr float kRadius = 1.15f;
  const Vec3 sight = spec_.sight * kCentimetres;
  Detail(Hollow({{kRadius, -0.2f}, {kRadius, 0.2f}}, 0.24f, 8).At(sight).Paint(kCharcoal));
  // The foot ends 0.95 below the ring's centre: it overlaps the ring but stops short of the hole,
  // whose radius is 0.91.
  Detail(Prism({2.4f, 2.6f}, {1, 0.6f}, sight.y - kRadius + 0.2f - base)
             .At(0, base, sight.z)
             .Paint(kCharcoal));
}

void Gunsmith::FrontPost(float z, float base, bool guarded) {
  const float top = spec_.sight.y * kCentimetres;
  // With a guard, the post is 1.2 tall and stands on a block that fills the height from `base`;
  // without one it rises from `base` itself.
  const float shoulder = guarded ? top - 1.2f : base;
  Detail(Prism({0.5f, 1}, {0.36f, 0.5f}, top - shoulder).At(0, shoulder, z).Paint(kSoot));
  Detail(Box({0.38f, 0.34f, 0.7f}).At(0, top - 0.16f, z).Paint(kOrange).Glow(0.8f));
  if (!guarded) return;
  // Added to both models, so a guarded sight leaves its block in the simple one, while an
  // unguarded one leaves nothing.
  Add(Prism({1.7f, 3.6f}, {1.7f, 1.4f}, shoulder - base).At(0, base, z).Paint(kCharcoal));
  Detail(Beam({0.7f, shoulder - 0.2f, z}, {1.3f, top + 0.4f, z}, {1.2f, 0.25f})
             .Paint(kCharcoal)
             .MirrorX());
}

void Gunsmith::DotSight(float base, Color color) {
  constexpr float kDepth = 2.4f;
  const Vec2 window(4, 3.6f);
  // The window is centred on the sight line, a little ahead of the sight point. The block below
  // overlaps its lower edge by 0.2.
  const Vec3 centre = spec_.sight * kCentimetres + kForward * kDepth;
  const float sill = centre.y - window.y / 2;
  Block({centre.z - 3.5f, centre.z + 2}, {base, sill + 0.2f}, 3, color, 0.3f);
  if (!fine_) return Add(Box(Vec3(window, kDepth)).At(centre).Paint(color));

  const auto ring = [&](float inset, float z) {
    std::vector<Vec3> points;
    for (Vec2 point : Inset(Octagon(window, 0.9f), inset)) points.emplace_back(point, z);
    return points;
  };
  const float half = kDepth / 2;
  // The rings run along the outside to the front, then back through the inside, and the first is
  // repeated to close the frame. Painting comes before the move because FacesTheAxis measures from
  // the origin.
  Add(Skin({ring(0, -half), ring(0, half), ring(0.25f, half), ring(0.3f, -half), ring(0, -half)})
          .Paint(color)
          .PaintWhere(FacesTheAxis, kSoot)
          .At(centre));
  // A disc faces forward, so it is turned inside out to be seen from behind.
  Add(Disc(0.07f, 6).InsideOut().At(centre).Paint(kDotRed).Glow());
  Add(Rod({1.4f, sill - 0.5f, centre.z - 1.5f}, {2.2f, sill - 0.5f, centre.z - 1.5f}, 0.6f)
          .Paint(kSlate));
  // An inset of 0.2 is less than the frame's 0.25 to 0.3, which buries the edge of the glass in
  // the wall.
  AddGlass(Polygon(ring(0.2f, half - 0.3f)).TwoSided().At(centre));
}

void Gunsmith::Scope(float length, float lensRadius, float base, Color color) {
  constexpr float kEyepiece = 2.25f;
  constexpr float kTube = 1.95f;
  constexpr int kSides = 10;
  const Vec3 eye = spec_.sight * kCentimetres;
  if (!fine_) {
    return Add(LatheZ({{kEyepiece, 0}, {lensRadius * 1.1f, length}}, 5).At(eye).Paint(color));
  }
  // Points of (radius, z), with the eye at z = 0: forward along the outside, back along the inside
  // and closed at the start. `lensRadius` must exceed 0.2, or the front opening vanishes.
  const Outline wall = {{kEyepiece, 0},
                        {kEyepiece, length * 0.18f},
                        {kTube, length * 0.25f},
                        {kTube, length * 0.66f},
                        {lensRadius, length * 0.82f},
                        {lensRadius, length},
                        {lensRadius - 0.2f, length},
                        {kTube - 0.1f, length * 0.66f},
                        {kTube - 0.1f, 0},
                        {kEyepiece, 0}};
  Shape scope = LatheZ(wall, kSides).Paint(color);
  scope.PaintWhere([&](Vec3 centre, Vec3) { return centre.z < length * 0.18f; }, kCharcoal);
  scope.PaintWhere(FacesTheAxis, kBore);
  // Built pointing forward with its root 0.1 inside the tube, then copied and turned to make one
  // knob on top and one on the right.
  const Shape turret = LatheZ({{1.05f, kTube - 0.1f}, {0.95f, kTube + 1.3f}}, 6)
                           .RemoveFacing(kBack)
                           .Paint(kCharcoal)
                           .PaintFacing(kForward, kSlate);
  scope += (Shape(turret).Turn(-90, 0, 0) + Shape(turret).Turn(0, 90, 0)).At(0, 0, length * 0.46f);
  // Heights here are relative to the eye, as the whole scope is moved there at the end; hence
  // `base - eye.y`.
  scope += BoxBetween({-1.1f, base - eye.y, -1}, {1.1f, 0.15f - kTube, 1})
               .At(0, 0, length * 0.3f)
               .Paint(kGunmetal)
               .Repeat(2, {0, 0, length * 0.3f});
  scope += Disc(0.07f, 6).InsideOut().At(0, 0, length * 0.7f).Paint(kDotRed).Glow();
  Add(scope.At(eye));
  // The rear glass faces the eye and the front one faces forward. Their radii reach the wall, so
  // no gap shows round them.
  AddGlass(Disc(kTube, kSides).InsideOut().At(eye + kForward * 0.5f));
  AddGlass(Disc(lensRadius - 0.2f, kSides).At(eye + kForward * (length - 0.4f)));
}

void Gunsmith::BoxMagazine(Vec2 top, Vec3 size, float lean, float curve, Color color) {
  // A straight magazine needs one segment; a curved one is bent in 3, or in 2 for the simple
  // model.
  const int steps = curve == 0 ? 1 : (fine_ ? 3 : 2);
  std::vector<Section> sections = {{{0, top.y, top.x}, {size.x, size.z}}};
  Vec3 along;
  for (int i = 0; i < steps; ++i) {
    // Each segment takes the angle at its middle. A lean of 10 and a curve of 30 in three steps
    // give 15, 25 and 35 degrees.
    along = engine::Euler(-lean - curve * (i + 0.5f) / steps, 0, 0) * kDown;
    sections.push_back({sections.back().centre + along * (size.y / steps), sections[0].size});
  }
  Begin(WeaponPart::kMagazine);
  Shape shell = Sweep(sections, Squared(fine_ ? 0.14f : 0), kForward);
  Add(PaintWorn(shell, color));
  const Vec3 foot = sections.back().centre;
  Detail(Sweep({{foot - along * 0.3f, sections[0].size + 0.4f},
                {foot + along * 0.6f, sections[0].size + 0.4f}},
               Squared(), kForward)
             .Paint(kCharcoal));
  Detail(Box({1, 0.9f, size.z * 0.75f}).At(0, top.y + 0.3f, top.x).Paint(kBrass));
  // Reuses the path for a rib 0.1 proud of each side. This overwrites the sizes, so the shell and
  // foot must be built first.
  for (Section& section : sections) section.size = {size.x + 0.2f, size.z * 0.16f};
  Detail(Sweep(sections, Squared(), kForward, Ends::kOpen).Paint(color.Shaded(0.7f)));
  Begin(WeaponPart::kBody);
}

void Gunsmith::ChargingHandle() {
  const Vec3 handle = spec_.actionHandle * kCentimetres;
  Begin(WeaponPart::kAction);
  Detail(Cone({0, handle.y, handle.z}, handle + engine::kLeft * 0.6f, 0.3f, 0.65f).Paint(kSteel));
  Begin(WeaponPart::kBody);
}

void Gunsmith::BoltHandle() {
  const Vec3 knob = spec_.actionHandle * kCentimetres;
  // The bolt lies on the line of the bore, and the handle slants from it to the knob, 0.5 further
  // back.
  const Vec3 root(0, spec_.muzzle.y * kCentimetres, knob.z + 0.5f);
  Begin(WeaponPart::kAction);
  Detail(Rod(root + kBack * 4.5f, root + kForward * 10.0f, 1.1f).Paint(kSteel));
  Detail(Rod(root, knob, 0.4f, 4).Paint(kSteel));
  Detail(Gem(Vec3(1.15f)).At(knob).Paint(kCharcoal));
  Begin(WeaponPart::kBody);
}

WeaponShapes Gunsmith::Finish() && {
  // Creases are shaded while the shape is still in centimetres, before it is scaled down. The
  // shapes are then moved out, so the Gunsmith is spent.
  for (Shape& shape : shapes_) shape.ShadeCreases(3, 0.4f).Scale(1 / kCentimetres);
  return std::move(shapes_);
}

}  // namespace art
