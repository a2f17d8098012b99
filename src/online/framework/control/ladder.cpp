/*
 * Passes the forward input of the controller found above the touching collider to its Climb as the
 * speed.
 */
#include "online/framework/control/ladder.h"

#include "online/framework/control/fps_controller.h"

namespace online {

void Ladder::OnTriggerStay(engine::Ref<engine::Collider> other) {
  const engine::Ref<FPSController> climber = other->node().GetInParents<FPSController>();
  if (climber) climber->Climb(climber->inputDirection.z);
}

}  // namespace online
