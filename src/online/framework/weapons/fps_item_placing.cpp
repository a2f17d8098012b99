#include "online/framework/weapons/fps_item_placing.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_camera.h"
#include "online/framework/control/player_view.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/world/placing_area.h"

namespace online {

using namespace engine;

Ref<Node> FPSItemPlacing::AimPointer() const {
  const Ref<FPSCamera> rig = playerView ? playerView->FPSCamera : nullptr;
  return rig && rig->RayPointer ? rig->RayPointer : nullptr;
}

void FPSItemPlacing::OnStart() {
  FindOwner();
  timeTemp = Time::Now();
  // Only the player who holds it sees where it would go.
  if (ItemIndicator && character && character->IsMine) {
    preplacingObject = Instantiate(ItemIndicator, node().Position(), Quat());
    preplacingObject->SetActive(false);
  }
}

void FPSItemPlacing::OnDestroy() {
  if (preplacingObject) preplacingObject->Destroy();
}

void FPSItemPlacing::OnFrame() {
  if (!preplacingObject) return;
  const std::optional<RayHit> hit = ProbeGround();
  preplacingObject->SetActive(hit.has_value());
  if (!hit) return;
  preplacingObject->SetPosition(PlacingPosition(*hit));
  preplacingObject->SetRotation(PlacingRotation(*hit));
}

std::optional<RayHit> FPSItemPlacing::ProbeGround() {
  objectToSnap = nullptr;
  const Ref<Node> pointer = AimPointer();
  if (!pointer) return std::nullopt;
  for (const RayHit& hit : RaycastAll(pointer->Position(), pointer->Forward(), Ranged)) {
    const Ref<PlacingArea> area = hit.colliderNode->Get<PlacingArea>();
    if (!area || !area->KeyPairChecker(KeyPair)) continue;
    if (area->Snap || SnapToCenter) objectToSnap = hit.colliderNode;
    return hit;
  }
  return std::nullopt;
}

Vec3 FPSItemPlacing::PlacingPosition(const RayHit& hit) const {
  return objectToSnap ? objectToSnap->Position() : hit.point;
}

Quat FPSItemPlacing::PlacingRotation(const RayHit& hit) const {
  if (objectToSnap) return objectToSnap->Rotation();
  const Vec3 up = PlacingNormal ? Normalize(hit.normal) : kUp;
  const Vec3 facing = character ? character->node().Forward() : kForward;
  // The character's forward, laid onto the ground that takes it.
  Vec3 forward = facing - up * Dot(facing, up);
  if (SqrLength(forward) < 1e-6f) forward = Cross(up, kRight);
  return LookRotation(Normalize(forward), up);
}

void FPSItemPlacing::Trigger() {
  if ((HoldFire || !OnFire1) && character && fpsController && Time::Now() > timeTemp + FireRate) {
    Use();
    timeTemp = Time::Now();
  }
  OnFire1 = true;
}

void FPSItemPlacing::Use() {
  if (ItemUsed && !InfinityAmmo && !HasItem(ItemUsed)) return;
  if (!OnAnimationEvent) OnAction();
  if (animator) {
    animator->SetInteger("shoot_type", UsingType);
    animator->SetTrigger("shoot");
  }
  if (character) character->AttackAnimation(static_cast<std::uint8_t>(UsingType));
}

void FPSItemPlacing::OnAction() {
  if (!Item || !character) return;
  const std::optional<RayHit> hit = ProbeGround();
  if (!hit) return;
  character->Raise(&CharacterSystem::CmdRequestSpawnObject, PlacingPosition(*hit),
                   PlacingRotation(*hit), ItemID, std::string());
  PlayOnce(SoundPlaced);
  if (ItemUsed && !InfinityAmmo) UseUpItem(ItemUsed);
}

}  // namespace online
