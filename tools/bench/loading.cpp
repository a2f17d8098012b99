#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "bench/benchmark.h"
#include "content/application.h"
#include "engine/input/input_feed.h"
#include "engine/platform/folders.h"
#include "engine/platform/meters.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "offline/menu/missionselectionpage.h"
#include "offline/menu/upgradepage.h"
#include "playtest/driver.h"

namespace {

using offline::menu::Missionselectionpage;

constexpr int kMissions = 30;
constexpr int kMaps = 4;
constexpr double kBudgetMs = 1500;
constexpr double kLongestLoadMs = 60'000;
constexpr double kLongestWaitMs = 250;
constexpr float kSettle = 1;  ///< Seconds on the page before the press.

/// Runs drawn frames as a window does, from the one that handles the press until the new scene's
/// first frame is drawn, and reports the wall time that a player waits. The scene is built at the
/// end of the frame that finishes the load. Also reported from the start of the frame at whose end
/// the load was asked for (for a map, the last of the lobby's countdown): the wall time, and the
/// game thread's processor time, which suffers less from other work on the machine.
void TimeLoadTo(playtest::Driver& game, const std::string& what,
                const std::function<bool()>& isThere) {
  const std::string before = game.Scene();
  game.FollowWallClock(true);
  const double start = engine::WallMilliseconds();
  std::optional<double> asked, askedCpu;
  engine::FrameLoop::TakeLongestWait();
  int frames = 0;
  for (bool arrived = false; !arrived; ++frames) {
    arrived = isThere() && !engine::IsSceneLoading() && game.Scene() != before;
    const double frameStart = engine::WallMilliseconds();
    const double frameStartCpu = engine::ThreadCpuMilliseconds();
    game.RunFrames(1);
    if (!asked && (engine::IsSceneLoading() || game.Scene() != before)) {
      asked = frameStart;
      askedCpu = frameStartCpu;
    }
    if (engine::WallMilliseconds() - start > kLongestLoadMs)
      throw std::runtime_error("a load took a minute");
  }
  const double end = engine::WallMilliseconds();
  bench::Report(fmt::format("{} ({}, {} frames)", what, game.Scene(), frames), end - start,
                kBudgetMs);
  bench::Report("  from the frame that asks for the load", end - asked.value(), 0);
  bench::Report("  game thread's processor time from then",
                engine::ThreadCpuMilliseconds() - askedCpu.value(), 0);
  // A peer lets one go that stays silent for seconds; a slow device takes many times as long.
  bench::Report("  the longest the network waited for its turn",
                engine::FrameLoop::TakeLongestWait() * 1000, kLongestWaitMs);
}

/// As in a window, what a scene draws compiles beside the page where it is chosen. The warm-up's
/// notes of what it has done go to `notes`, a cache folder of the load's own, so that every load
/// meets its scene as a game meets it the first time, and leave the player's alone; the driver's
/// cache stays where it was.
void WarmUpAsAtFirst(const std::filesystem::path& notes) {
  if (!std::getenv("MESA_SHADER_CACHE_DIR")) {
    // The driver keeps its cache beside the game's own, in the user's cache folder.
    setenv("MESA_SHADER_CACHE_DIR", engine::DefaultCacheFolder().parent_path().c_str(), 1);
  }
  setenv("XDG_CACHE_HOME", notes.c_str(), 1);
  engine::AllowSceneWarmUps();
}

/// A mission chosen from the mission list, with every mission open.
void TimeMission(int mission) {
  const engine::TemporaryFolder notes;
  WarmUpAsAtFirst(notes.Path());
  const engine::TemporaryFolder data;
  std::ofstream(data.Path() / "preferences.json") << fmt::format(
      R"({{"{}": {}}})", offline::menu::Upgradepage::Totalmissionsunlocked, kMissions);
  playtest::Driver game(content::GameApplication(), {.data = data.Path(), .scene = "Menu"});
  game.DrawEveryFrame(true);
  game.Until(
      "the mission list", [] { return static_cast<bool>(Missionselectionpage::Obj); }, 20);
  Missionselectionpage::Obj->Missionselectionup();  // Shown, as the menu's play button shows it.
  game.Wait(kSettle);
  Missionselectionpage::Obj->Challengeclicked(mission);  // As its button does, in the next frame.
  TimeLoadTo(game, fmt::format("mission {}", mission), [&] { return game.Scene() == "Ingame1"; });
}

/// A map chosen in the online front end and hosted alone with the lobby's bots: from the release
/// of the start button.
void TimeMap(int item) {
  const engine::TemporaryFolder notes;
  WarmUpAsAtFirst(notes.Path());
  const engine::TemporaryFolder data;
  std::ofstream(data.Path() / "preferences.json") << R"({"LevelState": "1111"})";
  bench::WriteNetworkSettings(data.Path());
  playtest::Driver game(content::GameApplication(), {.data = data.Path(), .scene = "mainmenu"});
  game.DrawEveryFrame(true);
  game.UntilWidget("EnterHomePage", 20);
  game.Tap("EnterHomePage");
  game.Tap("ChangeCharacter");
  game.UntilWidget("SelectMap", 5);
  game.Tap("SelectMap");
  game.Tap("LevelItem", item);
  game.Tap("Button(Select)");
  game.UntilWidget("HostGame", 5);
  game.Tap("HostGame");
  game.UntilWidget("StartMatch", 5);
  game.Wait(kSettle);
  const std::vector<engine::PressableWidget> widgets = game.Widgets();
  const auto start = std::ranges::find(widgets, "StartMatch", &engine::PressableWidget::name);
  const engine::Vec2 centre = start->screenRect.Centre();
  game.TouchDown(1, centre);
  game.RunFrames(2);
  engine::InputFeed::FingerUp(1, centre);
  TimeLoadTo(game, fmt::format("map {}", item + 1), [] { return true; });
}

/// Returns whether every map loaded.
bool LoadEachMap() {
  bool allRan = true;
  for (int item = 0; item < kMaps; ++item) {
    allRan &= bench::InOwnProcess([item] { TimeMap(item); });
  }
  return allRan;
}

void MeasureLoading() {
  bool allRan = true;
  for (int mission = 1; mission <= kMissions; ++mission) {
    allRan &= bench::InOwnProcess([mission] { TimeMission(mission); });
  }
  if (!LoadEachMap() || !allRan) throw std::runtime_error("a load failed");
}

void MeasureMaps() {
  if (!LoadEachMap()) throw std::runtime_error("a load failed");
}

const bench::Benchmark kLoading("loading", MeasureLoading);
/// The maps alone.
const bench::Benchmark kMapLoading("map-loading", MeasureMaps);

}  // namespace
