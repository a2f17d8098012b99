#pragma once

#include <functional>

#include "content/art/land/land_plan.h"

namespace content {
using namespace engine::vocabulary;

/// A cover node under the "AI Controller" where the wall or prop shields from `spot.facing`, with
/// its firing spot beside or above it at eye height.
void AddCoverNode(Ref<Node> controller, const art::CoverSpot& spot);

/// A way over a low obstacle, named "Leap" or "Vault" for the crossing it is.
void AddCrossing(const art::Crossing& crossing, bool leap);

/// Every crossing of the list that `wanted` accepts, with the vaults among them taken by turns as
/// vaults and leaps, so that soldiers cross low walls both ways.
void AddCrossingsByTurns(const List<art::Crossing>& crossings,
                         const std::function<bool(const art::Crossing&)>& wanted);

}  // namespace content
