#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/online/maps/battle_map.h"
#include "content/online/maps/battle_maps.h"

namespace content {
namespace {

constexpr float kHalfSize = 512;  ///< Metres from the middle to each edge of the land.

/// Supply boxes to open with F: one in the clearing where the players wait for the plane, and one
/// at each landmark, beside it.
constexpr engine::Vec2 kSupplyBoxes[] = {{6, 22},     {12, 40},   {-196, 170},
                                         {214, -190}, {244, 180}, {-206, -200},
                                         {54, -260},  {-78, -60}, {132, 40}};

/// The zone, step by step: the first is the open map, the last a few metres across.
constexpr ::online::DeadArea kZoneSteps[] = {
    {.Time = 60, .EscapeTime = 20, .Radius = 450, .Damage = 0},
    {.Time = 60, .EscapeTime = 40, .Radius = 300, .Damage = 2, .AirDrop = true},
    {.Time = 45, .EscapeTime = 35, .Radius = 180, .Damage = 4},
    {.Time = 40, .EscapeTime = 30, .Radius = 90, .Damage = 6, .AirDrop = true},
    {.Time = 30, .EscapeTime = 25, .Radius = 35, .Damage = 10},
    {.Time = 20, .EscapeTime = 20, .Radius = 8, .Damage = 15},
};

/// Farmland in the middle, villages, a depot and an outpost around it, woods between.
art::LandDescription Description() {
  art::LandDescription land{.seed = 41,
                            .area = {-kHalfSize, -kHalfSize, 2 * kHalfSize, 2 * kHalfSize},
                            .heartland = {-350, -350, 700, 700},
                            .relief = 9,
                            .woodland = 0.22f,
                            .coverSpacing = 28,
                            .clearings = {{-30, -30, 60, 60}}};
  land.layout.Add(art::FarmLayout(), {0, 40});
  land.layout.Add(art::VillageLayout(), {-210, 170}, 20);
  land.layout.Add(art::VillageLayout(), {200, -190}, -30);
  land.layout.Add(art::DepotLayout(), {230, 180}, 90);
  land.layout.Add(art::OutpostLayout(), {-220, -200});
  land.layout.Add(art::RuinsLayout(), {40, -260});
  land.layout.Add(art::HomesteadLayout(1), {-90, -60});
  land.layout.Add(art::CampLayout(), {120, 40});
  return land;
}

art::Land& FieldsLand() {
  static art::Land land(Description());
  return land;
}

void BuildFields() {
  art::AddDaylight(art::Daylight::kMorning);
  BuildBattleMap(FieldsLand(), {.scene = kHarrowFieldsScene,
                                .halfSize = kHalfSize,
                                .planeCircle = 490,
                                .botPlaces = 20,
                                .zoneSteps = kZoneSteps,
                                .overviewFrom = {0, -60},
                                .overviewTowards = {0, 20},
                                .minimap = HarrowFieldsMinimap(),
                                .supplyBoxes = kSupplyBoxes});
}

}  // namespace

engine::TexturePtr HarrowFieldsMinimap() {
  static const engine::TexturePtr picture = NewMinimapPicture();
  return picture;
}

engine::SceneDefinition HarrowFieldsScene() {
  return {std::string(kHarrowFieldsScene), BuildFields, FieldsLand().Preparations()};
}

}  // namespace content
