/*
 * Gives a living bot its item sets one after another, on the server. `OnFrame` waits out
 * `TimeWait` and calls `getNewSet`, which sets the wait for the next set, adds the items and
 * equips a weapon among them; `CurrentSet` moves on only when that succeeds.
 */
#include "online/modes/ai_item_starter.h"

#include "engine/core/random.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_equipment.h"
#include "online/modes/ai_character_shooter_nav.h"

namespace online {

using namespace engine;

namespace {

constexpr int kMostExtraWait = 10;  ///< Whole seconds are drawn from 0 up to this, left out.

bool IsHeldToFight(const ItemCollectorPtr& collector) {
  // A collector that passes has an `Item`, which `TakeInHand` relies on when it reads `ItemFPS`.
  if (!collector || !collector->Item || !collector->Item->ItemEquip) return false;
  const EquipType type = collector->Item->ItemEquip->itemType;
  return type == EquipType::PrimaryGun || type == EquipType::SecondaryGun ||
         type == EquipType::MeleeWeapon;
}

void TakeInHand(CharacterInventory& inventory, const ItemCollectorPtr& weapon) {
  inventory.EquipItemByCollector(weapon);
  inventory.EquipPrimaryItem(weapon);
  if (weapon->Item->ItemFPS) inventory.AttachFPSItemViewAndCollector(weapon->Item->ItemFPS, weapon);
}

}  // namespace

void AIItemStarter::OnStart() {
  character = node().Get<CharacterSystem>();
  ai = node().Get<AICharacterShooterNav>();
  timeTmp = Time::Now();
  // The default 60 becomes 30 to 60 seconds, so that bots do not all arm at the same moment.
  TimeWait = RandomRange(TimeWait * 0.5f, TimeWait);
}

void AIItemStarter::OnFrame() {
  if (!IsServer() || CurrentSet >= ItemSets.Count()) return;
  if (character && !character->IsAlive) return;
  const float now = Time::Now();
  if (now < timeTmp + TimeWait) return;
  if (getNewSet()) {
    ++CurrentSet;
    if (ai) ai->Fighting = true;
  }
  // Restarted after a failure too, so a missing inventory is tried again after a full wait and not
  // on every frame.
  timeTmp = now;
}

bool AIItemStarter::getNewSet() {
  if (!character || !character->inventory || !ItemSets.HasIndex(CurrentSet)) return false;
  CharacterInventory& inventory = *character->inventory;
  const ItemSet& set = ItemSets[CurrentSet];
  // This is the wait after this set: a `NextTime` of 30 gives 30 to 39 seconds.
  TimeWait = set.NextTime + static_cast<float>(RandomRange(0, kMostExtraWait));
  List<Ref<ItemData>> chosen = set.Items;
  if (set.RandomEquipOne && !chosen.empty()) chosen = {set.Items.RandomItem()};
  ItemCollectorPtr weapon;
  for (const Ref<ItemData>& item : chosen) {
    const ItemCollectorPtr added = inventory.AddItemByItemData(item, 1, -1, -1);
    // A later weapon replaces an earlier one, so the last of the set is held.
    if (IsHeldToFight(added)) weapon = added;
  }
  // A bot has no hands to pick with: what it is given to fight with, it holds.
  if (weapon) TakeInHand(inventory, weapon);
  inventory.UpdateInventoryToAll();
  return true;
}

}  // namespace online
