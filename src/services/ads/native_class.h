#pragma once

#include <string>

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

  /// What the publisher calls that place.
  static std::string getLocaltionName(BannerLocation location);
  /// True shows the banner.
  static void ShowAd(BannerLocation location, bool showOrHide);
  static void GameExit();
};

}  // namespace services
