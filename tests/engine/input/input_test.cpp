/*
 * Feeds raw key, mouse and finger events in and checks what game code reads back, per frame and
 * per physics step. Events may arrive faster than either runs, so a press and release between two
 * frames must still be seen once by both. Watcher adds up what each kind of callback sees, and the
 * tests compare the totals after a number of frames.
 */
#include "engine/input/input_feed.h"
#include "engine/input/input_routing.h"
#include "engine/scene/frame_loop.h"
#include "support/frames.h"

namespace engine {
namespace {

using test::RunFrames;

struct Seen {
  int presses = 0;
  int releases = 0;
  int virtualPresses = 0;
  float mouseX = 0;
  Vec2 dragged;
  std::vector<TouchPhase> edges;

  // To be called once per frame or step, since it adds what is current at that moment. Movement
  // counts in every phase, but moved and stationary touches leave no entry in edges: their number
  // depends on the frame rate.
  void Look() {
    presses += Input::WasPressed(Key::kG);
    releases += Input::WasReleased(Key::kG);
    virtualPresses += VirtualInput::WasButtonPressed("Jump");
    mouseX += Input::Axis("Mouse X");
    for (const Touch& touch : Input::Touches()) {
      dragged += touch.delta;
      if (touch.phase == TouchPhase::kMoved || touch.phase == TouchPhase::kStationary) continue;
      edges.push_back(touch.phase);
    }
  }
};

struct Watcher : Component {
  void OnFrame() override { inFrames.Look(); }
  void OnPhysicsStep() override { inSteps.Look(); }

  Seen inFrames;
  Seen inSteps;
};

// Everything begins and ends before a single frame has run. The mouse moves 30, which the axis
// reports as 3, and the finger travels (140 - 100, 90 - 100) = (40, -10).
void DoEverythingAtOnce() {
  InputFeed::SetKey(Key::kG, true);
  InputFeed::SetKey(Key::kG, false);
  VirtualInput::SetButton("Jump", true);
  VirtualInput::SetButton("Jump", false);
  InputFeed::MoveMouse({0, 0}, {30, 0});
  InputFeed::FingerDown(3, {100, 100});
  InputFeed::FingerUp(3, {140, 90});
}

TEST(InputTest, FramesAndStepsEachSeeEverythingOnceAtAnyFrameRate) {
  // Short frames may pass with no step between them, and a long one may hold several steps;
  // neither may lose an event or count it twice.
  for (const float frameLength : {0.004f, 1 / 60.0f, 0.07f}) {
    const auto watcher = CreateNode("Watcher")->Add<Watcher>();
    DoEverythingAtOnce();
    for (int frame = 0; frame < 20; ++frame) FrameLoop::RunFrame(frameLength);
    for (const Seen& seen : {watcher->inFrames, watcher->inSteps}) {
      EXPECT_EQ(seen.presses, 1);
      EXPECT_EQ(seen.releases, 1);
      EXPECT_EQ(seen.virtualPresses, 1);
      EXPECT_FLOAT_EQ(seen.mouseX, 3);
      EXPECT_EQ(seen.dragged, Vec2(40, -10));
      EXPECT_EQ(seen.edges, (std::vector{TouchPhase::kBegan, TouchPhase::kEnded}));
    }
  }
}

TEST(InputTest, WhatIsDoneWhilePausedDoesNotReachTheSteps) {
  const auto watcher = CreateNode("Watcher")->Add<Watcher>();
  Time::SetScale(0);
  DoEverythingAtOnce();
  RunFrames(3);
  // When steps run again, the presses made during the pause have to be gone, not saved up for the
  // first step.
  Time::SetScale(1);
  RunFrames(5);
  EXPECT_EQ(watcher->inFrames.presses, 1);
  EXPECT_EQ(watcher->inSteps.presses + watcher->inSteps.virtualPresses, 0);
  EXPECT_TRUE(watcher->inSteps.edges.empty());
}

TEST(InputTest, TheCapturedMouseIsOneSteadyFingerWhateverItsButtonsDo) {
  const auto watcher = CreateNode("Watcher")->Add<Watcher>();
  InputRouting::SetLookFinger(LookFinger{.area = 1, .position = {640, 360}, .sensitivity = 2});
  InputFeed::SetKey(Key::kMouseLeft, true);
  // The drag is 5000 * 2 = 10000, yet the finger's position stays at the given point. The left
  // button is held, and must not add a second finger.
  InputFeed::MoveMouse({0, 0}, {5000, 0});
  RunFrames(5);
  EXPECT_TRUE(InputFeed::WantsMouseCaptured());
  ASSERT_EQ(Input::Touches().Count(), 1);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(640, 360));
  EXPECT_EQ(watcher->inSteps.dragged, Vec2(10000, 0));

  // Taking the look finger away ends its touch in the ordinary way, as kEnded and not kCanceled.
  InputRouting::SetLookFinger(std::nullopt);
  RunFrames(5);
  EXPECT_EQ(watcher->inSteps.edges, (std::vector{TouchPhase::kBegan, TouchPhase::kEnded}));
}

TEST(InputTest, TheBackKeyHasOneTakerAndDoesNotKeep) {
  InputFeed::SetKey(Key::kEscape, true);
  RunFrames();
  EXPECT_TRUE(Input::TakeBack());
  EXPECT_FALSE(Input::TakeBack());
  InputFeed::SetKey(Key::kEscape, false);
  // A new press that nobody takes for two frames has lapsed, so a screen opened later does not
  // react to it.
  InputFeed::SetKey(Key::kEscape, true);
  RunFrames(2);
  EXPECT_FALSE(Input::TakeBack());
}

TEST(InputTest, LosingTheFocusLetsGoOfKeysAndCancelsTheMouseFinger) {
  InputFeed::SetKey(Key::kW, true);
  InputFeed::SetKey(Key::kMouseLeft, true);
  // The axis is given time to climb to its full value, and the same time below to fall back.
  test::Advance(0.3f);
  EXPECT_EQ(Input::Axis("Vertical"), 1);
  InputFeed::ReleaseAll();
  RunFrames();
  // The finger is cancelled and not ended, so that losing the focus can be told from a lifted
  // finger.
  EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::kCanceled);
  test::Advance(0.3f);
  EXPECT_EQ(Input::Axis("Vertical"), 0);
}

TEST(InputTest, KeysAreFoundByNameInAnyCase) {
  EXPECT_EQ(KeyFromName("w"), Key::kW);
  EXPECT_EQ(KeyFromName("F10"), Key::kF10);
  EXPECT_EQ(KeyFromName("left shift"), Key::kLeftShift);
  EXPECT_EQ(KeyFromName(""), std::nullopt);
}

TEST(InputTest, KeypadDigitsAreKeysOfTheirOwn) {
  EXPECT_EQ(KeyFromName("Keypad 0"), Key::kKeypad0);
  EXPECT_EQ(KeyFromName("keypad 7"), Key::kKeypad7);
  // The plain digit names the key outside the keypad.
  EXPECT_EQ(KeyFromName("7"), Key::k7);
  EXPECT_EQ(KeyLabel(Key::kKeypad3), "Num 3");
}

}  // namespace
}  // namespace engine
