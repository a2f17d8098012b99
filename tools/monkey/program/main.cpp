#include <unistd.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>

#include "content/application.h"
#include "engine/app/real_time.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/files.h"
#include "monkey/game/game.h"
#include "monkey/monkey.h"
#include "offline/menu/mission_rewards.h"

namespace {

constexpr int kExitFound = 1;
constexpr int kExitHang = 3;
constexpr auto kWatchInterval = std::chrono::milliseconds(250);

/// What the player was doing, for the reports of a hang or a crash, which come from elsewhere.
class Status {
 public:
  void Set(const std::string& action, const monkey::Place& place) {
    const std::string text =
        fmt::format("in \"{}\" on \"{}\" during \"{}\"\n", place.scene, place.page, action);
    const std::scoped_lock lock(mutex_);
    std::snprintf(line_, sizeof line_, "%s", text.c_str());
  }
  /// Safe in a signal handler, where a torn line is better than none.
  const char* Line() const { return line_; }

 private:
  std::mutex mutex_;
  char line_[1024] = "while starting\n";
};

Status status;
struct sigaction crashHandlers[NSIG];

void WriteAll(const char* text) {
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = write(STDOUT_FILENO, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

void OnCrash(int signal) {
  WriteAll("CRASH (");
  WriteAll(sigabbrev_np(signal));
  WriteAll(") ");
  WriteAll(status.Line());
  // The engine's handler writes the calls that led here and lets the signal end the process.
  const struct sigaction& engines = crashHandlers[signal];
  if (engines.sa_handler != SIG_DFL && engines.sa_handler != SIG_IGN) engines.sa_handler(signal);
  std::raise(signal);
}

void CatchCrashes() {
  engine::CatchCrashes("/dev/null");
  struct sigaction action = {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
    sigaction(signal, &action, &crashHandlers[signal]);
  }
}

/// Ends the process with a report when no frame has finished for that long.
class Watchdog {
 public:
  /// `frames` counts those finished; another thread calls it.
  Watchdog(std::function<std::uint64_t()> frames, double seconds)
      : thread_([this, frames = std::move(frames), seconds] { Watch(frames, seconds); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }

 private:
  void Watch(const std::function<std::uint64_t()>& frames, double seconds) {
    using Clock = std::chrono::steady_clock;
    std::uint64_t seen = frames();
    Clock::time_point since = Clock::now();
    while (!done_) {
      std::this_thread::sleep_for(kWatchInterval);
      if (const std::uint64_t now = frames(); now != seen) {
        seen = now;
        since = Clock::now();
      } else if (std::chrono::duration<double>(Clock::now() - since).count() > seconds) {
        WriteAll(fmt::format("HANG: no frame for {:g} s ", seconds).c_str());
        WriteAll(status.Line());
        std::fflush(stdout);
        std::_Exit(kExitHang);
      }
    }
  }

  std::atomic<bool> done_ = false;
  std::thread thread_;
};

void Print(const monkey::Finding& finding) {
  std::string kind = finding.kind;
  if (!kind.starts_with("note")) {
    std::ranges::transform(kind, kind.begin(), [](char c) { return std::toupper(c); });
  }
  fmt::print("{} in \"{}\" on \"{}\" at {:.1f} s: {}\n", kind, finding.scene, finding.page,
             finding.gameSeconds, finding.detail);
  fmt::print("  after: {}\n", engine::Join(finding.lastActions, "; "));
}

void PrintFigures(const monkey::Options& options, std::string_view scene,
                  const monkey::Figures& figures, double wallSeconds) {
  fmt::print(
      "monkey seed {} from \"{}\": {:.1f} game s in {:.1f} s, {} actions ({} taps), {} faults, "
      "{}\n",
      options.seed, scene, figures.gameSeconds, wallSeconds, figures.actions, figures.taps,
      figures.faults,
      figures.quit    ? "ended by the game"
      : figures.stuck ? "stopped at a dead end"
                      : "ran its time");
  std::vector<std::string> scenes;
  for (const auto& [name, seconds] : figures.secondsIn) {
    scenes.push_back(fmt::format("{} {:.0f} s", name, seconds));
  }
  fmt::print("  scenes: {}\n", engine::Join(scenes, ", "));
  fmt::print("  places: {}\n", figures.places.size());
  for (const std::string& place : figures.places) fmt::print("    {}\n", place);
}

}  // namespace

int main(int argc, char** argv) {
  monkey::Options options;
  std::string scene;
  double minutes = 1;
  double hangSeconds = 30;
  bool listsScenes = false;
  bool traces = false;
  bool opens = false;
  int mission = 0;
  std::filesystem::path shots;
  CLI::App line("Plays the game at random from a seed, and reports faults, hangs and dead ends.");
  line.add_option("--seed", options.seed, "The seed of the game and of the player");
  line.add_option("--minutes", minutes, "Game minutes to play")->check(CLI::Range(0.0, 1e4));
  line.add_option("--scene", scene,
                  "The first scene, in place of the application's own; a map is hosted from the "
                  "front end, as a player starts a match on it");
  line.add_flag("--open", opens,
                "Start from a profile that owns every gun, map and character, and the missions "
                "up to one that the seed chooses");
  line.add_option("--mission", mission,
                  "Start from the offline menu on a profile that owns everything up to this "
                  "mission, and open it through the mission list")
      ->check(CLI::Range(1, offline::menu::kMissionCount))
      ->excludes("--scene");
  line.add_option("--stuck", options.stuckSeconds,
                  "Game seconds on one place, all tried, that make a dead end");
  line.add_option("--hang", hangSeconds, "Seconds without a frame that make a hang");
  line.add_flag("--trace", traces, "Print each place on arrival, and each action");
  line.add_option("--shots", shots, "A folder for a picture of each dead end");
  line.add_flag("--list-scenes", listsScenes, "Print the game's scenes and end");
  bool listsMissions = false;
  line.add_flag("--list-missions", listsMissions,
                "Print the numbers of the offline missions and end");
  CLI11_PARSE(line, argc, argv);

  if (listsMissions) {
    for (int number = 1; number <= offline::menu::kMissionCount; ++number)
      fmt::print("{}\n", number);
    return 0;
  }
  const engine::Application game = content::GameApplication();
  if (listsScenes) {
    for (const engine::SceneDefinition& definition : game.scenes)
      fmt::print("{}\n", definition.name);
    return 0;
  }
  options.gameSeconds = minutes * 60;
  engine::CatchEndSignals();
  CatchCrashes();

  const engine::TemporaryFolder data;  // Outlives the game, which stores into it as it ends.
  std::optional<playtest::Driver> driver;
  std::atomic<const playtest::Driver*> running = nullptr;
  const Watchdog watchdog(
      [&running] {
        const playtest::Driver* launched = running;
        return launched ? launched->FramesRun() : 0;
      },
      hangSeconds);
  const auto start = std::chrono::steady_clock::now();
  std::vector<monkey::Finding> findings;
  monkey::Figures figures;
  std::set<int> missions;  // The offline missions played.
  // A map is played in a match, which only the front end starts, and it may be locked.
  const bool hosts = monkey::game::IsMap(scene);
  // A chosen mission is opened through the menu, and counts as a scene started by itself.
  if (mission > 0) scene = monkey::game::MissionMenuScene();
  try {
    if (opens || hosts || mission > 0) {
      monkey::game::WriteOpenProfile(
          data.Path(), mission > 0 ? mission : monkey::game::LastMissionOpen(options.seed));
    }
    driver.emplace(game, playtest::Options{.data = data.Path(),
                                           .scene = std::string(monkey::game::LaunchScene(scene)),
                                           .seed = options.seed});
    running = &*driver;
    if (hosts) monkey::game::HostMatch(*driver, scene);
    if (mission > 0) monkey::game::OpenLastMission(*driver);
    monkey::Monkey player(*driver, options);
    player.onAction = [traces](const std::string& action, const monkey::Place& place) {
      status.Set(action, place);
      if (traces) fmt::print("      {}\n", action);
    };
    player.onArrival = [traces, &missions](const monkey::Place& place, double seconds) {
      if (const int mission = monkey::game::MissionOf(place.scene)) missions.insert(mission);
      if (!traces) return;
      fmt::print("  {:7.1f} s  {}: {} [{}]\n", seconds, place.scene, place.page,
                 engine::Join(place.widgets, ", "));
    };
    player.Play();
    findings = player.Findings();
    if (!shots.empty() && !findings.empty() && findings.back().kind == "no way out") {
      driver->Shot(shots / fmt::format("dead-end-{}-{}.png", options.seed, findings.back().scene));
    }
    figures = player.Tally();
  } catch (const std::exception& error) {
    findings.push_back({.kind = "failure", .scene = scene, .detail = error.what()});
  }
  if (driver) driver->Quit();
  const double wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fflush(stderr);
  PrintFigures(options, scene.empty() ? game.scenes.front().name : scene, figures, wallSeconds);
  if (!missions.empty()) {
    std::vector<std::string> numbers;
    for (const int mission : missions) numbers.push_back(std::to_string(mission));
    fmt::print("  missions: {}\n", engine::Join(numbers, ", "));
  }
  // A scene reached only by naming it has no pages around it, nor the exit prompt that the first
  // scene sets up: closing the window is its way out. Its dead ends are noted, and pass. A hosted
  // map has its match's pages, and a mission opened through the menu its fight's, whose dead ends
  // are as real as anywhere.
  const auto isBare = [&](const monkey::Finding& finding) {
    const bool isPlayed = (hosts && finding.scene == scene) ||
                          (mission > 0 && monkey::game::MissionOf(finding.scene) > 0);
    return !scene.empty() && finding.kind == "no way out" && !isPlayed;
  };
  for (monkey::Finding& finding : findings) {
    if (isBare(finding))
      finding.kind = "note: no way out but the window's in a scene started alone";
    Print(finding);
    if (isBare(finding)) finding.kind = "no way out";
  }
  return std::ranges::all_of(findings, isBare) ? 0 : kExitFound;
}
