/*
 * Defines two scenes: the arena, a farmland map with its spawners and cameras, and the front end.
 * The arena's land is described once and kept in one static object, which supplies both the
 * scene's preparations and the ground that is later added to it.
 */
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/online/frontend/online_scenes.h"
#include "content/online/maps/map_cameras.h"
#include "content/online/maps/player_spawners.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kSpawnSpread = 14;  ///< Metres between the spawn points, around the farm.
constexpr float kSpawnArea = 6;     ///< Metres across each.

/// Farmland with a homestead in the middle, where the players come down around the yard.
art::LandDescription Description() {
  // The area is 768 metres square around the origin. The clearing reaches 30 metres each way from
  // it, keeping the middle open for the spawn points.
  art::LandDescription land{.seed = 23,
                            .area = {-384, -384, 768, 768},
                            .heartland = {-220, -220, 440, 440},
                            .relief = 5,
                            .woodland = 0.2f,
                            .coverSpacing = 24,
                            .clearings = {{-30, -30, 60, 60}}};
  land.layout.Add(art::HomesteadLayout(0), {0, 60});
  land.layout.Add(art::CampLayout(), {-70, -50});
  return land;
}

art::Land& ArenaLand() {
  static art::Land land(Description());
  return land;
}

void BuildArena() {
  art::AddDaylight(art::Daylight::kAfternoon);
  art::Land& land = ArenaLand();
  land.AddToScene();
  AddPlayerSpawners(land.Plan(), {0, 0}, kSpawnSpread, kSpawnArea);
  // The camera starts 18 metres above the ground, 40 from the centre.
  AddMapCameras(land.Plan().OnGround({0, -40}) + Vec3(0, 18, 0), land.Plan().OnGround({0, 0}));
}

}  // namespace

engine::SceneDefinition OnlineArenaScene() {
  return {std::string(kArenaScene), BuildArena, ArenaLand().Preparations()};
}

engine::SceneDefinition MainMenuScene() {
  // Managers first, then the pages. On a return visit BuildManagerRoot finds the old root and
  // returns null; the result is ignored, as the pages are built anew either way.
  return {std::string(kFrontEndScene), [] {
            BuildManagerRoot();
            BuildMenuPages();
          }};
}

}  // namespace content
