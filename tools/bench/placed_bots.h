#pragma once

#include "engine/core/math.h"

/// Bots that a benchmark puts on the first map itself, beyond those the match brings.
namespace bench {

/// Spawns that many bots spread over the map from its middle outwards, armed at once and fighting
/// whoever they meet. Called on the host once the battle has begun.
void PlaceBots(int count);
/// The same in a ring between `nearest` and `furthest` metres round a point.
void PlaceBots(int count, engine::Vec3 centre, float nearest, float furthest);
/// One bot of those that `PlaceBots(spread)` places over the map: the `index`th. One past the
/// last stands at the distance of the first again, a little further round, and so on.
void PlaceBot(int index, int spread);

/// Where the `index`th of `spread` stands from the middle of a ring between `nearest` and
/// `furthest` metres, level with it: each a golden turn round from the one before, spread evenly
/// over the ring however many they are. One past the last stands at the distance of the first
/// again, a little further round, and so on.
engine::Vec3 RingOffset(int index, int spread, float nearest, float furthest);

}  // namespace bench
