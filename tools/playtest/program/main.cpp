/*
 * Reads commands from standard input, has RunCommand carry them out on a single Driver and prints
 * the answers. Without --speed the game stands still between commands; with it, frames run on
 * whenever no line is waiting. A script's exit code is 0 only when its commands all succeeded and
 * no fault was counted.
 */
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "content/application.h"
#include "engine/app/scene_warmup.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "playtest/commands.h"
#include "playtest/line_reader.h"

namespace {

constexpr int kSignalCheckMilliseconds = 100;

void SetSize(playtest::Options& options, const std::string& text) {
  const auto sides = engine::Split(text, 'x');
  const auto side = [&sides](int index) {
    // A wrong number of parts or a side that is no number becomes 0 and so fails the range check:
    // "1280" is refused just as "1280x10" is.
    const int pixels = sides.Count() == 2 ? engine::ParseInt(sides[index]).value_or(0) : 0;
    if (pixels < 16 || pixels > 8192) throw CLI::ValidationError("--size", "must be like 1280x720");
    return pixels;
  };
  options.width = side(0);
  options.height = side(1);
}

/// Returns whether every command succeeded.
bool RunScript(playtest::Driver& driver, bool runsByItself) {
  playtest::LineReader input(STDIN_FILENO);
  bool allSucceeded = true;
  while (!input.IsAtEnd() && !driver.HasQuit() && !engine::WasToldToEnd()) {
    // When frames run by themselves, the driver sets the pace and reading must not hold it up.
    // Otherwise the wait is short enough to notice an end signal soon.
    const std::optional<std::string> line = input.Next(runsByItself ? 0 : kSignalCheckMilliseconds);
    if (!line && runsByItself) driver.RunFrames();
    if (!line || engine::Trim(*line).empty() || line->starts_with('#')) continue;
    const engine::Json answer = playtest::RunCommand(driver, *line);
    allSucceeded &= answer["ok"] == true;
    std::puts(answer.ToText().c_str());
    // Output into a pipe is buffered, and a caller that waits for the answer before its next
    // command would wait forever.
    std::fflush(stdout);
  }
  driver.Quit();
  return allSucceeded;
}

}  // namespace

int main(int argc, char** argv) {
  if (const std::optional<int> status = engine::RunAsWarmUp(argc, argv, content::GameApplication()))
    return *status;
  // Left empty in place of the default 1, to tell below whether a seed was given.
  playtest::Options options{.seed = std::nullopt};
  bool server = false;
  CLI::App line("Plays the game without a window, by commands on standard input.");
  line.add_option("--data", options.data, "The folder of preferences.json and settings.json");
  line.add_option("--scene", options.scene, "The first scene");
  line.add_flag("--server", server, "Run the dedicated server in place of the game");
  line.add_option("--seed", options.seed, "The random seed: 1, or with --speed the clock's");
  line.add_option_function<std::string>(
      "--size", [&options](const std::string& text) { SetSize(options, text); }, "WIDTHxHEIGHT");
  line.add_option("--speed", options.speed, "Run on between commands, at N times real time")
      ->check(CLI::Range(0.01, 1000.0));
  bool warmUps = false;
  line.add_flag("--warm-ups", warmUps,
                "Compile what a chosen mission or map draws in copies of this program, as a "
                "window does");
  CLI11_PARSE(line, argc, argv);
  if (warmUps) engine::AllowSceneWarmUps();

  const bool runsByItself = options.speed > 0;
  // Processes that play one match must not all draw the same numbers.
  if (!options.seed && !runsByItself) options.seed = 1;
  engine::CatchEndSignals();
  try {
    playtest::Driver driver(server ? content::ServerApplication() : content::GameApplication(),
                            options);
    // The faults are counted after RunScript has quit the game, so those of the shutdown matter
    // too.
    return RunScript(driver, runsByItself) && engine::FaultCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    engine::LogError("{}", error.what());
    return 1;
  }
}
