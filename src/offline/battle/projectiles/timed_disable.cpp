#include "offline/battle/projectiles/timed_disable.h"

#include "engine/physics/rigid_body.h"

namespace offline::battle {

void TimedDisable::OnEnable() {
  CancelCall(&TimedDisable::Disableit);
  CallAfter(seconds, &TimedDisable::Disableit);
}

void TimedDisable::Disableit() {
  node().SetActive(false);
  if (const Ref<engine::RigidBody> body = node().Get<engine::RigidBody>()) {
    body->SetVelocity({});
    body->SetAngularVelocity({});
  }
}

}  // namespace offline::battle
