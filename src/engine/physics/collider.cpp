/*
 * Tells the collider index when what it holds of a collider has gone out of date, and answers
 * geometric questions about a single collider. Changes of shape or trigger state only mark the
 * proxy, and the index rebuilds it at its next refresh. The queries place the shape themselves, so
 * they need neither a proxy nor a refresh. The first enable makes the proxy and later ones reuse
 * it, so OnDisable and OnMoved count on an earlier OnEnable.
 */
#include "engine/physics/collider.h"

#include "engine/physics/character_controller.h"
#include "engine/physics/internal/collider_index.h"
#include "engine/physics/internal/simulation.h"

namespace engine {

using Kind = ColliderShape::Kind;

void Collider::SetTrigger(bool trigger) {
  // Setting the value it already has costs no rebuild. The qualified call passes by any override
  // in a derived class.
  if (std::exchange(isTrigger_, trigger) != trigger) Collider::OnHierarchyChanged();
}

void Collider::SetSurface(float friction, float bounciness) {
  friction_ = std::max(friction, 0.0f);
  bounciness_ = Clamp01(bounciness);
}

// False accepts a body that is not running, while the index asks for a running one, so the two
// answers can differ.
Ref<RigidBody> Collider::Body() const { return BodyAbove(Ref<Node>(node()), false); }

Bounds Collider::WorldBounds() const {
  const Aabb bounds = PlacedShape(*this).WorldBounds();
  return {FromBullet(bounds.min), FromBullet(bounds.max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const PlacedShape shape(*this);
  if (shape.IsEmpty()) return FromBullet(shape.Pose().getOrigin());
  if (shape_.kind == Kind::kBox) {
    // Clamping each local axis gives the nearest point and leaves an inner point as it is: with
    // bounds from -1 to 1, (3, 0.5, -2) becomes (1, 0.5, -1).
    btVector3 local = shape.Pose().invXform(ToBullet(point));
    local.setMax(shape.LocalBounds().min);
    local.setMin(shape.LocalBounds().max);
    return FromBullet(shape.Pose() * local);
  }
  // The search widens until it holds a piece that nothing outside it can beat.
  const Convex probe = PointAt(ToBullet(point));
  // Seeded with the point itself, which is the answer when no piece is found.
  Gap nearest{kInfinity, ToBullet(point), Splat(0)};
  constexpr double kWidestSearch = 1e6;
  // A gap counts as final only within the reach. A corner of the box may catch a piece 3 m away at
  // reach 2, while one at 2.5 m still lies outside; reach 4 settles it.
  for (double reach = 1; reach < kWidestSearch; reach *= 2) {
    shape.ForEachPiece(probe.WorldBounds().Grown(reach), [&](const Piece& piece) {
      const Gap gap = MeasureGap(probe, piece);
      if (gap.distance < nearest.distance) nearest = gap;
    });
    if (nearest.distance <= reach) break;
  }
  return nearest.distance <= 0 ? point : FromBullet(nearest.point);
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) const {
  const PlacedShape shape(*this);
  if (!shape.IsEmpty()) shape.AppendTriangles(corners);
}

std::size_t Collider::TriangleCount() const {
  const PlacedShape shape(*this);
  return shape.IsEmpty() ? 0 : shape.TriangleCount();
}

std::uint64_t Collider::ShapeFingerprint() const {
  const PlacedShape shape(*this);
  return shape.IsEmpty() ? 0 : shape.Fingerprint();
}

bool Collider::Ignores(const Collider& other) const {
  // A pair is recorded on one side only, so both lists are searched.
  const auto holds = [](const Collider& holder, const Collider& held) {
    return std::ranges::any_of(holder.ignored_, [&](const auto& each) { return each == held; });
  };
  return holds(*this, other) || holds(other, *this);
}

void Collider::OnEnable() {
  if (!Proxy()) {
    Simulation::Instance();  // Triggers need its steps even where there is no body.
    proxy_ = std::make_shared<ColliderProxy>();
    Proxy()->collider = this;
    Proxy()->id = Id();
    Proxy()->isController = dynamic_cast<CharacterController*>(this) != nullptr;
  }
  ColliderIndex::Instance().Add(*Proxy());
}

void Collider::OnDisable() { ColliderIndex::Instance().Remove(*Proxy()); }

void Collider::OnMoved() { ColliderIndex::Instance().NoteMoved(*Proxy()); }

void Collider::OnHierarchyChanged() {
  // Before the first enable there is nothing to mark, and Add asks for a rebuild anyway.
  if (Proxy()) ColliderIndex::Instance().NoteChanged(*Proxy());
}

ColliderShape& Collider::EditShape() {
  // The note may come before the caller's edit, because it only queues the proxy; the shape is
  // read at the refresh.
  Collider::OnHierarchyChanged();
  return shape_;
}

BoxCollider::BoxCollider(Vec3 size, Vec3 centre)
    : Collider({.kind = Kind::kBox, .centre = centre, .size = size}) {}

void BoxCollider::SetShape(Vec3 size, Vec3 centre) {
  EditShape() = {.kind = Kind::kBox, .centre = centre, .size = size};
}

SphereCollider::SphereCollider(float radius, Vec3 centre)
    : Collider({.kind = Kind::kSphere, .centre = centre, .radius = radius}) {}

void SphereCollider::SetShape(float radius, Vec3 centre) {
  EditShape() = {.kind = Kind::kSphere, .centre = centre, .radius = radius};
}

CapsuleCollider::CapsuleCollider(float radius, float height, Vec3 centre, Axis axis)
    : Collider({.kind = Kind::kCapsule,
                .centre = centre,
                .radius = radius,
                .height = height,
                .axis = axis}) {}

void CapsuleCollider::SetShape(float radius, float height, Vec3 centre) {
  // CharacterMotor sets its preset in each physics step; without this test each step would rebuild
  // the proxy.
  if (radius == Radius() && height == Height() && centre == Centre()) return;
  ColliderShape& shape = EditShape();
  shape.radius = radius;
  shape.height = height;
  shape.centre = centre;
}

MeshCollider::MeshCollider(MeshPtr mesh, bool convex)
    : Collider({.kind = convex ? Kind::kHull : Kind::kMesh, .mesh = std::move(mesh)}) {}

void MeshCollider::SetMesh(MeshPtr mesh) { EditShape().mesh = std::move(mesh); }

TerrainCollider::TerrainCollider(HeightFieldPtr field)
    : Collider({.kind = Kind::kTerrain, .field = std::move(field)}) {}

void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  if (a->Ignores(*b) == ignore) return;
  // From here a has the greater id, so ids 3 and 7 end with 7 holding 3, whichever way round they
  // are given.
  if (a->Id() < b->Id()) std::swap(a, b);
  // Entries whose collider is gone are dropped along the way.
  std::erase_if(a->ignored_, [&b](const Ref<Collider>& each) { return !each || each == b; });
  b->ignored_.Remove(a);
  if (ignore) a->ignored_.push_back(b);
  a->Collider::OnHierarchyChanged();
}

}  // namespace engine
