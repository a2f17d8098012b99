#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "bench/benchmark.h"
#include "engine/platform/files.h"
#include "engine/platform/meters.h"

namespace {

constexpr int kLaunches = 5;
constexpr double kBudgetMs = 1000;
constexpr std::string_view kChooser = "Showing \"ChooseScene\"";

std::filesystem::path GameProgram() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "harrowmarch";
}

/// Starts the game in a window of its own, with a data folder as on a first run and `cache` as its
/// cache folder, and waits for the log's line that the chooser shows. Milliseconds from the start,
/// or a negative number.
double TimeOneLaunch(const std::filesystem::path& cache) {
  const engine::TemporaryFolder data;
  std::filesystem::create_directories(data.Path() / "harrowmarch");
  std::ofstream(data.Path() / "harrowmarch" / "settings.json") << R"({"window": [1280, 720]})";
  int log[2];
  if (pipe(log) != 0) return -1;
  const double start = engine::WallMilliseconds();
  const pid_t game = fork();
  if (game == 0) {
    dup2(log[1], STDERR_FILENO);
    close(log[0]);
    setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    const std::string program = GameProgram().string();
    execl(program.c_str(), program.c_str(), nullptr);
    std::_Exit(127);
  }
  close(log[1]);
  double shown = -1;
  FILE* lines = fdopen(log[0], "r");
  char* line = nullptr;
  std::size_t size = 0;
  while (getline(&line, &size, lines) > 0) {
    if (std::string_view(line).find(kChooser) != std::string_view::npos) {
      shown = engine::WallMilliseconds() - start;
      break;
    }
  }
  kill(game, SIGTERM);
  while (getline(&line, &size, lines) > 0) {
  }
  std::free(line);
  std::fclose(lines);
  waitpid(game, nullptr, 0);
  return shown;
}

/// From the game's start to the first frame of the chooser, in a window on the display that
/// DISPLAY names. The first launch reads the files from the disk, the later ones from its cache.
/// The launches share a cache folder of their own, which starts empty.
void MeasureLaunch() {
  if (!std::getenv("DISPLAY")) throw std::runtime_error("the launch needs a display (DISPLAY)");
  const engine::TemporaryFolder cache;
  std::vector<double> times;
  for (int i = 0; i < kLaunches; ++i) {
    const double ms = TimeOneLaunch(cache.Path());
    if (ms < 0) throw std::runtime_error("the game ended before it showed the chooser");
    times.push_back(ms);
    fmt::print("  launch {}: {:.0f} ms\n", i + 1, ms);
  }
  std::ranges::sort(times);
  bench::Report("from the start to the chooser's first frame, the median", times[kLaunches / 2],
                kBudgetMs);
}

const bench::Benchmark kLaunch("launch", MeasureLaunch);

}  // namespace
