/*
 * Builds solids mostly by placing a flat outline as a series of rings in space and stretching a
 * skin over them. Loft keeps the rings parallel, Sweep turns them along a path and Extrude repeats
 * one outline at several depths; the named solids are mostly short calls to these. Skin joins the
 * rings, caps the ends through Polygon and turns the result outwards by the sign of its volume, so
 * callers need not care which way an outline runs. BevelBox and Gem add their faces one by one
 * instead, and orient each by the origin, which must lie inside.
 */
#include "content/art/modelling/solids.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace art {
namespace {

using engine::Cross;
using engine::Dot;
using engine::Normalize;
using Ring = std::vector<Vec3>;

// The z of the cross product: positive when `b` lies anticlockwise of `a`, with x to the right and
// y up.
float Perp(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Sums a fan of triangles from the first corner. The result points along the normal and is twice
// as long as the area is large. Concave rings work too, as triangles outside the figure count
// negatively.
Vec3 AreaOf(const Ring& ring) {
  Vec3 sum;
  for (std::size_t i = 1; i + 1 < ring.size(); ++i) {
    sum += Cross(ring[i] - ring[0], ring[i + 1] - ring[0]);
  }
  return sum;
}

/// Positive where the path a, b, c turns the way of a face that looks along `normal`.
float Bend(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return Dot(Cross(b - a, c - b), normal); }

// An ear is a corner that bends outwards and whose triangle holds no other corner, so it can be
// cut off without leaving the figure.
bool IsEar(const Ring& ring, std::size_t tip, Vec3 normal) {
  const std::size_t count = ring.size();
  const Vec3 a = ring[(tip + count - 1) % count], b = ring[tip], c = ring[(tip + 1) % count];
  if (Bend(a, b, c, normal) <= 0) return false;
  return std::ranges::none_of(ring, [&](Vec3 p) {
    // Corners are compared by position, so a second copy of a tip's own corner does not block it.
    // A point on the triangle's edge counts as inside.
    return p != a && p != b && p != c && Bend(a, b, p, normal) >= 0 && Bend(b, c, p, normal) >= 0 &&
           Bend(c, a, p, normal) >= 0;
  });
}

bool IsConvex(const Ring& ring, Vec3 normal) {
  const std::size_t count = ring.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Corners in a straight line bend by 0 and are allowed.
    if (Bend(ring[i], ring[(i + 1) % count], ring[(i + 2) % count], normal) < 0) return false;
  }
  return true;
}

/// Six times the volume that the shape encloses; negative when it is inside out.
float VolumeOf(const Shape& shape) {
  const engine::Mesh mesh = shape.ToMesh();
  // For a closed skin the sum is the same from any point; a near one keeps the numbers small and
  // the rounding low.
  const Vec3 centre = shape.Bounds().Centre();
  const auto corner = [&](std::size_t i) {
    return mesh.vertices[mesh.indices[i]].position - centre;
  };
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2)));
  }
  return volume;
}

template <class Place>
Ring RingOf(const Outline& outline, Place place) {
  Ring ring;
  for (Vec2 point : outline) ring.push_back(place(point));
  return ring;
}

// Each section only scales and moves the figure. The axes stay the same throughout, so a shifted
// centre slants the walls but does not tilt the cut.
Shape Loft(const std::vector<Section>& sections, const Outline& figure, Vec3 up, Ends ends) {
  std::vector<Ring> rings;
  for (const Section& section : sections) {
    rings.push_back(RingOf(figure, [&](Vec2 point) {
      point *= section.size;
      return section.centre + engine::kRight * point.x + up * point.y;
    }));
  }
  return Skin(rings, ends);
}

/// Upright, unless the direction itself is.
Vec3 UpFor(Vec3 direction) {
  // Within about 8 degrees of vertical, kUp would be almost parallel to the direction and could
  // not settle the roll about it.
  return std::abs(Normalize(direction).y) > 0.99f ? engine::kForward : engine::kUp;
}

Shape Extrude(const Outline& outline, float depth, float bevel, Vec3 across, Vec3 up, Vec3 along) {
  const auto ringAt = [&](const Outline& points, float offset) {
    return RingOf(points, [&](Vec2 p) { return across * p.x + up * p.y + along * offset; });
  };
  const float half = depth / 2;
  if (bevel <= 0) return Skin({ringAt(outline, -half), ringAt(outline, half)});
  const Outline face = Inset(outline, bevel);
  // A depth of 0.1 with a bevel of 0.02 puts the rings at -0.05, -0.03, 0.03 and 0.05, the outer
  // two inset. A bevel of more than half the depth would make the middle rings change places, so
  // they stop at 0.
  const float shoulder = std::max(half - bevel, 0.0f);
  return Skin({ringAt(face, -half), ringAt(outline, -shoulder), ringAt(outline, shoulder),
               ringAt(face, half)});
}

/// Adds a face of a solid that surrounds the origin.
void AddOutwardFace(Shape& shape, Ring corners) {
  // The dot product is the same for every corner of a flat face, so the first will do. It is
  // negative when the face looks towards the origin.
  if (Dot(AreaOf(corners), corners[0]) < 0) std::ranges::reverse(corners);
  shape.AddFace(corners);
}

// Cuts a triangle of unit vectors into four and pushes the new corners out to the unit sphere.
// Neighbouring triangles compute the same midpoint from the same two ends, so no gaps open between
// them.
void AddGemFace(Shape& gem, Vec3 a, Vec3 b, Vec3 c, int detail) {
  if (detail <= 0) return AddOutwardFace(gem, {a, b, c});
  const Vec3 ab = Normalize(a + b), bc = Normalize(b + c), ca = Normalize(c + a);
  AddGemFace(gem, a, ab, ca, detail - 1);
  AddGemFace(gem, b, bc, ab, detail - 1);
  AddGemFace(gem, c, ca, bc, detail - 1);
  AddGemFace(gem, ab, bc, ca, detail - 1);
}

}  // namespace

Outline Rectangle(Vec2 size, Vec2 centre) {
  const Vec2 low = centre - size / 2.0f, high = centre + size / 2.0f;
  return {low, {high.x, low.y}, high, {low.x, high.y}};
}

Outline Octagon(Vec2 size, float chamfer, Vec2 centre) {
  // A size of 1 by 1 with a chamfer of 0.2 gives `out` 0.5 and `in` 0.3. The chamfer has to stay
  // below half the shorter side, or `in` turns negative and the outline crosses itself.
  const Vec2 out = size / 2.0f, in = out - chamfer;
  Outline outline = {{-in.x, -out.y}, {in.x, -out.y}, {out.x, -in.y}, {out.x, in.y},
                     {in.x, out.y},   {-in.x, out.y}, {-out.x, in.y}, {-out.x, -in.y}};
  for (Vec2& point : outline) point += centre;
  return outline;
}

Outline Oval(Vec2 radii, int sides, Vec2 centre) {
  Outline outline;
  for (int i = 0; i < sides; ++i) {
    // The half step puts the first and last points level on either side of the bottom. The points
    // lie on the oval and the sides cut inside it: four sides at radius 0.5 reach only 0.354 from
    // the centre.
    const float angle = 2 * engine::kPi * (i + 0.5f) / sides;
    outline.push_back(centre + radii * Vec2(std::sin(angle), -std::cos(angle)));
  }
  return outline;
}

Outline Round(int sides) { return Oval({0.5f, 0.5f}, sides); }

// Moves each corner so that both its sides shift inwards by `distance`. The result keeps the
// number and order of the points, which lets Extrude skin it together with the original outline.
Outline Inset(const Outline& outline, float distance) {
  constexpr float kBluntestMitre = 0.35f;
  const std::size_t count = outline.size();
  float area = 0;
  for (std::size_t i = 0; i < count; ++i) area += Perp(outline[i], outline[(i + 1) % count]);
  const auto inward = [&](std::size_t edge) {
    const Vec2 along = Normalize(outline[(edge + 1) % count] - outline[edge]);
    // The left of an edge is inside when the outline runs anticlockwise; the sign of the area
    // turns it round for the other way.
    return Vec2(-along.y, along.x) * engine::Sign(area);
  };
  Outline inset;
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 before = inward((i + count - 1) % count), after = inward(i);
    // At a square corner the dot product is 0, so the corner moves by `distance` along both axes.
    // At sharp points the divisor nears 0; the floor limits the move to about 2.4 times
    // `distance`.
    const float mitre = std::max(1 + glm::dot(before, after), kBluntestMitre);
    inset.push_back(outline[i] + (before + after) * distance / mitre);
  }
  return inset;
}

Shape Polygon(const std::vector<Vec3>& corners) {
  Shape shape;
  Ring ring = corners;
  // Taken once from the whole ring, so that every ear is judged against the same direction.
  const Vec3 normal = AreaOf(ring);
  // Cuts off one ear at a time until the rest is convex, so a convex ring stays a single face. A
  // dart of four corners loses one ear and ends as two triangles.
  while (ring.size() > 3 && !IsConvex(ring, normal)) {
    const std::size_t count = ring.size();
    std::size_t tip = 0;
    while (tip < count && !IsEar(ring, tip, normal)) ++tip;
    // A ring that crosses itself may have no ear left. The rest then goes in as one face, and the
    // loop still ends.
    if (tip == count) break;
    shape.AddFace(std::array{ring[(tip + count - 1) % count], ring[tip], ring[(tip + 1) % count]});
    ring.erase(ring.begin() + tip);
  }
  return shape.AddFace(ring);
}

Shape Panel(Vec3 centre, Vec2 size, Vec3 facing) {
  // Made flat at the origin and turned before it is moved, because Turn works about the origin.
  return Polygon(RingOf(Rectangle(size), [](Vec2 point) { return Vec3(point, 0); }))
      .Turn(engine::LookRotation(facing, UpFor(facing)))
      .At(centre);
}

Shape Skin(const std::vector<std::vector<Vec3>>& rings, Ends ends) {
  if (rings.size() < 2) throw engine::Fault("A skin needs two rings");
  Shape walls;
  const std::size_t count = rings[0].size();
  for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
    const Ring &near = rings[r], &far = rings[r + 1];
    if (far.size() != count) throw engine::Fault("The rings of a skin differ in size");
    for (std::size_t i = 0; i < count; ++i) {
      const std::size_t next = (i + 1) % count;
      // All wall faces run the same way round, so one flip of the whole skin is enough to correct
      // them.
      walls.AddFace(std::array{near[i], near[next], far[next], far[i]});
    }
  }
  // Built even for open ends, because the sign of the volume means something only for a closed
  // skin.
  Shape closed = walls;
  // Equal first and last rings already close the skin on itself, as in a Lathe ring, and need no
  // caps. The comparison is exact.
  if (rings.front() != rings.back()) {
    // Both caps follow the order of their rings, so the first is reversed to look away from the
    // last.
    closed += Polygon(rings.front()).InsideOut() + Polygon(rings.back());
  }
  Shape& result = ends == Ends::kClosed ? closed : walls;
  if (VolumeOf(closed) < 0) result.InsideOut();
  // `result` is a reference, so without the move this would copy the shape.
  return std::move(result);
}

Shape Box(Vec3 size) { return ExtrudeZ(Rectangle({size.x, size.y}), size.z); }

Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner) {
  return Box(glm::abs(oppositeCorner - corner)).At((corner + oppositeCorner) / 2.0f);
}

Shape BevelBox(Vec3 size, float bevel) {
  // Clamped so that a bevel of more than half a side brings the flat sides down to nothing instead
  // of turning them over.
  const Vec3 outer = size / 2.0f, inner = glm::max(outer - bevel, engine::kZero);
  Shape box;
  for (int axis = 0; axis < 3; ++axis) {
    const int second = (axis + 1) % 3, third = (axis + 2) % 3;
    // The corner with these signs of the flat side that is square to `side`.
    const auto corner = [&](int side, float a, float b, float c) {
      // A cube of size 1 with a bevel of 0.1 gives (0.5, 0.4, 0.4) on its x side and (0.4, 0.5,
      // 0.4) on its y side for the same signs.
      Vec3 point = inner;
      point[side] = outer[side];
      point[axis] *= a;
      point[second] *= b;
      point[third] *= c;
      return point;
    };
    for (float a : {-1.0f, 1.0f}) {
      AddOutwardFace(box, {corner(axis, a, -1, -1), corner(axis, a, 1, -1), corner(axis, a, 1, 1),
                           corner(axis, a, -1, 1)});
      for (float b : {-1.0f, 1.0f}) {
        // The sloping strip between the sides square to `axis` and `second`. Over three axes and
        // four pairs of signs this makes the 12 edges.
        AddOutwardFace(box, {corner(axis, a, b, -1), corner(axis, a, b, 1), corner(second, a, b, 1),
                             corner(second, a, b, -1)});
        // The first axis alone reaches all eight corners; the others would add them again.
        if (axis > 0) continue;
        for (float c : {-1.0f, 1.0f}) {
          AddOutwardFace(box, {corner(0, a, b, c), corner(1, a, b, c), corner(2, a, b, c)});
        }
      }
    }
  }
  return box;
}

Shape Prism(Vec2 bottom, Vec2 top, float height, Vec2 topShift) {
  return LoftY({{engine::kZero, bottom}, {{topShift.x, height, topShift.y}, top}}, Squared());
}

Shape Beam(Vec3 from, Vec3 to, Vec2 size) { return Beam(from, to, size, size); }

Shape Beam(Vec3 from, Vec3 to, Vec2 fromSize, Vec2 toSize) {
  return Sweep({{from, fromSize}, {to, toSize}}, Squared(), UpFor(to - from));
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides) {
  return Cone(from, to, radius, radius, sides);
}

Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
  // Round gives a figure 1 across, so a section's size is the diameter.
  return Sweep({{from, Vec2(2 * fromRadius)}, {to, Vec2(2 * toRadius)}}, Round(sides),
               UpFor(to - from));
}

Shape Ball(Vec3 radii, int sides, int bands) {
  // The poles are written out because the sine of a rounded pi is not quite 0 and would leave a
  // tiny hole instead of a point.
  Outline profile = {{0, -1}};
  for (int i = 1; i < bands; ++i) {
    const float angle = engine::kPi * i / bands;
    profile.push_back({std::sin(angle), -std::cos(angle)});
  }
  profile.push_back({0, 1});
  return Lathe(profile, sides).Scale(radii);
}

Shape Gem(Vec3 radii, int detail) {
  const auto belt = [](int step) {
    // The remainder makes steps 10 and 11 land exactly on steps 0 and 1, which closes the belt.
    const float angle = engine::kPi * (step % 10) / 5;
    return Normalize(Vec3(std::sin(angle), step % 2 ? -0.5f : 0.5f, std::cos(angle)));
  };
  Shape gem;
  for (int step = 0; step < 10; ++step) {
    AddGemFace(gem, belt(step), belt(step + 1), belt(step + 2), detail);
    // Even steps lie on the upper ring and join to the top, odd ones to the bottom: ten belt
    // triangles and five at each end.
    AddGemFace(gem, belt(step), belt(step + 2), step % 2 ? engine::kDown : engine::kUp, detail);
  }
  return gem.Scale(radii);
}

Shape Lathe(const Outline& profile, int sides) {
  std::vector<Section> sections;
  for (Vec2 point : profile) sections.push_back({{0, point.y, 0}, Vec2(2 * point.x)});
  return LoftY(sections, Round(sides));
}

Shape LatheZ(const Outline& profile, int sides) {
  std::vector<Section> sections;
  for (Vec2 point : profile) sections.push_back({{0, 0, point.y}, Vec2(2 * point.x)});
  return LoftZ(sections, Round(sides));
}

Shape LoftY(const std::vector<Section>& sections, const Outline& figure, Ends ends) {
  return Loft(sections, figure, engine::kForward, ends);
}

Shape LoftZ(const std::vector<Section>& sections, const Outline& figure, Ends ends) {
  return Loft(sections, figure, engine::kUp, ends);
}

Shape Sweep(const std::vector<Section>& sections, const Outline& figure, Vec3 up, Ends ends) {
  std::vector<Ring> rings;
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const Section& section = sections[i];
    const Vec3 before = sections[i > 0 ? i - 1 : i].centre;
    const Vec3 after = sections[std::min(i + 1, sections.size() - 1)].centre;
    // Adds unit directions, so a long stretch does not outweigh a short one. Where a path turns
    // from right to up, the cut stands at 45 degrees. At either end the section stands in for its
    // missing neighbour and that difference is zero.
    const Vec3 along = Normalize(section.centre - before) + Normalize(after - section.centre);
    const Quat turn = engine::LookRotation(along, up);
    up = turn * engine::kUp;  // Carried along the path, so that the skin does not twist.
    rings.push_back(RingOf(
        figure, [&](Vec2 point) { return section.centre + turn * Vec3(point * section.size, 0); }));
  }
  return Skin(rings, ends);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Section> sections;
  for (Vec3 point : path) sections.push_back({point, Vec2(2 * radius)});
  // `at` throws when the path has fewer than two points.
  return Sweep(sections, Round(sides), UpFor(path.at(1) - path.at(0)));
}

Shape ExtrudeX(const Outline& outline, float width, float bevel) {
  // The outline's x runs along z here. These axes, like those of ExtrudeY, are a mirror image of
  // ExtrudeZ's, and the volume test in Skin makes up for it.
  return Extrude(outline, width, bevel, engine::kForward, engine::kUp, engine::kRight);
}

Shape ExtrudeY(const Outline& outline, float height, float bevel) {
  return Extrude(outline, height, bevel, engine::kRight, engine::kForward, engine::kUp);
}

Shape ExtrudeZ(const Outline& outline, float depth, float bevel) {
  return Extrude(outline, depth, bevel, engine::kRight, engine::kUp, engine::kForward);
}

}  // namespace art
