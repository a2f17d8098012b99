/*
 * Sets off a blast in three stages: damage at once, the push a frame later, and deactivation of
 * the node after `explosionTime`. Damage travels as a message to each unshielded collider's node,
 * so the blast needs no knowledge of what it hits.
 */
#include "offline/ostrel/explosion_script.h"

#include "engine/core/log.h"
#include "engine/physics/physics.h"

namespace ostrel {

void ExplosionScript::OnEnable() {
  if (goOnEnable) Go();
}

engine::Routine ExplosionScript::Blast() {
  const Vec3 centre = node().Position();
  List<Ref<engine::RigidBody>> pushed;
  for (const Ref<engine::Collider>& collider : engine::OverlapSphere(
           centre, explosionRadius, engine::kRaycastLayers, engine::Triggers::kIgnore)) {
    if (!collider) continue;
    const Vec3 point = collider->WorldBounds().Centre();
    if (engine::Linecast(centre, point, layerMask, engine::Triggers::kIgnore)) continue;
    // With damage 100 and radius 5, a centre 2 m away takes 60. A large collider can reach into
    // the sphere with its centre outside, hence the floor at zero.
    const float distance = engine::Distance(centre, point);
    // Full at the centre, nothing at the rim.
    const float dealt =
        scaleDamageByDistance ? damage * std::max(0.0f, 1 - distance / explosionRadius) : damage;
    collider->node().Send(shouldDoSingleHitboxDamage ? "SingleHitBoxDamage" : damageMethodName,
                          dealt);
    // A body with several colliders is listed once, or it would be thrown once for each.
    if (const auto body = collider->Body(); body && !pushed.Contains(body)) pushed.push_back(body);
  }
  co_await engine::NextFrame();
  for (const Ref<engine::RigidBody>& body : pushed) {
    // Checked after the wait, so a body that the damage has since made dynamic is thrown too, and
    // one destroyed meanwhile is skipped.
    if (body && !body->IsKinematic()) {
      body->AddExplosionForce(explosionPower, centre, explosionRadius, -upwardsPower,
                              engine::ForceMode::kImpulse);
    }
  }
  CallAfter(explosionTime, &ExplosionScript::Disablenow);
}

void ExplosionScript::CheckPlayer() {
  for (const Ref<engine::Collider>& collider :
       engine::OverlapSphere(node().Position(), explosionRadius)) {
    if (collider && collider->node().HasTag("Player")) engine::Log("Exists in this...");
  }
}

}  // namespace ostrel
