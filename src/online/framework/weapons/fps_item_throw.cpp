/*
 * Turns a pull of either trigger into a throw request to the server. Pull notes which trigger it
 * was and starts the use; OnAction, at once or on the clip event, picks the force and sends the
 * pose and launch vector.
 */
#include "online/framework/weapons/fps_item_throw.h"

#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/inventory/character_inventory.h"

namespace online {

using namespace engine;

namespace {

/// Where a throw leaves from: the camera rig's pointer, or for a character without one its aim.
Ref<Node> ThrowPointer(const FPSItemEquipment& item) {
  const Ref<FPSCamera> rig = item.playerView ? item.playerView->FPSCamera : nullptr;
  if (rig && rig->RayPointer) return rig->RayPointer;
  if (item.character && item.character->inventory && item.character->inventory->Pointer) {
    return item.character->inventory->Pointer;
  }
  return item.character ? Ref<Node>(item.character->node()) : nullptr;
}

}  // namespace

void FPSItemThrow::OnStart() {
  FindOwner();
  timeTemp = Time::Now();
}

void FPSItemThrow::Trigger() { Pull(OnFire1, 0); }

void FPSItemThrow::Trigger2() { Pull(OnFire2, 1); }

void FPSItemThrow::Pull(bool& held, int type) {
  // Both triggers share `timeTemp`, so a lob straight after a primary throw also waits for
  // FireRate.
  if ((HoldFire || !held) && character && fpsController && Time::Now() > timeTemp + FireRate) {
    // Stored before Use, since OnAction takes no argument and may run inside Use or later.
    throwType = type;
    Use();
    timeTemp = Time::Now();
  }
  held = true;
}

void FPSItemThrow::Use() { UseOnce(ItemUsed, InfinityAmmo, OnAnimationEvent, UsingType); }

void FPSItemThrow::OnAction() {
  if (!Item || !character) return;
  const Ref<Node> from = ThrowPointer(*this);
  if (!from) return;
  const Vec3 forward = from->Forward();
  const float force = throwType == 0 ? Force1 : Force2;
  // Starts one metre ahead of the pointer, clear of the eye. A secondary throw with Force2 at 5
  // sends a vector 5 long.
  character->Raise(&CharacterSystem::CmdRequestThrowObject, from->Position() + forward,
                   from->Rotation(), ItemID, forward * force);
  PlayOnce(SoundThrow);
  if (ItemUsed && !InfinityAmmo) UseUpItem(ItemUsed);
}

}  // namespace online
