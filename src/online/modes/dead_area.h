#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace online {

/// One step of the shrinking zone.
struct DeadArea {
  float Time = 0;           ///< Seconds from the step's start until its boundary starts to shrink.
  float EscapeTime = 0;     ///< Seconds the shrink takes.
  float Radius = 0;         ///< Metres of the safe ring.
  std::uint8_t Damage = 0;  ///< Hit points a second outside the boundary.
  bool AirDrop = false;     ///< A supply plane flies when the step starts.
};

/// Marks the centre of every ring of the map; the rules find it by its node's name.
class CentreOfBattle : public engine::Component {};

}  // namespace online
