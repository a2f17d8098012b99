/*
 * Holds the scene's environment and the table of quality levels. A level that was set outranks the
 * suggested one, whichever came last.
 */
#include "engine/render/environment.h"

#include <optional>

#include "engine/render/quality.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr Quality kQualities[] = {
    {.antiAliasing = AntiAliasing::kOff,
     .shadowMapSize = 1024,
     .shadowReach = 0.7f,
     .wideShadowFilter = false,
     .detailReach = 0.7f},
    {.antiAliasing = AntiAliasing::kEdgeBlur,
     .shadowMapSize = 1024,
     .shadowReach = 1,
     .wideShadowFilter = false,
     .detailReach = 1},
    {.antiAliasing = AntiAliasing::kMultisample,
     .shadowMapSize = 4096,
     .shadowReach = 2,
     .wideShadowFilter = true,
     .detailReach = 2},
};

std::optional<int> chosenLevel;
int suggestedLevel = 1;

}  // namespace

Environment& SceneEnvironment() {
  static Environment environment = [] {
    // Registered once, on first use. The handler runs after the initialiser is done, and assigns
    // in place, so references to the environment stay valid.
    SceneUnloaded().Add([] { SceneEnvironment() = {}; });
    return Environment();
  }();
  return environment;
}

int QualityLevel() { return chosenLevel.value_or(suggestedLevel); }

void SetQualityLevel(int level) {
  // Out of range levels go to the nearest end: 7 becomes 2.
  chosenLevel = std::clamp(level, 0, static_cast<int>(std::size(kQualities)) - 1);
}

// Stored as given, and CurrentQuality indexes with it, so it must be 0 to 2.
void SuggestQualityLevel(int level) { suggestedLevel = level; }

const Quality& CurrentQuality() { return kQualities[QualityLevel()]; }

}  // namespace engine
