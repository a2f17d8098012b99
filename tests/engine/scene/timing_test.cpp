/*
 * Checks what depends on the clock: delayed calls, routines, physics steps drawn between frames,
 * poses and the waits between network turns. A Counter adds 1 or 100, so that its sum tells which
 * calls have run, and a Mover records where it is drawn.
 */
#include "engine/scene/frame_loop.h"

#include <chrono>
#include <thread>

#include "support/frames.h"

namespace engine {
namespace {

using test::Advance;
using test::IsNear;
using test::RunFrames;

class Counter : public Component {
 public:
  int count = 0;

  void AddOne() { count += 1; }
  void AddHundred() { count += 100; }

  Routine CountSeconds() {
    while (true) {
      // Counts before the wait, so Run has already made the count 1 when it returns.
      ++count;
      co_await Seconds(1);
    }
  }
  Routine WaitThenAddHundred() {
    co_await RealSeconds(1);
    AddHundred();
  }
  Routine Nest() {
    co_await WaitThenAddHundred();
    // Waits for a routine through the handle that Run gives, where the line before awaits the
    // routine itself; both must hold up the outer one.
    co_await Run(WaitThenAddHundred());
    AddOne();
  }
  Routine HideOwnNode() {
    node().SetActive(false);
    AddOne();
    co_await NextFrame();
    AddHundred();
  }
  Routine Fail() {
    co_await NextFrame();
    Ref<Node>()->Destroy();
  }
  Routine NestFailure() {
    co_await Fail();
    AddOne();
  }
};

class Mover : public Component {
 public:
  std::vector<float> drawnAt;

  void OnPhysicsStep() override { node().Move(kForward * Time::Delta()); }
  void OnLateFrame() override { drawnAt.push_back(node().Position().z); }
};

class Timing : public testing::Test {
 protected:
  Ref<Counter> counter = CreateNode("Counter")->Add<Counter>();
};

TEST_F(Timing, DelayedCallsStackFireWhileInactiveAndWaitAtScaleZero) {
  counter->CallAfter(1, &Counter::AddOne);
  counter->CallAfter(1, &Counter::AddOne);
  counter->node().SetActive(false);
  Time::SetScale(0);
  Advance(2);
  // Two seconds at scale zero bring the calls no nearer. Once the scale is 1, a single second
  // fires both, although the node is inactive.
  EXPECT_EQ(counter->count, 0);
  EXPECT_EQ(Time::StepCount(), 0);
  Time::SetScale(1);
  Advance(1);
  EXPECT_EQ(counter->count, 2);
}

TEST_F(Timing, CancellingOneMethodLeavesTheOthers) {
  counter->CallRepeating(0, 1, &Counter::AddOne);
  counter->CallAfter(4, &Counter::AddHundred);
  Advance(2.5f);
  counter->CancelCall(&Counter::AddOne);
  EXPECT_TRUE(counter->IsCallPending(&Counter::AddHundred));
  Advance(3);
  // Three calls, at 0, 1 and 2 s, came before the cancelling at 2.5 s; the hundred followed at 4
  // s.
  EXPECT_EQ(counter->count, 103);
}

TEST_F(Timing, ARoutineSurvivesDisablingAndEndsWithItsNode) {
  const RoutineHandle routine = counter->Run(counter->CountSeconds());
  EXPECT_EQ(counter->count, 1);
  counter->SetEnabled(false);
  Advance(1.5f);
  EXPECT_EQ(counter->count, 2);
  counter->node().SetActive(false);
  // Switching the node on again does not revive the routine: the count stays at 2.
  counter->node().SetActive(true);
  Advance(2);
  EXPECT_EQ(counter->count, 2);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Timing, RoutinesNestAndRealTimeGoesOnAtScaleZero) {
  Time::SetScale(0);
  counter->Run(counter->Nest());
  Advance(1.5f);
  EXPECT_EQ(counter->count, 100);
  Advance(0.6f);
  // The waits end after 1 s and 2 s of real time, so 1.5 s gives 100, and 2.1 s gives 100 + 100 +
  // 1.
  EXPECT_EQ(counter->count, 201);
}

TEST_F(Timing, ARoutineThatHidesItsNodeRunsToItsNextWaitOnly) {
  counter->Run(counter->HideOwnNode());
  RunFrames(3);
  EXPECT_EQ(counter->count, 1);
}

TEST_F(Timing, AFaultInANestedRoutineEndsTheOuterOne) {
  counter->Run(counter->NestFailure());
  RunFrames(3);
  // The fault is counted once, though it passes through two routines.
  EXPECT_EQ(TakeFaultCount(), 1);
  EXPECT_EQ(counter->count, 0);
}

TEST(Interpolation, WhatStepsMoveIsDrawnEvenlyAndKeepsItsTruePose) {
  constexpr float kFrame = 1.0f / 144;
  const auto mover = CreateNode("Mover")->Add<Mover>();
  for (int i = 0; i < 144; ++i) FrameLoop::RunFrame(kFrame);
  // Leaves out the first samples, before the drawn motion has become even.
  for (std::size_t i = 4; i < mover->drawnAt.size(); ++i) {
    ASSERT_NEAR(mover->drawnAt[i] - mover->drawnAt[i - 1], kFrame, 1e-4f) << i;
  }
  EXPECT_TRUE(IsNear(mover->node().Position(), kForward));
}

TEST(Pose, ReparentingKeepsTheWorldPoseAndScaleZeroGivesNoNaN) {
  const auto parent = CreateNode("Parent", {1, 2, 3}, Euler(10, 80, 0));
  parent->SetLocalScale(2);
  const auto child = CreateNode("Child", {5, 0, 0}, Euler(0, 30, 0));
  child->SetParent(parent);
  EXPECT_TRUE(IsNear(child->Position(), {5, 0, 0}));
  EXPECT_TRUE(IsNear(child->Forward(), Euler(0, 30, 0) * kForward));
  EXPECT_TRUE(IsNear(child->WorldScale(), kOne));

  parent->SetLocalScale(0);
  child->SetPosition({9, 9, 9});
  // At scale zero no local position can reach (9, 9, 9), so the child falls onto its parent.
  EXPECT_TRUE(IsNear(child->Position(), {1, 2, 3}));
}

TEST(NetworkTurns, TheLongestWaitRunsFromTurnToTurnAndTheWorkDoneWhileBusyEndsIt) {
  const auto hold = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
  test::RunFrames();
  FrameLoop::TakeLongestWait();
  hold(60);
  test::RunFrames();
  EXPECT_GE(FrameLoop::TakeLongestWait(), 0.06);
  // Long work that turns the network halfway through: two waits of half the length.
  hold(35);
  FrameLoop::KeepResponsive();
  hold(35);
  test::RunFrames();
  const double split = FrameLoop::TakeLongestWait();
  EXPECT_GE(split, 0.035);
  // The two holds make 70 ms together, so a wait below 65 ms shows that KeepResponsive split them.
  EXPECT_LT(split, 0.065);
}

}  // namespace
}  // namespace engine
