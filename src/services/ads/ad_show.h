#pragma once

#include "services/ads/advertising_system.h"

namespace services {

/// The fixed moments at which the publisher may show a native ad, and its own pages.
class AdShow {
 public:
  static void AdCom() { ShowPoint("101"); }
  static void AdLoad() { ShowPoint("102"); }
  /// The end of a mission or a match, won or lost.
  static void AdWin() { ShowPoint("103"); }
  static void AdLost() { ShowPoint("104"); }
  static void AdLevelChoose() { ShowPoint("105"); }
  static void AdHome() { ShowPoint("106"); }
  static void AdOther() { ShowPoint("107"); }
  static void AdGamePlaying() { ShowPoint("108"); }
  static void AdGamePause() { ShowPoint("109"); }
  static void AdToGame() { ShowPoint("110"); }
  static void AdLoadEnd() { ShowPoint("144"); }

  static void AdYscl() { AdvertisingSystem::Control(AD::Yscl); }
  static void AdMore() { AdvertisingSystem::Control(AD::MoreExciting); }
  static void AdQuit() { AdvertisingSystem::Control(AD::Quit); }
  /// The publisher has no point for videos: they are asked for with a callback.
  static void AdVideo() {}

 private:
  static void ShowPoint(const char* code) {
    AdvertisingSystem::IS_HOSTA_ANDROID(AD::Native, code, nullptr);
  }
};

}  // namespace services
