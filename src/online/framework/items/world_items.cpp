/*
 * Puts items into the world and takes food out of it. Spawners and death drops share one path: a
 * random point in the node's area is lowered to the ground, and the item manager makes a networked
 * item there. A dead player's inventory travels instead as text from its owner to the server,
 * which filters it before spawning anything. Food works on its parent character as soon as it
 * starts.
 */
#include "online/framework/items/world_items.h"

#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "online/framework/character/player_character.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/inventory_text.h"
#include "online/framework/items/item_manager.h"

namespace online {

using namespace engine;

namespace {

constexpr float kGroundRay = 1000;  ///< Metres looked down for the ground.

/// A whole number in [-half, half) of the extent, as a spawn area spreads its items.
int Scatter(float extent) {
  // The half is cut to a whole number: an extent of 5 gives 2 and draws from -2 to 1. An extent
  // below 2 gives 0, and the item stays at the centre.
  const int half = static_cast<int>(extent / 2);
  return half > 0 ? RandomRange(-half, half) : 0;
}

}  // namespace

Vec3 GroundPlacement(Vec3 point, Vec3 offset) {
  const std::optional<RayHit> hit =
      Raycast(point, -kUp, kGroundRay, kRaycastLayers, Triggers::kIgnore);
  return hit ? hit->point + offset : point;
}

Vec3 PointInArea(const Node& area) {
  const Vec3 scale = area.LocalScale();
  const int z = Scatter(scale.z);
  const int x = Scatter(scale.x);
  return area.Position() + Vec3(x, 0, z);
}

void ItemSpawner::OnCreate() {
  if (const Ref<NetIdentity> identity = node().Get<NetIdentity>()) identity->serverOnly = true;
}

void ItemSpawner::OnStart() {
  alreadySpawned = false;
  full = false;
}

void ItemSpawner::OnStartClient() {
  full = false;
  // Takes effect only on a peer that starts as a client while also being the server.
  if (SpawnOnStart && IsServer()) Spawn();
}

void ItemSpawner::Spawn() {
  if (Item.empty()) return;
  const Ref<ItemData> entry = Item.RandomItem();
  if (!entry) return;
  const Vec3 at = GroundPlacement(PointInArea(node()), Offset);
  const Ref<ItemData> made =
      ItemManager::RequestSpawnItem(entry, entry->NumTag, entry->Quantity, at, Quat());
  if (made) itemList.push_back(Ref<Node>(made->node()));
}

bool ItemSpawner::PlayerIsNear() const {
  // The x scale alone is the radius of approach, measured from the centre in all directions.
  const float reach = node().LocalScale().x;
  for (const Ref<Node>& each : FindAllWithTag(PlayerTag)) {
    if (Distance(each->Position(), node().Position()) < reach) return true;
  }
  return false;
}

void ItemSpawner::OnFrame() {
  if (!IsServer()) return;
  if (SpawnJustOnce && alreadySpawned) return;
  if (SpawnByPlayerEnter && !PlayerIsNear()) return;
  if (SpawnJustOnce) {
    alreadySpawned = true;
    // The upper bound is exclusive, hence the + 1: an ItemMax of 3 gives 1 to 3 items.
    const int count = RandomRange(1, ItemMax + 1);
    for (int each = 0; each < count; ++each) Spawn();
    return;
  }
  // Picked up items leave the list here, including those already marked for removal in this frame,
  // so the count below covers only what remains.
  std::erase_if(itemList, [](const Ref<Node>& each) { return !each || each->IsDoomed(); });
  ObjectsNumber = static_cast<int>(itemList.Count());
  if (ObjectsNumber >= ItemMax) {
    full = true;
    return;
  }
  const float now = Time::Now();
  // The wait starts anew once a place comes free after the area was full. With a timeSpawn of 120
  // the replacement comes more than 120 seconds later, not at once.
  if (full) {
    timeTemp = now;
    full = false;
  }
  if (now - timeTemp > timeSpawn) {
    Spawn();
    timeTemp = now;
  }
}

void ItemDropAfterDead::OnStart() {
  // The configured counts are replaced when they do not cover every item.
  if (DropNum.Count() < Item.Count()) DropNum = List<int>(Item.Count(), 1);
}

// A rate of 0.25 puts the limit at 74.25, so the 25 draws from 75 to 99 drop. A rate of 1 puts it
// at 0, which every draw reaches.
bool ItemDropAfterDead::Drops(int r, float rate) { return r >= (1 - rate) * 99; }

void ItemDropAfterDead::DropItem() {
  if (Item.empty() || !Drops(RandomRange(0, 100), DropRate)) return;
  const int k = RandomRange(0, static_cast<int>(Item.Count()));
  if (!Item[k]) return;
  const Vec3 at = GroundPlacement(PointInArea(node()), Offset);
  // The count comes from DropNum at the index of the drawn item, which is why OnStart makes that
  // list long enough. The tag is the template's own.
  ItemManager::RequestSpawnItem(Item[k], Item[k]->NumTag, DropNum[k], at, Quat());
}

void CharacterItemDroper::Declare(NetSchema& schema) const {
  schema.Command("CmdDropItem", &CharacterItemDroper::CmdDropItem);
}

void CharacterItemDroper::OnStart() { character = node().Get<CharacterSystem>(); }

void CharacterItemDroper::DropItem() {
  // Only the peer that owns the inventory sends it, so one death does not bring a request from
  // every peer.
  if (!character || !character->inventory || !character->inventory->IsOwningPeer()) return;
  Raise(&CharacterItemDroper::CmdDropItem, character->inventory->GetItemDataText());
}

void CharacterItemDroper::OnFrame() {
  // Health other than 0 means that the character lives again, which lets its next death drop once
  // more.
  if (droppedThisDeath_ && character && character->HP != 0) droppedThisDeath_ = false;
}

void CharacterItemDroper::CmdDropItem(const std::string& itemdata) {
  // Calls without a remote sender, such as the server's own, skip the checks on death and
  // repetition.
  if (RemoteSender()) {
    if (!character || character->HP != 0 || droppedThisDeath_) return;
    droppedThisDeath_ = true;
  }
  // Only what the server knows the player to have held, whatever the text names.
  const std::string admitted = character && character->inventory
                                   ? character->inventory->AdmitLeavingText(itemdata)
                                   : (RemoteSender() ? std::string() : itemdata);
  const Vec3 at = node().Position();
  if (!DropSplit) {
    if (!Backpack) return;
    const Ref<Node> bag = Instantiate(Backpack, at, Quat());
    if (const Ref<ItemBackpack> backpack = bag->Get<ItemBackpack>()) {
      // Filled before the spawn, so the bag has its contents when it is announced.
      backpack->SetDropItem(admitted);
    }
    Network::Spawn(bag);
    return;
  }
  ForEachItemInText(admitted, 4, [at](const Ref<ItemData>& item, int num, int numtag, int) {
    ItemManager::RequestSpawnItem(item, numtag, num, at, Quat());
  });
}

void ApplyFood::OnStart() {
  // Its eater is the nearest character above it, also one seated in a vehicle.
  if (const Ref<HumanCharacter> eater = node().GetInParents<HumanCharacter>()) {
    eater->UseHeal(HealthPlus);
    eater->UsePill(DrinkPlus);
  }
  // Goes even when no character was found above it.
  node().Destroy();
}

}  // namespace online
