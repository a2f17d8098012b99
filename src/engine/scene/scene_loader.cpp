/*
 * Holds the list of scenes and carries out one requested load at a time, driven by
 * `SceneLoader::Continue`. A request is only noted when made; later calls of `Continue` run its
 * preparations, then replace the old scene by the new one in a single call. With no request
 * waiting, the same calls work through the preparations of a scene named in advance, and a load of
 * that scene takes over their count. All of this shares the one `Scenes` object.
 */
#include "engine/scene/scene_loader.h"

#include <fmt/core.h>

#include <optional>

#include "engine/core/immortal.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene_graph.h"

namespace engine {
namespace {

constexpr float kPreparedProgress = 0.9f;

struct Request {
  int position;
  bool sliced;
  std::shared_ptr<SceneLoad> load;
  // Counts the preparations begun, and so is also the index of the next one to run.
  std::size_t preparationsDone = 0;
};

/// Preparations run ahead of a load.
struct Ahead {
  int position;
  std::size_t preparationsDone = 0;
};

struct Scenes {
  List<SceneDefinition> list;
  std::optional<Request> request;
  std::optional<Ahead> ahead;
  std::string currentName;
  int currentPosition = -1;
  Event<> unloaded;
  Event<> loaded;
};

Scenes& State() { return Immortal<Scenes>(); }

int Search(std::string_view name) {
  for (int position = 0; position < State().list.Count(); ++position) {
    if (State().list[position].name == name) return position;
  }
  return -1;
}

int PositionOf(std::string_view name) {
  if (!HasScene(name)) throw Fault(fmt::format("there is no scene \"{}\"", name));
  return Search(name);
}

std::shared_ptr<SceneLoad> Ask(int position, bool sliced) {
  if (!State().list.HasIndex(position)) throw Fault(fmt::format("there is no scene {}", position));
  Scenes& scenes = State();
  // Overwrites a waiting request. The `SceneLoad` handed out for that one is no longer updated, so
  // its `isDone` stays false.
  scenes.request = Request{position, sliced, std::make_shared<SceneLoad>()};
  if (scenes.ahead && scenes.ahead->position == position)
    scenes.request->preparationsDone = scenes.ahead->preparationsDone;
  // Dropped for any load: its count has either been taken over or belongs to another scene.
  scenes.ahead.reset();
  return scenes.request->load;
}

void PrepareAhead(Ahead& ahead) {
  const SceneDefinition& scene = State().list[ahead.position];
  // The count rises before the preparation runs, so one that fails is not tried again.
  if (ahead.preparationsDone < scene.preparations.size())
    Guarded(scene.name, scene.preparations[ahead.preparationsDone++]);
}

/// Returns whether the scene can be built now.
bool Prepare(Request& request, const SceneDefinition& scene) {
  while (request.preparationsDone < scene.preparations.size()) {
    Guarded(scene.name, scene.preparations[request.preparationsDone++]);
    // With four preparations, the first brings the progress to 0.9 * 1 / 4 = 0.225.
    request.load->progress = kPreparedProgress * static_cast<float>(request.preparationsDone) /
                             static_cast<float>(scene.preparations.size());
    // Returns even after the last preparation, so a sliced load builds its scene in a later call
    // at the earliest.
    if (request.sliced) return false;
    // Loaded whole, a large scene holds the frames for a while.
    FrameLoop::KeepResponsive();
  }
  // Also covers a scene without preparations, which skips the loop and its division.
  request.load->progress = kPreparedProgress;
  return request.load->allowActivation;
}

}  // namespace

void SetSceneList(std::vector<SceneDefinition> scenes) {
  State().list = std::move(scenes);
  // The position kept there refers to the old list.
  State().ahead.reset();
}

bool HasScene(std::string_view name) { return Search(name) >= 0; }

void LoadScene(std::string_view name) { Ask(PositionOf(name), false); }

void LoadScene(int position) { Ask(position, false); }

std::shared_ptr<SceneLoad> LoadSceneInSlices(std::string_view name) {
  return Ask(PositionOf(name), true);
}

std::shared_ptr<SceneLoad> LoadSceneInSlices(int position) { return Ask(position, true); }

bool IsSceneLoading() { return State().request.has_value(); }

void PrepareScene(std::string_view name) {
  const int position = PositionOf(name);
  Scenes& scenes = State();
  if (scenes.request && scenes.request->position == position) return;
  // Naming the same scene again keeps the preparations already done; naming another starts from 0.
  if (!scenes.ahead || scenes.ahead->position != position) scenes.ahead = Ahead{position};
}

const std::string& CurrentSceneName() { return State().currentName; }

int CurrentScenePosition() { return State().currentPosition; }

Event<>& SceneUnloaded() { return State().unloaded; }

Event<>& SceneLoaded() { return State().loaded; }

void SceneLoader::Continue() {
  Scenes& scenes = State();
  if (!scenes.request) {
    if (scenes.ahead) PrepareAhead(*scenes.ahead);
    return;
  }
  const SceneDefinition& scene = scenes.list[scenes.request->position];
  if (!Prepare(*scenes.request, scene)) return;
  // Taken out before any hook, handler or build runs, so that a load requested by one of them is
  // kept for a later call. `IsSceneLoading` is false from here on.
  const Request request = *std::exchange(scenes.request, std::nullopt);

  SceneGraph::Instance().ClearScene();
  scenes.unloaded.Raise();
  // Name, position and load time are set before the build, so that components being created
  // already read those of the new scene.
  scenes.currentName = scene.name;
  scenes.currentPosition = request.position;
  Time::sceneLoadTime_ = Time::ExactNow();
  SceneGraph::Instance().BuildWhole(scene.build);
  FrameLoop::KeepResponsive();
  request.load->progress = 1;
  request.load->isDone = true;
  scenes.loaded.Raise();
  // Comes after the handlers of `loaded`, which thus still run before the new components start.
  HookLists::Instance().StartPending();
}

}  // namespace engine
