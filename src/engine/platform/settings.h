#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What a phone build would have baked in, from the optional `settings.json`. A name is a path
/// such as "network.port". A bad value is named in one message, and the fallback is used.
class Settings {
 public:
  static bool GetBool(std::string_view name, bool fallback);
  static int GetInt(std::string_view name, int fallback, int min, int max);
  static float GetFloat(std::string_view name, float fallback, float min, float max);
  static std::string GetString(std::string_view name, std::string_view fallback);
  /// A list with as many items as the fallback.
  static std::vector<int> GetInts(std::string_view name, std::vector<int> fallback, int min,
                                  int max);
  static std::vector<std::string> GetStrings(std::string_view name,
                                             std::vector<std::string> fallback);

  /// For a value that has the right type and is still of no use. `wanted` follows "must be".
  static void ReportBadValue(std::string_view name, std::string_view wanted);

  /// Takes the settings from that file, which is never written.
  static void Open(const std::filesystem::path& file);
};

}  // namespace engine
