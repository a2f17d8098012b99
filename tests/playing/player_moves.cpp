#include "playing/player_moves.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/bitmap.h"
#include "engine/platform/files.h"

namespace test {

using namespace engine;

namespace {

// On the way the look needs only to be roughly right, and quickly: the character walks on while
// the mouse turns it.
constexpr float kWalkingLook = 1.5f;  ///< Degrees.
constexpr int kWalkingLookMoves = 8;
// The way is timed in the walking player's own game time. Its process runs on by itself at a
// set speed, where a `wait` runs frames at that pace and never ahead of the clock; on a busy
// machine its frames stall and its game falls behind the clock, and a walk timed by the clock
// ran out before the player had walked its way.
constexpr float kWalkStep = 0.1f;   ///< Seconds between two looks on the way.
constexpr float kStepBack = 0.3f;   ///< Seconds.
constexpr float kStepAside = 0.4f;  ///< Seconds, the first time to each side.
constexpr float kWalkSeconds = 40;  ///< Of steps and steps aside; the looks take frames besides.
constexpr int kStepsPerCheck = 10;  ///< Between two checks that the player is getting anywhere.
constexpr float kHeldUp = 0.5f;     ///< Metres; moved less over those steps, it steps aside.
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

bool WalkTo(PlaytestProcess& player, Vec3 point, float reach,
            const std::function<bool()>& givesUp) {
  Vec3 before(1e9f);
  float walked = 0;
  int heldUp = 0;
  for (int step = 0; walked < kWalkSeconds; ++step, walked += kWalkStep) {
    if (givesUp && givesUp()) {
      player.Do("key W up");
      return false;
    }
    const Vec3 me = Me(player);
    if (Distance(Flat(me), Flat(point)) <= reach) {
      player.Do("key W up");
      return true;
    }
    // Held up by somebody or something in the way: a step back and one aside, and on. The sides
    // take turns, for the player may stand in a corner between two things, such as another player
    // beside a box, where one side is as closed as the way ahead. The steps aside grow, once to
    // each side, to twice and three times the first and then start again from the first.
    if (step % kStepsPerCheck == 0) {
      before = me;
    } else if (step % kStepsPerCheck == kStepsPerCheck - 1 &&
               Distance(Flat(me), Flat(before)) < kHeldUp) {
      const char* side = heldUp % 2 == 0 ? "D" : "A";
      const float aside = kStepAside * static_cast<float>(1 + heldUp / 2 % 3);
      ++heldUp;
      player.Do("key W up");
      Hold(player, "S", kStepBack);
      Hold(player, side, aside);
      walked += kStepBack + aside;
    }
    LookAt(player, Vec3(point.x, me.y + kEyeHeight, point.z), kWalkingLook, kWalkingLookMoves);
    player.Do("key W down");
    player.Do(fmt::format("wait {}", kWalkStep));
  }
  player.Do("key W up");
  const Vec3 me = Me(player);
  fmt::print(stderr, "The walk to {:.1f} {:.1f} stopped {:.1f} m short, at {:.1f} {:.1f}\n",
             point.x, point.z, Distance(Flat(me), Flat(point)), me.x, me.z);
  return false;
}

void Hold(PlaytestProcess& player, const std::string& key, float seconds) {
  player.Do(fmt::format("key {} down", key));
  player.Do(fmt::format("wait {}", seconds));
  player.Do(fmt::format("key {} up", key));
}

void Press(PlaytestProcess& player, const std::string& key) {
  Hold(player, key, 0.05f);
  player.Do("wait 0.1");
}

float SkyBrightness(PlaytestProcess& player, const std::string& file) {
  player.Do("shot " + file);
  return SkyBrightnessOf(file);
}

float SkyBrightnessOf(const std::string& file) {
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
