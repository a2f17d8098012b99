#include "engine/app/real_time.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <thread>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kMostFramesMadeUp = 3;

volatile std::sig_atomic_t toldToEnd = 0;

#ifndef __SANITIZE_ADDRESS__
int crashLog = -1;

void WriteAll(int file, const char* text) {
  if (file < 0) return;
  for (std::size_t left = std::strlen(text); left > 0;) {
    const ssize_t written = write(file, text, left);
    if (written <= 0) return;
    text += written;
    left -= static_cast<std::size_t>(written);
  }
}

const char* CrashName(int signal) {
  switch (signal) {
    case SIGSEGV:
      return "fatal: a bad memory access (SIGSEGV)\n";
    case SIGBUS:
      return "fatal: a bad memory access (SIGBUS)\n";
    case SIGABRT:
      return "fatal: aborted (SIGABRT)\n";
    case SIGFPE:
      return "fatal: a bad sum (SIGFPE)\n";
    default:
      return "fatal: a bad instruction (SIGILL)\n";
  }
}

/// Only calls that are safe inside a signal handler, and the stack trace's, which are loaded
/// beforehand.
[[maybe_unused]] void OnCrash(int signal) {
  void* calls[64];
  const int count = backtrace(calls, 64);
  for (const int file : {STDERR_FILENO, crashLog}) {
    if (file < 0) continue;
    WriteAll(file, CrashName(signal));
    backtrace_symbols_fd(calls, count, file);
  }
  // The handler was reset on entry: raised again, the signal ends the process as it would have.
  std::raise(signal);
}
#endif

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
  action.sa_handler = [](int signal) { toldToEnd = signal; };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool WasToldToEnd() { return toldToEnd != 0; }

void LogEndSignal() {
  if (toldToEnd != 0) Log("Ending, told to by signal {} ({})", toldToEnd, strsignal(toldToEnd));
}

void CatchCrashes(const std::filesystem::path& log) {
#ifndef __SANITIZE_ADDRESS__
  if (crashLog >= 0) close(crashLog);
  crashLog = open(log.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  // The first trace loads what it needs, which a signal handler could not.
  void* calls[1];
  backtrace(calls, 1);
  static std::byte spare[64 * 1024];  // A stack of its own, for a crash by an overflowing stack.
  const stack_t stack{.ss_sp = spare, .ss_flags = 0, .ss_size = sizeof spare};
  sigaltstack(&stack, nullptr);
  struct sigaction action = {};
  action.sa_handler = OnCrash;
  action.sa_flags = SA_RESETHAND | SA_ONSTACK;
  for (const int signal : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL}) {
    sigaction(signal, &action, nullptr);
  }
#else
  (void)log;
#endif
}

}  // namespace engine
