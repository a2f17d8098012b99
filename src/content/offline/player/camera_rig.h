#pragma once

#include "engine/animation/animator_graph.h"

/// The animators between the player's body and its eye.
namespace content {

/// Stands at eye height or crouches, on the triggers "Crouchmode" and "Normalmode"; the trigger
/// "Shake" shakes it on top.
engine::AnimatorGraphPtr CameraHeightGraph();

/// Bobs as the float "Speed" rises to a run, trembles while the bool "Shoot" holds, and kicks
/// back while the bool "Kickback" holds.
engine::AnimatorGraphPtr CameraMotionGraph();

/// Eye height of a standing player, in metres above the feet.
inline constexpr float kEyeHeight = 1.6f;
inline constexpr float kCrouchedEyeHeight = 1.0f;

}  // namespace content
