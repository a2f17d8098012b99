#include <fmt/core.h>

#include "bench/benchmark.h"
#include "content/application.h"
#include "offline/battle/mission/ui_control.h"
#include "playtest/driver.h"

namespace {

constexpr std::string_view kMissionScene = "Ingame1";
constexpr int kMissions = 30;
constexpr float kPlay = 20;  ///< Seconds of game time in each scene.
constexpr double kBudgetMegabytes = 200;

/// The scene started by itself and left to run, without drawing: the most memory that its process
/// ever held resident.
bool MeasureScene(const std::string& scene, int mission) {
  return bench::InOwnProcess([&] {
    offline::battle::UIcontrol::Levelselected = mission;
    playtest::Driver game(content::GameApplication(), {.scene = scene});
    game.Wait(kPlay);
    const std::string what =
        scene == kMissionScene ? fmt::format("{}, mission {}", scene, mission) : scene;
    bench::Report(fmt::format("resident at most in {}", what), bench::PeakResidentMegabytes(), "MB",
                  kBudgetMegabytes);
  });
}

/// Every scene of the game, the missions' one with each mission.
void MeasureSceneMemory() {
  bool allRan = true;
  for (const engine::SceneDefinition& scene : content::GameApplication().scenes) {
    if (scene.name != kMissionScene) {
      allRan &= MeasureScene(scene.name, 1);
      continue;
    }
    for (int mission = 1; mission <= kMissions; ++mission) {
      allRan &= MeasureScene(scene.name, mission);
    }
  }
  if (!allRan) throw std::runtime_error("a scene failed");
}

const bench::Benchmark kSceneMemory("scene-memory", MeasureSceneMemory);

}  // namespace
