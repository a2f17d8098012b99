#include "services/ads/native_class.h"

#include "engine/platform/phone/phone.h"
#include "online/framework/log/debuger.h"

namespace services {

using online::Debuger;

std::string NativeClass::getLocaltionName(BannerLocation location) {
  constexpr const char* kNames[] = {
      "Home", "Main",  "SafeScene", "SelectCharacter",     "SelectMap",    "Game",
      "Over", "Pause", "GameBack",  "SelectCharacterBack", "SelectMapBack"};
  const int place = static_cast<int>(location);
  return place >= 0 && place < std::ssize(kNames) ? kNames[place] : "default";
}

void NativeClass::ShowAd(BannerLocation location, bool showOrHide) {
  const std::string place = getLocaltionName(location);
  Debuger::Log("显示广告: Location = " + place);
  try {
    engine::ThePhone().java->CallStatic(JAVA_CLASS, "showAd", {place, showOrHide});
  } catch (const engine::JavaError& error) {
    Debuger::LogWarning(error.what());
  }
}

void NativeClass::GameExit() {
  Debuger::Log("退出游戏");
  try {
    engine::ThePhone().java->CallStatic(JAVA_CLASS, "gameExit");
  } catch (const engine::JavaError& error) {
    engine::LogWarning("{}", error.what());
  }
}

}  // namespace services
