#pragma once

#include <functional>
#include <optional>

#include "engine/physics/contacts.h"

/// Queries see nodes where they are now. Rays and casts skip a collider that they start in.
namespace engine {

enum class Triggers { kHit, kIgnore };

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                              LayerMask mask = kRaycastLayers, Triggers triggers = Triggers::kHit);
/// One hit for each collider, nearest first.
List<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                        LayerMask mask = kRaycastLayers, Triggers triggers = Triggers::kHit);
/// The first hit of `RaycastAll` that `accept` takes. The ray stops at the nearest one taken, so
/// that what lies behind it costs nothing.
std::optional<RayHit> RaycastFirst(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                   Triggers triggers,
                                   const std::function<bool(const RayHit&)>& accept);
std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kRaycastLayers,
                               Triggers triggers = Triggers::kHit);
std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction,
                                 float maxDistance = kInfinity, LayerMask mask = kRaycastLayers,
                                 Triggers triggers = Triggers::kHit);
/// `a` and `b` are the centres of the capsule's two ends.
std::optional<RayHit> CapsuleCast(Vec3 a, Vec3 b, float radius, Vec3 direction,
                                  float maxDistance = kInfinity, LayerMask mask = kRaycastLayers,
                                  Triggers triggers = Triggers::kHit);
/// Oldest collider first.
List<Ref<Collider>> OverlapSphere(Vec3 centre, float radius, LayerMask mask = kAllLayers,
                                  Triggers triggers = Triggers::kHit);
List<Ref<Collider>> OverlapBox(Vec3 centre, Vec3 size, Quat rotation, LayerMask mask = kAllLayers,
                               Triggers triggers = Triggers::kHit);

/// Builds the search trees of every running mesh collider now. They are otherwise built when
/// something first comes near, which for a large one stalls that frame: call this while a scene
/// is still loading, or before its first frame.
void PrepareCollision();
/// Begins the search tree of a mesh that a collider of the next scene will take, on a thread of
/// its own for a large one, and keeps it until that scene is loaded: for a scene's preparations.
void PrepareMeshCollision(const MeshPtr& mesh);

/// (0, -9.81, 0) until it is set. Gravity and the layer matrix return to their defaults when a
/// scene is unloaded, so a scene's builder sets what its game needs.
Vec3 Gravity();
void SetGravity(Vec3 gravity);
/// All layers collide by default. Queries do not look at this.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);

}  // namespace engine
