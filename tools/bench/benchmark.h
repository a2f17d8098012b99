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

/// Prints one figure in milliseconds, with its budget when it has one. A figure over its budget
/// fails the benchmark, unless the run only measures (`--measure-only`). A figure drawn on fewer
/// than 8 processors is marked with a warning, and is judged all the same.
void Report(std::string_view what, double milliseconds, double budget = 0);
/// The same for a figure in another unit.
void Report(std::string_view what, double value, std::string_view unit, double budget);

/// Whether a figure went over its budget since the last call, in this process or in one that it
/// started; the flag is cleared.
bool TakeOverBudget();

/// Whether a figure over its budget leaves the benchmark's result as it is (`--measure-only`).
bool& MeasureOnly();
/// The processors that the drawn cases run on, as `taskset` writes them ("0-7,9"); empty for
/// the first 8 that the process may use (`--processors`).
std::string& DrawingProcessors();

/// Runs this process, and every thread that it starts from now on, on the processors chosen for
/// drawing, and has the software rasteriser draw on 8 threads unless the environment says
/// otherwise. To be called before the driver starts. Prints where it drew, and a warning where
/// that is fewer than 8 processors.
void PinForDrawing();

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
