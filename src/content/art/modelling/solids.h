#pragma once

#include <vector>

#include "content/art/modelling/shape.h"

/// The white solids that models are made of. Unless it says otherwise, each is centred on the
/// origin. Outlines and rings may run either way round.
namespace art {

/// The corners of a flat figure, which may be concave.
using Outline = std::vector<Vec2>;

Outline Rectangle(Vec2 size, Vec2 centre = {});
/// A rectangle with its corners cut off by `chamfer` metres.
Outline Octagon(Vec2 size, float chamfer, Vec2 centre = {});
/// Its lowest side is level.
Outline Oval(Vec2 radii, int sides, Vec2 centre = {});
Outline Inset(const Outline& outline, float distance);

/// 12 triangles.
Shape Box(Vec3 size);
Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner);
/// 44 triangles.
Shape BevelBox(Vec3 size, float bevel);
/// Stands on y = 0. `bottom` and `top` are sizes in x and z; a top of no width makes a roof.
Shape Prism(Vec2 bottom, Vec2 top, float height, Vec2 topShift = {});
/// A bar between two points; its sizes are width and height as seen along it.
Shape Beam(Vec3 from, Vec3 to, Vec2 size);
Shape Beam(Vec3 from, Vec3 to, Vec2 fromSize, Vec2 toSize);
/// A cylinder between two points.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 6);
Shape Cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 6);
/// 2 * sides * (bands - 1) triangles.
Shape Ball(Vec3 radii, int sides = 8, int bands = 5);
inline Shape Ball(float radius, int sides = 8, int bands = 5) {
  return Ball(Vec3(radius), sides, bands);
}
/// A ball of even triangles, for rocks and foliage: 20 of them, times 4 for each level of detail.
Shape Gem(Vec3 radii, int detail = 0);

/// Spins points of (radius, y) about the Y axis and closes the ends. A profile that ends where it
/// began makes a ring.
Shape Lathe(const Outline& profile, int sides = 8);
/// The same with points of (radius, z), about the Z axis.
Shape LatheZ(const Outline& profile, int sides = 8);

enum class Ends { kClosed, kOpen };

/// A skin over rings that all have the same number of points.
Shape Skin(const std::vector<std::vector<Vec3>>& rings, Ends ends = Ends::kClosed);

/// One cut through a loft, square to its axis.
struct Section {
  Vec3 centre;
  Vec2 size;  ///< x and z for `LoftY`; x and y for `LoftZ` and `Sweep`.
};

/// Stretches `figure`, which is 1 by 1, through the sections: for limbs, bodies and hulls.
Shape LoftY(const std::vector<Section>& sections, const Outline& figure, Ends ends = Ends::kClosed);
Shape LoftZ(const std::vector<Section>& sections, const Outline& figure, Ends ends = Ends::kClosed);
/// The same with each section turned square to the path, its y kept towards `up`.
Shape Sweep(const std::vector<Section>& sections, const Outline& figure, Vec3 up = engine::kUp,
            Ends ends = Ends::kClosed);
/// Figures for lofts.
Outline Round(int sides);
inline Outline Squared(float chamfer = 0) {
  return chamfer > 0 ? Octagon({1, 1}, chamfer) : Rectangle({1, 1});
}
/// A bent cylinder.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 5);

/// A side view, in points of (z, y), given a width.
Shape ExtrudeX(const Outline& outline, float width, float bevel = 0);
/// A plan, in points of (x, z), given a height.
Shape ExtrudeY(const Outline& outline, float height, float bevel = 0);
/// A front view, in points of (x, y), given a depth.
Shape ExtrudeZ(const Outline& outline, float depth, float bevel = 0);

/// One flat face, which may be concave. It is seen from where its corners run clockwise.
Shape Polygon(const std::vector<Vec3>& corners);
/// A rectangle that looks along `facing`, for windows, labels and markings.
Shape Panel(Vec3 centre, Vec2 size, Vec3 facing);

}  // namespace art
