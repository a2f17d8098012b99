#pragma once

#include <functional>

namespace engine {

/// Where the engine's other libraries do their work, in the order of the frame.
enum class Stage {
  kInput,         ///< Devices are read.
  kPointers,      ///< Widgets get their events.
  kNetwork,       ///< Messages and the platform's replies arrive.
  kBeforeStep,    ///< In each physics step, before its hooks.
  kPhysics,       ///< In each physics step, after its hooks.
  kNavigation,    ///< After the frame hooks, delayed calls and routines.
  kAnimation,     ///< Before the late hooks.
  kPresentation,  ///< After the late hooks: particles, sound, layout. GUI hooks and drawing follow.
  kFrameEnd,      ///< After destruction and loading: sending and saving.
  kWhileBusy,     ///< While the main thread is held by long work between frames.
  kShutdown,      ///< Once, after the last object is destroyed.
};

/// Drives the game. A library joins it on first use, so an executable pays for what it uses only.
class FrameLoop {
 public:
  /// `work` runs at that stage from now on, after the work added before it.
  static void AddWork(Stage stage, std::function<void()> work);

  /// One frame of `realSeconds`. Game time takes at most a tenth of a second of it.
  static void RunFrame(float realSeconds, const std::function<void()>& draw = {});
  /// Between frames: calls `draw` with the nodes standing as the last frame would have drawn them.
  static void Redraw(const std::function<void()>& draw);

  /// For work that holds the thread of the frames for seconds, such as baking a navigation mesh or
  /// the first drawing of a scene: call it often meanwhile, and what may not wait, the network's
  /// answers to its peers, goes on. Cheap, and nothing in a frame that keeps its pace. Game
  /// objects hear nothing of it. From another thread it does nothing.
  static void KeepResponsive();
  /// Seconds: the longest that the network went unattended since the last call, from one of its
  /// turns (a frame's, or one of the work done while busy) to the next. Then it counts again.
  static double TakeLongestWait();
  /// Asks whoever runs the frames to stop after this one.
  static void RequestQuit();
  static bool IsQuitRequested();
  /// Calls `OnQuit` everywhere, destroys every object and runs the shutdown work.
  static void Shutdown();

 private:
  static void RunDueSteps();
  static float StepFraction();
};

}  // namespace engine
