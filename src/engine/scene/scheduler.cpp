/*
 * Runs the delayed calls and the routines of components when the frame loop's time or moment for
 * them comes. Calls wait in a map by id and are run by due time; routines wait in a list and are
 * resumed once their wait says it is over. Both run code that may add, cancel or stop entries
 * here, so the loops work on copies or indices, and stopped routines are removed only after a
 * round.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/core/immortal.h"

namespace engine {

void RunningRoutine::Begin() {
  routine->frame_.promise().running = this;
  resumePoint = routine->frame_;
  Resume();
}

void RunningRoutine::Resume() {
  Component& component = *owner;
  // Lets `Stop` see that it was called from within the routine, whose frame must not be destroyed
  // while it runs.
  executing = true;
  resumePoint.resume();
  executing = false;
  if (routine->frame_.done()) {
    component.Guard("a routine", [this] { routine->await_resume(); });
    stopped = true;
  }
  // Completes a stop that was asked for during execution, when only the mark could be set.
  if (stopped) Stop();
}

void RunningRoutine::Stop() {
  stopped = true;
  if (!executing) routine.reset();
}

Scheduler& Scheduler::Instance() { return Immortal<Scheduler>(); }

void Scheduler::AddCall(Component& owner, Component::Method method, std::function<void()> call,
                        float delay, float interval) {
  calls_[++lastCall_] = {owner, method, std::move(call), Time::ExactNow() + delay, interval};
}

void Scheduler::CancelCalls(const Component& owner, Component::Method method) {
  std::erase_if(calls_, [&](const auto& entry) { return entry.second.Matches(owner, method); });
}

bool Scheduler::HasCall(const Component& owner, Component::Method method) const {
  return std::ranges::any_of(
      calls_, [&](const auto& entry) { return entry.second.Matches(owner, method); });
}

void Scheduler::RunDueCalls() {
  std::erase_if(calls_, [](const auto& entry) { return !entry.second.owner; });
  std::vector<std::pair<double, std::uint64_t>> due;
  for (const auto& [id, call] : calls_) {
    if (IsDue(call.due, Time::ExactNow())) due.emplace_back(call.due, id);
  }
  // Sorts by due time and then by id, so calls due at the same time run in the order they were
  // asked for.
  std::ranges::sort(due);
  for (const auto& [time, id] : due) {
    const auto entry = calls_.find(id);
    if (entry == calls_.end()) continue;  // An earlier call cancelled it.
    // A copy, because the call may cancel itself and so erase its entry while it runs.
    const DelayedCall call = entry->second;
    if (call.interval > 0) {
      // An interval of 1 due at 5 is next due at 6 if it is now 5.02. If it is already 8, it is
      // next due at 8, so missed repeats are not all made up for.
      entry->second.due = std::max(call.due + call.interval, Time::ExactNow());
    } else {
      // Erased before it runs, so that the call can ask for itself again.
      calls_.erase(entry);
    }
    if (call.owner) call.owner->Guard("a delayed call", call.call);
  }
}

RoutineHandle Scheduler::StartRoutine(Component& owner, Routine routine) {
  // Holds its own share of the routine, as `Begin` may start others and make the list move its
  // elements.
  const auto running = routines_.emplace_back(std::make_shared<RunningRoutine>());
  running->owner = owner;
  running->routine.emplace(std::move(routine));
  running->Begin();
  return RoutineHandle(running);
}

// Leaves stopped routines in the list, since `ResumeRoutines` may be going through it by index.
void Scheduler::StopRoutines(const Component& owner) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    if (routines_[i]->owner == owner) routines_[i]->Stop();
  }
}

void Scheduler::ResumeRoutines(Wait::Moment moment) {
  // Routines that start on the way are appended, and wait for the next round.
  for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
    RunningRoutine& running = *routines_[i];
    if (running.stopped || running.moment != moment) continue;
    bool isOver = false;
    const bool answered = running.owner->Guard("a wait", [&] { isOver = running.waitIsOver(); });
    if (!answered) running.Stop();
    // The wait itself may have stopped the routine.
    if (isOver && !running.stopped) running.Resume();
  }
  std::erase_if(routines_, [](const auto& running) { return running->stopped; });
}

}  // namespace engine
