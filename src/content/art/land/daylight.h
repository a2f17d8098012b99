#pragma once

#include "engine/core/vocabulary.h"
#include "engine/render/light.h"

namespace art {
using namespace engine::vocabulary;

enum class Daylight { kMorning, kAfternoon, kSunset, kOvercast, kDesertNoon, kDesertAfternoon };

/// Adds a node "Sun" to the scene and sets the scene's sky, ambient light and linear haze. The haze
/// is complete at `visibility` metres; a camera's far plane must lie at least that far away.
Ref<engine::Light> AddDaylight(Daylight daylight, float visibility = 1400);

}  // namespace art
