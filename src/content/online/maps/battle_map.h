#pragma once

#include <span>
#include <string_view>

#include "content/art/land/land.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/texture.h"
#include "online/modes/dead_area.h"

namespace content {

/// What sets one battle-royale map apart; everything else is built alike on every map.
struct BattleMap {
  std::string_view scene;
  float halfSize = 512;          ///< Metres from the middle to each edge of the land.
  float planeCircle = 520;       ///< Metres from the middle to where planes appear.
  float flightHeight = 320;      ///< Metres above the middle's ground.
  int botPlaces = 20;            ///< The most bots that the lobby can ask for on this map.
  float botFurthest = 400;       ///< Metres from the middle to the furthest bot place.
  float highestBotPlace = 1e9f;  ///< Above this height no bot comes down: cliffs and mesa tops.
  std::span<const ::online::DeadArea> zoneSteps;
  engine::Vec2 overviewFrom;  ///< Where the overview camera looks from, 40 m above the ground.
  engine::Vec2 overviewTowards;
  int deadBoxes = 6;           ///< Burnt-out wrecks, smoking for a while after the match begins.
  int treasureBoxes = 8;       ///< Chests that break open under fire, with better loot.
  engine::TexturePtr minimap;  ///< What the land looks like from above, for the HUD's maps.
  std::span<const engine::Vec2> supplyBoxes;  ///< Storage boxes that players open with F.
};

/// How the bots' navigation mesh is baked over a map: fine enough that doorways stay open.
engine::NavMeshSettings BattleNavigation(const BattleMap& map);

/// A picture for a map's view from above, drawn when its map is loaded.
engine::TexturePtr NewMinimapPicture();

/// Puts the land into the scene with everything that a match needs on it: its navigation, the
/// centre and corners, the players', bots' and planes' spawners, loot in the buildings, the
/// supply boxes, the chests, the wrecks, the cameras with the one that draws its map, and the
/// rules, shown in the match HUD.
void BuildBattleMap(art::Land& land, const BattleMap& map);

}  // namespace content
