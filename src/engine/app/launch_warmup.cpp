#include "engine/app/launch_warmup.h"

#include <sched.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/real_time.h"
#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/shader_warmup.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The first screen that stays is drawn this many times: its first frame is whole, the next ones
/// draw the world a frame late, which draws into other targets, and from about the fifth the same
/// drawings meet states that the frames before did not, each compiled anew (some 0.4 s in all on
/// the first screen). A game ended at its first screen, as a timed launch is, never keeps those.
constexpr int kFramesOfTheScreen = 8;
/// A launch that never reaches such a screen ends after this many frames.
constexpr int kMostFrames = 600;
/// Half the processors at most: the launch's own thread and the rasteriser's threads need the rest.
constexpr int kMostProcesses = 4;

/// Small, as what is compiled is the same at any size, and what is shaded is the launch's own
/// processors' work.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;

fs::path StampFile(int part) {
  return DefaultCacheFolder() / ("launch-warmup-" + std::to_string(part));
}

int ProcessesToStart() {
  cpu_set_t processors;
  CPU_ZERO(&processors);
  const int usable = sched_getaffinity(0, sizeof(processors), &processors) == 0
                         ? CPU_COUNT(&processors)
                         : static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp((usable + 1) / 2, 1, kMostProcesses);
}

/// The processes started and not yet collected.
struct Running {
  std::mutex mutex;
  std::vector<pid_t> children;
};

/// The build, its cache and the settings that choose what the first screen draws.
std::string BuildStamp() {
  const std::string settings = ReadFile(DataFolder() / "settings.json").value_or("");
  return BuildFingerprint() + '-' + std::to_string(std::hash<std::string>()(settings));
}

}  // namespace

int WarmUpLaunch(const Application& application, std::string_view stamp, int part, int parts) {
  try {
    const fs::path settings = DefaultDataFolder() / "settings.json";
    const TemporaryFolder data;
    std::error_code error;
    if (fs::exists(settings, error)) fs::copy_file(settings, data.Path() / "settings.json", error);
    OpenDataFolder(data.Path());
    Screen::width = kScreenWidth;
    Screen::height = kScreenHeight;
    // Shaded by one thread of the rasteriser's, which compiles the same.
    setenv("LP_NUM_THREADS", "1", 1);
    Graphics::StartOffScreen();
    if (Graphics::DrawsWorldLate()) {
      LoadFonts();
      CompileShareOfDrawings(part, parts);
      StartApplication(application, {.scene = application.firstScreen});
      FrameClock clock;
      std::string scene;
      int frames = 0;
      for (int frame = 0; frame < kMostFrames && frames < kFramesOfTheScreen; ++frame) {
        FrameLoop::RunFrame(clock.Tick(0), [] { Graphics::DrawFrameWorldLate(); });
        const std::string& drawn = CurrentSceneName();
        frames = drawn == scene ? frames + 1 : 1;
        scene = drawn;
      }
      if (frames < kFramesOfTheScreen) {
        EndDrawingForGood();
        LogError("The launch's warm-up found no screen that stayed in {} frames", kMostFrames);
        return 1;
      }
    }
    // Where the world is not drawn late, as on a graphics card, nothing needs compiling beside
    // the launch, and the note keeps later launches from starting these processes again.
    const std::string done = fmt::format("{} {}\n", stamp, DriverFingerprint());
    EndDrawingForGood();
    fs::create_directories(StampFile(part).parent_path(), error);
    if (const std::error_code failed = ReplaceFile(StampFile(part), done)) {
      LogError("The launch's warm-up could not note that it is done in {}: {}",
               StampFile(part).string(), failed.message());
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    LogError("The launch's warm-up failed: {}", error.what());
    return 1;
  }
}

void WarmUpLaunchInBackground(bool withDriver) {
  static bool started = false;
  if (started || !DriverCacheIsOn()) return;
  if (withDriver && !Graphics::CurrentContextIsSoftware()) return;
  const std::string build = BuildStamp();
  const std::string driver = withDriver ? DriverFingerprint() : "";
  const int parts = ProcessesToStart();
  bool done = true;
  for (int part = 0; part < parts && done; ++part) {
    const std::string stamp = ReadFile(StampFile(part)).value_or("");
    done = withDriver ? stamp == build + ' ' + driver + '\n' : stamp.starts_with(build + ' ');
  }
  if (done) return;
  started = true;
  const std::vector<int> children =
      StartProcessesOfThisProgram({std::string(kLaunchWarmUpArgument), build}, parts, 0);
  Running& running = Immortal<Running>();
  {
    const std::lock_guard lock(running.mutex);
    running.children = children;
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

void EndLaunchWarmUp() {
  Running& running = Immortal<Running>();
  const std::lock_guard lock(running.mutex);
  for (const pid_t child : running.children) kill(child, SIGTERM);
  for (const pid_t child : running.children) {
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR) continue;
  }
  running.children.clear();
}

}  // namespace engine
