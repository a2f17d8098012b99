/*
 * Forwards banner and exit requests to static methods of a Java class. Each request is logged
 * before the call, and a `JavaError` is caught here, so callers need no handling of their own.
 */
#include "services/ads/native_class.h"

#include "engine/platform/phone/phone.h"

namespace services {

std::string NativeClass::getLocaltionName(BannerLocation location) {
  constexpr const char* kNames[] = {
      "Home", "Main",  "SafeScene", "SelectCharacter",     "SelectMap",    "Game",
      "Over", "Pause", "GameBack",  "SelectCharacterBack", "SelectMapBack"};
  // The names follow the enum from 0: `GameOverBanner` is 6 and gives "Over", while
  // `LocationNone`, -1, gives "default".
  const int place = static_cast<int>(location);
  return place >= 0 && place < std::ssize(kNames) ? kNames[place] : "default";
}

void NativeClass::ShowAd(BannerLocation location, bool showOrHide) {
  const std::string place = getLocaltionName(location);
  Write(engine::LogLevel::kInfo, "显示广告: Location = " + place);
  try {
    engine::ThePhone().java->CallStatic(JAVA_CLASS, "showAd", {place, showOrHide});
  } catch (const engine::JavaError& error) {
    Write(engine::LogLevel::kWarning, error.what());
  }
}

void NativeClass::GameExit() {
  Write(engine::LogLevel::kInfo, "退出游戏");
  try {
    engine::ThePhone().java->CallStatic(JAVA_CLASS, "gameExit");
  } catch (const engine::JavaError& error) {
    engine::LogWarning("{}", error.what());
  }
}

void NativeClass::Write(engine::LogLevel level, std::string_view line) {
  // Calling an empty `std::function` would throw `std::bad_function_call`.
  if (log) log(level, line);
}

}  // namespace services
