/*
 * Works out where the game's files belong, and opens and closes the data folder. One shared record
 * holds the current path and log stream, and an empty path means that no folder is open. Opening
 * starts the log before the settings and preferences are read, so lines logged while reading them
 * can reach the file.
 */
#include "engine/platform/folders.h"

#include <cstdlib>
#include <fstream>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A log that has grown past this many bytes makes way for a new one at the next start.
constexpr std::uintmax_t kLargestLog = 1 << 20;

struct OpenFolder {
  OpenFolder() {
    // The listener is added once and keeps `this`, so the record must stay in place for good.
    // Lines that come while no file is open go nowhere. Each line is flushed, so it is not lost in
    // a buffer if the process dies.
    AddLogListener([this](LogLevel, std::string_view line) { log << line << std::endl; });
  }

  fs::path path;
  std::ofstream log;
};

fs::path PathFromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

void StartLog(const fs::path& file) {
  std::error_code error;
  // The error check matters: for a missing file the size comes back as the largest possible
  // number, which would pass for a huge log.
  if (fs::file_size(file, error) > kLargestLog && !error) {
    // Replaces any earlier ".old" file, so one old log is kept at most.
    fs::rename(file, file.string() + ".old", error);
  }
  std::ofstream& log = Immortal<OpenFolder>().log;
  // A new stream carries none of the error flags left by lines written while no file was open.
  // Appending keeps the lines of earlier runs.
  log = std::ofstream(file, std::ios::app);
  if (log.is_open()) return;
  LogError("Cannot write in the data folder {}; progress may not be kept",
           file.parent_path().string());
}

}  // namespace

fs::path DefaultDataFolder() {
  const fs::path chosen = PathFromEnvironment("XDG_DATA_HOME");
  return (chosen.empty() ? PathFromEnvironment("HOME") / ".local/share" : chosen) / "harrowmarch";
}

fs::path DefaultCacheFolder() {
  const fs::path chosen = PathFromEnvironment("XDG_CACHE_HOME");
  return (chosen.empty() ? PathFromEnvironment("HOME") / ".cache" : chosen) / "harrowmarch";
}

fs::path LogFileIn(const fs::path& folder) { return folder / "harrowmarch.log"; }

void OpenDataFolder(const fs::path& folder) {
  std::error_code ignored;  // Starting the log says when the folder is of no use.
  fs::create_directories(folder, ignored);
  Immortal<OpenFolder>().path = folder;
  StartLog(LogFileIn(folder));
  Settings::Open(folder / "settings.json");
  Preferences::Open(folder / "preferences.json");
}

void CloseDataFolder() {
  OpenFolder& open = Immortal<OpenFolder>();
  // Makes a second close, or one without an open folder, do nothing.
  if (open.path.empty()) return;
  Preferences::Close();
  Settings::Open({});
  open.log.close();
  open.path.clear();
}

// The reference follows later opening and closing; copy the path to keep it.
const fs::path& DataFolder() { return Immortal<OpenFolder>().path; }

}  // namespace engine
