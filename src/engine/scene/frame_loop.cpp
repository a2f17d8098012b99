/*
 * Runs a frame as a fixed sequence of stages, component hooks, delayed calls and routines, with as
 * many physics steps in between as game time has become due. Other libraries hang their work on
 * the stages through `AddWork`. Requested destruction and scene loading wait until the hooks and
 * drawing are over. Long work between frames can call `KeepResponsive`, which shares its record of
 * turns with the frame's network stage.
 */
#include "engine/scene/frame_loop.h"

#include <array>
#include <chrono>
#include <deque>
#include <thread>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/step_interpolation.h"

namespace engine {
namespace {

/// Seconds. After a longer stall the game slows down rather than leaps.
constexpr float kLongestFrame = 0.1f;

using WorkList = std::deque<std::function<void()>>;
using WorkTable = std::array<WorkList, static_cast<int>(Stage::kShutdown) + 1>;

/// Seconds between two turns of the work done while busy.
constexpr double kBusyTurn = 0.02;

using Clock = std::chrono::steady_clock;
/// When the network was last looked after, by a frame or by the work done while busy.
Clock::time_point lastTurn;
/// The longest time between two such turns since it was last taken.
Clock::duration longestWait{};

void NoteTurn(Clock::time_point now) {
  // A default time point means that there was no turn yet, so the first one measures no wait.
  if (lastTurn != Clock::time_point{}) longestWait = std::max(longestWait, now - lastTurn);
  lastTurn = now;
}

bool quitRequested = false;
/// The thread that runs the frames; until the first frame, the one that started the program.
std::thread::id frameThread = std::this_thread::get_id();

WorkList& WorkAt(Stage stage) { return Immortal<WorkTable>()[static_cast<int>(stage)]; }

void RunStage(Stage stage) {
  const WorkList& work = WorkAt(stage);
  // The size is read anew each time, so work added to this stage by its own work still runs in
  // this round. Appending to a deque leaves the function being run where it is.
  for (std::size_t i = 0; i < work.size(); ++i) Guarded("the engine", work[i]);
}

}  // namespace

void FrameLoop::AddWork(Stage stage, std::function<void()> work) {
  WorkAt(stage).push_back(std::move(work));
}

void FrameLoop::RunFrame(float realSeconds, const std::function<void()>& draw) {
  frameThread = std::this_thread::get_id();
  HookLists& hooks = HookLists::Instance();
  Scheduler& scheduler = Scheduler::Instance();
  ++Time::frameCount_;
  Time::realDelta_ = realSeconds;
  Time::realNow_ += realSeconds;
  hooks.StartPending();
  RunStage(Stage::kInput);
  RunStage(Stage::kPointers);
  RunStage(Stage::kNetwork);
  NoteTurn(Clock::now());

  // The cap comes before the scale: a stall of 0.5 s at scale 2 advances game time by 0.2 s, while
  // real time advances by the full 0.5 s.
  Time::delta_ = std::min(realSeconds, kLongestFrame) * Time::scale_;
  Time::now_ += Time::delta_;
  RunDueSteps();

  hooks.Call(Hook::kFrame);
  scheduler.RunDueCalls();
  scheduler.ResumeRoutines(Wait::Moment::kAfterFrameHooks);
  hooks.StartPending();
  RunStage(Stage::kNavigation);
  RunStage(Stage::kAnimation);

  // The late hooks, presentation and GUI hooks run inside `Redraw`, and so between `Apply` and
  // `Undo` of the step interpolation.
  Redraw([&] {
    hooks.Call(Hook::kLateFrame);
    hooks.StartPending();
    RunStage(Stage::kPresentation);
    hooks.Call(Hook::kGui);
    if (draw) draw();
  });

  scheduler.ResumeRoutines(Wait::Moment::kEndOfFrame);
  SceneGraph::Instance().DestroyRequested();
  SceneLoader::Continue();
  RunStage(Stage::kFrameEnd);
}

void FrameLoop::Redraw(const std::function<void()>& draw) {
  StepInterpolation::Apply(StepFraction());
  Guarded("drawing", draw);
  StepInterpolation::Undo();
}

void FrameLoop::RunDueSteps() {
  // Game time left over stays for later frames. The scale is tested before each step, so setting
  // it to zero during one stops the catching up.
  while (Time::scale_ > 0 && IsDue(Time::stepTime_ + Time::stepLength_, Time::now_)) {
    HookLists::Instance().StartPending();
    StepInterpolation::BeginStep();
    Time::stepTime_ += Time::stepLength_;
    ++Time::stepCount_;
    Time::inStep_ = true;
    RunStage(Stage::kBeforeStep);
    HookLists::Instance().Call(Hook::kPhysicsStep);
    RunStage(Stage::kPhysics);
    Time::inStep_ = false;
  }
}

float FrameLoop::StepFraction() {
  // With steps of 0.02 s, a game time of 0.05 and the last step at 0.04, this is 0.5.
  return static_cast<float>(Time::now_ - Time::stepTime_) / Time::stepLength_;
}

void FrameLoop::KeepResponsive() {
  if (std::this_thread::get_id() != frameThread) return;
  const Clock::time_point now = Clock::now();
  if (now - lastTurn < std::chrono::duration<double>(kBusyTurn)) return;
  // Noted before the work runs, so that a call to `KeepResponsive` from within that work returns
  // at once while the turn is fresh.
  NoteTurn(now);
  RunStage(Stage::kWhileBusy);
}

double FrameLoop::TakeLongestWait() {
  return std::chrono::duration<double>(std::exchange(longestWait, {})).count();
}

void FrameLoop::RequestQuit() {
  if (!quitRequested) Log("Ending, as asked");
  quitRequested = true;
}

bool FrameLoop::IsQuitRequested() { return quitRequested; }

void FrameLoop::Shutdown() {
  quitRequested = true;
  for (const Ref<Component>& component : FindAll<Component>()) {
    component->Guard("OnQuit", [&component] { component->OnQuit(); });
  }
  // `OnQuit` has gone round by now, so its handlers ran before this clearing. The shutdown work
  // follows it.
  SceneGraph::Instance().ClearEverything();
  RunStage(Stage::kShutdown);
  // A second shutdown does not run the same work again.
  WorkAt(Stage::kShutdown).clear();
}

}  // namespace engine
