#include "engine/render/shader_warmup.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#define EGL_NO_X11
#include <EGL/egl.h>

#include <fmt/core.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/height_field.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/batch_2d.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/picture.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/terrain.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The warm-up waits this long after the game's start, which it must not slow.
constexpr auto kDelay = std::chrono::seconds(3);
/// Work is shared among up to this many processes, half as many as the processors: the game's
/// own thread and the rasteriser's threads need the rest.
constexpr int kMostProcesses = 4;
/// Not a power of two, as a window's is not: a driver may compile differently for such a target.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;
/// The stage's rows: one within the sun's shadows and the ground's fine grain, one of ground only
/// within the shadows but beyond the grain, and one beyond both.
constexpr float kNearRow = 12;
constexpr float kMiddleRow = 110;
constexpr float kFarRow = 400;
/// How far the sun's shadows reach on the stage, which the middle row lies well within.
constexpr float kShadowReach = 170;

MeshPtr SquareMesh(float side) {
  Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.vertices.push_back(
        {Vec3((uv - 0.5f) * side, 0), kBack, Color32(Color{0.8f, 0.8f, 0.8f}), uv});
  }
  return Share(std::move(mesh));
}

TexturePtr Checks(int width, int height, TextureOptions options) {
  Bitmap bitmap(width, height);
  for (int i = 0; i < width * height; ++i) {
    bitmap.pixels[i] =
        (i % width + i / width) % 2 ? Color32() : Color32(Color{0.35f, 0.35f, 0.35f});
  }
  return Texture::FromBitmap(std::move(bitmap), options);
}

/// The kinds of texture that the game's surfaces use.
std::vector<TexturePtr> TextureKinds() {
  return {Checks(64, 64, {}), Checks(64, 64, {.smooth = false}), Checks(64, 64, {.repeats = true}),
          Checks(64, 64, {.mipmapped = false}), Checks(48, 20, {})};
}

struct Stage {
  Ref<Node> root;
  Ref<Camera> camera;
};

/// Which share of the surfaces a process draws, when several share the work.
struct WarmUpShare {
  int part = 0;
  int parts = 1;

  bool Holds(int index) const { return index % parts == part; }
};

/// Ground, with and without `map` laid over it, below `centre`; `index` counts towards the share.
void AddGround(Ref<Node> root, Vec3 centre, float side, const TexturePtr& map, WarmUpShare share,
               int index) {
  for (const bool mapped : {false, true}) {
    if (!share.Holds(index + mapped)) continue;
    auto field = std::make_shared<HeightField>(9, 9, side / 16);
    const auto land = root->AddChild(
        "Land", centre + Vec3(mapped ? 0 : -side / 2, -side / 2 - 0.1f * side, -side / 4));
    const Ref<Terrain> terrain = land->Add<Terrain>(std::move(field));
    if (mapped) terrain->groundMap = map;
  }
}

/// One of each kind of surface around `centre`, in a square of `side` metres facing the camera.
void AddSurfaces(Ref<Node> root, Vec3 centre, float side, const std::vector<TexturePtr>& textures,
                 WarmUpShare share) {
  std::vector<Material> materials;
  for (const Shading shading : {Shading::kLit, Shading::kUnlit}) {
    for (const Blend blend : {Blend::kOpaque, Blend::kAlpha}) {
      for (const bool textured : {false, true}) {
        for (const float gloss : {0.0f, 0.5f}) {
          materials.push_back({.shading = shading,
                               .blend = blend,
                               .color = {1, 1, 1, blend == Blend::kAlpha ? 0.5f : 1},
                               .gloss = gloss,
                               .texture = textured ? textures[0] : nullptr});
        }
      }
    }
  }
  for (std::size_t kind = 1; kind < textures.size(); ++kind) {
    for (const Shading shading : {Shading::kLit, Shading::kUnlit}) {
      materials.push_back({.shading = shading, .texture = textures[kind]});
    }
  }
  materials.push_back({.blend = Blend::kAdditive, .color = {1, 1, 1, 0.5f}});
  materials.push_back({.shading = Shading::kUnlit, .blend = Blend::kAdditive});
  materials.push_back({.isDecal = true});
  materials.push_back({.texture = textures[0], .isDecal = true});
  materials.push_back({.doubleSided = true});
  materials.push_back({.shading = Shading::kWater, .blend = Blend::kAlpha});

  // Each material on a plain mesh and on a skinned one, in a grid.
  const int count = static_cast<int>(materials.size()) * 2;
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  const float step = side / columns;
  const MeshPtr mesh = SquareMesh(step * 0.8f);
  for (int i = 0; i < count; ++i) {
    if (!share.Holds(i)) continue;
    const Vec3 place = centre + Vec3((i % columns + 0.5f) * step - side / 2,
                                     (i / columns + 0.5f) * step - side / 2, 0);
    const auto node = root->AddChild("Surface", place);
    const MaterialPtr material = Share(materials[i / 2]);
    if (i % 2 == 0) {
      node->Add<MeshRenderer>(mesh, material);
    } else {
      node->Add<SkinnedMeshRenderer>(mesh, material)->Bind({node->AddChild("Bone")});
    }
  }

  AddGround(root, centre, side, textures[0], share, count);
}

Stage BuildStage(WarmUpShare share) {
  Stage stage;
  stage.root = CreateNode("ShaderWarmup");
  stage.camera = stage.root->AddChild("Camera")->Add<Camera>();
  stage.camera->clear = Camera::Clear::kSky;
  stage.camera->fieldOfView = 90;
  stage.camera->farClip = 2000;
  stage.root->AddChild("Sun", kZero, Euler(50, 30, 0))->Add<Light>(Light::Kind::kSun);
  const std::vector<TexturePtr> textures = TextureKinds();
  // In each row, surfaces in a lamp's reach on the left and out of it on the right.
  for (const float row : {kNearRow, kMiddleRow, kFarRow}) {
    const float side = row / 3;
    for (const float x : {-row / 2, row / 2}) {
      if (row == kMiddleRow) {
        AddGround(stage.root, {x, 0, row}, side, textures[0], share, x < 0 ? 0 : 2);
      } else {
        AddSurfaces(stage.root, {x, 0, row}, side, textures, share);
      }
    }
    const auto lamp = stage.root->AddChild("Lamp", {-row / 2, 0, row - side / 2})->Add<Light>();
    lamp->range = side * 1.2f;
    lamp->intensity = 2;
    const auto spot = stage.root->AddChild("Spot", {-row / 2, side, row})->Add<Light>();
    spot->kind = Light::Kind::kSpot;
    spot->range = side * 1.5f;
    spot->node().SetRotation(Euler(90, 0, 0));
  }
  return stage;
}

/// Flat shapes, a picture and text coverage over the screen, as the pages draw them.
DrawStats DrawOverlay(const std::vector<TexturePtr>& textures) {
  Batch2D batch;
  const auto square = [](float x) {
    return std::array<Vertex2D, 4>{
        Vertex2D{{x, 0}, {0, 0}, Color32()}, Vertex2D{{x, 20}, {0, 1}, Color32()},
        Vertex2D{{x + 20, 20}, {1, 1}, Color32()}, Vertex2D{{x + 20, 0}, {1, 0}, Color32()}};
  };
  batch.AddSolid(square(0));
  batch.Add(square(30));
  float x = 60;
  for (const TexturePtr& texture : textures) batch.Add(square(x += 30), texture);
  return batch.Draw();
}

/// What a window shows, and the way that a scene's frames are drawn on a software rasteriser.
DrawStats DrawFrames() {
  DrawStats stats = Graphics::DrawFrame();
  for (int i = 0; i < 2; ++i) stats += Graphics::DrawFrameWorldLate();
  return stats;
}

/// The driver's name and version, as the first context that was current told them.
std::string DriverText() {
  static std::mutex mutex;
  static std::string known;
  const std::lock_guard lock(mutex);
  if (!known.empty()) return known;
  std::string text;
  for (const GLenum name : {GL_RENDERER, GL_VERSION}) {
    const auto* value = reinterpret_cast<const char*>(glGetString(name));
    if (!value) return "";  // No context is current.
    text.append(value).append("\n");
  }
  return known = text;
}

/// This build of the program, its shaders and the cache that the driver is told to use. Read once
/// for each such cache, as the program and its shaders stay as they are while it runs.
std::string BuildText() {
  const char* cache = std::getenv("MESA_SHADER_CACHE_DIR");
  const std::string cacheFolder = cache ? cache : "";
  static std::mutex mutex;
  static std::optional<std::pair<std::string, std::string>> known;  // The folder, then the text.
  const std::lock_guard lock(mutex);
  if (known && known->first == cacheFolder) return known->second;
  std::ostringstream text;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  text << program.string() << ' ' << fs::file_size(program, error) << ' '
       << fs::last_write_time(program, error).time_since_epoch().count() << '\n';
  std::vector<fs::path> shaders;
  for (const auto& entry : fs::directory_iterator(BundledFile("shaders"), error)) {
    shaders.push_back(entry.path());
  }
  std::ranges::sort(shaders);
  std::size_t sources = 0;
  for (const fs::path& file : shaders) {
    sources = sources * 31 +
              std::hash<std::string>()(file.filename().string() + ReadFile(file).value_or(""));
  }
  text << sources << ' ' << cacheFolder;
  known.emplace(cacheFolder, text.str());
  return known->second;
}

std::string Hash(const std::string& text) { return std::to_string(std::hash<std::string>()(text)); }

/// Changes with the driver, the build and the quality level.
std::string Fingerprint() {
  return Hash(DriverText() + BuildText() + ' ' + std::to_string(QualityLevel()));
}

bool IsSwitchedOn(const char* variable) {
  const char* value = std::getenv(variable);
  if (!value) return false;
  const std::string_view text = value;
  return text == "1" || text == "true" || text == "yes";
}

fs::path StampFile() { return DefaultCacheFolder() / "shader-warmup"; }

/// The processes started and not yet collected, and the scenes that they were started for.
struct Running {
  std::mutex mutex;
  std::vector<pid_t> children;
  std::set<std::string, std::less<>> scenes;
  bool allowed = false;
};

/// The build, its cache and the settings that choose what a scene draws.
std::string BuildStamp() {
  const std::string settings = ReadFile(DataFolder() / "settings.json").value_or("");
  return Hash(BuildText()) + '-' + std::to_string(std::hash<std::string>()(settings));
}

/// Whether each part has noted that it is done for this scene and build; with the driver's
/// fingerprint, for that driver too.
bool AllDone(std::string_view scene, const std::string& build, const std::string& driver,
             int parts) {
  for (int part = 0; part < parts; ++part) {
    const std::string stamp = ReadFile(SceneWarmUpNote(scene, part)).value_or("");
    if (driver.empty() ? !stamp.starts_with(build + ' ') : stamp != build + ' ' + driver + '\n') {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string BuildFingerprint() { return Hash(BuildText()); }

std::string DriverFingerprint() { return Hash(DriverText()); }

bool DriverCacheIsOn() {
  return !IsSwitchedOn("MESA_SHADER_CACHE_DISABLE") && !IsSwitchedOn("MESA_GLSL_CACHE_DISABLE");
}

std::vector<int> StartProcessesOfThisProgram(const std::vector<std::string>& arguments, int parts,
                                             int priority) {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (error) return {};
  const pid_t parent = getpid();
  std::vector<int> children;
  for (int part = 0; part < parts; ++part) {
    std::vector<std::string> words = {program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    words.push_back(std::to_string(part));
    words.push_back(std::to_string(parts));
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      // It ends with the thread that started it, and at once where that has ended already.
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != parent) _exit(0);
      // It holds none of the game's files, so that nothing waits on it for their end.
      const int nothing = open("/dev/null", O_RDWR);
      for (int stream = 0; stream < 3; ++stream) dup2(nothing, stream);
      close_range(3, ~0u, 0);
      if (priority != 0) setpriority(PRIO_PROCESS, 0, priority);
      execv(argv[0], argv.data());
      _exit(127);
    }
    if (child > 0) children.push_back(child);
  }
  return children;
}

void CompileShareOfDrawings(int part, int parts) {
  ShaderProgram::SetLinkedAnewOnUse(true);
  ShaderProgram::SharePrograms(part, parts);
}

void EndDrawingForGood() {
  glFinish();
  // The driver writes what it has compiled into its cache on a thread of its own, which finishes
  // its work when the display is let go of, and not when the process ends.
  const EGLDisplay display = eglGetCurrentDisplay();
  if (display == EGL_NO_DISPLAY) return;
  eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglTerminate(display);
}

DrawStats DrawEveryShaderVariant(int part, int parts) {
  const WarmUpShare share{part, std::max(parts, 1)};
  const Stage stage = BuildStage(share);
  Environment& environment = SceneEnvironment();
  const Environment kept = environment;
  environment.shadowDistance = kShadowReach / CurrentQuality().shadowReach;
  DrawStats stats;
  ShaderProgram::SetLinkedAnewOnUse(true);
  for (const bool shadows : {true, false}) {
    stage.camera->drawsShadows = shadows;
    stats += DrawFrames();
  }
  if (share.part == 0) {
    // The sky with stars and fog, the screen's materials, the pages' shapes and a model's picture.
    environment.starlight = 1;
    environment.fogMode = FogMode::kLinear;
    for (const bool textured : {false, true}) {
      stage.camera->screenMaterial = Share(
          Material{.color = {1, 1, 1, 0.3f}, .texture = textured ? Checks(8, 8, {}) : nullptr});
      stats += DrawFrames();
    }
    stats += DrawOverlay(TextureKinds());
    const Ref<Node> model = CreateSceneTemplate("ShaderWarmupModel");
    model->AddChild("Square")->Add<MeshRenderer>(SquareMesh(1));
    RenderPicture(model, {.width = 64, .height = 64});
  }
  ShaderProgram::SetLinkedAnewOnUse(false);
  environment = kept;
  stage.root->Destroy();
  return stats;
}

int WarmUpShaders(int level, int part, int parts) {
  try {
    Screen::width = kScreenWidth;
    Screen::height = kScreenHeight;
    Graphics::StartOffScreen();
    SetQualityLevel(level);
    const auto start = std::chrono::steady_clock::now();
    const DrawStats stats = DrawEveryShaderVariant(part, parts);
    glFinish();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    Log("Shaders warmed up in {:.1f} s ({} draw calls)", seconds, stats.drawCalls);
    return 0;
  } catch (const std::exception& error) {
    LogError("The shaders' warm-up failed: {}", error.what());
    return 1;
  }
}

int WarmUpProcesses() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  const int usable = sched_getaffinity(0, sizeof(processors), &processors) == 0
                         ? CPU_COUNT(&processors)
                         : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp((usable + 1) / 2, 1, kMostProcesses);
}

void WarmUpShadersInBackground() {
  if (!DriverCacheIsOn()) return;
  const std::string stamp = Fingerprint();
  const fs::path stampFile = StampFile();
  if (ReadFile(stampFile) == stamp + '\n') return;
  std::thread([stampFile, stamp, level = std::to_string(QualityLevel())] {
    std::this_thread::sleep_for(kDelay);
    const std::vector<int> children =
        StartProcessesOfThisProgram({std::string(kWarmUpArgument), level}, WarmUpProcesses(), 19);
    bool done = !children.empty();
    for (const pid_t child : children) {
      int status = 0;
      done &= waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (!done) return;
    std::error_code ignored;
    fs::create_directories(stampFile.parent_path(), ignored);
    (void)ReplaceFile(stampFile, stamp + '\n');
  }).detach();
}

fs::path SceneWarmUpNote(std::string_view scene, int part) {
  return DefaultCacheFolder() / fmt::format("scene-warmup-{}-{}", scene, part);
}

void AllowSceneWarmUps() {
  Running& running = Immortal<Running>();
  const std::lock_guard lock(running.mutex);
  running.allowed = true;
}

void WarmUpSceneInBackground(std::string_view scene, bool withDriver) {
  Running& running = Immortal<Running>();
  {
    const std::lock_guard lock(running.mutex);
    if (!running.allowed || running.scenes.contains(scene)) return;
  }
  if (!DriverCacheIsOn()) return;
  if (withDriver && !Graphics::CurrentContextIsSoftware()) return;
  const std::string build = BuildStamp();
  const int parts = WarmUpProcesses();
  if (AllDone(scene, build, withDriver ? DriverFingerprint() : "", parts)) return;
  const std::vector<int> children =
      StartProcessesOfThisProgram({std::string(kSceneWarmUpArgument), build, std::string(scene),
                                   (DataFolder() / "settings.json").string()},
                                  parts, 0);
  {
    const std::lock_guard lock(running.mutex);
    running.scenes.emplace(scene);
    running.children.insert(running.children.end(), children.begin(), children.end());
  }
  // Only to collect their ends, each under the lock once it has ended, so that its id stays its
  // own until then. The thread holds up nothing at the game's end.
  std::thread([children, &running] {
    for (const pid_t child : children) {
      siginfo_t ended{};
      while (waitid(P_PID, child, &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) continue;
      const std::lock_guard lock(running.mutex);
      if (std::erase(running.children, child) > 0) waitpid(child, nullptr, WNOHANG);
    }
  }).detach();
}

void EndSceneWarmUps() {
  Running& running = Immortal<Running>();
  const std::lock_guard lock(running.mutex);
  for (const pid_t child : running.children) kill(child, SIGTERM);
  for (const pid_t child : running.children) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }
  running.children.clear();
}

}  // namespace engine
