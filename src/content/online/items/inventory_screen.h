#pragma once

#include "engine/scene/node.h"

namespace online {
class PlayerHUDCanvas;
}

namespace content::online {

/// The match HUD's inventory page, with the local player's grid of slots and what it wears, its
/// crafting page and the page of an open box, all closed at first and added to `canvas`'s pages;
/// and the shortcut bar.
void AddInventoryPage(engine::Ref<engine::Node> hud, ::online::PlayerHUDCanvas& canvas);

}  // namespace content::online
