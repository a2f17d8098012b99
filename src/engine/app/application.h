#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/scene_loader.h"

namespace engine {

/// One executable's game: the window, the playtest driver and the tests all start it the same way.
struct Application {
  std::string title;
  std::vector<SceneDefinition> scenes;  ///< It starts at the first, or at `start_scene`.
  /// Runs once, after the data folder is open and before the first scene.
  std::function<void()> setUp;
};

/// Plays in a resizable window until the player quits. Returns the process's exit code.
int RunInWindow(const Application& application);

}  // namespace engine
