#include "online/modes/air_drop.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/world_items.h"

namespace online {

using namespace engine;

void AirDrop::Declare(NetSchema& schema) const { schema.Rpc("RpcLand", &AirDrop::RpcLand); }

void AirDrop::OnStart() {
  rig = node().Get<RigidBody>();
  // A client's copy follows the server's pose; its own body would fall on its own.
  if (rig && !IsServer()) rig->SetKinematic(true);
}

bool AirDrop::ParachuteIsOut() const { return Parachute && Parachute->IsActiveSelf(); }

void AirDrop::OnPhysicsStep() {
  // Once a step, so that the descent is the same at any frame rate.
  if (!IsServer() || !ParachuteIsOut() || !rig) return;
  rig->AddForce(kUp * FloatForce);
}

void AirDrop::OnFrame() {
  if (!IsServer() || unpackaged) return;
  if (!PlayerHasCome()) return;
  Spawn();
  unpackaged = true;
}

bool AirDrop::PlayerHasCome() {
  if (!Corvo::aiManager) return false;
  const TargetCollectorPtr players = Corvo::aiManager->FindTargetTag(PlayerTag);
  if (!players) return false;
  const Vec3 here = node().Position();
  for (const Ref<Node>& player : players->Targets) {
    if (player && Distance(player->Position(), here) < DistanceUnpack) return true;
  }
  return false;
}

void AirDrop::OnCollisionEnter(const Collision&) {
  if (!ParachuteIsOut()) return;
  HideParachute();
  if (IsServer()) Raise(&AirDrop::RpcLand);
}

void AirDrop::RpcLand() { HideParachute(); }

void AirDrop::HideParachute() {
  if (Parachute) Parachute->SetActive(false);
}

void AirDrop::Spawn() {
  if (!IsServer()) return;
  for (int each = 0; each < ItemNum; ++each) {
    const Vec3 point = ItemPoint(PointInArea(node()));
    Ref<ItemData> entry;
    if (!Item.empty()) {
      entry = Item.RandomItem();
    } else if (Corvo::itemManager && !Corvo::itemManager->ItemsList.empty()) {
      entry = Corvo::itemManager->ItemsList.RandomItem();
    }
    if (!entry) continue;
    ItemManager::RequestSpawnItem(entry, entry->NumTag, entry->Quantity, point, Quat());
  }
}

Vec3 AirDrop::ItemPoint(Vec3 candidate) const {
  // A ray leaves out the collider that it starts in, so from a point inside the crate it would
  // find the ground under the crate, and the item would lie where nobody can reach it: it goes
  // on the lid instead.
  const Ref<Collider> body = node().Get<Collider>();
  const Bounds box = body ? body->WorldBounds() : Bounds();
  if (!box.Contains(candidate)) return DetectGround(candidate);
  const Vec3 lid(candidate.x, box.max.y + kAboveLid, candidate.z);
  const std::optional<RayHit> hit =
      Raycast(lid, -kUp, kAboveLid + box.Size().y, kRaycastLayers, Triggers::kIgnore);
  return hit ? hit->point + Offset : DetectGround(candidate);
}

Vec3 AirDrop::DetectGround(Vec3 position) const {
  const std::optional<RayHit> hit =
      Raycast(position, -kUp, kGroundRay, kRaycastLayers, Triggers::kIgnore);
  return hit ? hit->point + Offset : position;
}

}  // namespace online
