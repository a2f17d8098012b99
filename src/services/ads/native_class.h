#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/platform/phone/java.h"

namespace services {

/// The places of the online game's screens where a banner may be.
enum class BannerLocation {
  LocationNone = -1,
  HomeBanner,
  MainBanner,
  SafeSceneBanner,
  SelectCharacter,
  SelectMap,
  GameBanner,
  GameOverBanner,
  GamePauseBanner,
  GameBack,
  SelectCharacterBack,
  SelectMapBack,
};

/// The publisher's banner and its way out of the application. A failed call is only logged.
class NativeClass {
 public:
  static constexpr std::string_view JAVA_CLASS = engine::JavaClasses::kPublisherHelper;

  /// Where its lines go: the online game's log switch, which the game connects when it starts,
  /// since the games include the services and not the other way round. Unconnected, it is silent.
  static inline std::function<void(engine::LogLevel, std::string_view)> log;

  /// What the publisher calls that place.
  static std::string getLocaltionName(BannerLocation location);
  /// True shows the banner.
  static void ShowAd(BannerLocation location, bool showOrHide);
  static void GameExit();

 private:
  static void Write(engine::LogLevel level, std::string_view line);
};

}  // namespace services
