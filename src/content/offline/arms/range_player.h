#pragma once

#include "content/offline/arms/arms_hud.h"

namespace content {

/// The range's walker: body, crouching camera, mouse look, and the holder with bare hands in slot
/// 0 and the guns after them.
void BuildRangePlayer(const ArmsHud& hud, Vec3 position);

}  // namespace content
