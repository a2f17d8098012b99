#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/internal/proximity.h"
#include "engine/physics/internal/surface.h"

namespace engine {

/// A collider's shape where its node stands, at the node's scale.
class PlacedShape {
 public:
  using Kind = ColliderShape::Kind;

  PlacedShape() = default;
  /// The collider as it is now, running or not.
  explicit PlacedShape(const Collider& collider);

  /// Takes a new shape. With `needsConvex` a mesh gives its hull.
  void Rebuild(const ColliderShape& shape, const Node& node, bool needsConvex);
  /// Follows the node. Returns whether its scale has changed, and with it the shape.
  bool Follow(const ColliderShape& shape, const Node& node);

  /// Without triangles, or scaled to nothing. No question below applies to an empty shape.
  bool IsEmpty() const { return isEmpty_; }
  bool IsConvex() const { return convexShape_ != nullptr; }
  bool IsRound() const { return kind_ == Kind::kSphere || kind_ == Kind::kCapsule; }
  Kind GetKind() const { return kind_; }
  Convex AsConvex() const { return {convexShape_.get(), pose_}; }
  const btTransform& Pose() const { return pose_; }
  const Aabb& WorldBounds() const { return bounds_; }
  /// Scaled, about `Pose`.
  const Aabb& LocalBounds() const { return localBounds_; }
  /// Half of its least thickness.
  double InnerRadius() const;

  /// Visits the pieces that may reach into the box.
  void ForEachPiece(const Aabb& box, const std::function<void(const Piece&)>& visit) const;
  bool IsWithin(double distance, const Convex& convex) const;
  /// The direction has unit length. None for a ray that starts inside.
  std::optional<Crossing> Raycast(const Segment& ray) const;
  /// The first impact of a moving convex shape, however long its motion.
  std::optional<Impact> Cast(const Convex& convex, const btVector3& motion) const;
  void AppendTriangles(std::vector<Vec3>& corners) const;
  /// How many `AppendTriangles` gives.
  std::size_t TriangleCount() const;
  /// Differs whenever `AppendTriangles` would give other triangles.
  std::uint64_t Fingerprint() const;
  /// Builds now what the searches build on first use.
  void Prepare() const {
    if (surface_) surface_->Prepare();
  }

 private:
  void Resize(const ColliderShape& shape, Vec3 scale);
  void BuildCapsule(double radius, double height);
  void BuildHull();
  void Place(const ColliderShape& shape, const Node& node);
  btTransform SurfaceToWorld() const;
  btTransform WorldToSurface() const;
  Triangle InWorld(const Triangle& local, const btTransform& toWorld) const;
  std::optional<Crossing> RaycastSurface(const Segment& ray) const;
  std::optional<Crossing> RaycastHull(const Segment& ray) const;

  Kind kind_ = Kind::kBox;
  bool isEmpty_ = true;
  Vec3 nodeScale_;
  btVector3 scale_ = Splat(1);  ///< The node's, with no axis quite zero.
  btTransform pose_ = btTransform::getIdentity();
  Aabb localBounds_;
  Aabb bounds_;
  std::shared_ptr<btConvexShape> convexShape_;
  std::shared_ptr<Surface> surface_;
};

}  // namespace engine
