#include "engine/render/graphics.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <deque>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/camera_stack.h"
#include "engine/render/quality.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

constexpr std::string_view kSoftwareRasterisers[] = {"llvmpipe", "softpipe", "SwiftShader"};

struct GraphicsState {
  std::optional<CameraStack> cameras;  ///< There once started.
  bool isOffScreen = false;
  bool isSoftware = false;
  GLsync screenDone = nullptr;  ///< After the last screen's pass.
  std::optional<Framebuffer> offScreen;
  glm::ivec2 drawnSize;
  std::deque<std::function<DrawStats()>> overlays;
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

void Start() {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  if (version < 3) throw StartupError("The game needs a graphics driver with OpenGL ES 3.");
  // A missing or rejected shader is better found now than in the first frame.
  ShaderProgram::Get("lit.vert", "lit.frag");

  const std::string_view card = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto isCard = [card](std::string_view name) { return card.find(name) != card.npos; };
  State().isSoftware = std::ranges::any_of(kSoftwareRasterisers, isCard);
  SuggestQualityLevel(State().isSoftware ? 1 : 2);
  glDisable(GL_DITHER);
  State().cameras.emplace();
  const auto forget = [] { State().cameras->Forget(); };
  SceneUnloaded().Add(forget);
  SceneLoaded().Add(forget);
  Log("Drawing with {}", card);
}

GLuint ScreenFramebuffer() { return State().offScreen ? State().offScreen->Name() : 0; }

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
  if (state.isOffScreen && state.drawnSize != glm::ivec2(width, height)) {
    state.offScreen.emplace(width, height);
  }
  state.drawnSize = {width, height};
  MeshBuffers::Sweep();
  GlObject::CollectGarbage();
  return true;
}

/// A picture of the world and the overlays of now.
DrawStats DrawScreen(const std::optional<CameraStack::Picture>& picture) {
  GraphicsState& state = State();
  BeginScreenPass();
  DrawStats stats = state.cameras->Show(ScreenFramebuffer(), picture);
  for (std::size_t i = 0; i < state.overlays.size(); ++i) {
    BeginScreenPass();
    Guarded("an overlay", [&] { stats += state.overlays[i](); });
  }
  BeginScreenPass();
  if (state.screenDone) glDeleteSync(state.screenDone);
  state.screenDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  glFlush();
  return stats;
}

}  // namespace

void Graphics::StartInWindow() {
  if (!IsStarted()) Start();
}

void Graphics::StartOffScreen() {
  if (IsStarted()) return;
  if (!MakeSurfacelessContext()) {
    throw StartupError("Drawing without a display needs Mesa's EGL with OpenGL ES 3.");
  }
  State().isOffScreen = true;
  Start();
}

bool Graphics::IsStarted() { return State().cameras.has_value(); }

DrawStats Graphics::DrawFrame() {
  if (!BeginFrame()) return {};
  CameraStack& cameras = *State().cameras;
  BeginScreenPass();
  DrawStats stats = cameras.DrawWorld(Screen::width, Screen::height, false);
  return stats += DrawScreen(cameras.LastPicture(Screen::width, Screen::height));
}

DrawStats Graphics::DrawFrameWorldLate(const std::function<void()>& screenDrawn) {
  GraphicsState& state = State();
  const std::optional<CameraStack::Picture> shown =
      state.cameras ? state.cameras->LastPicture(Screen::width, Screen::height) : std::nullopt;
  if (!state.isSoftware || !shown || !BeginFrame()) return DrawFrame();
  // Drawn first, the screen waits only for the last world's pixels, and never for this one's.
  DrawStats stats = DrawScreen(shown);
  if (screenDrawn) screenDrawn();
  BeginScreenPass();
  stats += state.cameras->DrawWorld(Screen::width, Screen::height, true);
  BeginScreenPass();
  return stats;
}

void Graphics::WaitForScreen() {
  GLsync& done = State().screenDone;
  if (!done) return;
  glClientWaitSync(done, GL_SYNC_FLUSH_COMMANDS_BIT, GL_TIMEOUT_IGNORED);
  glDeleteSync(std::exchange(done, nullptr));
}

Bitmap Graphics::ReadScreen() {
  if (State().drawnSize.x == 0) return {};
  glBindFramebuffer(GL_FRAMEBUFFER, ScreenFramebuffer());
  Bitmap bitmap = ReadPixels(State().drawnSize.x, State().drawnSize.y);
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

void Graphics::AddOverlay(std::function<DrawStats()> draw) {
  State().overlays.push_back(std::move(draw));
}

}  // namespace engine
