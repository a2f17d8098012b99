#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/application.h"
#include "engine/app/real_time.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/render/graphics.h"
#include "engine/ui/widget_query.h"

namespace playtest {

inline constexpr float kFrameLength = 1.0f / 60;

/// A command could not be carried out. In a test it ends the test with its text.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  std::filesystem::path data;  ///< Empty for a new temporary folder.
  std::string scene;           ///< Empty for the application's own first scene.
  std::optional<std::uint64_t> seed = 1;
  int width = 1280;
  int height = 720;
  float speed = 0;  ///< Times real time; 0 for as fast as the machine allows.
};

struct ObjectView {
  std::string name;
  engine::Vec3 position;
  engine::Vec3 forward;
};

struct CameraView {
  engine::Vec3 position;
  engine::Vec3 forward;
  float fieldOfView = 0;
};

struct ShotStats {
  int triangles = 0;
  int drawCalls = 0;
  double drawMs = 0;
};

/// Milliseconds for a frame.
struct FrameTimes {
  double mean = 0;
  double p99 = 0;
  double max = 0;
};

struct Stats {
  int faults = 0;
  int nodes = 0;
  int frames = 0;  ///< This and what follows count from the last `TakeStats`.
  FrameTimes wall;
  FrameTimes cpu;
  std::uint64_t bytesSent = 0;
  double longestNetworkWaitMs =
      0;  ///< Between two turns of the network, a frame's or a busy one's.
};

/// Plays the real application without a window. It can do what a player can and look at the
/// result. Times are unscaled seconds; positions are pixels with Y up. Game classes keep statics,
/// so a process has room for one launch.
class Driver {
 public:
  /// Starts the application and runs its first frame.
  explicit Driver(const engine::Application& application, const Options& options = {});
  Driver(const Driver&) = delete;
  ~Driver() { Quit(); }

  /// Stops early when the game quits.
  void Wait(float seconds);
  void RunFrames(int count = 1);
  /// These throw when the time runs out. `what` names the condition in that message.
  void Until(std::string_view what, const std::function<bool()>& condition, float seconds);
  void UntilScene(std::string_view name, float seconds = 15);
  void UntilWidget(std::string_view name, float seconds = 15);
  void UntilText(std::string_view part, float seconds = 15);

  /// A finger's press and release at the centre of a widget, found by node name or else by label.
  /// `index` counts those that can be pressed. Throws when it is hidden or covered.
  void Tap(std::string_view name, int index = 0);
  /// Waits until the widget can be pressed and has stopped moving, then taps it.
  void TapWhenReady(std::string_view name, float seconds = 15);

  /// Each of these runs one frame, in which the game sees it.
  void TouchDown(int finger, engine::Vec2 position);
  void TouchMove(int finger, engine::Vec2 position);
  void TouchUp(int finger, engine::Vec2 position);
  void KeyDown(engine::Key key);
  void KeyUp(engine::Key key);
  void Type(std::string_view text);
  void MoveMouse(engine::Vec2 delta);
  void Scroll(float notches);
  /// Holds a key or a mouse button for that long.
  void Press(engine::Key key, float seconds = 0.05f);

  std::string Scene() const { return engine::CurrentSceneName(); }
  std::vector<engine::PressableWidget> Widgets() const { return engine::PressableWidgets(); }
  std::vector<engine::VisibleText> Texts() const { return engine::VisibleTexts(); }
  bool CanPress(std::string_view name) const { return !WidgetsCalled(name).empty(); }
  /// Whether a visible text contains `part`.
  bool Shows(std::string_view part) const;
  /// What the first visible text of that node name says. Throws when there is none.
  std::string TextOf(std::string_view name) const;
  std::vector<ObjectView> Objects(std::string_view className) const;
  CameraView Camera() const;
  /// The corners of the way over the scene's navigation mesh, both ends included; empty where the
  /// scene has no mesh.
  std::vector<engine::Vec3> Route(engine::Vec3 from, engine::Vec3 to) const;
  /// Saves the screen as a PNG.
  ShotStats Shot(const std::filesystem::path& file);
  /// From now on draws every frame off-screen and shows it as a window does, waiting for the
  /// drawing as a window waits for it, so that a frame's wall time is what a player waits for it.
  void DrawEveryFrame(bool draws);
  /// From now on each frame's game time is the wall time since the one before, at least a
  /// refresh of a display, as in a window: the game's own waits then take as long as a player's.
  void FollowWallClock(bool follows);
  /// What the last frame drew, when every frame is drawn.
  engine::DrawStats LastDrawn() const { return drawn_; }
  Stats TakeStats();

  /// Ends the application as closing its window does.
  void Quit();
  bool HasQuit() const { return hasQuit_; }
  /// Frames run since the launch. Another thread may read it, as a watchdog does.
  std::uint64_t FramesRun() const { return framesRun_.load(std::memory_order_relaxed); }

 private:
  std::vector<engine::PressableWidget> WidgetsCalled(std::string_view name) const;
  std::string DescribeScreen() const;
  void RunFrame();

  std::optional<engine::TemporaryFolder> temporaryData_;
  float speed_;
  bool drawsEveryFrame_ = false;
  bool showsScreens_ = false;  ///< The renderer's thread takes each screen once it is done.
  bool followsWallClock_ = false;
  engine::DrawStats drawn_;
  engine::FrameClock clock_;
  engine::Vec2 mouse_;
  std::vector<double> wallMs_;
  std::vector<double> cpuMs_;
  std::uint64_t bytesReported_ = 0;
  bool hasQuit_ = false;
  std::atomic<std::uint64_t> framesRun_ = 0;
};

/// Runs `work`, named `what` in a report of its failure, in a child process, since the game's
/// classes keep statics; false when it failed or counted a fault.
bool InOwnProcess(std::string_view what, const std::function<void()>& work);

}  // namespace playtest
