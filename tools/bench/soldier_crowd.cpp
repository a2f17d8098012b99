#include <fmt/core.h>

#include <cmath>

#include "bench/benchmark.h"
#include "content/application.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/physics/physics.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "playtest/driver.h"

namespace {

using offline::battle::CreateAIfromchopper;

constexpr int kMission = 30;
constexpr int kCrowds[] = {25, 50, 100, 200};
constexpr int kKinds = 10;
constexpr float kNearest = 12;  ///< Metres from the player.
constexpr float kFurthest = 90;
constexpr float kGoldenTurn = 2.39996f;
constexpr float kSettle = 3;  ///< Seconds before the frames that count.
constexpr float kMeasure = 10;

/// Stands them round the player in two teams, spread over the same ground however many they are.
void PlaceCrowd(int count, engine::Vec3 middle) {
  for (int i = 0; i < count; ++i) {
    const float radius = kNearest + (kFurthest - kNearest) * std::sqrt((i + 0.5f) / count);
    const engine::Vec3 above = middle + engine::Vec3(std::cos(i * kGoldenTurn) * radius, 100,
                                                     std::sin(i * kGoldenTurn) * radius);
    const auto ground = engine::Raycast(above, -engine::kUp, 300);
    const int team = 1 + i % 2;
    content::PlaceSoldier(1 + i % kKinds, ground ? ground->point : above - engine::Vec3(0, 100, 0),
                          engine::Euler(0, i * 137.5f, 0), team, {3 - team});
  }
}

/// The last mission's battlefield with the helicopter stopped and that many soldiers fighting
/// round a player whom nothing hurts; nothing is drawn.
void TimeCrowd(int count) {
  offline::battle::UIcontrol::Levelselected = kMission;
  offline::battle::playercontroller::Unhurtable = true;
  playtest::Driver game(content::GameApplication(), {.scene = "Ingame1"});
  game.Until(
      "the landing", [&] { return !game.Objects("playercontroller").empty(); }, 90);
  if (CreateAIfromchopper::Obj) {
    CreateAIfromchopper::Obj->Noofplayerstoinstantiate = 0;
    CreateAIfromchopper::Obj->Playerstogerneratefornextwave = 0;
  }
  PlaceCrowd(count, game.Objects("playercontroller").front().position);
  game.Wait(kSettle);
  game.TakeStats();
  game.Wait(kMeasure);
  const playtest::Stats stats = game.TakeStats();
  const std::size_t standing = game.Objects("AIproperties").size();
  bench::Report(
      fmt::format("a frame with {} soldiers placed, {} standing at the end", count, standing),
      stats.cpu.mean);
  bench::Report("99th percentile", stats.cpu.p99);
}

void MeasureSoldierCrowds() {
  bool allRan = true;
  for (const int count : kCrowds) allRan &= bench::InOwnProcess([count] { TimeCrowd(count); });
  if (!allRan) throw std::runtime_error("a crowd failed");
}

const bench::Benchmark kSoldierCrowds("soldier-crowds", MeasureSoldierCrowds);

}  // namespace
