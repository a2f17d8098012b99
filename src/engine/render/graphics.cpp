#include "engine/render/graphics.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera_stack.h"
#include "engine/render/quality.h"
#include "engine/render/screen_pass.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

/// Blue, green, red and alpha, which a context with "GL_EXT_read_format_bgra" reads pixels as.
constexpr GLenum kBgra = 0x80E1;

constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};

/// Which thread may call the driver now, as `DriverTurn` gives it.
struct Turn {
  std::mutex mutex;
  std::condition_variable changed;
  std::thread::id holder;
  int depth = 0;  ///< How many turns the holder has taken; none while it is free.
};

Turn& TheTurn() { return Immortal<Turn>(); }

/// Takes the turn, once it is free, for `depth` turns.
void TakeTurn(Turn& turn, std::unique_lock<std::mutex>& lock, int depth) {
  turn.changed.wait(lock, [&turn] { return turn.depth == 0; });
  turn.holder = std::this_thread::get_id();
  turn.depth = depth;
}

/// Gives it up wholly, and returns how many turns the holder had taken.
int GiveUpTurn(Turn& turn) {
  turn.holder = {};
  turn.changed.notify_all();
  return std::exchange(turn.depth, 0);
}

/// Gives finished screens to a `show` on a thread of its own, with a context that shares the
/// game's objects. A software rasteriser's threads shade what every context hands over in one
/// order. A screen drawn on the game's thread is waited for here, on its fence, and read once it
/// is done, so that the game's thread waits for none of it. A screen whose pass was recorded is
/// drawn here, once all that was handed over before it is done; the game's thread meanwhile goes
/// on. This thread calls the driver only in its turn, and waits out of turn.
class Presenter {
 public:
  Presenter(EGLDisplay display, EGLContext context, ScreenPrograms programs,
            std::function<void(const ScreenPixels&)> show)
      : display_(display),
        context_(context),
        programs_(programs),
        show_(std::move(show)),
        thread_([this] { Run(); }) {}

  ~Presenter() {
    const DriverTurnAside aside;  // The thread ends with a turn of its own.
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
  }

  /// `done` passes once `texture`'s pixels are drawn; the presenter deletes it. Returns once the
  /// presenter has begun to read them, if it is not still showing a screen before.
  void Post(GLuint texture, glm::ivec2 size, GLsync done, std::uint64_t number) {
    const DriverTurnAside aside;
    std::unique_lock lock(mutex_);
    jobs_.push_back({texture, size, done, nullptr, number});
    lastPosted_ = number;
    const std::uint64_t posted = ++posted_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return read_ >= posted || shown_ + 1 < posted; });
  }

  /// `pass` is to be drawn into `texture` once `ready` has passed; the presenter deletes it.
  void PostPass(GLuint texture, glm::ivec2 size, GLsync ready,
                std::unique_ptr<RecordedScreen> pass) {
    const std::scoped_lock lock(mutex_);
    lastPosted_ = pass->number;
    jobs_.push_back({texture, size, ready, std::move(pass), lastPosted_});
    ++posted_;
    changed_.notify_all();
  }

  /// Waits until the screens posted up to number `screen` have their pixels drawn.
  void WaitUntilDrawn(std::uint64_t screen) {
    const DriverTurnAside aside;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return drawn_ >= std::min(screen, lastPosted_); });
  }

  /// The number of the last screen whose pixels are drawn.
  std::uint64_t Drawn() {
    const std::scoped_lock lock(mutex_);
    return drawn_;
  }

  /// Waits until no more than `pending` posted screens are still to be shown.
  void WaitUntilPending(std::uint64_t pending) {
    const DriverTurnAside aside;
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return posted_ - shown_ <= pending; });
  }

  std::uint64_t Shown() {
    const std::scoped_lock lock(mutex_);
    return shown_;
  }

 private:
  struct Job {
    GLuint texture;
    glm::ivec2 size;
    GLsync done;
    std::unique_ptr<RecordedScreen> pass;  ///< None for a screen drawn on the game's thread.
    std::uint64_t number;
  };

  void Run() {
    std::optional<ScreenPassPainter> painter;
    GLuint framebuffer = 0;
    {
      const DriverTurn turn;
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
      painter.emplace(programs_);
      glGenFramebuffers(1, &framebuffer);
      glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
      glPixelStorei(GL_PACK_ALIGNMENT, 1);
    }
    std::vector<std::uint8_t> bytes;
    for (std::unique_lock lock(mutex_);;) {
      changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (jobs_.empty()) break;
      const Job& job = jobs_.front();
      ++read_;
      changed_.notify_all();
      lock.unlock();
      // Waiting for a fence looks at nothing that a context hands over, and is done out of turn, so
      // that the game's thread goes on drawing meanwhile. In turn, each call then finds its work
      // done and returns at once.
      glClientWaitSync(job.done, 0, GL_TIMEOUT_IGNORED);
      GLsync drawn = nullptr;
      if (job.pass) {
        {
          const DriverTurn turn;
          painter->Paint(*job.pass, job.texture, job.size);
          drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
          glFlush();
        }
        glClientWaitSync(drawn, 0, GL_TIMEOUT_IGNORED);
      }
      {
        const DriverTurn turn;
        // The fences, waited for out of turn, are let go of in it, as any other call.
        glDeleteSync(job.done);
        if (drawn) glDeleteSync(drawn);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               job.texture, 0);
        bytes.resize(static_cast<std::size_t>(job.size.x) * job.size.y * 4);
        glReadPixels(0, 0, job.size.x, job.size.y, kBgra, GL_UNSIGNED_BYTE, bytes.data());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
      }
      const glm::ivec2 size = job.size;
      lock.lock();
      drawn_ = job.number;
      changed_.notify_all();
      lock.unlock();
      Guarded("showing a screen", [&] { show_({bytes.data(), size.x, size.y}); });
      lock.lock();
      jobs_.pop_front();
      ++shown_;
      changed_.notify_all();
    }
    const DriverTurn turn;
    glDeleteFramebuffers(1, &framebuffer);
    painter.reset();
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

  EGLDisplay display_;
  EGLContext context_;
  ScreenPrograms programs_;
  std::function<void(const ScreenPixels&)> show_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  std::uint64_t posted_ = 0;
  std::uint64_t read_ = 0;  ///< Of the posted screens, those whose reading has begun.
  std::uint64_t shown_ = 0;
  std::uint64_t lastPosted_ = 0;  ///< The number of the screen posted last.
  std::uint64_t drawn_ = 0;       ///< The number of the last screen read whole.
  bool stopping_ = false;
  std::thread thread_;  ///< Last, to start once the rest is there.
};

struct GraphicsState {
  std::optional<CameraStack> cameras;  ///< There once started.
  bool isOffScreen = false;
  bool isSoftware = false;
  GLsync screenDone = nullptr;  ///< After the last screen's pass.
  /// Off-screen, the screen; while a presenter shows them, two in turn, one drawn while the other
  /// is shown.
  std::array<std::optional<Framebuffer>, 2> offScreen;
  int screenTurn = 0;
  std::optional<Presenter> presenter;
  std::uint64_t screensDrawn = 0;
  glm::ivec2 drawnSize;
  struct Overlay {
    std::function<DrawStats()> draw;
    bool isRecorded;
  };
  std::deque<Overlay> overlays;
  RecordedScreen* recording = nullptr;
  ScreenPrograms screenPrograms;  ///< The presenter's.
  /// By the number of the screen whose pass reads them, the textures that it holds.
  std::deque<std::pair<std::uint64_t, std::vector<TexturePtr>>> held;
};

GraphicsState& State() { return Immortal<GraphicsState>(); }

bool MakeSurfacelessContext() {
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  EGLDisplay display =
      eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) return false;
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  return context && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
}

/// The context made by `PrepareSoftwareOffScreen`, current and not yet started on.
bool& IsPrepared() {
  static bool prepared = false;
  return prepared;
}

void ReleaseCurrentContext() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext context = eglGetCurrentContext();
  if (context == EGL_NO_CONTEXT) return;
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display, context);
}

void Start() {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  if (version < 3) throw StartupError("The game needs a graphics driver with OpenGL ES 3.");
  // A missing or rejected shader is better found now than in the first frame.
  ShaderProgram::Get("lit.vert", "lit.frag");

  const std::string_view card = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  State().isSoftware = Graphics::CurrentContextIsSoftware();
  SuggestQualityLevel(State().isSoftware ? 1 : 2);
  glDisable(GL_DITHER);
  State().cameras.emplace();
  const auto forget = [] { State().cameras->Forget(); };
  SceneUnloaded().Add(forget);
  SceneLoaded().Add(forget);
  Log("Drawing with {}", card);
}

GLuint ScreenFramebuffer() {
  const std::optional<Framebuffer>& screen = State().offScreen[State().screenTurn];
  return screen ? screen->Name() : 0;
}

void BeginScreenPass() {
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  glViewport(0, 0, State().drawnSize.x, State().drawnSize.y);
  for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST}) {
    glDisable(feature);
  }
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

/// Makes the off-screen target fit, and returns whether there is a screen to draw.
bool BeginFrame() {
  GraphicsState& state = State();
  const int width = Screen::width;
  const int height = Screen::height;
  if (!Graphics::IsStarted() || width <= 0 || height <= 0) return false;
  if (state.presenter) {
    // The screen drawn now goes where the one before last was, which has to be shown first.
    state.presenter->WaitUntilPending(1);
    state.screenTurn = 1 - state.screenTurn;
    const std::uint64_t drawn = state.presenter->Drawn();
    while (!state.held.empty() && state.held.front().first <= drawn) state.held.pop_front();
  }
  if (state.isOffScreen && state.drawnSize != glm::ivec2(width, height)) {
    if (state.presenter) state.presenter->WaitUntilPending(0);
    for (std::optional<Framebuffer>& screen : state.offScreen) screen.reset();
  }
  if (state.isOffScreen && !state.offScreen[state.screenTurn]) {
    state.offScreen[state.screenTurn].emplace(width, height);
  }
  state.drawnSize = {width, height};
  MeshBuffers::Sweep();
  GlObject::CollectGarbage();
  return true;
}

/// Whether the screen's pass is recorded for the thread that shows screens to draw: only where it
/// lays no begun picture of the world (`picture`). A pass that laid one would wait at its first
/// draw, wherever it is drawn, until the rasteriser had shaded all that was handed over before it,
/// the last world among it. There it would wait in its turn at the driver, and so hold the game's
/// thread up as long; the game's thread would then wait again for it to shade and read that screen
/// before the next world could be drawn into the picture that the pass lays. Drawn here, the pass
/// waits once, and is shaded while the next world is drawn. A screen without a world, as a
/// menu's, is handed over.
bool HandsOverScreens(const std::optional<CameraStack::Picture>& picture) {
  const GraphicsState& state = State();
  return state.presenter && !(picture && picture->isBegun) &&
         CurrentQuality().antiAliasing != AntiAliasing::kMultisample &&
         std::ranges::all_of(state.overlays, &GraphicsState::Overlay::isRecorded);
}

/// The screen's pass recorded and handed over to the thread that shows screens, to draw there.
DrawStats HandOverScreen() {
  GraphicsState& state = State();
  auto pass = std::make_unique<RecordedScreen>();
  pass->number = state.screensDrawn + 1;
  state.recording = pass.get();
  DrawStats stats;
  for (const GraphicsState::Overlay& overlay : state.overlays) {
    Guarded("an overlay", [&] { stats += overlay.draw(); });
  }
  state.recording = nullptr;
  state.held.emplace_back(pass->number, std::move(pass->held));
  BeginScreenPass();
  if (state.screenDone) glDeleteSync(std::exchange(state.screenDone, nullptr));
  // What the pass reads, the textures that cameras drew and those uploaded for it, is done then, so
  // that the thread that shows screens waits for their shading out of turn, and finds it done in
  // turn. No camera draws into them again until the pass is drawn (see `Texture::Target`).
  const GLsync ready = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  ++state.screensDrawn;
  state.presenter->PostPass(state.offScreen[state.screenTurn]->ColorTexture(), state.drawnSize,
                            ready, std::move(pass));
  return stats;
}

/// A picture of the world and the overlays of now.
DrawStats DrawScreen(const std::optional<CameraStack::Picture>& picture) {
  GraphicsState& state = State();
  if (HandsOverScreens(picture)) return HandOverScreen();
  // Drawn here, the screen needs the atlas and pictures as they are now, and the thread that shows
  // screens drawing none of them.
  if (state.presenter) state.presenter->WaitUntilDrawn(state.screensDrawn);
  BeginScreenPass();
  DrawStats stats = state.cameras->Show(ScreenFramebuffer(), picture);
  for (std::size_t i = 0; i < state.overlays.size(); ++i) {
    BeginScreenPass();
    Guarded("an overlay", [&] { stats += state.overlays[i].draw(); });
  }
  BeginScreenPass();
  if (state.screenDone) glDeleteSync(std::exchange(state.screenDone, nullptr));
  const GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  ++state.screensDrawn;
  if (state.presenter) {
    state.presenter->Post(state.offScreen[state.screenTurn]->ColorTexture(), state.drawnSize, done,
                          state.screensDrawn);
  } else {
    state.screenDone = done;
  }
  return stats;
}

}  // namespace

DriverTurn::DriverTurn() {
  Turn& turn = TheTurn();
  std::unique_lock lock(turn.mutex);
  if (turn.holder == std::this_thread::get_id()) {
    ++turn.depth;
    return;
  }
  TakeTurn(turn, lock, 1);
}

DriverTurn::~DriverTurn() {
  Turn& turn = TheTurn();
  const std::scoped_lock lock(turn.mutex);
  if (turn.depth > 1) {
    --turn.depth;
  } else {
    GiveUpTurn(turn);
  }
}

DriverTurnAside::DriverTurnAside() {
  Turn& turn = TheTurn();
  const std::scoped_lock lock(turn.mutex);
  if (turn.holder == std::this_thread::get_id()) depth_ = GiveUpTurn(turn);
}

DriverTurnAside::~DriverTurnAside() {
  if (depth_ == 0) return;
  Turn& turn = TheTurn();
  std::unique_lock lock(turn.mutex);
  TakeTurn(turn, lock, depth_);
}

RecordedScreen* RecordingScreen() { return State().recording; }

bool ScreensDrawnAside() { return State().presenter.has_value(); }

void WaitUntilScreensDrawn(std::uint64_t screen) {
  if (State().presenter) State().presenter->WaitUntilDrawn(screen);
}

void Graphics::StartInWindow() {
  if (!IsStarted()) Start();
}

void Graphics::StartOffScreen() {
  if (IsStarted()) return;
  if (!std::exchange(IsPrepared(), false) && !MakeSurfacelessContext()) {
    throw StartupError("Drawing without a display needs Mesa's EGL with OpenGL ES 3.");
  }
  State().isOffScreen = true;
  Start();
}

bool Graphics::PrepareSoftwareOffScreen() {
  if (IsStarted()) return false;
  if (IsPrepared()) return true;
  if (!MakeSurfacelessContext()) {
    ReleaseCurrentContext();
    return false;
  }
  if (!CurrentContextIsSoftware()) {
    ReleaseCurrentContext();
    return false;
  }
  return IsPrepared() = true;
}

void Graphics::ForgetPreparedOffScreen() {
  if (std::exchange(IsPrepared(), false)) ReleaseCurrentContext();
}

bool Graphics::IsStarted() { return State().cameras.has_value(); }

bool Graphics::CurrentContextIsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view card = name ? name : "";
  const auto isCard = [card](std::string_view name) { return card.find(name) != card.npos; };
  return std::ranges::any_of(kSoftwareRasterisers, isCard);
}

bool Graphics::DrawsWorldLate() { return State().isSoftware; }

bool Graphics::ShowScreensBy(std::function<void(const ScreenPixels&)> show) {
  GraphicsState& state = State();
  if (!state.isOffScreen || !state.isSoftware || state.presenter) return false;
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  if (extensions.find("GL_EXT_read_format_bgra") == extensions.npos) return false;
  ScreenPrograms programs;
  try {
    programs = ScreenPrograms::Link();
  } catch (const StartupError& error) {
    Log("The screens are drawn on the game's thread: {}", error.what());
    return false;
  }
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLContext context =
      eglCreateContext(display, EGL_NO_CONFIG_KHR, eglGetCurrentContext(), kAttributes);
  if (!context) {
    programs.Delete();
    return false;
  }
  state.screenPrograms = programs;
  state.presenter.emplace(display, context, programs, std::move(show));
  return true;
}

void Graphics::StopShowingScreens() {
  if (!State().presenter) return;
  State().presenter->WaitUntilPending(0);
  State().presenter.reset();
  State().screenPrograms.Delete();
  State().held.clear();
}

std::uint64_t Graphics::ScreensDrawn() { return State().screensDrawn; }

std::uint64_t Graphics::ScreensShown() {
  return State().presenter ? State().presenter->Shown() : State().screensDrawn;
}

DrawStats Graphics::DrawFrame() {
  const DriverTurn turn;
  if (!BeginFrame()) return {};
  CameraStack& cameras = *State().cameras;
  BeginScreenPass();
  DrawStats stats = cameras.DrawWorld(Screen::width, Screen::height, false);
  return stats += DrawScreen(cameras.LastPicture(Screen::width, Screen::height));
}

DrawStats Graphics::DrawFrameWorldLate(const std::function<void()>& screenDrawn) {
  const DriverTurn turn;
  GraphicsState& state = State();
  const std::optional<CameraStack::Picture> shown =
      state.cameras ? state.cameras->LastPicture(Screen::width, Screen::height) : std::nullopt;
  if (!state.isSoftware || !shown || !BeginFrame()) return DrawFrame();
  // The screen's pass waits for the last world's pixels: what this world's camera sees is
  // gathered before it, while they are still being shaded.
  state.cameras->GatherWorldAhead();
  // Drawn first, the screen waits only for the last world's pixels, and never for this one's.
  DrawStats stats = DrawScreen(shown);
  if (screenDrawn) screenDrawn();
  BeginScreenPass();
  stats += state.cameras->DrawWorld(Screen::width, Screen::height, true);
  BeginScreenPass();
  return stats;
}

void Graphics::WaitForScreen() {
  if (State().presenter) return State().presenter->WaitUntilPending(0);
  GLsync& done = State().screenDone;
  if (!done) return;
  const DriverTurn turn;
  glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(done, nullptr));
}

Bitmap Graphics::ReadScreen() {
  if (State().drawnSize.x == 0) return {};
  // Its pass may be drawn by the thread that shows screens.
  if (State().presenter) State().presenter->WaitUntilPending(0);
  const DriverTurn turn;
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  Bitmap bitmap = ReadPixels(State().drawnSize.x, State().drawnSize.y);
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void ScreenPixels::CopyTopRowFirst(std::uint8_t* rows, int pitch) const {
  const auto rowBytes = static_cast<std::size_t>(width) * 4;
  for (int y = 0; y < height; ++y) {
    std::memcpy(rows + static_cast<std::ptrdiff_t>(y) * pitch,
                bytes + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
  }
}

void Graphics::AddOverlay(std::function<DrawStats()> draw) {
  State().overlays.push_back({std::move(draw), false});
}

void Graphics::AddRecordedOverlay(std::function<DrawStats()> draw) {
  State().overlays.push_back({std::move(draw), true});
}

}  // namespace engine
