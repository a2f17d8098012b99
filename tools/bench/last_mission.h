#pragma once

#include <memory>

#include "playtest/driver.h"

namespace bench {

/// The mission with the largest ground fight, which two benchmarks measure.
inline constexpr int kLastMission = 30;

/// Starts the last mission for a player whom nothing hurts, as the mission list would, and plays
/// it until the player has landed and the first soldiers stand on the ground.
std::unique_ptr<playtest::Driver> LandInTheLastMission();

}  // namespace bench
