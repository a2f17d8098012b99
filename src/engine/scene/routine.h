#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RunningRoutine;

/// A coroutine that a component starts with `Run`. It waits with `co_await` on one of the waits
/// below, on another `Routine` (which then runs inside it) or on a `RoutineHandle`.
///
/// Take parameters by value, and make it a member function rather than a capturing lambda: it
/// outlives the call that made it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct ReturnToCaller {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
    void await_resume() noexcept {}
  };

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  Frame await_suspend(Frame caller) const;
  void await_resume() const;

 private:
  friend struct RunningRoutine;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Something that a routine waits for.
class Wait {
 public:
  /// Where in the frame a wait is looked at.
  enum class Moment { kAfterFrameHooks, kEndOfFrame };

  Wait(Moment moment, std::function<bool()> isOver) : moment_(moment), isOver_(std::move(isOver)) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  Moment moment_;
  std::function<bool()> isOver_;
};

/// Scaled time; always at least until the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait EndOfFrame();
/// Looks once a frame, from the next one on.
Wait Until(std::function<bool()> condition);

/// A routine that was started. An empty handle, or one whose routine has ended, is harmless.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running_(std::move(running)) {}

  bool IsRunning() const;
  /// A routine that stops itself goes on to its next wait.
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(Routine::Frame frame) const;
  void await_resume() const {}

 private:
  std::weak_ptr<RunningRoutine> running_;
};

}  // namespace engine
