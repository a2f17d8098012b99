/*
 * Keeps the preferences in memory as JSON values and writes them to one file between frames. A
 * change sets `saveTime`; work at the end of each frame saves once that time has come, and work at
 * shutdown saves what is left. A failed write sets a new time and so is tried again. Before `Open`
 * and after `Close` there is no file, and `Save` then returns true without writing.
 */
#include "engine/platform/preferences.h"

#include <cmath>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr double kSaveDelay = 0.5;  ///< Seconds; a burst of changes is one write.
constexpr double kRetryDelay = 2;

struct Store {
  Json::Object values;
  fs::path file;
  std::optional<double> saveTime;  ///< Set while there are unsaved changes.
  bool fileIsUnreadable = false;   ///< It must be out of the way before anything is written.
  bool failureIsReported = false;
  bool hasJoinedFrames = false;
};

Store& State() { return Immortal<Store>(); }

// An absent key gives a shared null value, so the getters reach their fallback without a case of
// their own. The reference may not be kept across a change of the values.
const Json& Find(std::string_view key) {
  const auto found = State().values.find(key);
  return found == State().values.end() ? Immortal<const Json>() : found->second;
}

void NoteChange() {
  // Later changes do not move the time: those at 10.0, 10.2 and 10.4 are written together at about
  // 10.5. Steady changes thus cannot put the save off for ever.
  if (!State().saveTime) State().saveTime = Time::ExactRealNow() + kSaveDelay;
}

void Set(std::string_view key, Json value) {
  // Setting what is already there causes no write.
  if (Find(key) == value) return;
  State().values.insert_or_assign(std::string(key), std::move(value));
  NoteChange();
}

bool IsStorable(const Json& value) { return value.AsInt() || value.IsReal() || value.AsString(); }

/// Takes what is usable, and returns whether that was all of it.
bool Load(const fs::path& file) {
  const std::optional<Json> document = Json::Parse(ReadFile(file).value_or(""));
  if (!document || !document->IsObject()) return false;
  State().values = document->Members();
  const auto isBad = [](const auto& entry) { return !IsStorable(entry.second); };
  // Of three entries with one array among them, two stay in use and the result is false.
  return std::erase_if(State().values, isBad) == 0;
}

std::error_code SetAsideUnreadableFile() {
  Store& store = State();
  std::error_code error;
  fs::path aside = store.file.string() + ".unreadable";
  // Looks for a free name so that earlier copies survive: `.unreadable`, then `.unreadable-2`,
  // then `.unreadable-3`.
  for (int number = 2; fs::exists(aside, error); ++number) {
    aside = fmt::format("{}.unreadable-{}", store.file.string(), number);
  }
  fs::rename(store.file, aside, error);
  // A file that has vanished is out of the way already. Any other error leaves the flag set, and
  // `Write` stops before it replaces the file.
  if (error && error != std::errc::no_such_file_or_directory) return error;
  if (!error) LogWarning("The unreadable preferences are kept as {}", aside.string());
  store.fileIsUnreadable = false;
  return {};
}

std::error_code Write() {
  Store& store = State();
  std::error_code ignored;  // The write that follows says what is wrong.
  fs::create_directories(store.file.parent_path(), ignored);
  if (store.fileIsUnreadable) {
    if (const std::error_code error = SetAsideUnreadableFile()) return error;
  }
  return ReplaceFile(store.file, Json(store.values).ToText(true) + "\n");
}

void JoinFrames() {
  // The work stays in the frame loop, so opening another file must not add it again.
  if (std::exchange(State().hasJoinedFrames, true)) return;
  FrameLoop::AddWork(Stage::kFrameEnd, [] {
    if (State().saveTime && Time::ExactRealNow() >= *State().saveTime) Preferences::Save();
  });
  FrameLoop::AddWork(Stage::kShutdown, [] {
    if (State().saveTime) Preferences::Save();
  });
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  return Find(key).AsInt().value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const Json& value = Find(key);
  return value.IsReal() ? static_cast<float>(*value.AsNumber()) : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Find(key).AsString().value_or(std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no form for infinity or NaN, so one such value could make the whole file unreadable.
  if (!std::isfinite(value)) {
    LogWarning("The preference \"{}\" cannot hold {}, and stays as it is", key, value);
    return;
  }
  Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

bool Preferences::Has(std::string_view key) { return State().values.contains(key); }

void Preferences::Delete(std::string_view key) {
  if (State().values.erase(std::string(key)) > 0) NoteChange();
}

void Preferences::DeleteAll() {
  State().values.clear();
  NoteChange();
}

bool Preferences::Save() {
  Store& store = State();
  // Cleared first, so that a save on request also takes the place of the one that was due.
  store.saveTime.reset();
  if (store.file.empty()) return true;
  const std::error_code error = Write();
  if (error) store.saveTime = Time::ExactRealNow() + kRetryDelay;
  if (error && !store.failureIsReported) {
    LogError("Cannot save {}: {}. Trying again while the game runs", store.file.string(),
             error.message());
  }
  // A row of failures is logged once; a success in between lets the next failure be logged again.
  store.failureIsReported = static_cast<bool>(error);
  return !error;
}

void Preferences::Open(const fs::path& file) {
  JoinFrames();
  Store& store = State();
  // Drops all earlier values, unsaved ones included, so `Close` comes first where they matter.
  // `hasJoinedFrames` has to be set by hand, or the new store would forget that the work was
  // added.
  store = Store{.file = file, .hasJoinedFrames = true};
  std::error_code ignored;
  if (!fs::exists(file, ignored) || Load(file)) return;
  LogError("{} is not one JSON object of numbers and strings; {} of its values are used",
           file.string(), store.values.size());
  // Set before saving, so that `Write` moves the old file aside and then writes the usable values
  // in its place.
  store.fileIsUnreadable = true;
  Save();
}

void Preferences::Close() {
  // The last attempt for this file: if it fails, clearing the time below ends the retries. The
  // values stay readable in memory.
  if (State().saveTime) Save();
  State().file.clear();
  State().saveTime.reset();
}

}  // namespace engine
