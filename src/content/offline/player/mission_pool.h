#pragma once

#include "offline/battle/projectiles/poolmanager.h"

namespace content {
using namespace engine::vocabulary;

/// What the soldiers bring to the pool; entries left out get a tracer or a plain grenade that
/// only shows and goes.
struct SoldierPoolTemplates {
  Ref<Node> bullet;   ///< Entries 0 to 8 and 19.
  Ref<Node> missile;  ///< Entry 11.
  Ref<Node> grenade;  ///< Entries 9 and 10.
};

/// The mission's object pool with all 21 entries: soldiers' bullets and grenades, flashes, hit
/// effects, both blasts and the player's grenade.
Ref<offline::battle::Poolmanager> BuildMissionPool(const SoldierPoolTemplates& soldiers = {});

}  // namespace content
