#pragma once

#include "engine/core/math.h"

/// Bots that a benchmark puts on the first map itself, beyond those the match brings.
namespace bench {

/// Spawns that many bots spread over the map from its middle outwards, armed at once and fighting
/// whoever they meet. Called on the host once the battle has begun.
void PlaceBots(int count);
/// The same in a ring between `nearest` and `furthest` metres round a point.
void PlaceBots(int count, engine::Vec3 centre, float nearest, float furthest);

}  // namespace bench
