#pragma once

#include "engine/core/height_field.h"
#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;

/// A shape that rays hit and bodies touch. It belongs to the nearest `RigidBody` on or above its
/// node; without one it is static, and may still be moved. It follows its node's scale.
class Collider : public Component {
 public:
  bool IsTrigger() const;
  void SetTrigger(bool trigger);
  void SetSurface(float friction, float bounciness);

  Ref<RigidBody> Body() const;
  Bounds WorldBounds() const;
  Vec3 ClosestPoint(Vec3 point) const;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 centre = kZero);

  Vec3 Size() const;
  Vec3 Centre() const;
  void SetShape(Vec3 size, Vec3 centre);
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = kZero);

  float Radius() const;
  Vec3 Centre() const;
  void SetShape(float radius, Vec3 centre);
};

enum class Axis { kX, kY, kZ };

class CapsuleCollider : public Collider {
 public:
  /// `height` is from tip to tip.
  explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 centre = kZero,
                           Axis axis = Axis::kY);

  float Radius() const;
  float Height() const;
  Vec3 Centre() const;
  void SetShape(float radius, float height, Vec3 centre);
};

/// The mesh's triangles, or its convex hull; only the hull can belong to a simulated body.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(MeshPtr mesh, bool convex = false);

  const MeshPtr& GetMesh() const;
  void SetMesh(MeshPtr mesh);
};

class TerrainCollider : public Collider {
 public:
  explicit TerrainCollider(HeightFieldPtr field);

  const HeightFieldPtr& Field() const;
};

/// Lasts until either collider is destroyed.
void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);

}  // namespace engine
