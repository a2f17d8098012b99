#include "engine/physics/internal/proximity.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace engine {
namespace {

constexpr double kTouching = 1e-5;  ///< Metres.
constexpr double kNoDirection = 1e-7;
constexpr int kMostAdvances = 32;

/// Bullet's shapes are a core, rounded by a margin. Cores that are apart give an exact answer
/// cheaply; only when they overlap is the deep search needed.
Gap GapBetween(const Convex& a, const Convex& b, const btVector3& fallbackNormal) {
  // This search stays exact where sides lie parallel, as a capsule's do beside a box or a
  // triangle; `btGjkEpaSolver2::Distance` may stop there at points that are not the nearest.
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector search(a.shape, b.shape, &simplex, nullptr);
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = a.pose;
  input.m_transformB = b.pose;
  btPointCollector nearest;
  search.getClosestPoints(input, nearest, nullptr);
  const double margins = a.shape->getMargin() + b.shape->getMargin();
  if (nearest.m_hasResult && nearest.m_distance + margins > kNoDirection) {
    const btVector3& normal = nearest.m_normalOnBInWorld;
    // How far apart the shapes lie along the normal: never more than the distance, and the same
    // once the search has found the nearest points. A walk that trusts it cannot step inside.
    const double apart = (a.FarthestPoint(-normal) - b.FarthestPoint(normal)).dot(normal);
    return {std::min<double>(nearest.m_distance, apart), nearest.m_pointInWorld, normal};
  }
  const btVector3 guess = fallbackNormal * a.pose.getBasis();
  btGjkEpaSolver2::sResults result;
  if (btGjkEpaSolver2::Penetration(a.shape, a.pose, b.shape, b.pose, guess, result) &&
      result.distance < -kNoDirection) {
    return {result.distance, result.witnesses[1],
            (result.witnesses[1] - result.witnesses[0]).normalized()};
  }
  return {-margins, a.FarthestPoint(-fallbackNormal) + fallbackNormal * margins, fallbackNormal};
}

Gap GapToTriangle(const Convex& convex, const Piece& piece) {
  const Triangle& corners = piece.triangle;
  btTriangleShape shape(corners[0], corners[1], corners[2]);
  shape.setMargin(0);
  const btVector3 face = FaceDirection(corners).safeNormalize();
  const Gap gap = GapBetween(convex, {&shape}, face);
  if (!piece.isSolidBehind || gap.distance >= 0 || gap.normal.dot(face) > 0) return gap;
  const btVector3 deepest = convex.FarthestPoint(-face);
  const double distance = (deepest - corners[0]).dot(face);
  return {distance, deepest - face * distance, face};
}

}  // namespace

Aabb Convex::WorldBounds() const {
  Aabb box;
  shape->getAabb(pose, box.min, box.max);
  return box;
}

btVector3 Convex::FarthestPoint(const btVector3& direction) const {
  return pose * shape->localGetSupportVertexNonVirtual(direction * pose.getBasis());
}

Gap MeasureGap(const Convex& convex, const Piece& piece) {
  if (piece.IsTriangle()) return GapToTriangle(convex, piece);
  btVector3 apart = convex.pose.getOrigin() - piece.convex.pose.getOrigin();
  return GapBetween(convex, piece.convex, apart.safeNormalize());
}

std::optional<Impact> Sweep(const Convex& convex, const btVector3& motion, const Piece& piece,
                            double clearance) {
  // The shape can always advance to the plane that separates the two.
  Impact impact{0, MeasureGap(convex, piece)};
  for (int i = 0; i < kMostAdvances; ++i) {
    const double closing = -motion.dot(impact.gap.normal);
    if (closing <= kTouching) return std::nullopt;
    const double room = impact.gap.distance - clearance;
    if (room <= kTouching) break;
    // Stopping just short keeps the normal defined for shapes without a margin.
    impact.fraction += (room - kTouching / 2) / closing;
    if (impact.fraction > 1) return std::nullopt;
    impact.gap = MeasureGap(convex.Shifted(motion * impact.fraction), piece);
  }
  return impact;
}

Convex PointAt(const btVector3& position) {
  static const btSphereShape point(0);
  return {&point, btTransform(btMatrix3x3::getIdentity(), position)};
}

}  // namespace engine
