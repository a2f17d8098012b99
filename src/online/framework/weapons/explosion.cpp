/*
 * Does all its work in one pass at the start: it finds the colliders within the radius, casts a
 * line from the centre to each, and pushes and sends "OnHit" to what the line meets. The node then
 * stays for its duration.
 */
#include "online/framework/weapons/explosion.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "online/framework/damage/damage_package.h"
#include "online/framework/damage/hit_mark.h"

namespace online {

using namespace engine;

void Explosion::OnStart() {
  const Vec3 centre = node().Position();
  const std::uint8_t team = IgnoreTeam ? *OwnerTeam : std::uint8_t{0};
  // Bodies are posed before the overlap query, so that both it and the rays meet them in place.
  HitMark::PoseBodiesNear(centre, centre, Radius);
  for (const Ref<Collider>& collider :
       OverlapSphere(centre, Radius, kAllLayers, Triggers::kIgnore)) {
    const Vec3 toward = collider->node().Position() - centre;
    // The line aims at the collider's node, not its surface; a node 5 metres away gets a line of
    // 5.2.
    const float reach = Length(toward) + kLineMargin;
    for (const RayHit& hit : RaycastAll(centre, toward, reach, kRaycastLayers, Triggers::kIgnore)) {
      if (hit.body) hit.body->AddExplosionForce(Force, centre, Radius, kLift);
      hit.colliderNode->Send("OnHit", DamagePackage{.Position = hit.point,
                                                    .Direction = Normalize(toward) * Force,
                                                    .Normal = hit.normal,
                                                    .Damage = Damage,
                                                    .ID = OwnerID,
                                                    .Team = team});
    }
  }
  node().Destroy(Duration);
}

}  // namespace online
