#pragma once

#include "content/art/land/land_plan.h"
#include "engine/core/vocabulary.h"

namespace content {
using namespace engine::vocabulary;

/// Nine points where players come into a match, three by three round `middle` on the ground,
/// `spread` metres apart, each an area `size` metres across.
void AddPlayerSpawners(const art::LandPlan& plan, Vec2 middle, float spread, float size);

}  // namespace content
