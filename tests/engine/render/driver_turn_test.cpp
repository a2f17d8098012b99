#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/screen_pass.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Counts the threads that are in a turn, and notes whether two ever were at once.
struct Calls {
  std::atomic<int> inside = 0;
  std::atomic<bool> overlapped = false;
  std::atomic<int> done = 0;

  void Call() {
    if (++inside > 1) overlapped = true;
    std::this_thread::sleep_for(1ms);
    --inside;
    ++done;
  }
};

TEST(DriverTurnTest, OneThreadCallsTheDriverAtATimeAndATurnNestsWithinItsOwn) {
  Calls calls;
  std::thread other;
  {
    const DriverTurn outer;
    ++calls.inside;
    other = std::thread([&] {
      for (int i = 0; i < 20; ++i) {
        const DriverTurn turn;
        calls.Call();
      }
    });
    {
      const DriverTurn inner;  // Its end does not give the turn up.
    }
    std::this_thread::sleep_for(30ms);
    EXPECT_EQ(calls.done, 0) << "the other thread called while this one held the turn";
    --calls.inside;
  }
  for (int i = 0; i < 20; ++i) {
    const DriverTurn turn;
    calls.Call();
  }
  other.join();
  EXPECT_FALSE(calls.overlapped);
  EXPECT_EQ(calls.done, 40);
}

TEST(DriverTurnTest, AThreadThatWaitsGivesItsTurnsUpAndTakesThemBackWhole) {
  Calls calls;
  std::atomic<bool> laterIn = false;
  std::thread other;
  std::thread later;
  {
    const DriverTurn outer;
    {
      const DriverTurn nested;
      other = std::thread([&] {
        const DriverTurn turn;
        calls.Call();
      });
      std::this_thread::sleep_for(20ms);
      EXPECT_EQ(calls.done, 0);
      {
        const DriverTurnAside away;
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (calls.done == 0 && std::chrono::steady_clock::now() < deadline) {
          std::this_thread::sleep_for(1ms);
        }
      }
      EXPECT_EQ(calls.done, 1) << "the waiting thread did not have its turn meanwhile";
      later = std::thread([&] {
        const DriverTurn turn;
        laterIn = true;
      });
    }
    // Both turns were taken back: the end of the nested one leaves the outer one held.
    std::this_thread::sleep_for(20ms);
    EXPECT_FALSE(laterIn);
  }
  later.join();
  other.join();
  EXPECT_TRUE(laterIn);
  EXPECT_FALSE(calls.overlapped);
}

}  // namespace
}  // namespace engine
