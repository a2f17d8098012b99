#pragma once

#include "engine/scene/node.h"

namespace online {
class PlayerHUDCanvas;
}

namespace content::online {

/// The local player's two control sets: the keys and mouse on `managers`, and, on a touch
/// screen, a stick, a look area and buttons in a group on `canvas`, which shows while this device
/// has a character. Where managers from an earlier scene survive, the new buttons work theirs.
/// With `hud`, the match HUD shows and hides the group instead, under its pages.
void AddPlayerControls(engine::Ref<engine::Node> managers, engine::Ref<engine::Node> canvas,
                       ::online::PlayerHUDCanvas* hud = nullptr);

}  // namespace content::online
