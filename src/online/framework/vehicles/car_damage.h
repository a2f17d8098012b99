#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"

namespace online {

class Car;

/// A car's bumper: what the car runs into is hurt by the car's speed, and a hard clash is heard.
class CarDamage : public engine::Component {
 public:
  static constexpr std::uint8_t kCarTeam = 3;

  engine::SoundPtr ClashSound;
  std::uint8_t ClashDamage = 5;  ///< Hit points for each metre a second.
  engine::Ref<Car> Root;         ///< The car above it when not set.
  float VelocityThreshold = 3;   ///< Metres a second above which a clash is heard.

  void OnCreate() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;

  /// The damage of a clash at that speed, as the 8-bit damage field can carry it.
  std::uint8_t DamageAt(float speed) const;
};

}  // namespace online
