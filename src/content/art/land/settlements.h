#pragma once

#include "content/art/land/layout.h"

/// Ready-made places to add to a land's layout. The five large ones measure about 180 by 120 m and
/// lie on both sides of a through road along x at z = 0, which the land supplies. North of that
/// road nothing tall stands within 2 m of x = ±36, ±60 or ±84, so parachutes can come down in the
/// alleys.
namespace art {

Layout VillageLayout();
Layout FarmLayout();
Layout DepotLayout();
Layout OutpostLayout();
Layout RuinsLayout();

/// A house, a shed and a walled garden, about 40 m across. `variant` picks the house and its
/// colours.
Layout HomesteadLayout(int variant);
/// A tent, a tower and sandbags, about 36 m across.
Layout CampLayout();

}  // namespace art
