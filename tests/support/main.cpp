/*
 * Runs each chosen test in a process of its own: before the tests start, the listener forks a
 * child for each one, which executes this same binary filtered to that test, and the parent exits
 * with the tally without running a test itself. A child finds just one test chosen, so it runs it
 * in place.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/fault.h"
#include "engine/scene/frame_loop.h"
#include "support/exec.h"

namespace {

bool PassesInOwnProcess(const std::string& test) {
  const std::string filter = "--gtest_filter=" + test;
  const pid_t child = fork();
  if (child == 0) {
    test::ExecProgram(std::filesystem::read_symlink("/proc/self/exe"), {filter, "--gtest_brief=1"});
  }
  int status = 0;
  // The status is 0 only for a normal exit with code 0, so a child killed by a signal counts as
  // failed, and so does a failed fork.
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<std::string> ChosenTests(const testing::UnitTest& all) {
  std::vector<std::string> names;
  for (int i = 0; i < all.total_test_suite_count(); ++i) {
    const testing::TestSuite& suite = *all.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const testing::TestInfo& test = *suite.GetTestInfo(j);
      if (test.should_run()) names.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  return names;
}

/// Game classes keep statics, so every test gets a process of its own. A fault fails its test.
class IsolatingListener : public testing::EmptyTestEventListener {
 public:
  void OnTestIterationStart(const testing::UnitTest& all, int) override {
    const std::vector<std::string> tests = ChosenTests(all);
    // This is where a child stops: without it, it would start a child for its one test, and so on
    // without end.
    if (tests.size() < 2) return;
    std::size_t failed = 0;
    for (const std::string& test : tests) {
      if (PassesInOwnProcess(test)) continue;
      std::printf("FAILED: %s\n", test.c_str());
      ++failed;
    }
    std::printf("%zu passed, %zu failed\n", tests.size() - failed, failed);
    std::exit(failed == 0 ? 0 : 1);
  }

  void OnTestEnd(const testing::TestInfo&) override {
    // The shutdown comes before the count, so that faults raised by it fail the test too.
    engine::FrameLoop::Shutdown();
    EXPECT_EQ(engine::FaultCount(), 0) << "the log names the faults";
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(
      new IsolatingListener);  // It takes ownership.
  return RUN_ALL_TESTS();
}
