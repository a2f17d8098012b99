/*
 * Uses an item on its holder: the effect is created as a child of the character, and the earlier
 * primary weapon is then equipped again if it is still there. It can start from the trigger or by
 * itself as soon as the item is in hand.
 */
#include "online/framework/weapons/fps_item_using.h"

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/inventory/character_inventory.h"

namespace online {

using namespace engine;

void FPSItemUsing::OnStart() {
  FindOwner();
  timeTemp = Time::Now();
  // Needs the owner that FindOwner has just set; it goes past the trigger and its wait.
  if (AutoUse) Use();
}

void FPSItemUsing::Trigger() {
  if ((HoldFire || !OnFire1) && character && fpsController && Time::Now() > timeTemp + FireRate) {
    Use();
    timeTemp = Time::Now();
  }
  OnFire1 = true;
}

void FPSItemUsing::Use() { UseOnce(ItemUsed, InfinityAmmo, OnAnimationEvent, UsingType); }

void FPSItemUsing::OnAction() {
  if (!Item || !character) return;
  // The item is taken first, so no effect is made when the inventory cannot give one up.
  if (ItemUsed && !InfinityAmmo && !UseUpItem(ItemUsed)) return;
  Instantiate(Item, node().Position(), node().Rotation(), Ref<Node>(character->node()));
  PlayOnce(SoundUse);
  // Back to the gun held before, unless it has left the inventory since.
  const Ref<CharacterInventory> inventory = character->inventory;
  if (!inventory || !inventory->IsPrimaryCollectorStillExist()) return;
  const ItemCollectorPtr previous = inventory->previousPrimaryItem;
  if (!previous->Item || !previous->Item->ItemFPS) return;
  inventory->EquipPreviousPrimary();
  inventory->UpdateCount = inventory->UpdateCount + 1;
}

}  // namespace online
