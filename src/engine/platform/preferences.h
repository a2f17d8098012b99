#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// The player's stored values, in `preferences.json`. They are written within a second of a change
/// and at exit. A key that is missing, or holds another type, reads as the fallback. Until a data
/// folder is opened, as in most tests, they live in memory only.
class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool Has(std::string_view key);
  static void Delete(std::string_view key);
  static void DeleteAll();
  /// Writes now. A failure is reported and tried again later.
  static bool Save();

  /// Takes the values from that file, and keeps it up to date from now on.
  static void Open(const std::filesystem::path& file);
  /// Writes what is unsaved, and keeps the values in memory only from now on.
  static void Close();
};

}  // namespace engine
