#pragma once

#include <cstdint>

#include "engine/ui/graphic.h"

namespace online {

/// A red flash over the match view each time the local character loses health.
class ScreenDamage : public engine::Component {
 public:
  engine::Ref<engine::Image> DamageSprite;
  float FadeSpeed = 15;  ///< Share of the way to clear for each second, as a blend factor.
  float alpha = 0;
  std::uint8_t latestHP = 0;

  void OnFrame() override;
  void GetHit(float duration) { alpha = duration; }
};

}  // namespace online
