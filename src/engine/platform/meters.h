#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

/// Figures for tools to report. Nothing in play may depend on them.
namespace engine {

struct Traffic {
  /// Since the process began. Whatever writes to a socket of the game adds to it.
  static inline std::uint64_t bytesSent = 0;
};

/// The processor time that this thread has used, which other busy processes do not inflate.
inline double ThreadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Milliseconds of the wall clock from an arbitrary start, for what a player waits.
inline double WallMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now).count();
}

}  // namespace engine
