#pragma once

#include "engine/scene/node.h"

namespace content::online {

/// The match HUD's inventory page, closed at first, with the local player's grid of slots: each
/// shows its item and offers to use or drop it.
void AddInventoryPage(engine::Ref<engine::Node> hud, engine::Ref<engine::Node> managers);

}  // namespace content::online
