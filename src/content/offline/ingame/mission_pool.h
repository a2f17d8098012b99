#pragma once

#include "offline/battle/projectiles/poolmanager.h"

namespace content {
using namespace engine::vocabulary;

/// The mission's object pool with all 21 entries: the soldiers' bullets, grenades, flashes and hit
/// effects, the grenades' blast, the player's grenade and the rocket's blast.
Ref<offline::battle::Poolmanager> BuildMissionPool();

}  // namespace content
