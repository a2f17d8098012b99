#pragma once

#include "content/offline/ingame/ingame_hud.h"
#include "offline/battle/tutorial/tutorialnew.h"

namespace content {

/// The first mission's two hints over the HUD: how to fly, and after the landing how to fight.
Ref<offline::battle::Tutorialnew> BuildTutorialOverlays(const IngameHud& hud);

}  // namespace content
