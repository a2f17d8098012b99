/*
 * Ties coroutine frames to the `RunningRoutine` they belong to. Awaiting a routine moves control
 * into its frame, while awaiting a wait stores the innermost frame, the moment and the condition
 * for resuming it.
 */
#include "engine/scene/routine.h"

#include "engine/scene/scheduler.h"

namespace engine {
namespace {

Wait UntilClock(double (*clock)(), float seconds) {
  // `due` is fixed when the wait is made, not when it is awaited.
  return Until([clock, due = clock() + seconds] { return IsDue(due, clock()); });
}

}  // namespace

Routine::Frame Routine::await_suspend(Frame caller) const {
  frame_.promise().running = caller.promise().running;
  frame_.promise().caller = caller;
  return frame_;
}

void Routine::await_resume() const {
  // An exception that ended the inner routine surfaces at the outer one's `co_await`.
  if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.resumePoint = frame;
  running.moment = moment_;
  running.waitIsOver = isOver_;
}

Wait Seconds(float seconds) { return UntilClock(&Time::ExactNow, seconds); }

Wait RealSeconds(float seconds) { return UntilClock(&Time::ExactRealNow, seconds); }

Wait NextFrame() {
  return Until([] { return true; });
}

Wait EndOfFrame() {
  return {Wait::Moment::kEndOfFrame, [] { return true; }};
}

// A wait made in frame 10 first calls its condition in frame 11, because the frame test comes
// first.
Wait Until(std::function<bool()> condition) {
  return {Wait::Moment::kAfterFrameHooks,
          [condition = std::move(condition), frame = Time::FrameCount()] {
            return Time::FrameCount() > frame && condition();
          }};
}

bool RoutineHandle::IsRunning() const {
  const auto running = running_.lock();
  return running && !running->stopped;
}

void RoutineHandle::Stop() const {
  if (const auto running = running_.lock()) running->Stop();
}

void RoutineHandle::await_suspend(Routine::Frame frame) const {
  Until([handle = *this] { return !handle.IsRunning(); }).await_suspend(frame);
}

}  // namespace engine
