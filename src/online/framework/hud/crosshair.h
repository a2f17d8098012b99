#pragma once

#include "engine/ui/graphic.h"

namespace online {

class FPSController;

/// The character's sight pictures, which the HUD shows for this device's own character: the
/// cross, the scope while zooming, and the hit marker for a moment after each hit it lands.
class Crosshair : public engine::Component {
 public:
  engine::Ref<FPSController> fpsController;
  engine::SpritePtr CrosshairImg;
  engine::SpritePtr CrosshairZoomImg;
  engine::SpritePtr CrosshairHit;
  float HitDuration = 0.2f;  ///< Seconds the hit marker shows.
  float timeTemp = -1e9f;

  void OnStart() override;
  void OnGui() override;

  /// A hit of this character's landed.
  void Hit() { timeTemp = engine::Time::Now(); }
};

}  // namespace online
