#include "playing/player_moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/bitmap.h"
#include "engine/platform/files.h"

namespace test {

using namespace engine;

namespace {

// On the way the look needs only to be roughly right, and quickly: the character walks on while
// the mouse turns it.
constexpr float kWalkingLook = 1.5f;  ///< Degrees.
constexpr int kWalkingLookMoves = 8;
constexpr int kWalkSteps = 120;
// Real time on the way, not game time: a player who waited would run its clock ahead of its
// peers', and a host puts a joiner that walks faster than it may back where it was.
constexpr auto kWalkStep = std::chrono::milliseconds(100);
constexpr auto kStepAside = std::chrono::milliseconds(400);
constexpr float kEyeHeight = 1.6f;

}  // namespace

Vec3 VectorOf(const Json& value) {
  const auto& at = value.Items();
  if (at.size() != 3) return Vec3(1e9f);
  return {static_cast<float>(at[0].AsNumber().value_or(0)),
          static_cast<float>(at[1].AsNumber().value_or(0)),
          static_cast<float>(at[2].AsNumber().value_or(0))};
}

List<Vec3> Positions(PlaytestProcess& player, std::string_view type, std::string_view name) {
  const Json answer = player.Do("objects " + std::string(type));
  List<Vec3> found;
  for (const Json& each : answer["objects"].Items()) {
    if (name.empty() || each["name"].AsString() == name) found.push_back(PositionOf(each));
  }
  return found;
}

Vec3 Me(PlaytestProcess& player) {
  const Vec3 eye = Flat(PositionOf(player.Do("camera")));
  Vec3 nearest(1e9f);
  for (const Vec3& each : Positions(player, "HumanCharacter")) {
    if (Distance(Flat(each), eye) < Distance(Flat(nearest), eye)) nearest = each;
  }
  return nearest;
}

bool LookAt(PlaytestProcess& player, Vec3 point, float within, int moves) {
  for (int move = 0; move < moves; ++move) {
    const Json camera = player.Do("camera");
    const Vec3 eye = PositionOf(camera);
    const Vec3 forward = VectorOf(camera["forward"]);
    const Vec3 to = point - eye;
    const float turn = std::remainder(
        Degrees(std::atan2(to.x, to.z)) - Degrees(std::atan2(forward.x, forward.z)), 360.0f);
    const float pitch = Degrees(std::atan2(to.y, std::hypot(to.x, to.z))) -
                        Degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
    if (std::abs(turn) < within && std::abs(pitch) < within) return true;
    // Moves finer than a pixel turn the view by less than a pixel's worth, which a fine aim needs.
    player.Do(
        fmt::format("mouse move {:.3f} {:.3f}", turn / kDegreesPerPixel, pitch / kDegreesPerPixel));
    player.Do("wait 0.05");
  }
  return false;
}

bool WalkTo(PlaytestProcess& player, Vec3 point, float reach) {
  Vec3 before(1e9f);
  for (int step = 0; step < kWalkSteps; ++step) {
    const Vec3 me = Me(player);
    if (Distance(Flat(me), Flat(point)) <= reach) {
      player.Do("key W up");
      return true;
    }
    // Held up by somebody or something in the way: a step aside, and on.
    if (step % 10 == 0) {
      before = me;
    } else if (step % 10 == 9 && Distance(Flat(me), Flat(before)) < 0.5f) {
      player.Do("key W up");
      player.Do("key D down");
      std::this_thread::sleep_for(kStepAside);
      player.Do("key D up");
    }
    LookAt(player, Vec3(point.x, me.y + kEyeHeight, point.z), kWalkingLook, kWalkingLookMoves);
    player.Do("key W down");
    std::this_thread::sleep_for(kWalkStep);
  }
  player.Do("key W up");
  return false;
}

void Press(PlaytestProcess& player, const std::string& key) {
  player.Do("key " + key + " down");
  player.Do("wait 0.05");
  player.Do("key " + key + " up");
  player.Do("wait 0.1");
}

float SkyBrightness(PlaytestProcess& player, const std::string& file) {
  player.Do("shot " + file);
  const std::optional<Bitmap> picture = DecodeBitmap(ReadFile(file).value_or(""));
  if (!picture) return -1;
  double sum = 0;
  int count = 0;
  for (int y = picture->height * 3 / 4; y < picture->height; ++y) {
    for (int x = 0; x < picture->width; x += 4, ++count) {
      const Color colour = picture->At(x, y).ToColor();
      sum += (colour.r + colour.g + colour.b) / 3;
    }
  }
  return static_cast<float>(sum / std::max(count, 1));
}

}  // namespace test
