#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Each file of this folder is one benchmark:
///
///     const bench::Benchmark kIdleNodes("idle-nodes", [] { ...; bench::Report(...); });
///
/// It runs in a process of its own, on an empty scene.
namespace bench {

inline constexpr float kFrameLength = 1.0f / 60;

class Benchmark {
 public:
  Benchmark(std::string name, std::function<void()> run);

  static const std::vector<const Benchmark*>& All();

  const std::string name;
  const std::function<void()> run;
};

/// The mean milliseconds of this thread's processor time for one call, after a few to warm up.
double MeanCpuMilliseconds(int repetitions, const std::function<void()>& work);
/// The same for frames of the engine's loop.
double MeanFrameMilliseconds(int frames, float frameLength = kFrameLength);

/// Prints one figure in milliseconds, with its budget when it has one.
void Report(std::string_view what, double milliseconds, double budget = 0);
/// The same for a figure in another unit.
void Report(std::string_view what, double value, std::string_view unit, double budget);

/// Runs `work` in a child process, as a launch of the game needs; false when it failed or counted
/// a fault.
bool InOwnProcess(const std::function<void()>& work);

/// This process's most resident memory so far, in megabytes.
double PeakResidentMegabytes();

/// A port that nothing holds now, nor the one after it, for a host and its relay.
int UnusedPort();
/// A `settings.json` in that folder whose ports nothing holds now, so that a host started by a
/// benchmark meets no other program's.
void WriteNetworkSettings(const std::filesystem::path& folder);

}  // namespace bench
