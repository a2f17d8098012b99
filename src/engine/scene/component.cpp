/*
 * Carries a component through its life, from uncreated to ended, and works out from that stage,
 * its own switch and its node's activity whether it runs. `RefreshRunning` is where the running
 * state flips, and with it the hook lists and `OnEnable` or `OnDisable`. Delayed calls and
 * routines are handed to the scheduler, while hooks and message handlers run inside `Guard`.
 * Ending takes two calls, `BeginEnding` and then `End`.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  RefreshRunning();
}

void Component::Destroy(float delay) { SceneGraph::Instance().RequestDestruction(*this, delay); }

void Component::CallAfter(float delay, std::function<void()> call) {
  Scheduler::Instance().AddCall(*this, nullptr, std::move(call), delay, 0);
}

RoutineHandle Component::Run(Routine routine) {
  if (!node_->IsActive() || life_ >= Life::kEnding) {
    LogWarning("{} cannot start a routine on the inactive \"{}\"", type_->name, node_->Name());
    return {};
  }
  hasRunRoutines_ = true;
  return Scheduler::Instance().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutines() {
  // The flag spares the scheduler a search for components that have run no routine since the last
  // stop.
  if (std::exchange(hasRunRoutines_, false)) Scheduler::Instance().StopRoutines(*this);
}

void Component::Create() {
  life_ = Life::kCreating;
  Guard("OnCreate", [this] { OnCreate(); });
  // `OnCreate` may itself have led to `BeginEnding`; the stage is then past `kCreating` and must
  // not be set back to `kCreated`.
  if (life_ == Life::kCreating) life_ = Life::kCreated;
}

void Component::RefreshRunning() {
  const bool shouldRun = life_ == Life::kCreated && enabled_ && node_->IsActive();
  // `running_` changes before the hook is called, so a nested refresh from inside `OnEnable` or
  // `OnDisable` compares with the new state.
  if (std::exchange(running_, shouldRun) == shouldRun) return;
  if (shouldRun) {
    HookLists::Instance().Enter(*this);
    Guard("OnEnable", [this] { OnEnable(); });
  } else {
    HookLists::Instance().Leave(*this);
    Guard("OnDisable", [this] { OnDisable(); });
  }
}

void Component::BeginEnding() {
  if (life_ >= Life::kEnding) return;
  // A component that was never created skips `kEnding`, so `End` calls no `OnDestroy` for it.
  life_ = life_ == Life::kUncreated ? Life::kEnded : Life::kEnding;
  StopRoutines();
  // The stage has already moved on, so this can only switch off: a running component leaves the
  // hook lists and gets `OnDisable`.
  RefreshRunning();
}

void Component::End() {
  if (std::exchange(life_, Life::kEnded) != Life::kEnding) return;
  Guard("OnDestroy", [this] { OnDestroy(); });
}

bool Component::Answers(std::string_view message) const {
  if (!type_->messages) ListMessages(type_->messages.emplace());
  return type_->messages->Find(message) != nullptr;
}

void Component::Receive(std::string_view message, const std::any& argument) {
  if (!type_->messages) ListMessages(type_->messages.emplace());
  if (const auto* handler = type_->messages->Find(message)) {
    Guard(message, [&] { (*handler)(*this, argument); });
  }
}

void Component::Schedule(Method method, float delay, float interval) {
  const auto call = [this, method] { (this->*method)(); };
  Scheduler::Instance().AddCall(*this, method, call, delay, interval);
}

void Component::Unschedule(Method method) { Scheduler::Instance().CancelCalls(*this, method); }

bool Component::IsScheduled(Method method) const {
  return Scheduler::Instance().HasCall(*this, method);
}

void Component::ReportOwnFault(std::string_view during, std::string_view what) const {
  ReportFault(fmt::format("{} on \"{}\" ({})", type_->name, node_->Name(), during), what);
}

}  // namespace engine
