#pragma once

#include "engine/core/height_field.h"
#include "engine/core/mesh.h"
#include "engine/core/transient.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
struct ColliderProxy;

enum class Axis { kX, kY, kZ };

/// A collider's shape before its node's pose and scale apply.
struct ColliderShape {
  enum class Kind { kBox, kSphere, kCapsule, kHull, kMesh, kTerrain };

  Kind kind = Kind::kBox;
  Vec3 centre;
  Vec3 size;
  float radius = 0;
  float height = 0;
  Axis axis = Axis::kY;
  MeshPtr mesh;
  HeightFieldPtr field;
};

/// A shape that rays hit and bodies touch. It belongs to the nearest `RigidBody` on or above its
/// node; without one it is static, and may still be moved. It follows its node's scale.
class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Two surfaces meet with the mean of their frictions and the greater bounciness.
  void SetSurface(float friction, float bounciness);
  float Friction() const { return friction_; }
  float Bounciness() const { return bounciness_; }

  Ref<RigidBody> Body() const;
  const ColliderShape& Shape() const { return shape_; }
  Bounds WorldBounds() const;
  /// The point itself when it is inside.
  Vec3 ClosestPoint(Vec3 point) const;
  /// Three corners a triangle, in the world, facing outwards; coarse for round shapes.
  virtual void AppendTriangles(std::vector<Vec3>& corners) const;
  /// How many triangles `AppendTriangles` gives, found without listing them.
  std::size_t TriangleCount() const;
  /// Differs whenever `AppendTriangles` would give other triangles, and costs far less.
  std::uint64_t ShapeFingerprint() const;
  bool Ignores(const Collider& other) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnHierarchyChanged() override;

  /// For the physics library's own use. Null until the collider first runs.
  const std::shared_ptr<ColliderProxy>& Proxy() const { return *proxy_; }

 protected:
  explicit Collider(ColliderShape shape) : shape_(std::move(shape)) {}

  /// Returns the shape for a change that takes effect before the next query or step.
  ColliderShape& EditShape();

 private:
  friend void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore);

  ColliderShape shape_;
  bool isTrigger_ = false;
  float friction_ = 0.6f;
  float bounciness_ = 0;
  List<Ref<Collider>> ignored_;  ///< The younger collider of a pair holds the older.
  Transient<std::shared_ptr<ColliderProxy>> proxy_;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 centre = kZero);

  Vec3 Size() const { return Shape().size; }
  Vec3 Centre() const { return Shape().centre; }
  void SetShape(Vec3 size, Vec3 centre);
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = kZero);

  float Radius() const { return Shape().radius; }
  Vec3 Centre() const { return Shape().centre; }
  void SetShape(float radius, Vec3 centre);
};

class CapsuleCollider : public Collider {
 public:
  /// `height` is from tip to tip.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = kZero,
                           Axis axis = Axis::kY);

  float Radius() const { return Shape().radius; }
  float Height() const { return Shape().height; }
  Vec3 Centre() const { return Shape().centre; }
  void SetShape(float radius, float height, Vec3 centre);
};

/// The mesh's triangles, or its convex hull; on a simulated body it is always the hull. Rays hit
/// the fronts of triangles only.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh, bool convex = false);

  const MeshPtr& GetMesh() const { return Shape().mesh; }
  void SetMesh(MeshPtr mesh);
};

class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(HeightFieldPtr field);

  const HeightFieldPtr& Field() const { return Shape().field; }
};

/// Lasts until either collider is destroyed.
void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);

}  // namespace engine
