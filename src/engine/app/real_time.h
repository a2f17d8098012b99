#pragma once

#include <chrono>
#include <filesystem>

/// What every runner needs that keeps pace with the world outside.
namespace engine {

/// Measures frames by the wall clock and keeps them from coming too fast.
class FrameClock {
 public:
  /// Sleeps until the next frame is due, on average `shortest` seconds after the one before, and
  /// returns the seconds since the last call. A short delay is made up for, a long stall is not.
  float Tick(float shortest);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

/// Makes SIGTERM, SIGINT and SIGHUP ask for an orderly end, and a broken pipe a plain error.
void CatchEndSignals();
bool WasToldToEnd();
/// Logs why the main loop has ended, when a signal told it to.
void LogEndSignal();

/// Has a crash (a bad memory access, an abort, a bad instruction or a bad sum) written to standard
/// error and to the end of `log`, with the calls that led to it, before the process dies of it as
/// it would have. Builds with the address sanitizer keep the sanitizer's own report.
void CatchCrashes(const std::filesystem::path& log);

}  // namespace engine
