#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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
  /// The scene that a launch leads to and stays at, whose programs the launch's warm-up compiles
  /// beside it; none for the first scene.
  std::string firstScreen;
};

/// Plays in a resizable window until the player quits. Returns the process's exit code.
int RunInWindow(const Application& application);

/// Runs in real time with no window, sound or input, until it quits or is told to end.
int RunWithoutWindow(const Application& application);

struct StartOptions {
  std::string scene;                  ///< Empty leaves it to the settings.
  std::optional<std::uint64_t> seed;  ///< None takes one from the clock.
};

/// For whoever runs the frames, once the data folder is open: applies the settings, sets the
/// application up and loads its first scene. Throws `StartupError`.
void StartApplication(const Application& application, const StartOptions& options = {});

}  // namespace engine
