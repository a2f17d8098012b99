#include "bench/benchmark.h"

#include <fmt/core.h>

#include "engine/core/immortal.h"
#include "engine/platform/meters.h"
#include "engine/scene/frame_loop.h"

namespace bench {

Benchmark::Benchmark(std::string name, std::function<void()> run)
    : name(std::move(name)), run(std::move(run)) {
  engine::Immortal<std::vector<const Benchmark*>>().push_back(this);
}

const std::vector<const Benchmark*>& Benchmark::All() {
  return engine::Immortal<std::vector<const Benchmark*>>();
}

double MeanCpuMilliseconds(int repetitions, const std::function<void()>& work) {
  for (int i = 0; i <= repetitions / 10; ++i) work();
  const double start = engine::ThreadCpuMilliseconds();
  for (int i = 0; i < repetitions; ++i) work();
  return (engine::ThreadCpuMilliseconds() - start) / repetitions;
}

double MeanFrameMilliseconds(int frames, float frameLength) {
  return MeanCpuMilliseconds(frames, [=] { engine::FrameLoop::RunFrame(frameLength); });
}

void Report(std::string_view what, double milliseconds, double budget) {
  fmt::print("  {:<60} {:9.4f} ms", what, milliseconds);
  if (budget > 0) fmt::print("  ({} {} ms)", milliseconds < budget ? "within" : "OVER", budget);
  fmt::print("\n");
}

}  // namespace bench
