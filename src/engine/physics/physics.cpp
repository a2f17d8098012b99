/*
 * Answers ray, sweep and overlap queries against the collider index, and passes gravity and layer
 * settings on to the simulation and the index. A query refreshes the index, gathers candidates by
 * bounds and trigger group, filters them with IsSought, and then tests their exact shapes. Those
 * that return one hit keep the nearest and settle equal distances by collider id, so the result
 * does not hang on the order of the search. The two Prepare functions do early the work that
 * surfaces otherwise do on first use.
 */
#include "engine/physics/physics.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include "engine/core/immortal.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/internal/surface.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

/// Metres; farther than any world is wide.
constexpr float kLongestCast = 1e5f;

unsigned GroupsFor(Triggers triggers) {
  return triggers == Triggers::kHit ? kAllGroups : kSolidGroups;
}

// Find is given no mask, so overlaps depend on the layer test here.
bool IsSought(const ColliderProxy& proxy, LayerMask mask) {
  return HasLayer(mask, proxy.layer) && !proxy.isLingering;
}

/// Also brings the index up to date. None for a path that leads nowhere.
std::optional<Segment> BeginCast(Vec3 origin, Vec3 direction, float maxDistance) {
  // Written as a negation so that a NaN distance is turned away too. An infinite one passes and is
  // cut to kLongestCast below.
  if (!IsFinite(origin) || !IsFinite(direction) || direction == kZero || !(maxDistance > 0)) {
    return std::nullopt;
  }
  ColliderIndex::Instance().Refresh();
  // The direction gets unit length, which makes positions along the segment distances in metres.
  return Segment{ToBullet(origin), ToBullet(direction).normalized(), 0,
                 std::min(maxDistance, kLongestCast)};
}

std::optional<RayHit> CastConvex(const Convex& convex, Vec3 direction, float maxDistance,
                                 LayerMask mask, Triggers triggers) {
  auto path = BeginCast(FromBullet(convex.pose.getOrigin()), direction, maxDistance);
  if (!path) return std::nullopt;
  std::optional<RayHit> nearest;
  // Motion and length keep the full path while path->to shrinks with each nearer hit. Fractions
  // refer to this motion: 0.2 of a 50 m path is 10 m, whatever has been found before.
  const btVector3 motion = path->direction * path->to;
  const double length = path->to;
  const auto test = [&](const ColliderProxy& proxy) {
    // A collider that the shape already touches at its start is passed over, not reported at
    // distance zero.
    if (!IsSought(proxy, mask) || proxy.shape.IsWithin(0, convex)) return;
    const auto impact = proxy.shape.Cast(convex, motion);
    if (!impact) return;
    const double distance = impact->fraction * length;
    // path->to holds the distance of the nearest hit so far, so at equal distances the smaller id
    // wins.
    if (nearest && std::pair(distance, proxy.id) > std::pair(path->to, nearest->collider->Id())) {
      return;
    }
    path->to = distance;
    nearest = {proxy.AsTouched(impact->gap.point, impact->gap.normal),
               static_cast<float>(distance)};
  };
  ColliderIndex::Instance().Trace(*path, convex.WorldBounds().HalfSize(), GroupsFor(triggers), mask,
                                  test);
  return nearest;
}

List<Ref<Collider>> Overlap(const Convex& convex, LayerMask mask, Triggers triggers) {
  ColliderIndex& index = ColliderIndex::Instance();
  index.Refresh();
  List<Ref<Collider>> found;
  // The search goes by bounding boxes and may bring up colliders near a corner of the box, which
  // IsWithin then sorts out.
  for (const ColliderProxy* proxy : index.Find(convex.WorldBounds(), GroupsFor(triggers))) {
    if (IsSought(*proxy, mask) && proxy->shape.IsWithin(0, convex)) {
      found.push_back(proxy->collider);
    }
  }
  return found;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                              Triggers triggers) {
  const auto ray = BeginCast(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  return CastRay(*ray, GroupsFor(triggers), mask,
                 [mask](const ColliderProxy& proxy) { return IsSought(proxy, mask); });
}

List<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                        Triggers triggers) {
  List<RayHit> hits;
  auto ray = BeginCast(origin, direction, maxDistance);
  if (!ray) return hits;
  const auto test = [&](const ColliderProxy& proxy) {
    if (!IsSought(proxy, mask)) return;
    if (const auto crossing = proxy.shape.Raycast(*ray)) {
      hits.push_back({proxy.AsTouched(ray->At(crossing->t), crossing->normal),
                      static_cast<float>(crossing->t)});
    }
  };
  ColliderIndex::Instance().Trace(*ray, Splat(0), GroupsFor(triggers), mask, test);
  // Hits arrive in the order of the search. The id settles equal distances, so the same scene
  // gives the same list.
  std::ranges::sort(hits, {},
                    [](const RayHit& hit) { return std::pair(hit.distance, hit.collider->Id()); });
  return hits;
}

// Candidates come in no promised order, so `accept` may take a hit that a nearer one then
// replaces. It should not act as though each hit it takes were the result.
std::optional<RayHit> RaycastFirst(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                   Triggers triggers,
                                   const std::function<bool(const RayHit&)>& accept) {
  auto ray = BeginCast(origin, direction, maxDistance);
  if (!ray) return std::nullopt;
  std::optional<RayHit> nearest;
  const auto test = [&](const ColliderProxy& proxy) {
    if (!IsSought(proxy, mask)) return;
    const auto crossing = proxy.shape.Raycast(*ray);
    if (!crossing) return;
    // In the order of RaycastAll: by distance, then by the collider's age.
    const auto rank = std::pair(static_cast<float>(crossing->t), proxy.id);
    // Ranked before `accept` is asked: once a hit at 8 m is taken, one at 9 m is not offered, but
    // one at 5 m is. The rank uses the float distance, as RaycastAll does, or near ties could fall
    // out differently.
    if (nearest && rank > std::pair(nearest->distance, nearest->collider->Id())) return;
    RayHit hit{proxy.AsTouched(ray->At(crossing->t), crossing->normal), rank.first};
    if (!accept(hit)) return;
    nearest = std::move(hit);
    // Shapes tested from here on see a ray that ends at this hit. A refused hit leaves the ray as
    // long as it was.
    ray->to = crossing->t;
  };
  ColliderIndex::Instance().Trace(*ray, Splat(0), GroupsFor(triggers), mask, test);
  return nearest;
}

// Equal ends give a zero direction and hence no hit. The unnormalised difference will do, since
// BeginCast normalises it.
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
  return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 LayerMask mask, Triggers triggers) {
  const btSphereShape sphere(std::max(radius, 0.0f));
  return CastConvex({&sphere, ToBullet(origin, Quat())}, direction, maxDistance, mask, triggers);
}

std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction, float maxDistance,
                                  LayerMask mask, Triggers triggers) {
  // Bullet's capsule height runs between the centres of its ends, not tip to tip: ends 2 m apart
  // with a radius of 0.5 make a capsule 3 m long. It lies along z, which the rotation below turns
  // towards b.
  const btCapsuleShapeZ capsule(std::max(radius, 0.0f), Distance(a, b));
  return CastConvex({&capsule, ToBullet((a + b) / 2.0f, FromToRotation(kForward, b - a))},
                    direction, maxDistance, mask, triggers);
}

List<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask, Triggers triggers) {
  // The upper limit gives even an infinite radius a finite bounding box to search with.
  const btSphereShape sphere(Clamp(radius, 0, kLongestCast));
  return Overlap({&sphere, ToBullet(centre, Quat())}, mask, triggers);
}

List<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask,
                               Triggers triggers) {
  // Bullet wants half extents; a negative size counts as its absolute value.
  btBoxShape box(ToBullet(size).absolute() / 2);
  // Bullet keeps the box's outer size when its margin changes, so this moves the core out to the
  // true faces.
  box.setMargin(0);
  return Overlap({&box, ToBullet(centre, rotation)}, mask, triggers);
}

Vec3 Gravity() { return Simulation::Instance().Gravity(); }

void SetGravity(Vec3 gravity) { Simulation::Instance().SetGravity(gravity); }

void SetLayersCollide(int a, int b, bool collide) {
  ColliderIndex::Instance().SetLayersCollide(a, b, collide);
}

bool LayersCollide(int a, int b) { return ColliderIndex::Instance().LayersCollide(a, b); }

void PrepareCollision() {
  ColliderIndex& index = ColliderIndex::Instance();
  // Brings colliders added since the last refresh into the index, so that their shapes are
  // prepared too.
  index.Refresh();
  const Aabb everywhere{Splat(-kLongestCast), Splat(kLongestCast)};
  for (const ColliderProxy* proxy : index.Find(everywhere, kAllGroups)) proxy->shape.Prepare();
}

void PrepareMeshCollision(const MeshPtr& mesh) {
  struct Kept {
    std::vector<std::shared_ptr<Surface>> surfaces;
    // Once the scene stands, its colliders take what they use, and the rest goes.
    Kept() {
      // Added once, when Kept is first made. It captures `this`, so Kept has to outlive the scene
      // event, hence Immortal.
      SceneLoaded().Add([this] {
        if (surfaces.empty()) return;
        // Has to come before the clear: a surface that no collider has taken by then loses its
        // last owner, and its tree would be built again.
        ColliderIndex::Instance().Refresh();
        surfaces.clear();
      });
    }
  };
  Kept& kept = Immortal<Kept>();
  const std::shared_ptr<Surface> surface = Surface::Of(mesh);
  // A mesh without triangles has no surface, and asking again for a mesh already kept adds
  // nothing.
  if (!surface || std::ranges::find(kept.surfaces, surface) != kept.surfaces.end()) return;
  surface->Prepare();
  kept.surfaces.push_back(surface);
}

}  // namespace engine
