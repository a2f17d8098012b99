#include <fmt/core.h>

#include "bench/benchmark.h"
#include "content/application.h"
#include "playtest/driver.h"

namespace {

constexpr float kPlay = 20;  ///< Seconds of game time in each scene.
constexpr double kBudgetMegabytes = 200;

/// Each scene of the game started by itself and left to run, without drawing: the most memory
/// that its process ever held resident.
void MeasureSceneMemory() {
  bool allRan = true;
  for (const engine::SceneDefinition& scene : content::GameApplication().scenes) {
    allRan &= bench::InOwnProcess([&scene] {
      playtest::Driver game(content::GameApplication(), {.scene = scene.name});
      game.Wait(kPlay);
      bench::Report(fmt::format("resident at most in {}", scene.name),
                    bench::PeakResidentMegabytes(), "MB", kBudgetMegabytes);
    });
  }
  if (!allRan) throw std::runtime_error("a scene failed");
}

const bench::Benchmark kSceneMemory("scene-memory", MeasureSceneMemory);

}  // namespace
