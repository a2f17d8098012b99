/*
 * Bursts a rocket on contact or when its time runs out, dealing the blast damage directly and
 * using the pooled explosion for its place in the scene. Disableit then readies the rocket for
 * reuse. A simpler mover, independent of the rocket, flies straight and destroys itself.
 */
#include "offline/battle/projectiles/projectile_destoy.h"

#include "engine/core/log.h"
#include "engine/physics/contacts.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/projectiles/poolmanager.h"
#include "offline/battle/weapons/body_part.h"

namespace offline::battle {

void ProjectileDestoy::OnEnable() {
  countdown = delay;
  hasExploded = false;
}

void ProjectileDestoy::OnFrame() {
  countdown -= engine::Time::Delta();
  if (countdown > 0 || hasExploded) return;
  Explode();
  hasExploded = true;
}

void ProjectileDestoy::OnCollisionEnter(const engine::Collision& collision) {
  // A rocket already switched off by an earlier contact must not burst again.
  if (!node().IsActive()) return;
  Explode();
  hasExploded = true;
  const Ref<Node> struck = collision.colliderNode;
  if (!struck) return;
  if (struck->HasTag("HitBox")) {
    // The blast has already struck by now, so a soldier it killed is skipped; a survivor takes a
    // second 100.
    if (IsLivingBodyPart(*struck)) {
      HurtBodyPart(*struck, kDamage, 40, node().Forward(), false, true);
      engine::Log("No of times...");
    }
  } else if (struck->HasTag("AIhitbox")) {
    struck->Root()->Send("CheckHealth", static_cast<int>(kDamage));
  }
}

void ProjectileDestoy::Explode() {
  if (Poolmanager::Obj) Explosionobj = Poolmanager::Obj->GetPoolobject(Poolmanager::kRocketBlast);
  const Vec3 at = node().Position();
  if (Explosionobj) Explosionobj->SetPosition(at);
  // The player takes 30 within 11 m, not the rocket's 100 within 15 m.
  dist = HurtPlayerByBlast(at, Checkexplosion::kDamage);
  HurtSoldiersByBlast(at, kReach, kDamage, 0, node().Forward(), true, "No of times...");
  Disableit();
}

void ProjectileDestoy::Disableit() {
  hasExploded = false;
  node().SetActive(false);
  if (const Ref<engine::RigidBody> body = node().Get<engine::RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void ProjectileMove::OnStart() { node().Destroy(lifeTime); }

void ProjectileMove::OnFrame() {
  // Scaling by frame time keeps the speed steady: at 100 m/s a 0.02 s frame moves it 2 m.
  node().Translate(engine::kForward * (Speed * engine::Time::Delta()));
}

}  // namespace offline::battle
