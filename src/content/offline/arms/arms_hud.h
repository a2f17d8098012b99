#pragma once

#include "engine/core/vocabulary.h"
#include "engine/scene/node.h"

namespace content {
using namespace engine::vocabulary;

/// What the range's weapons show and hide over the view.
struct ArmsHud {
  Ref<Node> canvas;
  Ref<Node> crosshair;
  Ref<Node> dotSight;       ///< The carbine's sight reticle.
  Ref<Node> primaryIcon;    ///< The primary fire mode is chosen.
  Ref<Node> alternateIcon;  ///< Single shots are.
  Ref<Node> grenadeSlot;    ///< Counts the grenades.
};

/// The crosshair, the sights, the ammunition and grenade corner and the controls help, which
/// Tab hides.
ArmsHud BuildArmsHud(int grenades);

}  // namespace content
