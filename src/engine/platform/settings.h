#pragma once

#include <string>
#include <string_view>

namespace engine {

/// What a phone build would have baked in, from the optional `settings.json`. A name is a path
/// such as "network.port". A bad value is named in one message, and the fallback is used.
class Settings {
 public:
  static bool GetBool(std::string_view name, bool fallback);
  static int GetInt(std::string_view name, int fallback, int min, int max);
  static float GetFloat(std::string_view name, float fallback, float min, float max);
  static std::string GetString(std::string_view name, std::string_view fallback);
};

}  // namespace engine
