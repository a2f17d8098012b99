/*
 * Runs the engine without a window until a signal ends it, then crashes a child process, and
 * checks what each leaves on disk. Paths are set before the engine starts, and the files are read
 * after the run is over.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include "engine/app/application.h"
#include "engine/app/real_time.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

/// Has the process told to end after a third of a second.
class ShortShift : public Component {
 public:
  void OnStart() override {
    CallAfter(0.3f, [] { std::raise(SIGTERM); });
  }
  void OnQuit() override { Preferences::SetInt("frames", Time::FrameCount()); }
};

TEST(WindowlessRunner, KeepsRealTimeAndSavesWhenToldToEnd) {
  const TemporaryFolder home;
  setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
  const auto start = std::chrono::steady_clock::now();
  const auto build = [] { CreateNode("Shift")->Add<ShortShift>(); };
  EXPECT_EQ(RunWithoutWindow({.title = "Sample", .scenes = {{"Only", build}}}), 0);

  // The callback fires after 0.3 s of engine time, so a loop that raced ahead of the wall clock
  // would return sooner than 290 ms and count far more than 25 frames.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(290));
  const Json stored = *Json::Parse(ReadFile(home.Path() / "harrowmarch/preferences.json").value());
  EXPECT_LE(stored["frames"].AsInt().value(), 25);
  EXPECT_NE(ReadFile(home.Path() / "harrowmarch/harrowmarch.log").value().find("signal 15"),
            std::string::npos)
      << "the log says why it ended";
}

#ifndef __SANITIZE_ADDRESS__
TEST(CrashDeathTest, LeavesItsCauseAndCallsInTheLog) {
  const TemporaryFolder home;
  const auto log = home.Path() / "crash.log";
  // The braces run in a child process, so the signal kills only that one. Its log is on disk,
  // which lets the parent read it afterwards; the last argument is matched against the child's
  // stderr.
  EXPECT_EXIT(
      {
        CatchCrashes(log);
        std::raise(SIGSEGV);
      },
      testing::KilledBySignal(SIGSEGV), "bad memory access");
  const std::string written = ReadFile(log).value_or("");
  EXPECT_NE(written.find("fatal: a bad memory access"), std::string::npos) << written;
  EXPECT_NE(written.find("(+0x"), std::string::npos) << "the calls that led there " << written;
}
#endif

}  // namespace
}  // namespace engine
