#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A started routine and what it waits for.
struct RunningRoutine {
  Ref<Component> owner;
  std::optional<Routine> routine;  ///< Empty once it has ended.
  std::coroutine_handle<> resumePoint;
  Wait::Moment moment = Wait::Moment::kAfterFrameHooks;
  std::function<bool()> waitIsOver;
  bool executing = false;
  bool stopped = false;

  void Begin();
  void Resume();
  void Stop();
};

/// The delayed calls and routines of all components. Internal to the scene library.
class Scheduler {
 public:
  static Scheduler& Instance();

  /// `method` only identifies the call; `interval` is 0 for one that does not repeat.
  void AddCall(Component& owner, Component::Method method, std::function<void()> call, float delay,
               float interval);
  /// A null `method` stands for all of the owner's calls.
  void CancelCalls(const Component& owner, Component::Method method);
  bool HasCall(const Component& owner, Component::Method method) const;
  void RunDueCalls();

  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutines(const Component& owner);
  void ResumeRoutines(Wait::Moment moment);

 private:
  struct DelayedCall {
    Ref<Component> owner;
    Component::Method method;
    std::function<void()> call;
    double due;
    float interval;

    bool Matches(const Component& component, Component::Method wanted) const {
      return owner == component && (!wanted || method == wanted);
    }
  };

  std::map<std::uint64_t, DelayedCall> calls_;  ///< In the order they were asked for.
  std::uint64_t lastCall_ = 0;
  std::vector<std::shared_ptr<RunningRoutine>> routines_;
};

/// Whether a clock has reached `due`, allowing for the rounding of summed frame lengths.
inline bool IsDue(double due, double now) { return due <= now + 1e-5; }

}  // namespace engine
