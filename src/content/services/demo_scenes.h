#pragma once

#include <vector>

#include "engine/scene/scene_loader.h"

namespace content {

/// A menu that tries each service, and a chain of sample pages that report to the hub as a game's
/// do. They are reached only by `start_scene`.
std::vector<engine::SceneDefinition> ServiceDemoScenes();

}  // namespace content
