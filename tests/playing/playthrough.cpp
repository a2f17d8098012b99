/*
 * Keeps a playthrough's preferences and settings in its data folder and launches the game on that
 * folder. An earlier launch runs in a forked child, so that only what it stored in files reaches
 * the launch that follows.
 */
#include "playing/playthrough.h"

#include <sys/wait.h>
#include <unistd.h>

#include "content/application.h"

namespace test {

void Playthrough::WritePreferences(std::string_view json) const {
  ASSERT_FALSE(engine::ReplaceFile(DataFolder() / "preferences.json", json));
}

void Playthrough::WriteSettings(std::string_view json) const {
  ASSERT_FALSE(engine::ReplaceFile(DataFolder() / "settings.json", json));
}

engine::Json Playthrough::StoredPreferences() const {
  const std::string text = engine::ReadFile(DataFolder() / "preferences.json").value_or("");
  return engine::Json::Parse(text).value_or(engine::Json());
}

playtest::Driver& Playthrough::Launch(playtest::Options options) {
  options.data = DataFolder();
  return driver_.emplace(MakeApplication(), options);
}

void Playthrough::PlayEarlierLaunch(const std::function<void(playtest::Driver&)>& play,
                                    playtest::Options options) {
  // Text still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    engine::Guarded("an earlier launch", [&] { play(Launch(options)); });
    // _exit runs no destructors, so the driver is ended by hand and the output flushed after it.
    driver_.reset();
    std::fflush(nullptr);
    _exit(HasFailure() || engine::FaultCount() > 0);
  }
  int status = 0;
  // A nonzero status covers both a failed check, which exits with 1, and a death by signal.
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw playtest::Failure("an earlier launch failed");
  }
}

engine::Application Playthrough::MakeApplication() const { return content::GameApplication(); }

}  // namespace test
