#pragma once

#include <chrono>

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

}  // namespace engine
