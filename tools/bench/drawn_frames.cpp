#include <fmt/core.h>

#include <fstream>

#include "bench/benchmark.h"
#include "bench/last_mission.h"
#include "content/application.h"
#include "engine/core/screen.h"
#include "engine/render/environment.h"
#include "offline/battle/mission/ui_control.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "playtest/driver.h"

namespace {

constexpr int kRoyaleBots = 39;  ///< With the player, 40 fighters.
constexpr int kDrawnFrames = 600;
/// Pixels of mouse motion a frame: the view sweeps round, as a player looks for enemies. The
/// missions' look turns it half round and back over the frames; the online look, at 0.15 degrees
/// a pixel, five times round, every way from where the player landed.
constexpr float kFightSweep = 4;
constexpr float kRoyaleSweep = 40;
constexpr float kTargetFramesPerSecond = 40;

std::filesystem::path PictureFolder() { return std::filesystem::current_path() / "bench-shots"; }

double ProcessCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Turns a little every frame while each is drawn, and reports the frames' wall times.
void MeasureAtQuality(playtest::Driver& game, const std::string& what, float sweepPixels,
                      const std::filesystem::path& picture) {
  fmt::print("  quality level {}, {}x{}\n", engine::QualityLevel(), engine::Screen::width,
             engine::Screen::height);
  game.RunFrames(30);  // The first drawing of anything makes its meshes and textures.
  game.TakeStats();
  const double processStart = ProcessCpuMilliseconds();
  long triangles = 0;
  long drawCalls = 0;
  int mostTriangles = 0;
  for (int frame = 0; frame < kDrawnFrames; ++frame) {
    game.MoveMouse({frame < kDrawnFrames / 2 ? sweepPixels : -sweepPixels, 0});
    triangles += game.LastDrawn().triangles;
    drawCalls += game.LastDrawn().drawCalls;
    mostTriangles = std::max(mostTriangles, game.LastDrawn().triangles);
  }
  const double processMs = (ProcessCpuMilliseconds() - processStart) / kDrawnFrames;
  const playtest::Stats stats = game.TakeStats();
  fmt::print("  processor time a frame: {:.2f} ms on the game's thread, {:.2f} ms on all threads\n",
             stats.cpu.mean, processMs);
  fmt::print("  {} frames, {} triangles and {} draw calls a frame on the mean, {} at most\n",
             stats.frames, triangles / kDrawnFrames, drawCalls / kDrawnFrames, mostTriangles);
  bench::Report(fmt::format("a drawn frame of {}, on the mean", what), stats.wall.mean,
                1000 / kTargetFramesPerSecond);
  bench::Report("99th percentile", stats.wall.p99);
  fmt::print("  {:.1f} frames a second on the mean\n", 1000 / stats.wall.mean);
  const playtest::ShotStats shot = game.Shot(picture);
  fmt::print("  saved {} ({} triangles, {} draw calls)\n", picture.string(), shot.triangles,
             shot.drawCalls);
}

/// At the level that the game chose for this device, then at each lower one. The mouse moves
/// `sweepPixels` a frame.
void MeasureDrawnFrames(playtest::Driver& game, const std::string& what, const std::string& name,
                        float sweepPixels) {
  game.DrawEveryFrame(true);
  for (int level = engine::QualityLevel(); level >= 0; --level) {
    engine::SetQualityLevel(level);
    MeasureAtQuality(game, what, sweepPixels,
                     PictureFolder() / fmt::format("{}-quality-{}.png", name, level));
  }
}

/// The last mission's ground fight, seen by its player standing where it landed.
void MeasureDrawnFight() {
  bench::PinForDrawing();
  const std::unique_ptr<playtest::Driver> fight = bench::LandInTheLastMission();
  playtest::Driver& game = *fight;
  game.Wait(5);  // More come down and the shooting starts.
  fmt::print("  {} soldiers on the ground\n", game.Objects("AIproperties").size());
  MeasureDrawnFrames(game, "the last mission's fight", "drawn-fight", kFightSweep);
}

/// A battle royale on the desert map that the player hosts with bots, seen from where it lands.
void MeasureDrawnRoyale() {
  bench::PinForDrawing();
  const engine::TemporaryFolder data;
  bench::WriteNetworkSettings(data.Path());
  std::ofstream(data.Path() / "preferences.json")
      << R"({"LevelState": "1100"})";  // Both maps open.
  playtest::Driver game(content::GameApplication(), {.data = data.Path(), .scene = "mainmenu"});
  game.UntilWidget("EnterHomePage", 20);
  game.Tap("EnterHomePage");
  game.Tap("ChangeCharacter");
  game.UntilWidget("SelectMap", 5);
  game.Tap("SelectMap");
  game.Tap("LevelItem", 1);
  game.Tap("Button(Select)");
  game.UntilWidget("HostGame", 5);
  game.Tap("HostGame");
  game.UntilText("Lobby", 5);
  online::Corvo::gameManager->BotMax = kRoyaleBots;  // The lobby offers fewer than the map has.
  game.Tap("BotNumber");
  for (int i = 0; i < 2; ++i) game.Press(engine::Key::kBackspace);
  game.Type(std::to_string(kRoyaleBots));
  game.Press(engine::Key::kReturn);
  game.Tap("StartMatch");
  game.UntilScene("RedMesa", 30);
  game.Until(
      "the plane", [&] { return !game.Objects("Airplane").empty(); }, 40);
  game.Wait(3);
  game.Press(engine::Key::kF, 0.1f);  // Out of the plane,
  game.Wait(2);
  game.Press(engine::Key::kF, 0.1f);  // and the canopy open at once.
  game.Until(
      "the landing", [&] { return game.Camera().position.y < 40; }, 120);
  game.Wait(5);
  fmt::print("  {} bots on the map\n", game.Objects("AICharacterShooterNav").size());
  MeasureDrawnFrames(game, "a battle royale of 40", "drawn-royale", kRoyaleSweep);
}

const bench::Benchmark kDrawnFight("drawn-fight", MeasureDrawnFight);
const bench::Benchmark kDrawnRoyale("drawn-royale", MeasureDrawnRoyale);

}  // namespace
