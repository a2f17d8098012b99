/*
 * Picks benchmarks by the command line and runs each in a forked child, so that memory left behind
 * or a crash in one does not reach the next. The options are read in full before the first fork,
 * so every child inherits them. The parent turns a child's wait status and the over-budget mark
 * into an outcome, and main folds the outcomes into the exit status, where a failure outranks a
 * figure over budget.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>
#include <vector>

#include "bench/benchmark.h"
#include "content/application.h"
#include "engine/app/scene_warmup.h"
#include "engine/core/fault.h"
#include "engine/scene/frame_loop.h"

namespace {

using bench::Benchmark;

/// The exit status of a run whose benchmarks all ran, with a figure over its budget.
constexpr int kOverBudget = 3;

enum class Outcome { kWithin, kOverBudget, kFailed };

Outcome RunInOwnProcess(const Benchmark& benchmark) {
  fmt::print("{}\n", benchmark.name);
  // Text still buffered at the fork would be copied into the child and printed by both processes.
  std::fflush(stdout);
  // Drops a mark left by an earlier benchmark, so that the call after the wait speaks of this one
  // alone.
  bench::TakeOverBudget();
  const pid_t child = fork();
  if (child == 0) {
    engine::Guarded(benchmark.name, benchmark.run);
    engine::FrameLoop::Shutdown();
    // The child must end here: returning would take it into main's loop, where it would run the
    // remaining benchmarks too.
    std::exit(engine::FaultCount() == 0 ? 0 : 1);
  }
  int status = 0;
  // A failed fork gives -1 and skips the wait. A zero status means a normal exit with code 0, so
  // exit code 1 and death by a signal both count as failed.
  const bool ran = child > 0 && waitpid(child, &status, 0) == child && status == 0;
  const bool over = bench::TakeOverBudget();
  if (!ran) {
    fmt::print("  {} failed\n", benchmark.name);
    return Outcome::kFailed;
  }
  if (over) {
    fmt::print("  {} went over its budget\n", benchmark.name);
    return Outcome::kOverBudget;
  }
  return Outcome::kWithin;
}

/// To standard error, or to standard output when asked for.
int PrintUsage(int status) {
  std::FILE* const out = status == 0 ? stdout : stderr;
  fmt::print(out,
             "usage: bench [--measure-only] [--processors=LIST] [NAME...]\n"
             "Runs the benchmarks named, or all, each in a process of its own. It fails (exit "
             "status 1) when a\nbenchmark fails, and else with status {} when a figure is over its "
             "budget.\n"
             "  --measure-only     a figure over its budget is marked OVER but fails nothing\n"
             "  --processors=LIST  the processors that the drawn cases run on, as taskset writes "
             "them (0-7,9),\n"
             "                     among those that the process may use; by default the first 8 "
             "of them\n"
             "The benchmarks are:\n",
             kOverBudget);
  for (const Benchmark* benchmark : Benchmark::All()) fmt::print(out, "  {}\n", benchmark->name);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The loads warm up their scenes as the game does, in copies of this program.
  if (const std::optional<int> status = engine::RunAsWarmUp(argc, argv, content::GameApplication()))
    return *status;
  std::vector<const Benchmark*> chosen;
  constexpr std::string_view kProcessors = "--processors=";
  for (const std::string_view argument : std::span(argv + 1, argc - 1)) {
    if (argument == "--help") return PrintUsage(0);
    if (argument == "--measure-only") {
      bench::MeasureOnly() = true;
    } else if (argument.starts_with(kProcessors) && argument.size() > kProcessors.size()) {
      bench::DrawingProcessors() = argument.substr(kProcessors.size());
    } else {
      // A bare "--processors=" with no list also lands here and is looked up as a name. A name
      // given twice runs twice.
      const auto found = std::ranges::find(Benchmark::All(), argument, &Benchmark::name);
      if (found == Benchmark::All().end()) return PrintUsage(2);
      chosen.push_back(*found);
    }
  }
  bool allRan = true;
  bool allWithin = true;
  for (const Benchmark* benchmark : chosen.empty() ? Benchmark::All() : chosen) {
    const Outcome outcome = RunInOwnProcess(*benchmark);
    allRan &= outcome != Outcome::kFailed;
    // A failure clears this flag as well, which is why allRan is tested first below.
    allWithin &= outcome == Outcome::kWithin;
  }
  if (!allRan) return 1;
  return allWithin ? 0 : kOverBudget;
}
