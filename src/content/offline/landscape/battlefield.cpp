/*
 * Describes the one stretch of coast on which all missions are fought, and turns it into a scene
 * for a given mission. The land is made once and shared by the scene's preparations, the lookup of
 * each mission's ground and the building itself. Missions go round five places along a road and
 * change their daylight after each round. BuildBattlefield then picks out the cover, crossings and
 * prop spots near the selected fight.
 */
#include "content/offline/landscape/battlefield.h"

#include <algorithm>
#include <array>

#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"

namespace content {
namespace {

constexpr float kRoadZ = -940;
// Height above y = 0, not above the ground under the helicopter.
constexpr float kHelicopterHeight = 330;
/// At 100 m a second the helicopter is over the road after 15 s, when the countdown runs out.
constexpr float kHelicopterStartZ = 700;
constexpr float kFightRadius = 220;  ///< Cover and prop spots are kept within this of the centre.
constexpr float kWallHeight = 60;
constexpr float kWallThickness = 4;
/// Between the boundary and where a diver may come down, clear of the beach.
constexpr float kLandingMargin = 40;

struct Place {
  std::string_view name;
  float x;
  art::Layout (*layout)();
};

// The x values must stay inside the heartland, which runs from -1250 to 2150, because the boundary
// walls stand on its edges. The order here is the order in which missions visit the places.
constexpr std::array<Place, 5> kPlaces = {{
    {"Harrow Farm", -900, art::FarmLayout},
    {"Saltmarsh Village", -150, art::VillageLayout},
    {"Cinder Depot", 600, art::DepotLayout},
    {"Gull Point Outpost", 1300, art::OutpostLayout},
    {"Old Abbey Ruins", 1850, art::RuinsLayout},
}};

constexpr std::array<art::Daylight, 6> kMissionLight = {
    art::Daylight::kAfternoon, art::Daylight::kMorning,   art::Daylight::kSunset,
    art::Daylight::kOvercast,  art::Daylight::kAfternoon, art::Daylight::kSunset};

// The clamp comes before the remainder, so numbers out of range count as the first or last
// mission. Mission 7 has index 6, and 6 % 5 = 1 gives the second place.
const Place& PlaceOfMission(int mission) {
  const int index = std::clamp(mission, 1, kBattlefieldMissions) - 1;
  return kPlaces[index % kPlaces.size()];
}

// Rectangles hold a corner and a size, with the plan's y standing for the world's z. The heartland
// thus spans x -1250 to 2150 and z -1120 to 870, well inside the area, which leaves a rim of
// outskirts all round.
art::LandDescription Description() {
  art::LandDescription land{
      .seed = 1404,
      .area = {-1408, -1280, 3712, 2304},
      .heartland = {-1250, -1120, 3400, 1990},
      .outskirts = art::Outskirts::kSouthCoast,
      .relief = 7,
      .outskirtsHeight = 70,
      .woodland = 0.2f,
  };
  // The road runs 50 m past the heartland at both ends, so a walker stopped by the boundary still
  // sees it go on.
  land.layout.roads.push_back(
      {.points = {{-1300, kRoadZ}, {2200, kRoadZ}}, .width = 7, .surface = art::Surface::kAsphalt});
  for (const Place& place : kPlaces) {
    land.layout.Add(place.layout(), {place.x, kRoadZ});
    // A track north from each place, along the line that its helicopter flies.
    land.layout.roads.push_back(
        {.points = {{place.x, kRoadZ + 70}, {place.x + 40, -300}, {place.x - 30, 400}},
         .width = 4});
    // The clearing is centred on the place: 100 m to each side of its x and 70 m to each side of
    // the road.
    land.clearings.push_back({place.x - 100, kRoadZ - 70, 200, 140});
  }
  for (int i = 0; i < 6; ++i) {
    // The homesteads step 520 m eastward, and the remainder staggers them over three rows at z
    // -500, -320 and -140, so that they do not stand in a line.
    land.layout.Add(art::HomesteadLayout(i), {-700 + 520.0f * i, -500 + 180.0f * (i % 3)});
    land.layout.Add(art::CampLayout(), {-400 + 520.0f * i, 150 - 120.0f * (i % 2)});
  }
  return land;
}

// The land is made on the first call, whoever makes it, and later calls get the same object, so
// preparations and building work on one plan.
art::Land& TheLand() {
  static art::Land land(Description());
  return land;
}

/// Unseen walls along the heartland's edges, for walkers only: divers pass through them.
Ref<Node> AddBoundary(const engine::Rect& heartland) {
  // Each wall is centred at y = 0, so only half its height, 30 m, stands above that level, against
  // a relief of 7. The walls centre on the edges themselves and span their full length, which
  // closes the corners.
  const Ref<Node> boundary = engine::CreateNode("Boundary");
  const Vec2 centre = heartland.Centre();
  const Vec2 size = heartland.Size();
  const std::array<std::pair<Vec3, Vec3>, 4> walls = {{
      {{centre.x, 0, heartland.y}, {size.x, kWallHeight, kWallThickness}},
      {{centre.x, 0, heartland.y + size.y}, {size.x, kWallHeight, kWallThickness}},
      {{heartland.x, 0, centre.y}, {kWallThickness, kWallHeight, size.y}},
      {{heartland.x + size.x, 0, centre.y}, {kWallThickness, kWallHeight, size.y}},
  }};
  for (const auto& [position, extent] : walls) {
    boundary->AddChild("Wall", position)->Add<engine::BoxCollider>(extent);
  }
  // Set after the walls are added, since it works on the tree as it stands. BuildSkyDrop switches
  // off collisions between this layer and the diver's.
  boundary->SetTreeLayer(kBoundaryLayer);
  return boundary;
}

// Measured on the plan, so a difference in height does not count; a point exactly on the radius is
// out.
bool NearFight(Vec3 point, Vec3 centre) {
  return engine::Distance(art::OnPlan(point), art::OnPlan(centre)) < kFightRadius;
}

}  // namespace

// The fight is centred 10 m south of the road and set on the ground by the plan. The light moves
// on once for every five missions: mission 7 has index 6, and 6 / 5 = 1 gives morning. Five places
// times six lights make 30 pairs before one repeats. The clamp also keeps the index from going
// negative, which the unsigned division would turn into a huge number.
MissionGround GroundOfMission(int mission) {
  const Place& place = PlaceOfMission(mission);
  const int index = std::clamp(mission, 1, kBattlefieldMissions) - 1;
  const Vec3 fight = TheLand().Plan().OnGround({place.x, kRoadZ - 10});
  return {.placeName = place.name,
          .helicopterStart = {place.x, kHelicopterHeight, kHelicopterStartZ},
          .fightCentre = fight,
          .daylight = kMissionLight[(index / kPlaces.size()) % kMissionLight.size()]};
}

// Given in world directions from the helicopter's centre, all below it and mirrored left and
// right; AddHelicopter converts them into its own frame.
List<Vec3> DropPointOffsets() {
  return {{-12, -4, -10}, {12, -4, -10}, {-24, -6, 4}, {24, -6, 4}, {0, -6, -24}};
}

std::vector<std::function<void()>> BattlefieldPreparations() { return TheLand().Preparations(); }

Battlefield BuildBattlefield(int mission) {
  art::Land& land = TheLand();
  const art::LandPlan& plan = land.Plan();
  Battlefield field;
  field.root = land.AddToScene();
  field.boundary = AddBoundary(plan.description.heartland);
  const engine::Rect& heartland = plan.description.heartland;
  // The margin comes off both sides, hence twice off the size: x runs from -1210 to 2110 and z
  // from -1080 to 830.
  field.landingArea = {heartland.x + kLandingMargin, heartland.y + kLandingMargin,
                       heartland.width - 2 * kLandingMargin, heartland.height - 2 * kLandingMargin};
  // The ground of every mission is listed, at its number less 1, because the scene needs all the
  // helicopter starts; the lines after this use just the selected one.
  for (int i = 1; i <= kBattlefieldMissions; ++i) field.missions.push_back(GroundOfMission(i));
  const MissionGround& ground = field.missions[std::clamp(mission, 1, kBattlefieldMissions) - 1];
  art::AddDaylight(ground.daylight);
  for (const art::CoverSpot& spot : plan.cover) {
    if (NearFight(spot.position, ground.fightCentre)) field.cover.push_back(spot);
  }
  for (const art::Crossing& crossing : plan.crossings) {
    // Both ends must be near, or a soldier crossing could be led out of the fight.
    if (NearFight(crossing.from, ground.fightCentre) && NearFight(crossing.to, ground.fightCentre))
      field.crossings.push_back(crossing);
  }
  for (const Vec3& spot : plan.spareSpots) {
    if (NearFight(spot, ground.fightCentre)) field.propSpots.push_back(spot);
  }
  field.mapArea = plan.description.area;
  field.map = land.MapTexture(field.mapArea, 4);
  return field;
}

}  // namespace content
