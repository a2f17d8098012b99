#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "offline/battle/mission/ui_control.h"

namespace content {
using namespace engine::vocabulary;

/// What the mission scene's other builders hang on the HUD.
struct IngameHud {
  Ref<Node> canvas;
  Ref<Node> flyStick;   ///< For the sky-diver's joystick; its pivot is the lower right corner.
  Ref<Node> moveStick;  ///< For the walker's joystick; its pivot is the lower right corner.
  Ref<Node> shootingControls;  ///< Where the guns add controls of their own.
  Ref<Node> hints;  ///< Over the controls and under the pages, for the first mission's hints.
  Ref<engine::Button> canopyButton;  ///< For the sky-diver to answer.
  Ref<Node> canopyHint;              ///< The button's label.
  Ref<engine::Text> countdown;       ///< Seconds left before the diver jumps by itself.
  engine::TexturePtr map;            ///< What the map cameras draw into; the minimap shows it.
};

/// Builds the mission's HUD and pages and wires them to the mission controller: the ride's jump
/// button and countdown, the fly controls, the ground-fight controls, counters, health, minimap,
/// crosshair and scope, the pause page, the resume offer, the end panel and the loading screen.
IngameHud BuildIngameHud(Ref<offline::battle::UIcontrol> mission);

}  // namespace content
