#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "bench/benchmark.h"
#include "bench/placed_bots.h"
#include "content/application.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/ostrel/health_script.h"
#include "playtest/driver.h"

namespace {

using offline::battle::CreateAIfromchopper;

constexpr int kMission = 30;
constexpr int kCrowds[] = {25, 50, 100, 200};
constexpr int kKinds = 10;
constexpr float kNearest = 12;  ///< Metres from the player.
constexpr float kFurthest = 90;
constexpr float kSettle = 3;  ///< Seconds before the frames that count.
constexpr float kMeasure = 10;

/// The `index`th soldier of a crowd of `count`, round the player in two teams and spread over the
/// same ground however many they are, as `bench::RingOffset` spreads them.
engine::Ref<engine::Node> PlaceSoldier(int index, int count, engine::Vec3 middle) {
  const engine::Vec3 above =
      middle + bench::RingOffset(index, count, kNearest, kFurthest) + engine::Vec3(0, 100, 0);
  const auto ground = engine::Raycast(above, -engine::kUp, 300);
  const int team = 1 + index % 2;
  return content::PlaceSoldier(1 + index % kKinds,
                               ground ? ground->point : above - engine::Vec3(0, 100, 0),
                               engine::Euler(0, index * 137.5f, 0), team, {3 - team});
}

bool Stands(const engine::Ref<engine::Node>& soldier) {
  if (!soldier) return false;
  const auto health = soldier->Get<ostrel::HealthScript>();
  return health && !health->Isdead;
}

/// The crowd that the benchmark placed, kept at its count: a soldier is placed afresh, of the
/// same side, for each that falls.
class Crowd {
 public:
  Crowd(int count, engine::Vec3 middle) : middle_(middle), rounds_(count, 0) {
    for (int i = 0; i < count; ++i) soldiers_.push_back(PlaceSoldier(i, count, middle));
  }

  int Standing() const { return static_cast<int>(std::ranges::count_if(soldiers_, Stands)); }

  /// Returns how many stood before.
  int KeepStanding() {
    const int count = static_cast<int>(soldiers_.size());
    int fallen = 0;
    for (int i = 0; i < count; ++i) {
      if (Stands(soldiers_[i])) continue;
      // With an even count, i and i + count are of one side.
      soldiers_[i] = PlaceSoldier(i + count * ++rounds_[i], count, middle_);
      ++fallen;
    }
    return count - fallen;
  }

  int PlacedAgain() const { return std::reduce(rounds_.begin(), rounds_.end()); }

 private:
  engine::Vec3 middle_;
  std::vector<engine::Ref<engine::Node>> soldiers_;
  std::vector<int> rounds_;  ///< How often each place was filled again.
};

/// The last mission's battlefield with the helicopter stopped and that many soldiers fighting
/// round a player whom nothing hurts; nothing is drawn. Soldiers are placed afresh as others
/// fall, between the frames and outside the time measured.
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
  Crowd crowd(count, game.Objects("playercontroller").front().position);
  const auto run = [&](float seconds, int& fewest) {
    for (long frame = std::lround(seconds / playtest::kFrameLength); frame > 0; --frame) {
      fewest = std::min(fewest, crowd.KeepStanding());
      game.RunFrames(1);
    }
  };
  int fewest = count;  // Before the frames that count, it is not reported.
  run(kSettle, fewest);
  const int placedBefore = crowd.PlacedAgain();
  game.TakeStats();
  fewest = count;
  run(kMeasure, fewest);
  const playtest::Stats stats = game.TakeStats();
  fewest = std::min(fewest, crowd.Standing());
  int standing = 0;
  for (const engine::Ref<engine::Node>& soldier : engine::FindAllWithClassName("AIproperties")) {
    standing += Stands(soldier) ? 1 : 0;
  }
  fmt::print(
      "  {} placed soldiers standing as each frame began, {} to {} as it ended; {} placed "
      "as others fell; {} of the helicopter's standing at the end\n",
      count, fewest, count, crowd.PlacedAgain() - placedBefore, standing - crowd.Standing());
  bench::Report(fmt::format("a frame with {} soldiers placed", count), stats.cpu.mean);
  bench::Report("99th percentile", stats.cpu.p99);
}

void MeasureSoldierCrowds() {
  bool allRan = true;
  for (const int count : kCrowds) allRan &= bench::InOwnProcess([count] { TimeCrowd(count); });
  if (!allRan) throw std::runtime_error("a crowd failed");
}

const bench::Benchmark kSoldierCrowds("soldier-crowds", MeasureSoldierCrowds);

}  // namespace
