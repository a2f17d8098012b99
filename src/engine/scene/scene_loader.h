#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct SceneDefinition {
  std::string name;
  /// Adds the scene's nodes. Their components are created afterwards, in the order added.
  std::function<void()> build;
  /// Slices of work that fill caches and touch no node of the scene, such as generating the land.
  /// They run before `build`: one a frame in a sliced load, while the old scene still shows.
  std::vector<std::function<void()>> preparations;
};

/// A load in slices.
struct SceneLoad {
  float progress = 0;  ///< Up to 0.9 while preparing, 1 once the scene stands.
  bool isDone = false;
  bool allowActivation = true;  ///< While false, the load waits at 0.9.
};

/// Sets the executable's scenes; a scene's position is its place in the list.
void SetSceneList(std::vector<SceneDefinition> scenes);
bool HasScene(std::string_view name);

/// Replaces the scene at the end of the frame. Of several requests the last wins, also over a
/// sliced load. An unknown scene is a fault.
void LoadScene(std::string_view name);
void LoadScene(int position);
std::shared_ptr<SceneLoad> LoadSceneInSlices(std::string_view name);
std::shared_ptr<SceneLoad> LoadSceneInSlices(int position);
bool IsSceneLoading();
/// Runs a scene's preparations ahead of its load, one a frame while the current scene goes on, so
/// that a later load of it, sliced or whole, starts from those already done. Only the last scene
/// named is prepared, and any load other than its own forgets it.
void PrepareScene(std::string_view name);

/// Empty, and -1, before the first scene. While a scene is built and created, it is the current.
const std::string& CurrentSceneName();
int CurrentScenePosition();

/// Raised once the old scene is destroyed and before the new one is built.
Event<>& SceneUnloaded();
/// Raised once the new scene's components are created and enabled, before they start.
Event<>& SceneLoaded();

/// The frame loop's side of loading.
class SceneLoader {
 public:
  /// Does the requested load, or its next slice.
  static void Continue();
};

}  // namespace engine
