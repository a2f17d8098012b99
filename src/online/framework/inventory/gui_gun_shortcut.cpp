/*
 * Both components read the item their equipment slot looked up last, one to take it in hand on a
 * key press, the other to switch the slot's highlight.
 */
#include "online/framework/inventory/gui_gun_shortcut.h"

#include "online/framework/character/character_system.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"

namespace online {

using namespace engine;

void ToggleEquipped::OnFrame() {
  if (Key == Key::kNone || !Equipped || !Input::WasPressed(Key)) return;
  const Ref<CharacterInventory> inventory = LocalInventory();
  const ItemCollectorPtr worn = Equipped->CurrentItemCollector;
  // An empty slot or a dead character makes the key do nothing.
  if (!inventory || !worn || !inventory->character || !inventory->character->IsAlive) return;
  // Already in hand: taking it again would only put it away and draw it anew.
  if (worn->InUse && inventory->collectorAttachedTemp == worn) return;
  inventory->ToggleUseEquipped(worn);
}

void EquipGunShortcut::OnLateFrame() {
  if (!highLight) return;
  // An unset slot and an empty one both give a null item, which puts the highlight out.
  const ItemCollectorPtr worn = gUIItemEquipped ? gUIItemEquipped->CurrentItemCollector : nullptr;
  const bool inUse = worn && worn->InUse;
  if (highLight->IsActiveSelf() != inUse) highLight->SetActive(inUse);
}

}  // namespace online
