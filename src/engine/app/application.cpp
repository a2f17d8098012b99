/*
 * Starts an application and runs it without a window. StartApplication seeds the random numbers,
 * applies the settings, picks the first scene and loads it. RunWithoutWindow opens the data folder
 * before that, then runs frames until a quit request or an end signal, and shuts the frame loop
 * down.
 */
#include "engine/app/application.h"

#include <chrono>

#include "engine/app/real_time.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input_feed.h"
#include "engine/platform/folders.h"
#include "engine/platform/settings.h"
#include "engine/render/environment.h"
#include "engine/render/graphics.h"
#include "engine/scene/frame_loop.h"

namespace engine {
namespace {

constexpr float kWindowlessFrameLength = 1.0f / 60;

void ApplySettings() {
  constexpr int kAutomatic = -1;
  const int quality = Settings::GetInt("quality", kAutomatic, 0, 2);
  if (quality != kAutomatic) SetQualityLevel(quality);
  InputFeed::SetTouchDevice(Settings::GetBool("touch", false));
}

// An unknown scene in `asked` is an error, while one in the settings is reported and replaced by
// the first in the list.
std::string FirstScene(const Application& application, const std::string& asked) {
  if (application.scenes.empty()) throw StartupError(application.title + " has no scenes");
  if (!asked.empty()) {
    if (!HasScene(asked)) throw StartupError(fmt::format("There is no scene \"{}\"", asked));
    return asked;
  }
  const std::string& usual = application.scenes.front().name;
  const std::string chosen = Settings::GetString("start_scene", usual);
  if (HasScene(chosen)) return chosen;
  Settings::ReportBadValue("start_scene", "the name of a scene");
  return usual;
}

}  // namespace

void StartApplication(const Application& application, const StartOptions& options) {
  SeedRandom(options.seed.value_or(std::chrono::system_clock::now().time_since_epoch().count()));
  ApplySettings();
  SetSceneList(application.scenes);
  // Chosen before `setUp` runs, so a wrong name throws before any of the application's own code
  // has started.
  const std::string scene = FirstScene(application, options.scene);
  if (application.setUp) Guarded("setting up", application.setUp);
  LoadScene(scene);
  SceneLoader::Continue();
}

int RunWithoutWindow(const Application& application) {
  CatchEndSignals();
  OpenDataFolder(DefaultDataFolder());
  CatchCrashes(LogFileIn(DataFolder()));
  try {
    StartApplication(application);
  } catch (const StartupError& error) {
    LogError("{}", error.what());
    return 1;
  }
  FrameClock clock;
  while (!FrameLoop::IsQuitRequested() && !WasToldToEnd()) {
    // Tick sleeps until the next frame is due and returns the time that really passed.
    FrameLoop::RunFrame(clock.Tick(kWindowlessFrameLength));
  }
  LogEndSignal();
  FrameLoop::Shutdown();
  return 0;
}

}  // namespace engine
