/*
 * Eases one light's intensity toward a target each frame, and toggles another light at random
 * intervals in an endless routine.
 */
#include "offline/battle/dressing/light_effects.h"

#include "engine/core/random.h"

namespace offline::battle {

void LightFX::OnStart() {
  if (!lighting) lighting = node().Get<engine::Light>();
}

void LightFX::OnFrame() {
  if (!lighting) return;
  // Covers a share of the remaining gap: at speed 30, a 0.01 s frame closes 30% of it, so the
  // change slows near the target.
  lighting->intensity =
      engine::Lerp(lighting->intensity, IntensityTarget, Speed * engine::Time::Delta());
}

void LightFlickering::OnStart() {
  MuzzleFlashLight = node().Get<engine::Light>();
  Run(Flicker());
}

engine::Routine LightFlickering::Flicker() {
  while (true) {
    co_await engine::Seconds(engine::RandomRange(minWaitTime, maxWaitTime));
    if (MuzzleFlashLight) MuzzleFlashLight->SetEnabled(!MuzzleFlashLight->IsEnabled());
  }
}

}  // namespace offline::battle
