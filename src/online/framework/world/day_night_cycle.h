#pragma once

#include "engine/core/bitmap.h"
#include "engine/render/light.h"

namespace online {

/// The time of day: it turns the sun and tints the sky, the haze, the ambient light and the
/// sunlight from colour strips read left to right through the day.
class DayNightCycle : public engine::Component {
 public:
  engine::Ref<engine::Light> DirectionLight;
  engine::Bitmap SkyColors;  ///< Also the haze's colour.
  engine::Bitmap LightColor;
  engine::Bitmap AmbientColor;
  float TimePerDay = 2;  ///< Seconds.
  float Timer = 0;       ///< 0..1 through the day; a match sets it from the server's.
  float timeTemp = 0;
  float fade = 0;
  float MaxFade = 20;  ///< Steps in a day when fading by time.
  bool FadeOnTime = true;
  bool Freeze = false;
  bool LightRotation = false;  ///< The sun goes round once a day.

  void OnStart() override;
  void OnFrame() override;

 private:
  void Advance();
  void Paint();

  engine::Color zenith_;  ///< The scene's own sky overhead, which the tint darkens.
};

}  // namespace online
