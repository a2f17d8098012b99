/*
 * Spawns a live grenade whenever the one in the hand is enabled, pushes it forward, and spreads
 * damage over nearby destructible objects when its fuse runs out.
 */
#include "offline/arms/thrown_grenade.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "offline/arms/destructible_object.h"

namespace offline::arms {

void GrenadeToss::OnEnable() {
  if (!grenade) return;
  const Ref<Node> thrown = engine::Instantiate(grenade, node().Position(), node().Rotation());
  if (const Ref<engine::RigidBody> body = thrown->Get<engine::RigidBody>()) {
    body->AddForce(node().Forward() * throwSpeed, engine::ForceMode::kVelocityChange);
  }
}

void LiveGrenade::OnStart() { CallAfter(fuse, &LiveGrenade::Burst); }

void LiveGrenade::Burst() {
  const Vec3 centre = node().Position();
  if (blast) engine::Instantiate(blast, centre, Quat())->Destroy(blastSeconds);
  List<Ref<DestructibleObject>> targets;
  for (const Ref<engine::Collider>& collider : engine::OverlapSphere(centre, radius)) {
    // An object with several colliders is found several times; listing it once keeps it from
    // taking the damage repeatedly.
    const Ref<DestructibleObject> target = collider->node().GetInParents<DestructibleObject>();
    if (target && std::ranges::find(targets, target) == targets.end()) targets.push_back(target);
  }
  for (const Ref<DestructibleObject>& target : targets) {
    // Linear falloff: with radius 5 and damage 150, a target 2 m away has a share of 0.6 and takes
    // 90. A collider can reach into the sphere while its target's origin lies outside, so negative
    // shares are raised to 0.
    const float share = 1 - engine::Distance(target->node().Position(), centre) / radius;
    target->TakeDamage(damage * std::max(0.0f, share));
  }
  node().Destroy();
}

}  // namespace offline::arms
