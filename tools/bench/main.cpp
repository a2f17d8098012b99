#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "bench/benchmark.h"
#include "engine/core/fault.h"
#include "engine/scene/frame_loop.h"

namespace {

using bench::Benchmark;

bool RunInOwnProcess(const Benchmark& benchmark) {
  fmt::print("{}\n", benchmark.name);
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    engine::Guarded(benchmark.name, benchmark.run);
    engine::FrameLoop::Shutdown();
    std::exit(engine::FaultCount() == 0 ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

int PrintUsage() {
  fmt::print(stderr, "usage: bench [NAME...]\nThe benchmarks are:\n");
  for (const Benchmark* benchmark : Benchmark::All()) fmt::print(stderr, "  {}\n", benchmark->name);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<const Benchmark*> chosen;
  for (const std::string_view name : std::span(argv + 1, argc - 1)) {
    const auto found = std::ranges::find(Benchmark::All(), name, &Benchmark::name);
    if (found == Benchmark::All().end()) return PrintUsage();
    chosen.push_back(*found);
  }
  bool allRan = true;
  for (const Benchmark* benchmark : chosen.empty() ? Benchmark::All() : chosen) {
    allRan &= RunInOwnProcess(*benchmark);
  }
  return allRan ? 0 : 1;
}
