#pragma once

#include <string>

#include "engine/core/math.h"
#include "playing/child_process.h"

/// A drive of a car in a match of two processes: the host's physics moves the car, and the
/// joiner at its wheel drives it.
namespace test {

/// How a drive went, as the host saw it.
struct Drive {
  engine::Vec3 parked;  ///< Where the car stood before it.
  engine::Vec3 driven;  ///< Where the brakes held it, or where it was when they gave up.
  bool stands = false;  ///< The brakes brought it to a stop.
  /// What the host had of the car when the throttle was let go: who sat in which seat, the car's
  /// height and its wheels', so that a drive that fell short says why.
  std::string seen;
};

/// The driver's foot stays down until the host has seen the car parked at `parked` go `metres`,
/// however far the driver's clock runs ahead of the host's or behind, and however late its word
/// reaches the host; for at most ten seconds of the host's time. Then the driver brakes until the
/// host has the car standing, and holds the brake while both are asked where it is; the caller
/// lets go of Space.
Drive DriveCar(PlaytestProcess& host, PlaytestProcess& driver, engine::Vec3 parked, float metres);

/// The car of the host's nearest to the point.
engine::Vec3 CarNear(PlaytestProcess& player, engine::Vec3 point);

/// What the host has of the car standing near the point: which seat each character within it
/// sits in (the first is the driver's), the animals close by, how high the car stands, and how
/// high each of its wheels' hubs, and how far below its mount: a wheel that touches nothing hangs
/// at the full travel of its spring.
std::string CarState(PlaytestProcess& host, engine::Vec3 car);

}  // namespace test
