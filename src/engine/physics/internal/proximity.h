#pragma once

#include <optional>

#include "engine/physics/internal/bullet.h"

class btConvexShape;

namespace engine {

/// A convex shape somewhere in the world.
struct Convex {
  const btConvexShape* shape = nullptr;
  btTransform pose = btTransform::getIdentity();

  Convex Shifted(const btVector3& offset) const { return {shape, engine::Shifted(pose, offset)}; }
  Aabb WorldBounds() const;
  btVector3 FarthestPoint(const btVector3& direction) const;
};

/// A convex part of a collider: all of it, or one of its triangles in the world.
struct Piece {
  Convex convex;  ///< Without a shape for a triangle.
  Triangle triangle{Splat(0), Splat(0), Splat(0)};
  bool isSolidBehind = false;  ///< Of ground, which pushes upwards whatever has sunk into it.

  bool IsTriangle() const { return !convex.shape; }
};

/// How a convex shape stands to a piece.
struct Gap {
  double distance;   ///< Negative when they overlap.
  btVector3 point;   ///< On the piece.
  btVector3 normal;  ///< Out of the piece.
};

Gap MeasureGap(const Convex& convex, const Piece& piece);

struct Impact {
  double fraction;  ///< Of the motion.
  Gap gap;
};

/// When the moving shape first comes within `clearance` of the piece while closing on it.
std::optional<Impact> Sweep(const Convex& convex, const btVector3& motion, const Piece& piece,
                            double clearance = 0);

/// A shape without extent.
Convex PointAt(const btVector3& position);

}  // namespace engine
