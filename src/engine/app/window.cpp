#include "engine/app/window.h"

#include <SDL.h>

#include <array>
#include <deque>
#include <optional>

#include "engine/app/application.h"
#include "engine/app/real_time.h"
#include "engine/app/speakers.h"
#include "engine/audio/audio_device.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input_feed.h"
#include "engine/platform/focus.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;
constexpr int kUsualRefreshRate = 60;
/// The frame limit lies just above the refresh rate, so that it acts only where vsync does not.
constexpr float kLimiterSlack = 0.95f;

[[noreturn]] void Fail(std::string_view what) {
  throw StartupError(fmt::format("{} ({})", what, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing; they count only when asked for by name.
bool HasRealDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

void AskForGles3() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

/// Keys go by their place on the keyboard, so that WASD lies alike in every layout.
void FeedKey(const SDL_KeyboardEvent& event) {
  const bool held = event.state == SDL_PRESSED;
  const SDL_Scancode code = event.keysym.scancode;
  if (code == SDL_SCANCODE_F11 && held && !event.repeat) Screen::fullScreen = !Screen::fullScreen;
  const std::optional<Key> key =
      code == SDL_SCANCODE_AC_BACK ? Key::kEscape : KeyFromName(SDL_GetScancodeName(code));
  if (key) InputFeed::SetKey(*key, held);
}

void FeedMouseButton(const SDL_MouseButtonEvent& event) {
  const bool held = event.state == SDL_PRESSED;
  if (event.button == SDL_BUTTON_LEFT) InputFeed::SetKey(Key::kMouseLeft, held);
  if (event.button == SDL_BUTTON_RIGHT) InputFeed::SetKey(Key::kMouseRight, held);
  if (event.button == SDL_BUTTON_MIDDLE) InputFeed::SetKey(Key::kMouseMiddle, held);
}

/// The system's finger ids only grow; the game's are the smallest that are free.
void FeedFinger(const SDL_TouchFingerEvent& event) {
  static std::array<std::optional<SDL_FingerID>, 10> fingers;
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const auto slot = event.type == SDL_FINGERDOWN
                        ? std::find(fingers.begin(), fingers.end(), std::nullopt)
                        : std::find(fingers.begin(), fingers.end(), event.fingerId);
  if (slot == fingers.end()) return;
  const int id = static_cast<int>(slot - fingers.begin());
  const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::Size();
  *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(event.fingerId);
  if (event.type == SDL_FINGERDOWN) InputFeed::FingerDown(id, position);
  if (event.type == SDL_FINGERMOTION) InputFeed::FingerMove(id, position);
  if (event.type == SDL_FINGERUP) InputFeed::FingerUp(id, position);
}

/// A whole drawn frame is shown when the next one starts drawing, or as soon as long work holds the
/// thread before that. Showing waits until every pixel handed over is done; meanwhile the game's
/// thread runs the next frame's logic, where it would otherwise wait for a software rasteriser's
/// threads. A frame whose world is late is shown as soon as its screen is handed over, before its
/// world, which showing would otherwise wait for. Where the renderer shows screens itself, this
/// only follows which of them have been shown.
class FrameInWaiting {
 public:
  explicit FrameInWaiting(Window& window) : window_(window) {}

  void Drawn() {
    drawn_.emplace_back(Graphics::ScreensDrawn(), CurrentSceneName());
    // A scene's first screen is waited for, once, so that the log tells when it was shown.
    if (window_.ShowsPixels() && drawn_.back().second != shownScene_) {
      Graphics::WaitForScreen();
      Show();
    }
  }

  void Show() {
    if (drawn_.empty()) return;
    if (!window_.ShowsPixels()) {
      window_.Present();
      drawn_.erase(drawn_.begin(), drawn_.end() - 1);
    }
    const std::uint64_t shown = Graphics::ScreensShown();
    for (; !drawn_.empty() && drawn_.front().first <= shown; drawn_.pop_front()) {
      // The log says when a player first sees each scene, which is what a load is timed by.
      const std::string& scene = drawn_.front().second;
      if (shownScene_ != scene) Log("Showing \"{}\"", shownScene_ = scene);
    }
  }

 private:
  Window& window_;
  /// The frames drawn and not yet shown: how many screens there were with each, and its scene.
  std::deque<std::pair<std::uint64_t, std::string>> drawn_;
  std::string shownScene_;
};

/// For the work that runs while the thread is busy, which outlives the loop.
FrameInWaiting*& WaitingFrame() {
  static FrameInWaiting* frame = nullptr;
  return frame;
}

void Play(Window& window) {
  FrameClock clock;
  FrameInWaiting waiting(window);
  WaitingFrame() = &waiting;
  FrameLoop::AddWork(Stage::kWhileBusy, [] {
    if (WaitingFrame()) WaitingFrame()->Show();
  });
  while (!FrameLoop::IsQuitRequested() && !WasToldToEnd()) {
    const float wished = Screen::targetFrameRate > 0 ? 1.0f / Screen::targetFrameRate : 0;
    const float seconds = clock.Tick(std::max(window.RefreshInterval(), wished) * kLimiterSlack);
    window.ReadEvents();
    FrameLoop::RunFrame(seconds, [&window, &waiting] {
      waiting.Show();
      if (!window.IsShowing()) return;
      bool isShown = false;
      Graphics::DrawFrameWorldLate([&waiting, &isShown] {
        waiting.Drawn();
        waiting.Show();
        isShown = true;
      });
      if (!isShown) waiting.Drawn();
    });
  }
  WaitingFrame() = nullptr;
  LogEndSignal();
  FrameLoop::Shutdown();
}

}  // namespace

Window::Video::Video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The input layer makes the mouse a finger itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The renderer calls the system's EGL and OpenGL ES libraries.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Pixels given to the window's surface go straight to the display, not through a renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("There is no display to open the game on");
  if (!HasRealDisplay()) throw StartupError("There is no display to open the game on");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, int width, int height)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  const auto open = [&](Uint32 flags) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height,
                                   flags | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  };
  // Where drawing is done by a software rasteriser the window only shows pixels, and making it a
  // context of its own would take a tenth of a second of the launch for nothing.
  if (Graphics::PrepareSoftwareOffScreen()) {
    open(0);
    if (!window_ || !StartShowingPixels()) {
      window_.reset();
      Graphics::ForgetPreparedOffScreen();
    }
  }
  if (!window_) {
    AskForGles3();
    open(SDL_WINDOW_OPENGL);
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) Fail("The game needs OpenGL ES 3, which this display does not offer");
    SDL_GL_SetSwapInterval(1);
    if (Graphics::CurrentContextIsSoftware()) StartShowingPixels();
  }
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSide, kSmallestSide);
  SDL_GL_GetDrawableSize(window_.get(), &Screen::width, &Screen::height);
  SDL_StartTextInput();
}

Window::~Window() { Graphics::StopShowingScreens(); }

/// A software rasteriser draws into memory, and the renderer gives the window each screen from a
/// thread of its own once its pixels are done. Showing what is drawn into the window's own context
/// would hold the game's thread until then, and with it the next frame's drawing. Returns whether
/// the window now shows them; where it cannot, a context of its own is left as it was.
bool Window::StartShowingPixels() {
  if (!SDL_GetWindowSurface(window_.get())) {
    Log("The window shows what is drawn into it: it takes no pixels ({})", SDL_GetError());
    return false;
  }
  if (context_) SDL_GL_MakeCurrent(window_.get(), nullptr);
  try {
    Graphics::StartOffScreen();
  } catch (const StartupError& error) {
    Log("The window shows what is drawn into it: {}", error.what());
    if (context_) SDL_GL_MakeCurrent(window_.get(), context_.get());
    return false;
  }
  if (!Graphics::ShowScreensBy([this](const ScreenPixels& screen) { Show(screen); })) {
    throw StartupError("The game cannot show what it draws off-screen in this window.");
  }
  context_.reset();
  showsPixels_ = true;
  return true;
}

void Window::Show(const ScreenPixels& screen) {
  const std::scoped_lock lock(surfaceMutex_);
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) return;
  const Uint32 format = surface->format->format;
  auto* rows = static_cast<std::uint8_t*>(surface->pixels);
  if (surface->w == screen.width && surface->h == screen.height &&
      (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888)) {
    screen.CopyTopRowFirst(rows, surface->pitch);
  } else {
    // A screen drawn before a resize is shown from the window's upper left corner.
    const int width = std::min(surface->w, screen.width);
    for (int y = 0; y < std::min(surface->h, screen.height); ++y) {
      const std::uint8_t* row =
          screen.bytes + static_cast<std::ptrdiff_t>(screen.height - 1 - y) * screen.width * 4;
      SDL_ConvertPixels(width, 1, SDL_PIXELFORMAT_RGB888, row, screen.width * 4, format,
                        rows + static_cast<std::ptrdiff_t>(y) * surface->pitch, surface->pitch);
    }
  }
  SDL_UpdateWindowSurface(window_.get());
}

void Window::ReadEvents() {
  const std::scoped_lock lock(surfaceMutex_);
  FollowWishes();
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  SDL_GL_GetDrawableSize(window_.get(), &Screen::width, &Screen::height);
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

bool Window::IsShowing() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

float Window::RefreshInterval() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return 1.0f / static_cast<float>(std::max(mode.refresh_rate, kUsualRefreshRate));
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Log("The window was closed");
      return FrameLoop::RequestQuit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
      return HandleMouseMotion(event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedMouseButton(event.button);
    case SDL_MOUSEWHEEL:
      return InputFeed::Scroll(event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return FeedFinger(event.tfinger);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocus(false);
      return;
  }
}

void Window::HandleMouseMotion(const SDL_Event& event) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 pixelsPerPoint = Screen::Size() / Vec2(width, height);
  const SDL_MouseMotionEvent& motion = event.motion;
  const Vec2 delta(motion.xrel, -motion.yrel);
  InputFeed::MoveMouse(Vec2(motion.x, height - 1 - motion.y) * pixelsPerPoint,
                       mouseCaptured_ ? delta : delta * pixelsPerPoint);
}

void Window::SetFocus(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) InputFeed::ReleaseAll();
  FocusChanged().Raise(focused);
}

void Window::FollowWishes() {
  const bool capture = focused_ && InputFeed::WantsMouseCaptured();
  if (std::exchange(mouseCaptured_, capture) != capture) {
    SDL_SetRelativeMouseMode(capture ? SDL_TRUE : SDL_FALSE);
  }
  if (std::exchange(fullScreen_, Screen::fullScreen) != Screen::fullScreen) {
    SDL_SetWindowFullscreen(window_.get(), fullScreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  }
  if (Screen::neverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

int RunInWindow(const Application& application) {
  CatchEndSignals();
  OpenDataFolder(DefaultDataFolder());
  CatchCrashes(LogFileIn(DataFolder()));
  const std::vector<int> size =
      Settings::GetInts("window", {Screen::width, Screen::height}, kSmallestSide, kLargestSide);
  try {
    // The first screen, before anything else, where the build has not been warmed up; and once
    // the driver is known, where that has changed.
    AllowSceneWarmUps();
    WarmUpSceneInBackground(application.firstScreen, false);
    Window window(application.title, size[0], size[1]);
    WarmUpSceneInBackground(application.firstScreen, true);
    Graphics::StartInWindow();
    LoadFonts();
    if (!OpenSpeakers()) OpenAudioDevice();
    StartApplication(application);
    WarmUpShadersInBackground();
    Play(window);
  } catch (const StartupError& error) {
    LogError("{}", error.what());
    EndSceneWarmUps();
    return 1;
  }
  EndSceneWarmUps();
  return 0;
}

}  // namespace engine
