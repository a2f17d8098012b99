/*
 * Casts a ray from the camera rig's pointer to find a placing area that takes the item's keys, and
 * derives a pose there. The preview follows that pose each frame, while a trigger pull leads
 * through UseOnce to OnAction, which probes again and asks the server to spawn the thing.
 */
#include "online/framework/weapons/fps_item_placing.h"

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/world/placing_area.h"

namespace online {

using namespace engine;

namespace {

/// The camera rig's pointer, or none for a character without one.
Ref<Node> PlacingPointer(const FPSItemEquipment& item) {
  const Ref<FPSCamera> rig = item.playerView ? item.playerView->FPSCamera : nullptr;
  return rig ? rig->RayPointer : nullptr;
}

}  // namespace

void FPSItemPlacing::OnStart() {
  FindOwner();
  timeTemp = Time::Now();
  // Only the player's own copy makes a preview, so the other peers do not see one.
  if (ItemIndicator && character && character->IsMine) {
    preplacingObject = Instantiate(ItemIndicator);
    preplacingObject->SetActive(false);
  }
}

void FPSItemPlacing::OnDestroy() {
  // The preview was made without a parent, so it does not go away with this item.
  if (preplacingObject) preplacingObject->Destroy();
}

std::optional<FPSItemPlacing::Placement> FPSItemPlacing::Probe() {
  objectToSnap = nullptr;
  const Ref<Node> pointer = PlacingPointer(*this);
  if (!pointer || !character) return std::nullopt;
  // Hits without a matching area are passed over, so a wall or another item's area does not end
  // the search.
  for (const RayHit& hit : RaycastAll(pointer->Position(), pointer->Forward(), Ranged,
                                      kRaycastLayers, Triggers::kIgnore)) {
    const Ref<PlacingArea> area = hit.colliderNode->GetInParents<PlacingArea>();
    if (!area || !area->KeyPairChecker(KeyPair)) continue;
    // Either the area or the item can ask for snapping; the area's own pose then replaces the hit
    // point and the player's facing.
    if (area->Snap || SnapToCenter) {
      objectToSnap = area->node();
      return Placement{objectToSnap->Position(), objectToSnap->Rotation()};
    }
    const Vec3 up = PlacingNormal ? hit.normal : kUp;
    Vec3 ahead = character->node().Forward();
    // Removes the part of the facing that points along `up`. With `up` (0, 1, 0), a facing of
    // (0.6, -0.8, 0) becomes (0.6, 0, 0), which normalizes to (1, 0, 0). A facing exactly along
    // `up` leaves nothing to look toward, so the default rotation is used.
    ahead -= up * Dot(ahead, up);  // Faces the way the player does, along the ground.
    const Quat rotation = SqrLength(ahead) > 0 ? LookRotation(Normalize(ahead), up) : Quat();
    return Placement{hit.point, rotation};
  }
  return std::nullopt;
}

void FPSItemPlacing::OnFrame() {
  if (!preplacingObject) return;
  const std::optional<Placement> placed = Probe();
  preplacingObject->SetActive(placed.has_value());
  if (!placed) return;
  preplacingObject->SetPosition(placed->position);
  preplacingObject->SetRotation(placed->rotation);
}

void FPSItemPlacing::Trigger() {
  // Without HoldFire a new pull is needed for each placing, since OnFire1 stays true until
  // release. The wait also counts from OnStart.
  if ((HoldFire || !OnFire1) && character && fpsController && Time::Now() > timeTemp + FireRate) {
    Use();
    timeTemp = Time::Now();
  }
  OnFire1 = true;
}

void FPSItemPlacing::Use() { UseOnce(ItemUsed, InfinityAmmo, OnAnimationEvent, UsingType); }

void FPSItemPlacing::OnAction() {
  if (!character) return;
  // Probes afresh, because the player may have turned between the pull and the clip event. When no
  // place is found, nothing is sent and the item is kept.
  const std::optional<Placement> placed = Probe();
  if (!placed) return;
  character->Raise(&CharacterSystem::CmdRequestSpawnObject, placed->position, placed->rotation,
                   ItemID, std::string());
  PlayOnce(SoundPlaced);
  if (ItemUsed && !InfinityAmmo) UseUpItem(ItemUsed);
}

}  // namespace online
