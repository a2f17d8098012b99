#include "bench/benchmark.h"

#include <fmt/core.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/immortal.h"
#include "engine/net/transport.h"
#include "engine/platform/meters.h"
#include "engine/scene/frame_loop.h"
#include "playtest/driver.h"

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
  Report(what, milliseconds, "ms", budget);
}

void Report(std::string_view what, double value, std::string_view unit, double budget) {
  fmt::print("  {:<60} {:9.4f} {}", what, value, unit);
  if (budget > 0) fmt::print("  ({} {} {})", value < budget ? "within" : "OVER", budget, unit);
  fmt::print("\n");
  std::fflush(stdout);
}

bool InOwnProcess(const std::function<void()>& work) {
  return playtest::InOwnProcess("the benchmark", work);
}

namespace {

/// Each process probes from a place of its own, below the ports that the system hands out to
/// sockets that ask for none, so that benchmarks run side by side seldom meet.
constexpr int kFirstProbedPort = 20000;
constexpr int kProbingProcesses = 1000;
constexpr int kPortsEach = 10;

}  // namespace

int UnusedPort() {
  const int first = kFirstProbedPort + getpid() % kProbingProcesses * kPortsEach;
  for (int port = first; port < 0xffff; ++port) {
    const auto host = engine::Listen(port, 1);
    const auto relay = engine::Listen(port + 1, 1);
    if (host && relay) return port;  // Both probes close as they go.
  }
  throw std::runtime_error("no two neighbouring ports are free");
}

void WriteNetworkSettings(const std::filesystem::path& folder) {
  const int port = UnusedPort();
  std::ofstream(folder / "settings.json")
      << R"({"network": {"port": )" << port << R"(, "relay_port": )" << port + 1 << "}}";
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // Given in kB.
  }
  return 0;
}

}  // namespace bench
