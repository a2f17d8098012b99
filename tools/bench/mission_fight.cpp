#include <fmt/core.h>

#include "bench/benchmark.h"
#include "bench/last_mission.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "playtest/driver.h"

namespace {

using offline::battle::CreateAIfromchopper;
using offline::battle::UIcontrol;

constexpr float kLongestFight = 600;  ///< Seconds of game time from the landing.
constexpr float kLook = 0.5f;         ///< Seconds between looks at the screen.
/// Once every soldier is down from the helicopter, this long without a death is a fight over:
/// the last side standing hunts a player it cannot hurt.
constexpr float kQuietEnd = 60;

bool FightGoesOn(const playtest::Driver& game) {
  return !game.CanPress("Watchvideobuttonclicked") && !game.Shows("下一关") &&
         !game.Shows("再试一次");
}

/// Soldiers still to come from the helicopter, in this pass and the later ones.
int StillAboard() {
  const auto helicopter = CreateAIfromchopper::Obj;
  if (!helicopter) return 0;
  return helicopter->Noofplayerstoinstantiate + helicopter->Playerstogerneratefornextwave;
}

/// The last mission played through by a player who lands and stands and whom nothing hurts: every
/// pass of soldiers comes down round it and fights, each other and the player, until the mission
/// ends or the last side standing has nobody left to kill. Nothing is drawn.
void MeasureMissionFight() {
  const std::unique_ptr<playtest::Driver> fight = bench::LandInTheLastMission();
  playtest::Driver& game = *fight;
  game.TakeStats();
  std::size_t most = 0;
  float fought = 0;
  float quiet = 0;
  int deaths = UIcontrol::Noofenemiesdead;
  for (; fought < kLongestFight && FightGoesOn(game) && quiet < kQuietEnd; fought += kLook) {
    game.Wait(kLook);
    most = std::max(
        most, game.Objects("AIproperties").size() + game.Objects("AIplayerflycontroller").size());
    const bool someoneFell = UIcontrol::Noofenemiesdead != deaths;
    deaths = UIcontrol::Noofenemiesdead;
    quiet = someoneFell || StillAboard() > 0 ? 0 : quiet + kLook;
  }
  const playtest::Stats stats = game.TakeStats();
  const int dropped =
      UIcontrol::Obj
          ? UIcontrol::Obj->LevelEnemycountvalues[bench::kLastMission - 1] - StillAboard()
          : 0;
  fmt::print(
      "  {:.1f} s of fighting, {} frames, {} soldiers dropped, up to {} at once, {} fell on the "
      "ground, {} still standing; {}, {} faults\n",
      fought, stats.frames, dropped, most, UIcontrol::Noofenemiesdead,
      UIcontrol::Numberofenemiesalive, FightGoesOn(game) ? "no end panel" : "an end panel",
      stats.faults);
  bench::Report("a frame of the last mission's fight, on the mean", stats.cpu.mean, 2);
  bench::Report("a frame of the last mission's fight, 99th percentile", stats.cpu.p99, 5);
  bench::Report("its slowest frame", stats.cpu.max);
}

const bench::Benchmark kMissionFight("mission-fight", MeasureMissionFight);

}  // namespace
