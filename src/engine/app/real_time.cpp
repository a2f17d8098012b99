#include "engine/app/real_time.h"

#include <csignal>
#include <thread>

namespace engine {
namespace {

constexpr int kMostFramesMadeUp = 3;

volatile std::sig_atomic_t toldToEnd = 0;

}  // namespace

float FrameClock::Tick(float shortest) {
  using Seconds = std::chrono::duration<float>;
  const auto length = std::chrono::duration_cast<Clock::duration>(Seconds(shortest));
  due_ = std::max(due_ + length, Clock::now() - kMostFramesMadeUp * length);
  std::this_thread::sleep_until(due_);
  const Clock::time_point before = std::exchange(last_, Clock::now());
  return Seconds(last_ - before).count();
}

void CatchEndSignals() {
  struct sigaction action = {};
  action.sa_handler = [](int) { toldToEnd = 1; };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasToldToEnd() { return toldToEnd != 0; }

}  // namespace engine
