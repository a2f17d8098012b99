#pragma once

#include "content/offline/arms/arms_weapons.h"
#include "engine/animation/animator_graph.h"

namespace content {

/// The states of an arms-set weapon, one for each of the controller's bool parameters, with the
/// clip events that call back into the controller. It starts by drawing the weapon.
engine::AnimatorGraphPtr ArmsGraph(const ArmsWeapon& weapon);

}  // namespace content
