/*
 * Casts the rays and overlaps behind shots, melee blows and interaction, and reports each find to
 * the struck node by message name. The ray shots share Shoot, which spreads the pellets, poses
 * nearby bodies once and then walks each pellet's hits; the blows share ChooseOverlap. The test
 * variants make the same choice but send "OnHitTest" or nothing in place of "OnHit". The
 * interaction rays tell everything along a short reach, without judging it.
 */
#include "online/framework/weapons/fps_ray_active.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/node.h"
#include "online/framework/damage/damage_package.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/log/debuger.h"

namespace online {

using namespace engine;

List<Vec3> FPSRayActive::PelletDirections(Vec3 direction, std::uint8_t num, std::uint8_t spread,
                                          std::uint8_t seed) {
  // The pattern depends only on the arguments, so peers that pass the same seed get the same
  // pellets.
  Random random(seed);
  // Seed 0 turns the spread off, and every pellet then flies exactly along `direction`.
  const int reach = seed != 0 ? spread : 0;
  List<Vec3> directions;
  // A count of 0 still fires one pellet.
  for (int pellet = 0; pellet < std::max<int>(num, 1); ++pellet) {
    // Drawn into locals one by one, because C++ leaves the order of evaluation of call arguments
    // open, and another order would swap the axes between builds.
    const int a = random.Range(-reach, reach);
    const int b = random.Range(-reach, reach);
    const int c = random.Range(-reach, reach);
    // The offset is added to `direction` as given, so its length matters: a direction twice as
    // long roughly halves the angle of the spread.
    directions.push_back(direction + Vec3(a, b, c) * kSpreadUnit);
  }
  return directions;
}

bool FPSRayActive::IsOwn(Node& hit) {
  Node& caster = node();
  if (&hit == &caster) return true;
  // Comparing roots spares the caster's whole tree. For a caster seated in a vehicle that includes
  // the vehicle and its other riders.
  const Ref<Node> root = hit.Root();
  return root == caster.Root() || root.Get() == &caster;
}

bool FPSRayActive::HasTag(const Node& hit, const List<std::string>& tags) const {
  // An empty tag list matches nothing.
  return std::ranges::any_of(tags, [&](const std::string& tag) { return hit.HasTag(tag); });
}

// Returns whether at least one message was sent. `checksTags` decides whether IgnoreTag and
// DestroyerTag count; the caster's own tree is skipped either way.
bool FPSRayActive::Shoot(Vec3 origin, Vec3 direction, std::uint8_t num, std::uint8_t spread,
                         std::uint8_t seed, std::uint8_t damage, float size, int hitmax, int id,
                         std::uint8_t team, std::string_view message, bool checksTags) {
  bool hitAny = false;
  const List<Vec3> ways = PelletDirections(direction, num, spread, seed);
  std::vector<Vec3> ends;
  // The line is capped before it is multiplied out, since an infinite `size` times a zero
  // component would give an end that is not a number.
  for (const Vec3& way : ways)
    ends.push_back(origin + Normalize(way) * std::min(size, HitMark::kLongestLine));
  // The bodies near any pellet's line are posed once, before the first pellet is judged.
  HitMark::PoseBodiesNear(origin, ends);
  for (const Vec3& way : ways) {
    // Counted anew for each pellet, so with 8 pellets and a `hitmax` of 2 up to 16 messages can go
    // out.
    int hits = 0;
    // Shots pass through the reach boxes of items and through every other trigger.
    for (const RayHit& hit : RaycastAll(origin, way, size, kRaycastLayers, Triggers::kIgnore)) {
      Node& target = *hit.colliderNode;
      // Skipped targets do not use up `hitmax`, and the pellet goes on through them.
      if (checksTags && (HasTag(target, IgnoreTag) || IsOwn(target))) continue;
      if (!checksTags && IsOwn(target)) continue;
      hit.colliderNode->Send(message, DamagePackage{.Position = hit.point,
                                                    .Direction = Normalize(way),
                                                    .Normal = hit.normal,
                                                    .Damage = damage,
                                                    .ID = id,
                                                    .Team = team});
      hitAny = true;
      // Checked after the message, so the target that stops the pellet is still told. With
      // `hitmax` 3, a second hit tagged as a destroyer ends the pellet at two.
      if (++hits >= hitmax || (checksTags && HasTag(target, DestroyerTag))) break;
    }
  }
  return hitAny;
}

bool FPSRayActive::ShootRay(Vec3 origin, Vec3 direction, std::uint8_t num, std::uint8_t spread,
                            std::uint8_t seed, std::uint8_t damage, float size, std::uint8_t hitmax,
                            int id, std::uint8_t team) {
  // A `hitmax` of 0 counts as 1.
  return Shoot(origin, direction, num, spread, seed, damage, size, std::max<int>(hitmax, 1), id,
               team, "OnHit", true);
}

bool FPSRayActive::ShootRayTest(Vec3 origin, Vec3 direction, std::uint8_t num, std::uint8_t spread,
                                std::uint8_t seed, std::uint8_t damage, float size,
                                std::uint8_t hitmax, int id, std::uint8_t team) {
  return Shoot(origin, direction, num, spread, seed, damage, size, std::max<int>(hitmax, 1), id,
               team, "OnHitTest", true);
}

bool FPSRayActive::ShootSingleRay(Vec3 origin, Vec3 direction, std::uint8_t num,
                                  std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                  float size, int id, std::uint8_t team) {
  // Single means one hit for each pellet, not for the whole shot, and the tag lists play no part.
  return Shoot(origin, direction, num, spread, seed, damage, size, 1, id, team, "OnHit", false);
}

bool FPSRayActive::ShootSingleRayTest(Vec3 origin, Vec3 direction, std::uint8_t num,
                                      std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                      float size, int id, std::uint8_t team) {
  return Shoot(origin, direction, num, spread, seed, damage, size, 1, id, team, "OnHitTest", false);
}

bool FPSRayActive::ShootRayOnce(Vec3 origin, Vec3 direction, int id, std::uint8_t team) {
  // The ray below has no limit, but bodies are posed only along the first kLongestLine of it.
  HitMark::PoseBodiesNear(origin, origin + Normalize(direction) * HitMark::kLongestLine);
  const std::optional<RayHit> hit =
      Raycast(origin, direction, kInfinity, kRaycastLayers, Triggers::kIgnore);
  // There is one hit to judge, so a hit on the caster's own tree ends the shot; nothing behind it
  // is tried.
  if (!hit || IsOwn(*hit->colliderNode)) return false;
  hit->colliderNode->Send("OnHit", DamagePackage{.Position = hit->point,
                                                 .Direction = Normalize(direction),
                                                 .Normal = hit->normal,
                                                 .ID = id,
                                                 .Team = team});
  return true;
}

// Takes the colliders in a sphere and keeps those inside a cone around `forward`. `tells` decides
// whether they also get "OnHit"; the result is the same without it.
bool FPSRayActive::ChooseOverlap(Vec3 origin, Vec3 forward, std::uint8_t damage, float size,
                                 float dot, int id, std::uint8_t team, bool tells) {
  bool hitAny = false;
  HitMark::PoseBodiesNear(origin, origin, size);
  for (const Ref<Collider>& collider : OverlapSphere(origin, size)) {
    Node& target = collider->node();
    if (IsOwn(target)) continue;
    Debuger::Log(target.Root()->Name());
    const Vec3 position = target.Position();
    // `dot` is the cosine of the cone's half angle. With 0.5 the cone reaches 60 degrees to each
    // side: a target at 45 degrees gives about 0.71 and stays, one at 90 gives 0 and is dropped.
    // The angle is taken to the node's position, not to the nearest point of its collider.
    if (Dot(Normalize(position - origin), Normalize(forward)) < dot) continue;
    hitAny = true;
    if (!tells) continue;
    target.Send("OnHit", DamagePackage{.Position = position,
                                       .Direction = Normalize(forward),
                                       .Damage = damage,
                                       .ID = id,
                                       .Team = team});
  }
  return hitAny;
}

bool FPSRayActive::Overlap(Vec3 origin, Vec3 forward, std::uint8_t damage, float size, float dot,
                           int id, std::uint8_t team) {
  return ChooseOverlap(origin, forward, damage, size, dot, id, team, true);
}

bool FPSRayActive::OverlapTest(Vec3 origin, Vec3 forward, std::uint8_t damage, float size,
                               float dot, int id, std::uint8_t team) {
  return ChooseOverlap(origin, forward, damage, size, dot, id, team, false);
}

// Tells every collider within reach, not just the nearest, so a thing behind another is told too.
// `withCaster` must suit the receiver's handler: Vehicle, for one, takes a node in Pickup and
// nothing in GetInfo.
void FPSRayActive::TellAlongRay(Vec3 origin, Vec3 direction, std::string_view message,
                                bool withCaster) {
  for (const RayHit& hit : RaycastAll(origin, direction, kInteractReach)) {
    if (withCaster) {
      hit.colliderNode->Send(message, Ref<Node>(node()));
    } else {
      hit.colliderNode->Send(message);
    }
  }
}

void FPSRayActive::CheckingRay(Vec3 origin, Vec3 direction) {
  TellAlongRay(origin, direction, "GetInfo", false);
}

void FPSRayActive::ActiveRay(Vec3 origin, Vec3 direction) {
  // The caster's node goes along so that the receiver can answer it, as Vehicle does with
  // "PickupCarCallback".
  TellAlongRay(origin, direction, "Pickup", true);
}

void FPSRayActive::ActiveLocalRay(Vec3 origin, Vec3 direction) {
  TellAlongRay(origin, direction, "PickupLocal", true);
}

}  // namespace online
