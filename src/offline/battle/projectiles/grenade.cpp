/*
 * ThrowGrenade takes a grenade from the pool and pushes it off; Grenade then counts down, swaps
 * itself for a pooled blast and switches off, ready to be handed out again. The blast's own
 * component does the damage.
 */
#include "offline/battle/projectiles/grenade.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/projectiles/poolmanager.h"

namespace offline::battle {

// Runs at each reuse, so every throw starts with a full fuse.
void Grenade::OnEnable() {
  hasExploded = false;
  countdown = delay;
}

void Grenade::OnFrame() {
  countdown -= engine::Time::Delta();
  if (countdown > 0 || hasExploded) return;
  Explode();
  hasExploded = true;
}

void Grenade::Explode() {
  Expolsionobj =
      Poolmanager::Obj ? Poolmanager::Obj->GetPoolobject(Poolmanager::kGrenadeBlast) : nullptr;
  if (Expolsionobj) {
    Expolsionobj->SetPosition(node().Position());
    if (const Ref<Checkexplosion> check = Expolsionobj->Get<Checkexplosion>()) {
      // Must be set before the blast's delayed check reads it.
      check->CheckDamamagebyplayer = true;
    }
  }
  Disableit();
}

void Grenade::Disableit() {
  node().SetActive(false);
  if (const Ref<engine::RigidBody> body = node().Get<engine::RigidBody>()) {
    // A pooled body would otherwise take its old motion into the next throw, where the impulse is
    // added on top.
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

void ThrowGrenade::OnEnable() {
  engine::Log("No of times in grenade now...");
  if (Poolmanager::Obj) gren = Poolmanager::Obj->GetPoolobject(Poolmanager::kPlayerGrenade);
  if (gren && startPoint) {
    gren->SetPose(startPoint->Position(), startPoint->Rotation());
    // The copy jumps from where it last lay, and must not be drawn sliding from there to the hand.
    gren->SkipInterpolation();
    if (const Ref<engine::RigidBody> body = gren->Get<engine::RigidBody>()) {
      body->AddForce(startPoint->Forward() * throwForce, engine::ForceMode::kImpulse);
    }
  }
  // Drops a switch-off still pending from an earlier throw, which could cut this one short.
  CancelCall(&ThrowGrenade::Disablethisobjnow);
  CallAfter(0.15f, &ThrowGrenade::Disablethisobjnow);
}

void ThrowGrenade::Disablethisobjnow() { node().SetActive(false); }

}  // namespace offline::battle
