/*
 * Answers lookups by dotted name from one JSON tree that is shared by the whole program. Each
 * typed getter hands a reader to `Get`, which finds the value, checks it and falls back when it is
 * absent or unfit. `Open` replaces both the tree and the record of names already reported, so it
 * has to run before the reads that should see the file.
 */
#include "engine/platform/settings.h"

#include <set>

#include "engine/core/immortal.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"
#include "engine/platform/json.h"

namespace engine {
namespace {

struct Document {
  Json root;
  // Names already warned about, so that a setting read again and again fills one log line only.
  std::set<std::string, std::less<>> reported;
};

Document& State() { return Immortal<Document>(); }

// Splits at the last dot and recurses on what stands before it: "a.b.c" looks up "a.b", which
// first looks up "a". A key that itself contains a dot can therefore not be reached. The reference
// may point into the tree, so it must not be kept across `Open`.
const Json& Find(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return State().root[name];
  const Json& group = Find(name.substr(0, dot));
  if (!group.IsNull() && !group.IsObject()) {
    Settings::ReportBadValue(name.substr(0, dot), "an object");
  }
  return group[name.substr(dot + 1)];
}

/// `read` gives none for a bad value.
template <class T, class Reader>
T Get(std::string_view name, T fallback, std::string_view wanted, Reader read) {
  const Json& value = Find(name);
  // An absent value and an explicit null look the same here, and neither is reported.
  if (value.IsNull()) return fallback;
  if (const auto result = read(value)) return static_cast<T>(*result);
  Settings::ReportBadValue(name, wanted);
  return fallback;
}

template <class T, class Reader>
std::vector<T> GetList(std::string_view name, const std::vector<T>& fallback,
                       std::string_view items, Reader readItem) {
  const auto read = [&](const Json& list) -> std::optional<std::vector<T>> {
    // One wrong length or one bad item rejects the whole list, so a caller gets either the file's
    // list or its own, never a mixture. With a fallback of three items, a list of two is refused.
    if (!list.IsArray() || list.Items().size() != fallback.size()) return std::nullopt;
    std::vector<T> result;
    for (const Json& item : list.Items()) {
      const std::optional<T> value = readItem(item);
      if (!value) return std::nullopt;
      result.push_back(*value);
    }
    return result;
  };
  return Get(name, fallback, fmt::format("a list of {} {}", fallback.size(), items), read);
}

template <class T>
std::optional<T> Within(std::optional<T> value, double min, double max) {
  // Both ends are included. An empty value stays empty, and a NaN fails the comparisons.
  return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace

bool Settings::GetBool(std::string_view name, bool fallback) {
  return Get(name, fallback, "true or false", std::mem_fn(&Json::AsBool));
}

int Settings::GetInt(std::string_view name, int fallback, int min, int max) {
  return Get(name, fallback, fmt::format("a whole number from {} to {}", min, max),
             [=](const Json& value) { return Within(value.AsInt(), min, max); });
}

float Settings::GetFloat(std::string_view name, float fallback, float min, float max) {
  return Get(name, fallback, fmt::format("a number from {} to {}", min, max),
             [=](const Json& value) { return Within<float>(value.AsNumber(), min, max); });
}

std::string Settings::GetString(std::string_view name, std::string_view fallback) {
  return Get(name, std::string(fallback), "a string", std::mem_fn(&Json::AsString));
}

std::vector<int> Settings::GetInts(std::string_view name, std::vector<int> fallback, int min,
                                   int max) {
  return GetList(name, fallback, fmt::format("whole numbers from {} to {}", min, max),
                 [=](const Json& value) { return Within(value.AsInt(), min, max); });
}

std::vector<std::string> Settings::GetStrings(std::string_view name,
                                              std::vector<std::string> fallback) {
  return GetList(name, fallback, "strings", std::mem_fn(&Json::AsString));
}

void Settings::ReportBadValue(std::string_view name, std::string_view wanted) {
  // The name alone decides: a second complaint about it is dropped even when `wanted` differs. A
  // bad "network" is thus reported once, however many settings below it are read.
  if (!State().reported.emplace(name).second) return;
  LogWarning("The setting \"{}\" must be {}; its default is used", name, wanted);
}

void Settings::Open(const std::filesystem::path& file) {
  // Comes before the check for the file, so that opening a missing one also drops the earlier
  // values.
  State() = {};
  std::error_code ignored;
  if (!std::filesystem::exists(file, ignored)) return;
  // An unreadable or malformed file ends as a null root, which the test below reports; a missing
  // file has already returned quietly.
  State().root = Json::Parse(ReadFile(file).value_or("")).value_or(Json());
  if (!State().root.IsObject()) {
    LogError("{} is not one JSON object; the default settings are used", file.string());
  }
}

}  // namespace engine
