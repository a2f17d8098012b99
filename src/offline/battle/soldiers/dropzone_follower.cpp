/*
 * Recentres the shared drop zone on the player's falling diver at each physics step, ignoring
 * height, which also releases the soldiers waiting aboard.
 */
#include "offline/battle/soldiers/dropzone_follower.h"

#include "offline/battle/skydive/player_fly_controller.h"
#include "offline/battle/soldiers/ai_player_fly_controller.h"

namespace offline::battle {

void DropzoneFollower::OnPhysicsStep() {
  const Ref<Playerflycontroller> diver = Playerflycontroller::Obj;
  if (!diver || !diver->IsJumped || diver->HasLanded()) return;
  const Vec3 at = diver->node().Position();
  AIplayerflycontroller::CentreDropzoneOn({at.x, at.z});
}

}  // namespace offline::battle
