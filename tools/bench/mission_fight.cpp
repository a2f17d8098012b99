#include <fmt/core.h>

#include "bench/benchmark.h"
#include "content/application.h"
#include "offline/battle/mission/ui_control.h"
#include "playtest/driver.h"

namespace {

constexpr int kMission = 30;
constexpr float kLongestFight = 60;  ///< Seconds of game time from the landing.
constexpr float kLook = 0.5f;        ///< Seconds between looks at the screen.

bool FightGoesOn(const playtest::Driver& game) {
  return !game.CanPress("Watchvideobuttonclicked") && !game.Shows("下一关") &&
         !game.Shows("再试一次");
}

/// The last mission played as a player who lands and stands: the first pass of soldiers comes
/// down round it and fights, each other and the player, until the player falls. Nothing is drawn.
void MeasureMissionFight() {
  offline::battle::UIcontrol::Levelselected = kMission;  // As the mission list leaves it.
  playtest::Driver game(content::GameApplication(), {.scene = "Ingame1"});
  game.Until(
      "the landing", [&] { return !game.Objects("playercontroller").empty(); }, 90);
  game.Until(
      "the first soldiers on the ground", [&] { return !game.Objects("AIproperties").empty(); },
      30);
  game.TakeStats();
  std::size_t most = 0;
  float fought = 0;
  for (; fought < kLongestFight && FightGoesOn(game); fought += kLook) {
    game.Wait(kLook);
    most = std::max(
        most, game.Objects("AIproperties").size() + game.Objects("AIplayerflycontroller").size());
  }
  const playtest::Stats stats = game.TakeStats();
  fmt::print("  {:.1f} s of fighting, {} frames, up to {} soldiers at once, {} faults\n", fought,
             stats.frames, most, stats.faults);
  bench::Report("a frame of the last mission's fight, on the mean", stats.cpu.mean, 2);
  bench::Report("a frame of the last mission's fight, 99th percentile", stats.cpu.p99, 5);
  bench::Report("its slowest frame", stats.cpu.max);
}

const bench::Benchmark kMissionFight("mission-fight", MeasureMissionFight);

}  // namespace
