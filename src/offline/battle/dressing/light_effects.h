#pragma once

#include "engine/render/light.h"

/// Lights of the level that ease or flicker.
namespace offline::battle {
using namespace engine::vocabulary;

/// Eases a light's intensity toward a target.
class LightFX : public engine::Component {
 public:
  Ref<engine::Light> lighting;  ///< Its own light when unset.
  float IntensityTarget = 0;
  float Speed = 30;  ///< Share of the way covered each second.

  void OnStart() override;
  void OnFrame() override;
};

/// Switches its own light on and off at random moments, for ever.
class LightFlickering : public engine::Component {
 public:
  float minWaitTime = 0;  ///< Seconds between switches.
  float maxWaitTime = 0;

  void OnStart() override;

  Ref<engine::Light> MuzzleFlashLight;

 private:
  engine::Routine Flicker();
};

}  // namespace offline::battle
