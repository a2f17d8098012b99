#include "engine/app/scene_warmup.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/real_time.h"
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

/// The first scene that stays is drawn this many times: its first frame is whole, the next ones
/// draw the world a frame late, which draws into other targets, and from about the fifth the same
/// drawings meet states that the frames before did not, each compiled anew (some 0.4 s in all on
/// the launch's first screen). A game ended at its first screen, as a timed launch is, never keeps
/// those.
constexpr int kFramesOfTheScene = 8;
/// A run that never reaches such a scene ends after this many frames.
constexpr int kMostFrames = 600;

/// Small, as what is compiled is the same at any size, and what is shaded is the game's own
/// processors' work.
constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 180;

}  // namespace

int WarmUpScene(const Application& application, std::string_view stamp, std::string_view scene,
                const std::filesystem::path& settings, int part, int parts) {
  // Told to end, as when the game ends first, it leaves its folder behind it as it found it.
  CatchEndSignals();
  try {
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
      StartApplication(application, {.scene = std::string(scene)});
      FrameClock clock;
      std::string drawing;
      int frames = 0;
      for (int frame = 0; frame < kMostFrames && frames < kFramesOfTheScene && !WasToldToEnd();
           ++frame) {
        FrameLoop::RunFrame(clock.Tick(0), [] { Graphics::DrawFrameWorldLate(); });
        const std::string& drawn = CurrentSceneName();
        frames = drawn == drawing ? frames + 1 : 1;
        drawing = drawn;
      }
      if (frames < kFramesOfTheScene) {
        EndDrawingForGood();
        if (!WasToldToEnd()) {
          LogError("The warm-up of {} found no scene that stayed in {} frames", scene, kMostFrames);
        }
        return 1;
      }
    }
    // Where the world is not drawn late, as on a graphics card, nothing needs compiling beside
    // the game, and the note keeps later runs from starting these processes again.
    const std::string done = fmt::format("{} {}\n", stamp, DriverFingerprint());
    EndDrawingForGood();
    const fs::path note = SceneWarmUpNote(scene, part);
    fs::create_directories(note.parent_path(), error);
    if (const std::error_code failed = ReplaceFile(note, done)) {
      LogError("The warm-up of {} could not note that it is done in {}: {}", scene, note.string(),
               failed.message());
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    LogError("The warm-up of {} failed: {}", scene, error.what());
    return 1;
  }
}

std::optional<int> RunAsWarmUp(int argc, char** argv, const Application& application) {
  const std::vector<std::string_view> words(argv + 1, argv + argc);
  // Each word ends where its argument does.
  const auto number = [&words](std::size_t index) { return std::atoi(words[index].data()); };
  if (words.size() == 6 && words[0] == kSceneWarmUpArgument) {
    return WarmUpScene(application, words[1], words[2], fs::path(words[3]), number(4), number(5));
  }
  if (words.size() == 4 && words[0] == kWarmUpArgument) {
    return WarmUpShaders(number(1), number(2), number(3));
  }
  return std::nullopt;
}

}  // namespace engine
