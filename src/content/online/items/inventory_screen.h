#pragma once

#include "engine/scene/node.h"

namespace content::online {

/// The match HUD's inventory page, with the local player's grid of slots and what it wears, and
/// its crafting page; both closed at first.
void AddInventoryPage(engine::Ref<engine::Node> hud, engine::Ref<engine::Node> managers);

}  // namespace content::online
