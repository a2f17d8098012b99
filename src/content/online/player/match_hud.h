#pragma once

#include "engine/scene/node.h"

namespace online {
class PlayerHUDCanvas;
}

namespace content::online {

/// The match HUD on the front end's persistent root: in `hud.Canvas` the bars, the compass, the
/// small map, the sights, the chat and the key hints, with the inventory, crafting, trade, map and
/// scoreboard pages; over it the pause menu, "Lose" and the end screen. Every page starts closed.
void BuildMatchHud(engine::Ref<engine::Node> root, ::online::PlayerHUDCanvas& hud);

}  // namespace content::online
