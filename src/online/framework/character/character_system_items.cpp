/*
 * Carries a character's dealings with world objects: picking up, placing and throwing. A pick-up
 * starts in Interactive, which sends "Pickup" on the server or raises CmdDirectObjectInteractive
 * elsewhere. The pickup callbacks then act on the server alone: they record what was given and
 * raise the matching Target method for the character's own connection, where the items enter the
 * inventory. Placing and throwing arrive as commands that look up the item by ID, limit what a
 * remote sender may ask for, and pass AdmitUse before anything is spawned.
 */
#include "online/framework/character/character_system.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/phone/phone.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/damage/damage_base.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/inventory_text.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_ray_active.h"

namespace online {

using namespace engine;

// The placed prefab comes from the catalogue entry's FPSItemPlacing, not from the caller, who
// chooses only the ID, pose and data text. An unknown ID, or an item without that component, ends
// the request without effect.
void CharacterSystem::CmdRequestSpawnObject(Vec3 position, Quat rotation, const std::string& itemID,
                                            const std::string& itemData) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemID) : nullptr;
  const Ref<FPSItemPlacing> placing =
      item && item->ItemFPS ? item->ItemFPS->Get<FPSItemPlacing>() : nullptr;
  if (!placing || !placing->Item) return;
  // The eye stands above the feet: reach is measured from the feet with a hand's reach added.
  const float reach = placing->Ranged + kHandReach;
  if (RemoteSender() && Distance(position, node().Position()) > reach) return;
  // With InfinityAmmo there is nothing to use up, so AdmitUse gets a null second item. The call
  // stands after the lookup and distance checks, so a request that those refuse never reaches the
  // inventory.
  const Ref<ItemData> spent = placing->InfinityAmmo ? nullptr : placing->ItemUsed;
  if (!AdmitUse(item, spent, "a placing")) return;
  const Ref<Node> made = ItemManager::RequestSpawnObject(placing->Item, position, rotation);
  if (!made) return;
  // Only objects with an ObjectPlacing get an identity; others stay in the world as spawned. The
  // unique ID is made here rather than taken from the request, and the data text is set only when
  // it differs from what the object already holds.
  if (const Ref<ObjectPlacing> placed = made->Get<ObjectPlacing>()) {
    placed->SetItemUID(ObjectPlacing::GetUniqueID());
    placed->SetItemID(itemID);
    if (*placed->ItemData != itemData) placed->SetItemData(itemData);
  }
}

void CharacterSystem::CmdRequestThrowObject(Vec3 position, Quat rotation, const std::string& itemID,
                                            Vec3 force) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemID) : nullptr;
  const Ref<FPSItemThrow> thrown =
      item && item->ItemFPS ? item->ItemFPS->Get<FPSItemThrow>() : nullptr;
  if (!thrown || !thrown->Item) return;
  // Both limits apply to remote senders only; a call made on the server itself keeps its position
  // and force unchanged.
  if (RemoteSender()) {
    // A client could drop a grenade anywhere, or hurl it across the map.
    if (Distance(position, node().Position()) > kHandReach) return;
    const float hardest = std::max(thrown->Force1, thrown->Force2);
    // The direction is kept and only the strength is cut. With Force1 at 10 and Force2 at 20, a
    // force of (0, 0, 50) becomes (0, 0, 20), while (0, 0, 15) passes as it is.
    if (Length(force) > hardest) force = Normalize(force) * hardest;
  }
  if (!AdmitUse(item, thrown->InfinityAmmo ? nullptr : thrown->ItemUsed, "a throw")) return;
  const Ref<Node> made = ItemManager::RequestSpawnObject(thrown->Item, position, rotation);
  if (!made) return;
  // The thrower's NetID and team go onto the object so that its damage can be credited. This and
  // the push below are independent: an object may have either component, both or neither.
  if (const Ref<DamageBase> owner = made->Get<DamageBase>()) {
    owner->OwnerID = *NetID;
    owner->OwnerTeam = *Team;
  }
  if (const Ref<RigidBody> body = made->Get<RigidBody>())
    body->AddForce(force, ForceMode::kImpulse);
}

void CharacterSystem::Checking(Vec3 origin, Vec3 direction) {
  if (rayActive) rayActive->CheckingRay(origin, direction);
}

// Only the network ID travels to the server, which finds the object again and checks the reach
// there. A null target, or one without a NetIdentity, is ignored.
void CharacterSystem::Interactive(Ref<Node> target) {
  const Ref<NetIdentity> identity = target ? target->Get<NetIdentity>() : nullptr;
  if (!identity) return;
  if (IsServer()) {
    target->Send("Pickup", Ref<Node>(node()));
  } else {
    Raise(&CharacterSystem::CmdDirectObjectInteractive, identity->NetId());
  }
}

void CharacterSystem::Interactive(Vec3 origin, Vec3 direction) {
  // The first hit outside the character's own root settles the matter: either it answers "Pickup"
  // or the search ends. A wall therefore hides the item behind it, which relies on the hits coming
  // nearest first.
  for (const RayHit& hit : RaycastAll(origin, direction, kInteractReach)) {
    // One's own body, or the vehicle that one rides in.
    if (hit.colliderNode->IsWithin(node().Root())) continue;
    // What answers a pick-up is the networked object that the collider belongs to.
    const Ref<NetIdentity> target = hit.colliderNode->GetInParents<NetIdentity>();
    if (!target || !target->node().Answers("Pickup")) return;
    return Interactive(Ref<Node>(target->node()));
  }
}

bool CharacterSystem::IsWithinReach(const Node& target) const {
  // A remote owner may have walked on since its last report, at most at its top speed.
  const bool reported = RemoteSender() != nullptr;
  // For a remote sender the distance is measured from the last reported position, raised from the
  // feet to the middle of the body.
  const Vec3 body = (reported ? *positionSync : node().Position()) + kUp * kBodyMiddle;
  const float since = reported ? std::max(0.0f, Time::Now() - timeLastTrip) : 0.0f;
  // The allowance grows with the age of the report. At a top speed of 5, a report 0.2 seconds old
  // adds 1 to the reach. The lower bound of 0 on the age keeps the reach from shrinking.
  const float reach = kInteractReach + kReachSlack + CurrentBodyState().MoveSpeedMax * since;
  // The node's own position is the starting value, so a target without enabled colliders can still
  // be reached. Colliders can only bring it closer: a large object centred 4 away with a surface 1
  // away counts as 1.
  float nearest = Distance(body, target.Position());
  for (const Ref<Collider>& collider : target.GetAllInChildren<Collider>()) {
    if (collider->IsEnabled())
      nearest = std::min(nearest, Distance(body, collider->ClosestPoint(body)));
  }
  return nearest <= reach;
}

void CharacterSystem::PickupItemCallback(Ref<ItemData> item) {
  if (!item || !IsServer()) return;
  // The server's record is written from the same quantity and tag that the owner is sent. Mind the
  // order: RecordGiven takes the quantity first, TargetReciveItem the tag first, and both are
  // integers there, so a swap would go unnoticed.
  if (inventory) inventory->RecordGiven(item, item->Quantity, *item->NumTag);
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveItem, item->ItemID, *item->NumTag,
          *item->Quantity);
}

void CharacterSystem::PickupItemBackpackCallback(Ref<ItemBackpack> backpack) {
  if (!backpack || !IsServer()) return;
  // TargetReciveItemBackpack reads the same text with the same 3, so the two must change together.
  if (inventory) inventory->RecordGivenText(backpack->SyncItemdata, 3);
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveItemBackpack, backpack->SyncItemdata);
}

// Runs for the owner after the server has given the item. The fit is tested before any held item
// is dropped, so a refused item leaves the present equipment alone.
void CharacterSystem::TargetReciveItem(const std::string& itemid, int numtag, int num) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<ItemData> item = catalogue ? catalogue->GetItemDataByID(itemid) : nullptr;
  if (!inventory || !item || !inventory->AddItemTest(item, num)) {
    // What does not fit goes back to the ground instead of vanishing.
    if (inventory && item) {
      inventory->Raise(&CharacterInventory::CmdDropitem, itemid, numtag, num, node().Position(),
                       item->node().Rotation());
    }
    return;
  }
  const Ref<ItemSticker> target = inventory->stickerTarget;
  if (!target) {
    inventory->DropItemBySameEquipType(item);
    inventory->AddItemByItemData(item, num, numtag, -1);
  } else {
    // The item on the chosen sticker makes room first; only when nothing was dropped there does an
    // item of the same equip type go instead.
    if (!inventory->DropItemBySticker(target)) inventory->DropItemBySameEquipType(item);
    const ItemCollectorPtr collector =
        inventory->AddItemByItemData(item, num, numtag, target->Index);
    if (collector) {
      inventory->EquipItemToStickerByCollector(collector, target);
      inventory->OnViewChanged();
    }
    // Cleared even when no collector came back, so that the next pick-up is not steered to this
    // sticker.
    inventory->stickerTarget = nullptr;
  }
  if (const auto* link = dynamic_cast<const LinkActive*>(item.Get()))
    ThePhone().device->OpenUrl(link->Link);
  if (item->SoundPickup && Corvo::dataManager && Corvo::dataManager->AudioOn()) {
    PlaySoundAt(item->SoundPickup, node().Position());
  }
}

// Unlike a single item, a backpack's contents go in without a fit test, and nothing is sent back
// to the ground. Empty text returns before UpdateCount is touched.
void CharacterSystem::TargetReciveItemBackpack(const std::string& itemdata) {
  if (!inventory || !Corvo::itemManager || itemdata.empty()) return;
  inventory->UpdateCount = inventory->UpdateCount + 1;
  ForEachItemInText(itemdata, 3, [this](const Ref<ItemData>& item, int num, int numtag, int) {
    inventory->AddItemByItemDataNoLimit(item, num, numtag, -1);
  });
}

void CharacterSystem::PickupStockCallback(Ref<ItemStocker> stocker) {
  if (!stocker || !IsServer() || !stocker->inventory || !inventory) return;
  // Each inventory points at the other before the owner is told, so both sides of the trade are
  // linked on the server by the time the message is raised.
  stocker->inventory->PeerTrade = inventory;
  inventory->PeerTrade = stocker->inventory;
  stocker->characterTemp = this;
  RaiseOn(ConnectionToClient(), &CharacterSystem::TargetReciveStock, stocker->NetId());
}

void CharacterSystem::TargetReciveStock(int objectid) {
  const Ref<Node> box = Network::Find(objectid);
  const Ref<ItemStocker> stocker = box ? box->Get<ItemStocker>() : nullptr;
  if (stocker) stocker->PickUpStock(this);
}

// The ID comes from the caller, so the object is looked up and tested anew. A vanished object or
// one that does not answer is dropped silently, as it may have been taken meanwhile; only a failed
// reach is logged.
void CharacterSystem::CmdDirectObjectInteractive(int objectid) {
  const Ref<Node> target = Network::Find(objectid);
  if (!target || !target->Answers("Pickup")) return;
  if (!IsWithinReach(*target)) {
    return LogWarning("Refused the reach of the character of {} for object {}", *UserID, objectid);
  }
  target->Send("Pickup", Ref<Node>(node()));
}

// Placing and throwing both spawn only when this returns true.
bool CharacterSystem::AdmitUse(const Ref<ItemData>& item, const Ref<ItemData>& spent,
                               std::string_view what) {
  // A character without an inventory, a bot's say, holds nothing that a remote sender could name.
  if (!inventory) return !RemoteSender();
  return inventory->AdmitUse(item, spent, what);
}

}  // namespace online
