#pragma once

#include "engine/render/texture.h"
#include "offline/battle/player/playercontroller.h"

/// The offline mission's first-person player: its body, cameras, arms, the shop's fifteen guns,
/// the launcher and the grenade throw.
namespace content {
using namespace engine::vocabulary;

/// Drawn by the gun camera alone.
inline constexpr int kFirstPersonLayer = 8;
/// Seen only by the minimap camera.
inline constexpr int kMapIconLayer = 12;
/// The layer of the soldiers' hit boxes, which sight and cover rays look past and the player's
/// body walks through.
inline constexpr int kSoldierLayer = 9;

struct PlayerOptions {
  Vec3 position;
  /// The HUD's move stick: its base, with a child "Knob" that follows the thumb. None: keys alone.
  Ref<Node> moveStick;
  /// What the minimap camera draws into; none leaves the player without one.
  engine::TexturePtr map;
  /// Off until the sky-dive lands it.
  bool waitForLanding = true;
};

struct PlayerParts {
  Ref<offline::battle::playercontroller> player;
  Ref<Node> eye;         ///< The look camera, with the ray gun.
  Ref<Node> killCamSet;  ///< Off and empty; the kill-cam's builder fills it.
};

/// Build it after the mission's HUD, whose controller it reads when it is created.
PlayerParts BuildPlayer(const PlayerOptions& options);

}  // namespace content
