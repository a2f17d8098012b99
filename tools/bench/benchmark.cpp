#include "bench/benchmark.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

#include "engine/core/immortal.h"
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

int UnusedPort() {
  const int probe = socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  socklen_t length = sizeof address;
  bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  close(probe);
  return ntohs(address.sin_port);
}

}  // namespace

void WriteNetworkSettings(const std::filesystem::path& folder) {
  std::ofstream(folder / "settings.json") << R"({"network": {"port": )" << UnusedPort()
                                          << R"(, "relay_port": )" << UnusedPort() << "}}";
}

double PeakResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // Given in kB.
  }
  return 0;
}

}  // namespace bench
