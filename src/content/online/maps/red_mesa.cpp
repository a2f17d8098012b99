/*
 * Describes a desert battle map as data and hands it to the shared battle map builder. One land
 * object, made from the description on first use, serves both the scene's preparations and the
 * later building of the scene. The numbers depend on one another: supply boxes stand beside the
 * layouts, and the height limit for bots follows from the relief and the dunes, so a change to one
 * usually means a change to the other.
 */
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/online/maps/battle_map.h"
#include "content/online/maps/battle_maps.h"

namespace content {
namespace {

constexpr float kHalfSize = 512;  ///< Metres from the middle to each edge of the land.
// Relief and dunes also set the bots' height limit: 6 + 3.5 + 6 = 15.5, which is under the lowest
// mesa's height of 20. Raising either one narrows that gap.
constexpr float kRelief = 6;
constexpr float kDunes = 3.5f;
/// Supply boxes to open with F: two where the players wait for the plane, and one beside each
/// landmark.
constexpr engine::Vec2 kSupplyBoxes[] = {{6, 22},    {12, 40},     {-196, 170}, {214, -190},
                                         {244, 180}, {-206, -210}, {74, -260},  {-58, -40},
                                         {72, 42},   {22, 130}};
/// Above the dunes and below the mesa tops: no bot comes down there.
constexpr float kHighestBotPlace = kRelief + kDunes + 6;

/// The zone, step by step: a wider map than the fields, so a slower first shrink.
constexpr ::online::DeadArea kZoneSteps[] = {
    {.Time = 70, .EscapeTime = 25, .Radius = 470, .Damage = 0},
    {.Time = 60, .EscapeTime = 45, .Radius = 320, .Damage = 2, .AirDrop = true},
    {.Time = 50, .EscapeTime = 40, .Radius = 200, .Damage = 4},
    {.Time = 45, .EscapeTime = 35, .Radius = 110, .Damage = 6, .AirDrop = true},
    {.Time = 35, .EscapeTime = 30, .Radius = 45, .Damage = 10},
    {.Time = 25, .EscapeTime = 20, .Radius = 10, .Damage = 15},
};

/// Sand and dunes between red mesas, a dry riverbed across the middle, adobe villages, a depot
/// and an outpost.
art::LandDescription Description() {
  // Rectangles are given as corner and size, so the clearing {-30, -30, 60, 60} reaches from -30
  // to 30 both ways.
  art::LandDescription land{.seed = 77,
                            .climate = art::Climate::kDesert,
                            .area = {-kHalfSize, -kHalfSize, 2 * kHalfSize, 2 * kHalfSize},
                            .heartland = {-360, -360, 720, 720},
                            .relief = kRelief,
                            .outskirtsHeight = 75,
                            .waterLevel = -40,
                            .woodland = 0.03f,
                            .coverSpacing = 30,
                            .clearings = {{-30, -30, 60, 60}}};
  land.dunes = kDunes;
  land.mesas = {
      {.centre = {-20, 250}, .size = {130, 70}, .yaw = 15, .height = 30},
      {.centre = {-380, 20}, .size = {90, 140}, .yaw = -10, .height = 42},
      {.centre = {340, 20}, .size = {80, 100}, .yaw = 30, .height = 34},
      {.centre = {140, 75}, .size = {42, 34}, .yaw = 40, .height = 24},
      {.centre = {-140, 40}, .size = {44, 36}, .yaw = -20, .height = 20},
      {.centre = {-40, -330}, .size = {60, 40}, .yaw = 5, .height = 26},
  };
  // The first and last points lie at x = -520 and 520, beyond the edges at 512, so the bed runs
  // right across the land instead of stopping short inside it.
  land.riverbeds = {{.points = {{-520, -40},
                                {-400, -70},
                                {-260, -100},
                                {-140, -110},
                                {-40, -125},
                                {60, -110},
                                {180, -80},
                                {300, -55},
                                {420, -70},
                                {520, -100}},
                     .width = 26,
                     .depth = 2.5f}};
  // Each layout from here on has its own entry in kSupplyBoxes, 12 to 17 metres from its centre:
  // this village at (-210, 170) has the box at (-196, 170). Move the two together.
  land.layout.Add(art::VillageLayout(), {-210, 170}, 20);
  land.layout.Add(art::VillageLayout(), {200, -190}, -30);
  land.layout.Add(art::DepotLayout(), {230, 180}, 90);
  land.layout.Add(art::OutpostLayout(), {-220, -210});
  land.layout.Add(art::RuinsLayout(), {60, -260});
  land.layout.Add(art::HomesteadLayout(1), {-70, -40});
  land.layout.Add(art::HomesteadLayout(2), {60, 30});
  land.layout.Add(art::CampLayout(), {10, 130});
  return land;
}

art::Land& MesaLand() {
  // Built on the first call and kept until the program ends, so every caller works on the same
  // land.
  static art::Land land(Description());
  return land;
}

void BuildMesa() {
  art::AddDaylight(art::Daylight::kDesertAfternoon);
  // The plane's circle of 490 and the bots' furthest 420 both stay inside the half size of 512.
  BuildBattleMap(MesaLand(), {.scene = kRedMesaScene,
                              .halfSize = kHalfSize,
                              .planeCircle = 490,
                              .botPlaces = 40,
                              .botFurthest = 420,
                              .highestBotPlace = kHighestBotPlace,
                              .zoneSteps = kZoneSteps,
                              .overviewFrom = {20, -90},
                              .overviewTowards = {-10, 40},
                              .minimap = RedMesaMinimap(),
                              .supplyBoxes = kSupplyBoxes});
}

}  // namespace

engine::TexturePtr RedMesaMinimap() {
  // Every call must return the same picture, or the maps could show one that the minimap's camera
  // never drew into.
  static const engine::TexturePtr picture = NewMinimapPicture();
  return picture;
}

engine::SceneDefinition RedMesaScene() {
  // BuildMesa is only passed on here, to run later, while MesaLand() is called at once, so asking
  // for the definition already constructs the land.
  return {std::string(kRedMesaScene), BuildMesa, MesaLand().Preparations()};
}

}  // namespace content
