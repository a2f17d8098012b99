#pragma once

#include "content/offline/ingame/ingame_hud.h"
#include "offline/battle/skydive/player_fly_controller.h"

namespace content {

struct SkyDrop {
  Ref<Node> helicopter;
  Ref<offline::battle::Playerflycontroller> diver;
  Ref<Node> camera;  ///< Follows the diver down; switched off on landing.
};

/// The helicopter at the mission's start point, with the player's sky-diver in its door, the
/// cameras that watch the ride and the fall, and the map camera that feeds the minimap.
/// `startPoints` holds one helicopter start for each mission; the diver is held over
/// `landingArea`, in x and z.
SkyDrop BuildSkyDrop(const IngameHud& hud, const List<Vec3>& startPoints, engine::Rect landingArea);

}  // namespace content
