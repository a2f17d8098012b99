/*
 * Each switch-on restarts a countdown that ends by switching off either the chosen part or the
 * whole node.
 */
#include "offline/battle/projectiles/timed_disable.h"

#include "engine/physics/rigid_body.h"

namespace offline::battle {

void TimedDisable::OnEnable() {
  if (part) part->SetActive(true);
  // A call left from an earlier switch-on would cut the new period short.
  CancelCall(&TimedDisable::Disableit);
  CallAfter(seconds, &TimedDisable::Disableit);
}

void TimedDisable::Disableit() {
  if (part) {
    part->SetActive(false);
    return;
  }
  node().SetActive(false);
  if (const Ref<engine::RigidBody> body = node().Get<engine::RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

}  // namespace offline::battle
