#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace online {

/// One hit, as the rays and explosions hand it to a hit box.
struct DamagePackage {
  engine::Vec3 Position;
  engine::Vec3 Direction;
  engine::Vec3 Normal;
  std::uint8_t Damage = 0;
  int ID = -1;  ///< The attacker's network id; -1 for the world and server-controlled things.
  std::uint8_t Team = 0;
  std::uint8_t DamageType = 0;
};

}  // namespace online
