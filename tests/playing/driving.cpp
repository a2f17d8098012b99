#include "playing/driving.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/list.h"
#include "playing/player_moves.h"

namespace test {

using namespace engine;

namespace {

constexpr float kCarReach = 3;  ///< Metres from a car's middle to its seats and wheels.
/// Metres from a car's middle within which something that stands in its way is told of.
constexpr float kCloseBy = 5;
constexpr float kLook = 0.1f;          ///< Seconds of the host's time between two looks.
constexpr int kThrottleLooks = 100;    ///< Ten seconds of the host's time.
constexpr float kBrakeLook = 0.25f;    ///< Seconds.
constexpr int kBrakeLooks = 40;        ///< Ten seconds.
constexpr float kStanding = 0.02f;     ///< Metres moved between two looks of a standing car.
constexpr float kWordOnTheWay = 0.5f;  ///< Seconds for the host's last word to reach the driver.

struct Seen {
  std::string name;
  Vec3 at;
};

/// The objects of that class within reach of the point, with their names.
List<Seen> Near(PlaytestProcess& player, std::string_view type, Vec3 point) {
  List<Seen> near;
  const Json answer = player.Do("objects " + std::string(type));
  for (const Json& each : answer["objects"].Items()) {
    const Vec3 at = PositionOf(each);
    if (Distance(at, point) < kCarReach) near.push_back({each["name"].AsString().value_or(""), at});
  }
  return near;
}

const Seen* NearestOf(const List<Seen>& seen, Vec3 point) {
  const Seen* nearest = nullptr;
  for (const Seen& each : seen) {
    if (!nearest || Distance(each.at, point) < Distance(nearest->at, point)) nearest = &each;
  }
  return nearest;
}

}  // namespace

Vec3 CarNear(PlaytestProcess& player, Vec3 point) {
  Vec3 nearest(1e9f);
  for (const Vec3& each : Positions(player, "Car")) {
    if (Distance(each, point) < Distance(nearest, point)) nearest = each;
  }
  return nearest;
}

std::string CarState(PlaytestProcess& host, Vec3 car) {
  std::string state = fmt::format("the car at {:.2f} {:.2f} {:.2f}", car.x, car.y, car.z);
  const List<Seen> seats = Near(host, "Seat", car);
  for (const Vec3& rider : Positions(host, "HumanCharacter")) {
    if (Distance(rider, car) >= kCarReach) continue;
    const Seen* seat = NearestOf(seats, rider);
    state += seat ? fmt::format(", a rider {:.2f} m from {}", Distance(rider, seat->at), seat->name)
                  : std::string(", a rider in no seat");
  }
  for (const Vec3& animal : Positions(host, "AnimalCharacter")) {
    if (Distance(animal, car) < kCloseBy) {
      state += fmt::format(", an animal {:.2f} m from its middle", Distance(animal, car));
    }
  }
  // A wheel that touches nothing hangs at the full travel of its spring below its mount.
  const List<Seen> mounts = Near(host, "Wheel", car);
  std::string heights;
  std::string drops;
  for (const Seen& wheel : Near(host, "WheelAlignment", car)) {
    heights += fmt::format(" {:.2f}", wheel.at.y);
    if (const Seen* mount = NearestOf(mounts, wheel.at))
      drops += fmt::format(" {:.2f}", mount->at.y - wheel.at.y);
  }
  state += fmt::format(", its wheels' hubs{} m high,{} m below their mounts", heights, drops);
  return state;
}

Drive DriveCar(PlaytestProcess& host, PlaytestProcess& driver, Vec3 parked, float metres) {
  Drive drive{.parked = parked, .driven = parked};
  driver.Do("key W down");
  for (int look = 0; look < kThrottleLooks && Distance(drive.driven, parked) < metres; ++look) {
    host.Do(fmt::format("wait {}", kLook));
    drive.driven = CarNear(host, drive.driven);
  }
  drive.seen = CarState(host, drive.driven);
  driver.Do("key W up");
  driver.Do("key Space down");
  for (int look = 0; look < kBrakeLooks && !drive.stands; ++look) {
    host.Do(fmt::format("wait {}", kBrakeLook));
    const Vec3 now = CarNear(host, drive.driven);
    drive.stands = Distance(now, std::exchange(drive.driven, now)) < kStanding;
  }
  driver.Do(fmt::format("wait {}", kWordOnTheWay));
  return drive;
}

}  // namespace test
