/*
 * Draws one row for each item on sale and hands the item over when its button is pressed. OnGui
 * calls Buy, which adds to the local inventory first and then reports to the server.
 */
#include "online/framework/items/item_shop.h"

#include "engine/net/network.h"
#include "engine/ui/gui.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

void ItemShop::OnGui() {
  for (int row = 0; row < Items.Count(); ++row) {
    const Ref<ItemData>& item = Items[row];
    if (!item) continue;
    // The height comes from the row number, so row 2 starts at 160 pixels and an empty entry
    // leaves a gap.
    const float y = row * kRowHeight;
    if (item->ImageSprite) Gui::Picture({10, y, 50, 50}, item->ImageSprite->texture);
    Gui::Label({80, y, 200, 50}, item->ItemName);
    if (Gui::Button({400, y, 100, 50}, "Buy")) Buy(item);
  }
}

void ItemShop::Buy(const Ref<ItemData>& item) {
  const Ref<CharacterSystem> character =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  if (!character || !character->inventory) return;
  // When the inventory refuses the item, nothing is reported to the server.
  if (!character->inventory->AddItemByItemData(item, 1, -1, -1)) return;
  // The server counts what a player's device holds, to check what it later puts into the world.
  if (item && Network::IsClientActive()) {
    character->inventory->Raise(&CharacterInventory::CmdTookFromShop, item->ItemID);
  }
}

}  // namespace online
