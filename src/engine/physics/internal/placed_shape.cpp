/*
 * Holds a collider's shape at its node's pose and scale, and answers overlap, ray and sweep
 * queries on it. Rebuild and Follow feed Resize, which makes the scaled shape and its local
 * bounds, and then Place, which sets the pose and world bounds from them. Boxes, round shapes and
 * hulls become one Bullet shape, whereas meshes and terrain stay triangles in the unscaled
 * coordinates of their surface. Distance checks and casts go through ForEachPiece, which hides
 * that difference; rays have a path of their own for each sort of shape.
 */
#include "engine/physics/internal/placed_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/core/fingerprint.h"

namespace engine {
namespace {

// A floor above zero, since WorldToSurface divides by the scale.
constexpr double kLeastScale = 1e-5;
constexpr double kLeastHalfSize = 1e-3;
/// Metres by which edges are rounded, which keeps resting contacts on the cheap path.
constexpr double kBoxRounding = 0.02;
constexpr double kHullRounding = 0.008;
/// Metres of a long cast for which triangles are fetched at a time.
constexpr double kCastStretch = 8;

double Least(const btVector3& v) { return v[v.minAxis()]; }
double Greatest(const btVector3& v) { return v[v.maxAxis()]; }

std::optional<Crossing> RaycastBox(Segment ray, const Aabb& box) {
  // Opened backwards, the clip also gives an entry that lies behind the origin. In a box from -1
  // to 1, a ray along x from 0 enters at -1 and is dropped; from -3 it enters at 2.
  ray.from = -kInfinity;
  if (!box.Clip(ray) || ray.from < 0) return std::nullopt;
  const btVector3 point = ray.At(ray.from);
  // The face that was hit is the one where the point comes closest to the half size. For (1, 0.3,
  // -0.2) on a half size of 1 the differences are 0, -0.7 and -0.8, which gives x.
  const int axis = (point.absolute() - box.max).maxAxis();
  btVector3 normal = Splat(0);
  normal[axis] = point[axis] > 0 ? 1 : -1;
  return Crossing{ray.from, normal};
}

/// When a point that starts outside first comes within `radius` of the origin; or infinity.
double EntryTime(const btVector3& start, const btVector3& velocity, double radius) {
  // Solves for the time at which the distance equals the radius. From x = -5 at speed 1 towards a
  // radius of 1, approach is 5, outside is 24 and the discriminant 1, so the time is 5 - 1 = 4.
  const double approach = -start.dot(velocity);
  const double outside = start.length2() - radius * radius;
  const double discriminant = approach * approach - velocity.length2() * outside;
  // A velocity of zero has no approach and leaves here, before the division. That happens to the
  // flattened ray when it runs along the spine.
  if (outside < 0 || approach <= 0 || discriminant < 0) return kInfinity;
  return (approach - std::sqrt(discriminant)) / velocity.length2();
}

/// A sphere is a capsule whose ends coincide.
std::optional<Crossing> RaycastCapsule(const Segment& ray, const Aabb& box) {
  const double radius = box.max.x();
  const double reach = std::max(box.max.y() - radius, 0.0);
  const auto fromSpine = [reach](const btVector3& point) {
    return point - btVector3(0, std::clamp(point.y(), -reach, reach), 0);
  };
  if (fromSpine(ray.origin).length() < radius) return std::nullopt;
  // Without y the capsule's side is a circle, and the ray meets an endless cylinder. A hit beyond
  // the spine's ends doesn't count; there the two end spheres decide.
  const btVector3 flat(1, 0, 1);
  double t = EntryTime(ray.origin * flat, ray.direction * flat, radius);
  if (t <= ray.to && std::abs(ray.At(t).y()) > reach) t = kInfinity;
  for (const double end : {-reach, reach}) {
    t = std::min(t, EntryTime(ray.origin - btVector3(0, end, 0), ray.direction, radius));
  }
  if (t > ray.to) return std::nullopt;
  return Crossing{t, fromSpine(ray.At(t)).normalized()};
}

std::vector<Triangle> BoxFaces(const btVector3& half) {
  std::vector<Triangle> faces;
  for (int axis = 0; axis < 3; ++axis) {
    for (const double side : {-1.0, 1.0}) {
      const auto corner = [&](double u, double v) {
        btVector3 point = half;
        point[axis] *= side;
        // The side also turns u around, so that opposite faces wind alike when seen from outside.
        point[(axis + 1) % 3] *= u * side;
        point[(axis + 2) % 3] *= v;
        return point;
      };
      faces.push_back({corner(-1, -1), corner(1, -1), corner(1, 1)});
      faces.push_back({corner(-1, -1), corner(1, 1), corner(-1, 1)});
    }
  }
  return faces;
}

// The equator appears twice, once for each end of the spine, and the band between the two rings is
// the cylinder.
std::vector<Triangle> CapsuleFaces(const btVector3& half) {
  constexpr int kSides = 8;
  constexpr int kRings = 6;
  constexpr float kLatitudes[kRings] = {-90, -45, 0, 0, 45, 90};
  const double radius = half.x();
  const auto corner = [&](int ring, int side) {
    const Vec3 outwards = Euler(-kLatitudes[ring], 360.0f * side / kSides, 0) * kForward;
    const double end = (ring < kRings / 2 ? -1 : 1) * (half.y() - radius);
    return ToBullet(outwards) * radius + btVector3(0, end, 0);
  };
  std::vector<Triangle> faces;
  for (int ring = 0; ring + 1 < kRings; ++ring) {
    for (int side = 0; side < kSides; ++side) {
      faces.push_back({corner(ring, side), corner(ring, side + 1), corner(ring + 1, side + 1)});
      faces.push_back({corner(ring, side), corner(ring + 1, side + 1), corner(ring + 1, side)});
    }
  }
  // At the poles a ring shrinks to a point, and in a sphere the two equators coincide, which
  // leaves triangles without area. Of 80 triangles a capsule keeps 64 and a sphere 48.
  std::erase_if(faces, [radius](const Triangle& face) {
    return FaceDirection(face).length() < 1e-4 * radius * radius;
  });
  return faces;
}

}  // namespace

PlacedShape::PlacedShape(const Collider& collider) {
  Rebuild(collider.Shape(), collider.node(), false);
}

void PlacedShape::Rebuild(const ColliderShape& shape, const Node& node, bool needsConvex) {
  // Terrain keeps its triangles even where a convex shape is asked for.
  kind_ = needsConvex && shape.kind == Kind::kMesh ? Kind::kHull : shape.kind;
  surface_ = shape.field ? Surface::Of(shape.field) : Surface::Of(shape.mesh);
  Resize(shape, node.WorldScale());
  Place(shape, node);
}

bool PlacedShape::Follow(const ColliderShape& shape, const Node& node) {
  const Vec3 scale = node.WorldScale();
  // A change counts from about a ten-thousandth of the scale's length, so rounding in the world
  // scale doesn't rebuild the shape. The old scale is kept until then, so slow growth adds up and
  // is noticed in the end.
  const bool isRescaled = SqrDistance(scale, nodeScale_) > 1e-8f * SqrLength(nodeScale_);
  if (isRescaled) Resize(shape, scale);
  Place(shape, node);
  return isRescaled;
}

void PlacedShape::Resize(const ColliderShape& shape, Vec3 scale) {
  nodeScale_ = scale;
  btVector3 size = ToBullet(scale).absolute();
  // Relies on the order of Kind: those from kHull onwards need a surface.
  isEmpty_ = Greatest(size) < kLeastScale || (kind_ >= Kind::kHull && !surface_);
  // Stays null for a mesh or terrain, which is how IsConvex tells them from the rest.
  convexShape_.reset();
  if (isEmpty_) return;
  // A node flattened on one axis keeps a sliver of thickness: sizes of (2, 0, 1) become (2,
  // 0.00001, 1). The signs return in the next line, since InWorld needs them to detect mirroring.
  size.setMax(Splat(kLeastScale));
  scale_ = size * btVector3(Sign(scale.x), Sign(scale.y), Sign(scale.z));

  if (kind_ == Kind::kBox) {
    btVector3 half = ToBullet(shape.size).absolute() * size / 2;
    half.setMax(Splat(kLeastHalfSize));
    convexShape_ = std::make_shared<btBoxShape>(half);
    // At most half of the least half size, so that a thin box keeps a core: a half size of 0.01
    // gets a margin of 0.005. Bullet's box keeps its outer size when the margin changes.
    convexShape_->setMargin(std::min(kBoxRounding, Least(half) / 2));
    localBounds_ = {-half, half};
  } else if (kind_ == Kind::kSphere) {
    BuildCapsule(shape.radius * Greatest(size), 0);
  } else if (kind_ == Kind::kCapsule) {
    const int axis = static_cast<int>(shape.axis);
    // The wider of the two axes across the capsule sets its radius. Along y with sizes (1, 2, 3),
    // the radius grows threefold and the height twofold.
    BuildCapsule(shape.radius * std::max(size[(axis + 1) % 3], size[(axis + 2) % 3]),
                 shape.height * size[axis]);
  } else {
    localBounds_ =
        surface_->LocalBounds().Transformed(btTransform(btMatrix3x3::getIdentity().scaled(scale_)));
    if (kind_ == Kind::kHull) BuildHull();
  }
}

// Takes the whole height, caps included, whereas Bullet wants the length between the cap centres:
// a radius of 0.5 and a height of 2 leave 1. A height within the diameter gives a sphere.
void PlacedShape::BuildCapsule(double radius, double height) {
  radius = std::max(radius, kLeastHalfSize);
  const btVector3 half(radius, std::max(height / 2, radius), radius);
  localBounds_ = {-half, half};
  if (half.y() > radius) {
    convexShape_ = std::make_shared<btCapsuleShape>(radius, height - 2 * radius);
  } else {
    convexShape_ = std::make_shared<btSphereShape>(radius);
  }
}

void PlacedShape::BuildHull() {
  // The core is drawn in by the rounding, so that the hull keeps the mesh's size.
  const double rounding = std::min(kHullRounding, InnerRadius() / 2);
  const btVector3 centre = localBounds_.Centre();
  btVector3 half = localBounds_.HalfSize();
  half.setMax(Splat(kLeastHalfSize));
  // With a half size of 0.1 and a rounding of 0.008 this is 0.92: a corner at 0.1 moves to 0.092,
  // and the margin restores the rest. The floor on the half size keeps a flat mesh from dividing
  // by zero.
  const btVector3 shrink = (half - Splat(rounding)) / half;
  const auto hull = std::make_shared<btConvexHullShape>();
  hull->setMargin(rounding);
  for (const btVector3& corner : surface_->HullCorners()) {
    hull->addPoint(centre + (corner * scale_ - centre) * shrink, false);
  }
  // The points were added without updating the bounds, so this has to follow the last of them.
  hull->recalcLocalAabb();
  convexShape_ = hull;
}

void PlacedShape::Place(const ColliderShape& shape, const Node& node) {
  // Capsules are built along y and turned here onto their axis.
  static const Quat kYToAxis[] = {AngleAxis(90, kForward), Quat(), AngleAxis(90, kRight)};
  pose_ = ToBullet(node.TransformPoint(shape.centre),
                   node.Rotation() * kYToAxis[static_cast<int>(shape.axis)]);
  if (isEmpty_) {
    bounds_ = {pose_.getOrigin(), pose_.getOrigin()};
  } else if (IsRound()) {
    const double radius = localBounds_.max.x();
    // Tighter than turning the local box. A capsule of radius 0.5 and half height 1 that lies
    // along x reaches 0.5 + 0.5 = 1 in x and 0.5 in y and z.
    const btVector3 spine = pose_.getBasis().getColumn(1) * (localBounds_.max.y() - radius);
    bounds_ = Aabb{pose_.getOrigin(), pose_.getOrigin()}.Grown(spine.absolute() + Splat(radius));
  } else {
    bounds_ = localBounds_.Transformed(pose_);
  }
}

double PlacedShape::InnerRadius() const {
  return std::max(Least(localBounds_.HalfSize()), kLeastHalfSize);
}

btTransform PlacedShape::SurfaceToWorld() const {
  return btTransform(pose_.getBasis().scaled(scale_), pose_.getOrigin());
}

// The inverse of SurfaceToWorld, worked out by hand because btTransform::inverse only transposes
// the basis, which is wrong for one that holds a scale.
btTransform PlacedShape::WorldToSurface() const {
  const btMatrix3x3 basis = pose_.getBasis().scaled(Splat(1) / scale_).transpose();
  return btTransform(basis, basis * -pose_.getOrigin());
}

Triangle PlacedShape::InWorld(const Triangle& local, const btTransform& toWorld) const {
  // An odd number of negative axes reverses the winding; swapping two corners keeps the face
  // pointing outwards.
  const bool isMirrored = scale_.x() * scale_.y() * scale_.z() < 0;
  return {toWorld * local[0], toWorld * local[isMirrored ? 2 : 1],
          toWorld * local[isMirrored ? 1 : 2]};
}

void PlacedShape::ForEachPiece(const Aabb& box,
                               const std::function<void(const Piece&)>& visit) const {
  if (!box.Intersects(bounds_)) return;
  if (IsConvex()) return visit({AsConvex()});
  const btTransform toWorld = SurfaceToWorld();
  surface_->ForEachTriangle(box.Transformed(WorldToSurface()), [&](const Triangle& local) {
    const Triangle triangle = InWorld(local, toWorld);
    // The box grows when it is turned into surface coordinates, so some triangles it finds miss
    // the real one. Those with next to no area have no usable normal.
    if (Aabb::Of(triangle).Intersects(box) && FaceDirection(triangle).length2() > 1e-14) {
      visit({.triangle = triangle, .isSolidBehind = kind_ == Kind::kTerrain});
    }
  });
}

bool PlacedShape::IsWithin(double distance, const Convex& convex) const {
  bool isWithin = false;
  // A negative distance asks for a depth of overlap, and for that the box must not shrink. The
  // visit can't be cut short, but once a piece is near enough the others aren't measured.
  ForEachPiece(convex.WorldBounds().Grown(std::max(distance, 0.0)), [&](const Piece& piece) {
    isWithin = isWithin || MeasureGap(convex, piece).distance <= distance;
  });
  return isWithin;
}

std::optional<Crossing> PlacedShape::Raycast(const Segment& ray) const {
  if (!IsConvex()) return RaycastSurface(ray);
  if (kind_ == Kind::kHull) return RaycastHull(ray);
  const Segment local{pose_.invXform(ray.origin), ray.direction * pose_.getBasis(), 0, ray.to};
  auto crossing = IsRound() ? RaycastCapsule(local, localBounds_) : RaycastBox(local, localBounds_);
  if (crossing) crossing->normal = pose_.getBasis() * crossing->normal;
  return crossing;
}

std::optional<Crossing> PlacedShape::RaycastSurface(const Segment& ray) const {
  const btTransform toLocal = WorldToSurface();
  // The direction is scaled and not normalised again, so that times keep their meaning: at scale 2
  // it has length 0.5, and a time of 4 covers 2 local units, which are 4 in the world.
  Segment local{toLocal * ray.origin, toLocal.getBasis() * ray.direction, 0, ray.to};
  if (!surface_->LocalBounds().Grown(kLeastHalfSize).Clip(local)) return std::nullopt;
  auto crossing = surface_->Raycast(local);
  // A normal transforms by the transposed inverse; under uneven scale the plain transform would
  // tilt it off the face.
  if (crossing) crossing->normal = (crossing->normal * toLocal.getBasis()).normalized();
  return crossing;
}

std::optional<Crossing> PlacedShape::RaycastHull(const Segment& ray) const {
  const Convex point = PointAt(ray.origin);
  // Cast would report an impact at once for a point inside, where a ray must find nothing.
  if (IsWithin(0, point)) return std::nullopt;
  const auto impact = Cast(point, ray.direction * ray.to);
  if (!impact) return std::nullopt;
  return Crossing{impact->fraction * ray.to, impact->gap.normal};
}

std::optional<Impact> PlacedShape::Cast(const Convex& convex, const btVector3& motion) const {
  const Aabb start = convex.WorldBounds();
  Segment path{start.Centre(), motion};
  if (!bounds_.Grown(start.HalfSize() + Splat(kLeastHalfSize)).Clip(path)) return std::nullopt;
  // A share of the motion. With 20 metres to go it is 0.4, so triangles are fetched for 0 to 0.4
  // first, and the later stretches are skipped once one has a hit.
  const double stretch = IsConvex() ? 1 : kCastStretch / motion.length();
  std::optional<Impact> first;
  for (double from = path.from; !first && from < path.to; from += stretch) {
    const double share = std::min(stretch, path.to - from);
    const Convex moved = convex.Shifted(motion * from);
    ForEachPiece(start.Shifted(motion * from).Swept(motion * share), [&](const Piece& piece) {
      auto impact = Sweep(moved, motion * share, piece);
      if (!impact) return;
      // From a share of the stretch to one of the whole motion: halfway through the stretch from
      // 0.4 to 0.8 is 0.4 + 0.5 * 0.4 = 0.6.
      impact->fraction = from + impact->fraction * share;
      if (!first || impact->fraction < first->fraction) first = impact;
    });
  }
  return first;
}

std::uint64_t PlacedShape::Fingerprint() const {
  engine::Fingerprint fingerprint;
  fingerprint.Add(std::uint64_t(kind_)).Add(std::uint64_t{IsConvex()});
  const btMatrix3x3& basis = pose_.getBasis();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) fingerprint.Add(basis[row][column]);
    // The scale goes in beside the bounds because its signs show mirroring, which the bounds can
    // hide.
    fingerprint.Add(pose_.getOrigin()[row]).Add(scale_[row]);
    fingerprint.Add(localBounds_.min[row]).Add(localBounds_.max[row]);
  }
  if (surface_) fingerprint.Add(surface_->ContentFingerprint());
  return fingerprint.Value();
}

std::size_t PlacedShape::TriangleCount() const {
  if (!IsConvex()) return surface_->TriangleCount();
  if (kind_ == Kind::kHull) return surface_->HullFaces().size();
  return (IsRound() ? CapsuleFaces : BoxFaces)(localBounds_.max).size();
}

void PlacedShape::AppendTriangles(std::vector<Vec3>& corners) const {
  const auto append = [&corners](const Triangle& triangle) {
    for (const btVector3& corner : triangle) corners.push_back(FromBullet(corner));
  };
  if (!IsConvex()) {
    // Grown, so that no triangle on the very edge fails the box test.
    ForEachPiece(bounds_.Grown(1), [&](const Piece& piece) { append(piece.triangle); });
  } else if (kind_ == Kind::kHull) {
    for (const Triangle& face : surface_->HullFaces()) append(InWorld(face, SurfaceToWorld()));
  } else {
    // These faces are built from the scaled bounds and need the pose alone; the hull's faces above
    // are unscaled.
    for (const Triangle& face : (IsRound() ? CapsuleFaces : BoxFaces)(localBounds_.max)) {
      append({pose_ * face[0], pose_ * face[1], pose_ * face[2]});
    }
  }
}

}  // namespace engine
