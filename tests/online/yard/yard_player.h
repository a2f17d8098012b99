#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/math.h"
#include "engine/net/peers.h"
#include "engine/platform/files.h"
#include "playing/child_process.h"

/// What the playthroughs of the online yards share: a player's data folder, reading positions from
/// the driver's answers, turning the view with the mouse and keeping pictures of what it sees.
namespace yard {

inline constexpr float kDegreesPerPixel = 0.15f;  ///< Of the yard's mouse look.

/// A player's own data folder, whose settings choose the yard's port.
class Profile {
 public:
  explicit Profile(int port) {
    const std::string settings = R"({"network": {"port": )" + std::to_string(port) + "}}";
    EXPECT_FALSE(engine::ReplaceFile(folder_.Path() / "settings.json", settings));
  }
  std::string Path() const { return folder_.Path().string(); }

 private:
  engine::TemporaryFolder folder_;
};

/// A host of the online yard and a joiner of it, each a process with a data folder of its own: the
/// joiner starts once the host's session stands, and is there once it has come in.
class YardPair {
 public:
  YardPair() {
    host.Do("wait 1");
    joiner_.emplace(std::vector<std::string>{"--data", joinerData_.Path(), "--scene",
                                             "OnlineYardJoin", "--speed", "1"});
    joiner_->Do("wait 3");
  }
  test::PlaytestProcess& Joiner() { return *joiner_; }

 private:
  const int port_ = engine::FreePort();
  const Profile hostData_{port_};
  const Profile joinerData_{port_};

 public:
  test::PlaytestProcess host{{"--data", hostData_.Path(), "--scene", "OnlineYard", "--speed", "1"}};

 private:
  std::optional<test::PlaytestProcess> joiner_;
};

inline engine::Vec3 VectorOf(const engine::Json& value) {
  const auto& at = value.Items();
  return {static_cast<float>(*at[0].AsNumber()), static_cast<float>(*at[1].AsNumber()),
          static_cast<float>(*at[2].AsNumber())};
}

/// The position of an object, or of the camera, in an answer of the driver.
inline engine::Vec3 PositionOf(const engine::Json& object) { return VectorOf(object["position"]); }

/// Turns the player's view towards the point with the mouse alone; whether it got there.
inline bool LookAt(test::PlaytestProcess& player, engine::Vec3 target) {
  using engine::Degrees;
  constexpr float kClose = 0.7f;  // Degrees off on each axis that count as there.
  for (int step = 0; step < 25; ++step) {
    const engine::Json camera = player.Do("camera");
    const engine::Vec3 eye = PositionOf(camera);
    const engine::Vec3 forward = VectorOf(camera["forward"]);
    const engine::Vec3 to = target - eye;
    const float yaw = Degrees(std::atan2(to.x, to.z)) - Degrees(std::atan2(forward.x, forward.z));
    const float turn = std::remainder(yaw, 360.0f);
    const float pitch = Degrees(std::atan2(to.y, std::hypot(to.x, to.z))) -
                        Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    if (std::abs(turn) < kClose && std::abs(pitch) < kClose) return true;
    // At least a pixel on an axis that is still off, where rounding would move nothing.
    const auto pixels = [](float degrees) {
      const long whole = std::lround(degrees / kDegreesPerPixel);
      return whole != 0 || std::abs(degrees) < kClose ? whole : (degrees > 0 ? 1L : -1L);
    };
    player.Do("mouse move " + std::to_string(pixels(turn)) + " " + std::to_string(pixels(pitch)));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
  }
  return false;
}

/// Keeps the player's view as NAME.png when the environment variable names a folder for it.
inline void Shoot(test::PlaytestProcess& player, const std::string& name,
                  const char* variable = "YARD_SHOTS") {
  if (const char* folder = std::getenv(variable)) {
    player.Do("shot " + std::string(folder) + "/" + name + ".png");
  }
}

}  // namespace yard
