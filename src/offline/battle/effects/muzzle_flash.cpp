#include "offline/battle/effects/muzzle_flash.h"

#include "engine/core/random.h"

namespace offline::battle {

void MuzzleFlicker::OnCreate() {
  if (!muzzleflash) muzzleflash = node().GetInChildren<engine::Renderer>();
  node().SetActive(false);
}

void MuzzleFlicker::OnEnable() {
  // One flicker for each switch-on; it ends when the object goes off.
  Run(Flicker());
}

void MuzzleFlicker::OnFrame() {
  if (muzzleflash) muzzleflash->SetEnabled(true);
  node().Rotate({0, static_cast<float>(engine::RandomRange(from_, to_)), 0});
}

engine::Routine MuzzleFlicker::Flicker() {
  while (true) {
    co_await engine::Seconds(engine::RandomRange(minWaitTime, maxWaitTime));
    if (muzzleflash) muzzleflash->SetEnabled(!muzzleflash->IsEnabled());
  }
}

}  // namespace offline::battle
