/*
 * Waits for `explode`, then runs one delayed blast that pushes nearby bodies and sets the same
 * flag on neighbouring barrels, so that explosions pass from barrel to barrel.
 */
#include "offline/battle/dressing/explosive_barrel_script.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace offline::battle {

void ExplosiveBarrelScript::OnFrame() {
  randomTime = engine::RandomRange(minTime, maxTime);
  // `explode` stays set, so `routineStarted` is what limits the barrel to one blast.
  if (!explode || routineStarted) return;
  routineStarted = true;
  Run(GoOff());
}

engine::Routine ExplosiveBarrelScript::GoOff() {
  co_await engine::Seconds(randomTime);
  Blast();
}

void ExplosiveBarrelScript::Blast() {
  const Vec3 centre = node().Position();
  const Quat rotation = node().Rotation();
  if (destroyedBarrelPrefab) engine::Instantiate(destroyedBarrelPrefab, centre, rotation);
  for (const Ref<engine::Collider>& collider : engine::OverlapSphere(centre, explosionRadius)) {
    if (!collider) continue;
    if (const auto body = collider->Body()) {
      body->AddExplosionForce(explosionForce, centre, explosionRadius);
    }
    Node& other = collider->node();
    if (!other.HasTag("ExplosiveBarrel")) continue;
    // Only the flag is set: the neighbour starts its own delay in its own `OnFrame`. Finding this
    // barrel itself changes nothing, since its routine has already started.
    if (const auto barrel = other.GetInParents<ExplosiveBarrelScript>()) barrel->explode = true;
  }
  if (explosionPrefab) engine::Instantiate(explosionPrefab, centre, rotation);
  node().Destroy();
}

}  // namespace offline::battle
