/*
 * Launches the application in this process and plays it frame by frame, with made-up input and
 * queries of what is on the screen. An action puts its event into InputFeed and then goes through
 * RunFrames to RunFrame, which paces and times one frame and ends the game when a quit was asked
 * for. Waits are counted in frames of kFrameLength, so how long they really take depends on the
 * pacing. The times of the frames gather in two lists until TakeStats sums them up and empties
 * them. Once hasQuit_ is set, RunFrames does nothing and Until throws unless its condition already
 * holds.
 */
#include "playtest/driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <numeric>

#include "engine/core/fault.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/input/input_feed.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/relay/match_maker.h"
#include "engine/platform/download.h"
#include "engine/platform/folders.h"
#include "engine/platform/meters.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace playtest {
namespace {

using engine::InputFeed;
using engine::Vec2;
using engine::WallMilliseconds;

/// Apart from the ids that a script's own fingers are likely to have.
constexpr int kTapFinger = 9;
/// Long enough for a physics step to see the finger down.
constexpr int kTapFrames = 3;

// Rounds to the nearest frame: 0.05 s gives 3, and less than half a frame gives 0, so that such a
// wait runs no frame.
int FramesIn(float seconds) { return engine::RoundToInt(seconds / kFrameLength); }

// Takes a copy because it sorts. The index of p99 rounds down: 100 times give (9900 - 1) / 100 =
// 98, the second largest, while 60 times give 59, which is the largest. No times give zeros, as
// the mean would otherwise divide by zero.
FrameTimes Summarise(std::vector<double> times) {
  if (times.empty()) return {};
  std::ranges::sort(times);
  return {.mean = std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()),
          .p99 = times[(times.size() * 99 - 1) / 100],
          .max = times.back()};
}

}  // namespace

// A quit request outlasts the driver that saw it, which is how a second launch is noticed. The
// screen's size and the data folder are set before the application starts, so that its first scene
// already finds them. temporaryData_ holds on to the temporary folder for as long as the driver
// lives.
Driver::Driver(const engine::Application& application, const Options& options)
    : speed_(options.speed), mouse_(options.width / 2, options.height / 2) {
  if (engine::FrameLoop::IsQuitRequested()) throw Failure("this process has had its launch");
  engine::Screen::width = options.width;
  engine::Screen::height = options.height;
  engine::OpenDataFolder(options.data.empty() ? temporaryData_.emplace().Path() : options.data);
  engine::StartApplication(application, {options.scene, options.seed});
  RunFrame();
}

void Driver::RunFrame() {
  // The game's step stays at 1/60 s unless it follows the wall clock. A speed changes only the
  // pace of the frames: at speed 2 the clock ticks by 1/120 s for each step of 1/60 s.
  float seconds = kFrameLength;
  if (followsWallClock_) {
    seconds = clock_.Tick(kFrameLength);
  } else if (speed_ > 0) {
    clock_.Tick(kFrameLength / speed_);
  } else if (engine::Download::AnyUsesNetwork() || engine::MatchMaker::IsWaiting()) {
    clock_.Tick(kFrameLength);  // A web server and the relay answer in real time.
  }
  // Measured from here, after the clock's tick, so that the pacing above does not count as the
  // frame's cost.
  const double wallStart = WallMilliseconds();
  const double cpuStart = engine::ThreadCpuMilliseconds();
  if (drawsEveryFrame_) {
    // As in the window: where the renderer's thread takes each screen once it is done, the frame
    // waits only for the screen before last; otherwise a whole frame's screen is waited for when
    // the next one starts drawing, and that of a frame whose world is late as soon as it is handed
    // over.
    engine::FrameLoop::RunFrame(seconds, [this] {
      if (showsScreens_) {
        drawn_ = engine::Graphics::DrawFrameWorldLate();
        return;
      }
      engine::Graphics::WaitForScreen();
      drawn_ = engine::Graphics::DrawFrameWorldLate(engine::Graphics::WaitForScreen);
    });
  } else {
    engine::FrameLoop::RunFrame(seconds);
  }
  cpuMs_.push_back(engine::ThreadCpuMilliseconds() - cpuStart);
  wallMs_.push_back(WallMilliseconds() - wallStart);
  // Relaxed order is enough, since a thread that reads the count draws no conclusion about other
  // data from it.
  framesRun_.fetch_add(1, std::memory_order_relaxed);
  if (engine::FrameLoop::IsQuitRequested() || engine::WasToldToEnd()) Quit();
}

void Driver::RunFrames(int count) {
  for (int i = 0; i < count && !hasQuit_; ++i) RunFrame();
}

void Driver::Wait(float seconds) { RunFrames(FramesIn(seconds)); }

// The condition is checked before the first frame and again after the last, so one that already
// holds costs no frame, and 15 s allow 900 frames. It is also checked before hasQuit_, so a
// condition fulfilled by the very frame that quits still counts as met.
void Driver::Until(std::string_view what, const std::function<bool()>& condition, float seconds) {
  for (int left = FramesIn(seconds); !condition(); --left) {
    if (hasQuit_) throw Failure(fmt::format("the game quit while waiting for {}", what));
    if (left <= 0) {
      throw Failure(fmt::format("waited {} s in vain for {}; {}", seconds, what, DescribeScreen()));
    }
    RunFrame();
  }
}

void Driver::UntilScene(std::string_view name, float seconds) {
  const auto isLoaded = [&] { return Scene() == name; };
  Until(fmt::format("the scene \"{}\"", name), isLoaded, seconds);
}

void Driver::UntilWidget(std::string_view name, float seconds) {
  const auto canPress = [&] { return CanPress(name); };
  Until(fmt::format("the widget \"{}\"", name), canPress, seconds);
}

void Driver::UntilText(std::string_view part, float seconds) {
  const auto shows = [&] { return Shows(part); };
  Until(fmt::format("the text \"{}\"", part), shows, seconds);
}

void Driver::Tap(std::string_view name, int index) {
  const std::vector<engine::PressableWidget> found = WidgetsCalled(name);
  if (index < 0 || index >= std::ssize(found)) {
    throw Failure(fmt::format("the widget \"{}\"{} is missing, hidden, locked or covered; {}", name,
                              index == 0 ? "" : fmt::format(" {}", index), DescribeScreen()));
  }
  // Taken once, before any frame runs, so press and release share one spot even if the widget
  // moves in between.
  const Vec2 centre = found[index].screenRect.Centre();
  InputFeed::FingerDown(kTapFinger, centre);
  RunFrames(kTapFrames);
  TouchUp(kTapFinger, centre);
  // A tap takes five frames: three with the finger down, one in TouchUp that sees the release, and
  // this one after it.
  RunFrames();
}

void Driver::TapWhenReady(std::string_view name, float seconds) {
  constexpr float kStillPixels = 0.5f;
  std::optional<Vec2> place;
  // Keeps the centre seen by the previous check, one frame earlier, so it needs at least two
  // checks to succeed. With centres at x = 100, 140 and 140.2 the distances are 40 and 0.2, and
  // the third check passes. A widget that disappears empties the place, and the comparison starts
  // anew.
  const auto standsStill = [&] {
    const std::vector<engine::PressableWidget> found = WidgetsCalled(name);
    const std::optional<Vec2> before = std::exchange(place, std::nullopt);
    if (!found.empty()) place = found.front().screenRect.Centre();
    return before && place && glm::distance(*before, *place) < kStillPixels;
  };
  Until(fmt::format("the widget \"{}\"", name), standsStill, seconds);
  Tap(name);
}

void Driver::TouchDown(int finger, Vec2 position) {
  InputFeed::FingerDown(finger, position);
  RunFrames();
}

void Driver::TouchMove(int finger, Vec2 position) {
  InputFeed::FingerMove(finger, position);
  RunFrames();
}

void Driver::TouchUp(int finger, Vec2 position) {
  InputFeed::FingerUp(finger, position);
  RunFrames();
}

void Driver::KeyDown(engine::Key key) {
  InputFeed::SetKey(key, true);
  RunFrames();
}

void Driver::KeyUp(engine::Key key) {
  InputFeed::SetKey(key, false);
  RunFrames();
}

// KeyDown already runs one frame of the hold, so the wait is a frame shorter: 0.05 s is 1 + 2
// frames, and KeyUp's frame follows. For less than a frame the wait comes to zero or below and
// runs nothing.
void Driver::Press(engine::Key key, float seconds) {
  KeyDown(key);
  Wait(seconds - kFrameLength);
  KeyUp(key);
}

void Driver::Type(std::string_view text) {
  InputFeed::Type(text);
  RunFrames();
}

// While the game wants the mouse captured, the pointer stays put and only the delta tells of the
// movement. Otherwise the pointer stops at the last pixel, 1279 for a width of 1280, but the game
// still gets the whole delta.
void Driver::MoveMouse(Vec2 delta) {
  if (!InputFeed::WantsMouseCaptured()) {
    mouse_ = glm::clamp(mouse_ + delta, Vec2(0), engine::Screen::Size() - 1.0f);
  }
  InputFeed::MoveMouse(mouse_, delta);
  RunFrames();
}

void Driver::Scroll(float notches) {
  InputFeed::Scroll(notches);
  RunFrames();
}

bool Driver::Shows(std::string_view part) const {
  return std::ranges::any_of(
      Texts(), [part](const auto& shown) { return engine::Contains(shown.text, part); });
}

std::string Driver::TextOf(std::string_view name) const {
  for (const engine::VisibleText& shown : Texts()) {
    if (shown.name == name) return shown.text;
  }
  throw Failure(fmt::format("no text called \"{}\" is visible; {}", name, DescribeScreen()));
}

std::vector<ObjectView> Driver::Objects(std::string_view className) const {
  std::vector<ObjectView> objects;
  for (const engine::Ref<engine::Node>& node : engine::FindAllWithClassName(className)) {
    objects.push_back({node->Name(), node->Position(), node->Forward()});
  }
  return objects;
}

CameraView Driver::Camera() const {
  const engine::Ref<engine::Camera> camera = engine::Camera::World();
  if (!camera) throw Failure("no camera draws the world");
  return {camera->node().Position(), camera->node().Forward(), camera->fieldOfView};
}

std::vector<engine::Vec3> Driver::Route(engine::Vec3 from, engine::Vec3 to) const {
  const engine::NavPath path = engine::FindNavPath(from, to);
  if (path.status == engine::PathStatus::kInvalid) return {};
  return {path.corners.begin(), path.corners.end()};
}

void Driver::FollowWallClock(bool follows) {
  // Without this tick the first frame would get all the time since the clock's last one as its
  // step. Asking again while already following must not tick, or that time would be lost to the
  // game.
  if (follows && !followsWallClock_) clock_.Tick(0);  // Counts from now.
  followsWallClock_ = follows;
}

void Driver::DrawEveryFrame(bool draws) {
  if (draws) {
    engine::Graphics::StartOffScreen();
    // Each screen goes into memory as a window's surface takes it on a software rasteriser.
    if (!showsScreens_) {
      // The callback owns its buffer and refers to nothing in the driver. The buffer is kept
      // between screens, so that memory is not allocated anew for each: 1280x720 takes 3,686,400
      // bytes. If showing screens is refused, the next call tries again.
      showsScreens_ = engine::Graphics::ShowScreensBy(
          [rows = std::vector<std::uint8_t>()](const engine::ScreenPixels& screen) mutable {
            rows.resize(static_cast<std::size_t>(screen.width) * screen.height * 4);
            screen.CopyTopRowFirst(rows.data(), screen.width * 4);
          });
    }
  }
  drawsEveryFrame_ = draws;
}

ShotStats Driver::Shot(const std::filesystem::path& file) {
  engine::Graphics::StartOffScreen();
  engine::DrawStats drawn;
  engine::Bitmap picture;
  const auto draw = [&] {
    drawn = engine::Graphics::DrawFrame();
    picture = engine::Graphics::ReadScreen();
  };
  // The first drawing of anything also makes its meshes and textures, which is no frame's cost.
  engine::FrameLoop::Redraw(draw);
  // This second drawing supplies the saved picture and the returned counts. Its time includes
  // reading the screen back.
  const double start = WallMilliseconds();
  engine::FrameLoop::Redraw(draw);
  const double drawMs = WallMilliseconds() - start;

  std::error_code ignored;  // Saving says when the folder is of no use.
  std::filesystem::create_directories(file.parent_path(), ignored);
  engine::FrameLoop::KeepResponsive();
  // Encoding the whole screen takes a third of a second, and several seconds on a slow device:
  // it goes on beside the network's turns, which a peer would otherwise miss.
  std::future<bool> saved =
      std::async(std::launch::async, [&picture, &file] { return engine::SavePng(picture, file); });
  // The other thread reads picture and file by reference, so neither may change before it is done.
  // The future is destroyed before picture, and its destructor waits for the thread, so leaving by
  // an exception does not pull the picture from under it.
  while (saved.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready) {
    engine::FrameLoop::KeepResponsive();
  }
  if (!saved.get()) throw Failure("cannot write " + file.string());
  return {drawn.triangles, drawn.drawCalls, drawMs};
}

// The fields are filled in order, so the frames are counted before the exchange below empties
// wallMs_. The bytes are read once, so that those sent meanwhile fall to the next call: with 1000
// reported and 1500 sent, it gives 500 and remembers 1500.
Stats Driver::TakeStats() {
  const std::uint64_t sent = engine::Traffic::bytesSent;
  return {.faults = engine::FaultCount(),
          .nodes = engine::NodeCount(),
          .frames = static_cast<int>(wallMs_.size()),
          .wall = Summarise(std::exchange(wallMs_, {})),
          .cpu = Summarise(std::exchange(cpuMs_, {})),
          .bytesSent = sent - std::exchange(bytesReported_, sent),
          .longestNetworkWaitMs = engine::FrameLoop::TakeLongestWait() * 1000};
}

// The flag is set before the work, so that the destructor's call, or one made during the shutdown,
// does nothing after the first.
void Driver::Quit() {
  if (std::exchange(hasQuit_, true)) return;
  engine::EndSceneWarmUps();
  engine::FrameLoop::Shutdown();
}

std::vector<engine::PressableWidget> Driver::WidgetsCalled(std::string_view name) const {
  // "Row/Name": those called Name inside a node named Row, such as one row's button of a list.
  std::string_view within;
  // Splits at the last slash, so "A/B/C" looks for C inside a node whose whole name is "A/B".
  if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    within = name.substr(0, slash);
    name = name.substr(slash + 1);
  }
  const auto inside = [within](const engine::PressableWidget& widget) {
    if (within.empty()) return true;
    // Starts at the parent, so a node is not inside itself, but counts ancestors at any depth.
    for (engine::Ref<engine::Node> up = widget.node ? widget.node->Parent() : nullptr; up;
         up = up->Parent()) {
      if (up->Name() == within) return true;
    }
    return false;
  };
  std::vector<engine::PressableWidget> named;
  std::vector<engine::PressableWidget> labelled;
  for (const engine::PressableWidget& widget : Widgets()) {
    if (!inside(widget)) continue;
    if (widget.name == name) named.push_back(widget);
    if (widget.label == name) labelled.push_back(widget);
  }
  // Labels count only when no node name matches, so a label cannot shift the indices of widgets
  // found by name.
  return named.empty() ? labelled : named;
}

std::string Driver::DescribeScreen() const {
  std::vector<std::string> names;
  for (const engine::PressableWidget& widget : Widgets()) names.push_back(widget.name);
  return fmt::format("the scene \"{}\" offers [{}]", Scene(), engine::Join(names, ", "));
}

// Output still buffered at the fork would be copied and printed by both processes, hence the first
// flush. _Exit runs no static destructors or exit handlers and flushes nothing, hence the second.
// A failed fork, a signal and a nonzero exit code all give false.
bool InOwnProcess(std::string_view what, const std::function<void()>& work) {
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    engine::Guarded(what, work);
    engine::FrameLoop::Shutdown();
    std::fflush(stdout);
    std::_Exit(engine::FaultCount() == 0 ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace playtest
