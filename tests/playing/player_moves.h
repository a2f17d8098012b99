#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"
#include "engine/platform/json.h"
#include "playing/child_process.h"

/// What a player of the real game in another process sees and does as the playthroughs drive it:
/// where things are in the driver's answers, looking with the mouse and walking with the keys.
namespace test {

inline constexpr float kDegreesPerPixel = 0.15f;  ///< Of the mouse look.

/// A point or a direction in an answer of the driver; far away when it is not three numbers.
engine::Vec3 VectorOf(const engine::Json& value);
/// The position of an object, or of the camera.
inline engine::Vec3 PositionOf(const engine::Json& object) { return VectorOf(object["position"]); }

/// Where the active objects of that class are; only those of that name when one is given.
engine::List<engine::Vec3> Positions(PlaytestProcess& player, std::string_view type,
                                     std::string_view name = "");
/// The player's own character, which is the one nearest its camera.
engine::Vec3 Me(PlaytestProcess& player);

/// Turns the view towards the point with the mouse alone, until it is within `within` degrees on
/// each axis or `moves` moves are spent; whether it got there.
bool LookAt(PlaytestProcess& player, engine::Vec3 point, float within = 0.7f, int moves = 25);
/// Walks the character to within `reach` metres of the point, stepping back and aside, to each side
/// in turn, when something holds it up; false, saying where it stopped, when it never gets there.
/// The walk is timed in the player's own game time, so its process must run on by itself
/// (`--speed`). It stops at once, false and saying nothing, when `givesUp` holds before a step.
bool WalkTo(PlaytestProcess& player, engine::Vec3 point, float reach = 1,
            const std::function<bool()>& givesUp = {});
/// Holds the key down for that many seconds of the player's time, and lets it go.
void Hold(PlaytestProcess& player, const std::string& key, float seconds);
/// Presses the key and lets it go.
void Press(PlaytestProcess& player, const std::string& key);

/// How bright the lower quarter of the player's view is, 0 to 1, from a picture kept as `file`.
float SkyBrightness(PlaytestProcess& player, const std::string& file);
/// The same of a picture already taken into `file`; -1 when there is none.
float SkyBrightnessOf(const std::string& file);

}  // namespace test
