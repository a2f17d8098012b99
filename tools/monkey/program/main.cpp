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

/// What the command line chose.
struct Choices {
  monkey::Options options;
  std::string scene;
  double minutes = 1;
  double hangSeconds = 30;
  bool listsScenes = false;
  bool listsMissions = false;
  bool traces = false;
  bool opens = false;
  int mission = 0;
  std::filesystem::path shots;
};

void AddOptions(CLI::App& line, Choices& chosen) {
  line.add_option("--seed", chosen.options.seed, "The seed of the game and of the player");
  line.add_option("--minutes", chosen.minutes, "Game minutes to play")->check(CLI::Range(0.0, 1e4));
  line.add_option("--scene", chosen.scene,
                  "The first scene, in place of the application's own; a map is hosted from the "
                  "front end, as a player starts a match on it");
  line.add_flag("--open", chosen.opens,
                "Start from a profile that owns every gun, map and character, and the missions "
                "up to one that the seed chooses");
  line.add_option("--mission", chosen.mission,
                  "Start from the offline menu on a profile that owns everything up to this "
                  "mission, and open it through the mission list")
      ->check(CLI::Range(1, offline::menu::kMissionCount))
      ->excludes("--scene");
  line.add_option("--stuck", chosen.options.stuckSeconds,
                  "Game seconds on one place, all tried, that make a dead end");
  line.add_option("--hang", chosen.hangSeconds, "Seconds without a frame that make a hang");
  line.add_flag("--trace", chosen.traces, "Print each place on arrival, and each action");
  line.add_option("--shots", chosen.shots, "A folder for a picture of each dead end");
  line.add_flag("--list-scenes", chosen.listsScenes, "Print the game's scenes and end");
  line.add_flag("--list-missions", chosen.listsMissions,
                "Print the numbers of the offline missions and end");
}

/// What one game played by the monkey came to.
struct Outcome {
  std::vector<monkey::Finding> findings;
  monkey::Figures figures;
  std::set<int> missions;  ///< The offline missions played.
  double wallSeconds = 0;
};

/// Plays the game from the chosen start, under a watchdog for hangs. A failure to get there is a
/// finding.
Outcome Play(const engine::Application& game, const Choices& chosen, bool hosts) {
  const engine::TemporaryFolder data;  // Outlives the game, which stores into it as it ends.
  std::optional<playtest::Driver> driver;
  std::atomic<const playtest::Driver*> running = nullptr;
  const Watchdog watchdog(
      [&running] {
        const playtest::Driver* launched = running;
        return launched ? launched->FramesRun() : 0;
      },
      chosen.hangSeconds);
  const auto start = std::chrono::steady_clock::now();
  Outcome outcome;
  try {
    if (chosen.opens || hosts || chosen.mission > 0) {
      const int lastOpen =
          chosen.mission > 0 ? chosen.mission : monkey::game::LastMissionOpen(chosen.options.seed);
      monkey::game::WriteOpenProfile(data.Path(), lastOpen);
    }
    driver.emplace(game,
                   playtest::Options{.data = data.Path(),
                                     .scene = std::string(monkey::game::LaunchScene(chosen.scene)),
                                     .seed = chosen.options.seed});
    running = &*driver;
    if (hosts) monkey::game::HostMatch(*driver, chosen.scene);
    if (chosen.mission > 0) monkey::game::OpenLastMission(*driver);
    monkey::Monkey player(*driver, chosen.options);
    player.onAction = [traces = chosen.traces](const std::string& action,
                                               const monkey::Place& place) {
      status.Set(action, place);
      if (traces) fmt::print("      {}\n", action);
    };
    player.onArrival = [traces = chosen.traces, &outcome](const monkey::Place& place,
                                                          double seconds) {
      if (const int mission = monkey::game::MissionOf(place.scene))
        outcome.missions.insert(mission);
      if (!traces) return;
      fmt::print("  {:7.1f} s  {}: {} [{}]\n", seconds, place.scene, place.page,
                 engine::Join(place.widgets, ", "));
    };
    player.Play();
    outcome.findings = player.Findings();
    const std::vector<monkey::Finding>& found = outcome.findings;
    if (!chosen.shots.empty() && !found.empty() && found.back().kind == "no way out") {
      driver->Shot(chosen.shots /
                   fmt::format("dead-end-{}-{}.png", chosen.options.seed, found.back().scene));
    }
    outcome.figures = player.Tally();
  } catch (const std::exception& error) {
    outcome.findings.push_back({.kind = "failure", .scene = chosen.scene, .detail = error.what()});
  }
  if (driver) driver->Quit();
  outcome.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return outcome;
}

/// Prints the figures and the findings, and returns the exit code.
int Report(const engine::Application& game, const Choices& chosen, bool hosts, Outcome& outcome) {
  const std::string& scene = chosen.scene;
  std::fflush(stderr);
  PrintFigures(chosen.options, scene.empty() ? game.scenes.front().name : scene, outcome.figures,
               outcome.wallSeconds);
  if (!outcome.missions.empty()) {
    std::vector<std::string> numbers;
    for (const int mission : outcome.missions) numbers.push_back(std::to_string(mission));
    fmt::print("  missions: {}\n", engine::Join(numbers, ", "));
  }
  // A scene reached only by naming it has no pages around it, nor the exit prompt that the first
  // scene sets up: closing the window is its way out. Its dead ends are noted, and pass. A hosted
  // map has its match's pages, and a mission opened through the menu its fight's, whose dead ends
  // are as real as anywhere.
  const auto isBare = [&](const monkey::Finding& finding) {
    const bool isPlayed = (hosts && finding.scene == scene) ||
                          (chosen.mission > 0 && monkey::game::MissionOf(finding.scene) > 0);
    return !scene.empty() && finding.kind == "no way out" && !isPlayed;
  };
  for (monkey::Finding& finding : outcome.findings) {
    if (isBare(finding))
      finding.kind = "note: no way out but the window's in a scene started alone";
    Print(finding);
    if (isBare(finding)) finding.kind = "no way out";
  }
  return std::ranges::all_of(outcome.findings, isBare) ? 0 : kExitFound;
}

}  // namespace

int main(int argc, char** argv) {
  Choices chosen;
  CLI::App line("Plays the game at random from a seed, and reports faults, hangs and dead ends.");
  AddOptions(line, chosen);
  CLI11_PARSE(line, argc, argv);

  if (chosen.listsMissions) {
    for (int number = 1; number <= offline::menu::kMissionCount; ++number)
      fmt::print("{}\n", number);
    return 0;
  }
  const engine::Application game = content::GameApplication();
  if (chosen.listsScenes) {
    for (const engine::SceneDefinition& definition : game.scenes)
      fmt::print("{}\n", definition.name);
    return 0;
  }
  chosen.options.gameSeconds = chosen.minutes * 60;
  engine::CatchEndSignals();
  CatchCrashes();

  // A map is played in a match, which only the front end starts, and it may be locked.
  const bool hosts = monkey::game::IsMap(chosen.scene);
  // A chosen mission is opened through the menu, and counts as a scene started by itself.
  if (chosen.mission > 0) chosen.scene = monkey::game::MissionMenuScene();
  Outcome outcome = Play(game, chosen, hosts);
  return Report(game, chosen, hosts, outcome);
}
