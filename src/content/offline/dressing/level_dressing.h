#pragma once

#include "content/offline/landscape/battlefield.h"

namespace content {

/// Dresses the ground of a mission round its fight: clusters of fuel drums that a shot sets off
/// and that set each other off, drum fires with flickering light, and a random prop at free
/// spots, which come on one by one as the level starts.
void AddLevelDressing(const Battlefield& field, int mission);

}  // namespace content
