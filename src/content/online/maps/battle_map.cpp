#include "content/online/maps/battle_map.h"

#include "content/art/effects/effects.h"
#include "content/art/gear/fixtures.h"
#include "content/art/land/prop.h"
#include "content/online/bots/bots.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/maps/battle_maps.h"
#include "content/online/maps/map_cameras.h"
#include "content/online/maps/match_view.h"
#include "content/online/maps/player_spawners.h"
#include "content/online/wilds/wilds.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/net_identity.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/items/world_items.h"
#include "online/framework/vehicles/airplane.h"
#include "online/framework/world/scene_markers.h"
#include "online/modes/battle_royale_game_play.h"
#include "online/modes/dead_box.h"

namespace content {
namespace {

using engine::List;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kSpawnSpread = 14;    ///< Metres between the points where players wait.
constexpr float kSpawnArea = 6;       ///< Metres across each.
constexpr float kLootLift = 0.5f;     ///< Above a floor, so the spawner finds that floor below.
constexpr int kLootPerSpot = 2;       ///< The most that one spot holds.
constexpr float kWreckSmokeMin = 90;  ///< Seconds that a wreck smokes, at the least.
constexpr float kWreckSmokeMax = 420;
constexpr float kMapCameraHeight = 700;  ///< Metres above the middle, over every hill.
constexpr float kMapRedraw = 1e6f;       ///< Real seconds: the land does not change.
constexpr int kMapPixels = 1024;

/// What buildings hold, the commoner things more than once.
constexpr const char* kLootTable[] = {
    "Pipit",        "Pipit",          "Tinker",        "Drover",       "Drover",
    "Thresher",     "Reeve",          "Longmarch",     "Millstone",    "Knife",
    "Grenade",      "Pistol rounds",  "Pistol rounds", "Rifle rounds", "Rifle rounds",
    "Rifle rounds", "Shotgun shells", "Sniper rounds", "Light helmet", "Combat helmet",
    "Light armour", "Combat armour",  "Backpack",      "Tinned food",  "Water",
    "Bandage",      "Bandage",        "Medical kit",   "Cloth",        "Scrap",
};

/// What lies in the open, where players come down: a gun is never far, and rounds to go with it.
constexpr const char* kOpenLootTable[] = {
    "Pipit",         "Pipit",         "Tinker",       "Tinker",         "Drover",  "Thresher",
    "Pistol rounds", "Pistol rounds", "Rifle rounds", "Shotgun shells", "Bandage",
};
constexpr float kOpenLootSpacing = 55;  ///< Metres at least between two finds in the open.
constexpr int kOpenLootPerSpot = 2;
/// Metres round the middle where players wait for the plane: nothing there to take aboard.
constexpr float kWaitingClearing = 45;

Ref<engine::Node> Marker(std::string name, Vec3 position) {
  return engine::CreateNode(std::move(name), position);
}

void AddSpawners(art::Land& land, const BattleMap& map) {
  AddPlayerSpawners(land.Plan(), {0, 0}, kSpawnSpread, kSpawnArea);
  const Ref<engine::Node> planes = Marker("AirplaneSpawner", land.Plan().OnGround({0, 0}));
  planes->SetLocalScale({map.planeCircle, 1, map.planeCircle});
  planes->Add<::online::AirplaneSpawner>()->Offset = {0, map.flightHeight, 0};
}

/// Where the bots come down: spread over the map on a spiral, each on dry, low ground some way
/// from the players' start.
List<Vec3> BotPlaces(art::Land& land, const BattleMap& map) {
  constexpr float kNearest = 70;
  constexpr float kGoldenTurn = 2.39996f;  ///< Radians between two places of the spiral.
  const float waterLine = land.Plan().description.waterLevel + 0.5f;
  List<Vec3> places;
  for (int i = 0; places.Count() < map.botPlaces && i < 4 * map.botPlaces; ++i) {
    const float share = (i + 0.5f) / map.botPlaces;
    const float radius = kNearest + (map.botFurthest - kNearest) * std::sqrt(std::min(share, 1.0f));
    const Vec2 point = Vec2(std::cos(i * kGoldenTurn), std::sin(i * kGoldenTurn)) * radius;
    const float height = land.HeightAt(point);
    if (height < waterLine || height > map.highestBotPlace) continue;
    places.push_back(land.Plan().OnGround(point));
  }
  return places;
}

/// The whole map for the bots to walk on.
void AddNavigation(const Ref<engine::Node>& landRoot, const BattleMap& map) {
  landRoot->Add<engine::NavSurface>(std::string(map.scene), BattleNavigation(map));
}

}  // namespace

engine::NavMeshSettings BattleNavigation(const BattleMap& map) {
  engine::NavMeshSettings navigation;
  navigation.area = {{-map.halfSize, -60, -map.halfSize}, {map.halfSize, 120, map.halfSize}};
  navigation.cellSize = 0.25f;
  navigation.agentRadius = 0.25f;
  return navigation;
}

namespace {

List<Ref<::online::ItemData>> LootTable(std::span<const char* const> names) {
  List<Ref<::online::ItemData>> table;
  for (const char* name : names) {
    const int index = online::ItemIndexByName(name);
    if (index >= 0) {
      table.push_back(
          engine::LoadTemplate(online::ItemTemplateName(index))->Get<::online::ItemData>());
    }
  }
  return table;
}

/// A spawner that puts a thing or two down as the match begins, across `size` metres.
void AddLootSpawner(const Ref<engine::Node>& loot, Vec3 spot, float size, int most,
                    const List<Ref<::online::ItemData>>& table) {
  const Ref<engine::Node> place = loot->AddChild("LootSpawner", spot + Vec3(0, kLootLift, 0));
  place->SetLocalScale({size, 1, size});
  place->Add<engine::NetIdentity>();
  const Ref<::online::ItemSpawner> spawner = place->Add<::online::ItemSpawner>();
  spawner->SpawnByPlayerEnter = false;
  spawner->SpawnOnStart = false;
  spawner->ItemMax = most;
  spawner->Item = table;
}

/// Cover spots over the whole ring, none nearer another than the spacing: in the open, beside a
/// rock, a wall or a bale, where one who lands sees it.
List<Vec3> OpenLootSpots(const art::LandPlan& plan, const BattleMap& map) {
  const Vec3 middle = plan.OnGround({0, 0});
  const float reach = map.zoneSteps.empty() ? map.halfSize : map.zoneSteps.front().Radius;
  List<Vec3> chosen;
  for (const art::CoverSpot& cover : plan.cover) {
    const float fromMiddle = engine::Distance(engine::Flat(cover.position), engine::Flat(middle));
    if (fromMiddle < kWaitingClearing || fromMiddle > reach) continue;
    const bool crowded = std::ranges::any_of(chosen, [&](const Vec3& other) {
      return engine::Distance(engine::Flat(other), engine::Flat(cover.position)) < kOpenLootSpacing;
    });
    if (!crowded) chosen.push_back(cover.position);
  }
  return chosen;
}

/// A spawner on each floor of the buildings, and others in the open between them.
void AddLoot(art::Land& land, const BattleMap& map) {
  const Ref<engine::Node> loot = engine::CreateNode("Loot");
  const List<Ref<::online::ItemData>> indoors = LootTable(kLootTable);
  for (const Vec3& spot : land.Plan().lootSpots)
    AddLootSpawner(loot, spot, 2, kLootPerSpot, indoors);
  // One spot wide: the cover spot has room to stand, the ground a step aside may be a rock's.
  const List<Ref<::online::ItemData>> outdoors = LootTable(kOpenLootTable);
  for (const Vec3& spot : OpenLootSpots(land.Plan(), map)) {
    AddLootSpawner(loot, spot, 1, kOpenLootPerSpot, outdoors);
  }
}

/// Burnt-out crates on spots that the layouts keep free, smoking for a few minutes yet.
void AddDeadBoxes(art::Land& land, const BattleMap& map) {
  const List<Vec3>& spots = land.Plan().spareSpots;
  if (spots.empty() || map.deadBoxes <= 0) return;
  const engine::MaterialPtr charred =
      engine::Share(engine::Material{.color = engine::Color::Hex(0x5a4e46)});
  engine::Random random(static_cast<std::uint64_t>(spots.Count()) * 131 + 7);
  const int every = std::max(1, static_cast<int>(spots.Count()) / map.deadBoxes);
  for (int i = 0; i < map.deadBoxes && i * every < spots.Count(); ++i) {
    const Vec3 at = spots[i * every];
    const Ref<engine::Node> wreck =
        engine::CreateNode("DeadBox", at, engine::Euler(0, random.Range(0.0f, 360.0f), 6));
    wreck->Add<engine::MeshRenderer>(art::FixtureMesh(art::Fixture::kSupplyCrate), charred);
    wreck->Add<engine::BoxCollider>(Vec3(1.4f), Vec3(0, 0.7f, 0));
    const Ref<engine::Node> fire = wreck->AddChild("Fire", {0, 1.4f, 0});
    art::AddDyingFire(fire, random.Range(kWreckSmokeMin, kWreckSmokeMax));
    const Ref<::online::DeadBox> box = wreck->Add<::online::DeadBox>();
    box->smoke = fire->Find("Smoke")->Get<engine::ParticleSystem>();
    box->mLight = fire->Find("Glow")->Get<engine::Light>();
  }
}

/// The spare spots that `AddDeadBoxes` leaves free.
List<Vec3> SpotsWithoutWrecks(const List<Vec3>& spots, const BattleMap& map) {
  if (map.deadBoxes <= 0) return spots;
  const int every = std::max(1, static_cast<int>(spots.Count()) / map.deadBoxes);
  List<Vec3> free;
  for (int i = 0; i < spots.Count(); ++i) {
    if (i % every != 0 || i / every >= map.deadBoxes) free.push_back(spots[i]);
  }
  return free;
}

/// Chests spread over the spare spots that the wrecks leave.
void AddTreasureBoxes(art::Land& land, const BattleMap& map) {
  const List<Vec3> spots = SpotsWithoutWrecks(land.Plan().spareSpots, map);
  if (spots.empty() || map.treasureBoxes <= 0) return;
  const int every = std::max(1, static_cast<int>(spots.Count()) / map.treasureBoxes);
  for (int i = 0; i < map.treasureBoxes && i * every + every / 2 < spots.Count(); ++i) {
    online::AddTreasureBox(spots[i * every + every / 2], i * 97.0f);
  }
}

/// Draws the land from straight above once, into the picture of the HUD's maps.
void AddMapCamera(art::Land& land, const BattleMap& map) {
  if (!map.minimap) return;
  const Ref<engine::Node> eye = engine::CreateNode(
      "MinimapCamera", land.Plan().OnGround({0, 0}) + Vec3(0, kMapCameraHeight, 0),
      engine::Euler(90, 0, 0));
  const auto camera = eye->Add<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = map.halfSize;
  camera->farClip = 2 * kMapCameraHeight;
  camera->target = map.minimap;
  camera->redrawInterval = kMapRedraw;
  camera->drawsFog = false;
  camera->drawsShadows = false;
  camera->depth = -20;
}

}  // namespace

engine::TexturePtr NewMinimapPicture() {
  return engine::Texture::RenderTarget(kMapPixels, kMapPixels);
}

void BuildBattleMap(art::Land& land, const BattleMap& map) {
  AddNavigation(land.AddToScene(), map);
  const art::LandPlan& plan = land.Plan();
  Marker(std::string(::online::BattleRoyaleGamePlay::kCentreName), plan.OnGround({0, 0}))
      ->Add<::online::CentreOfBattle>();
  Marker("OriginOfScene", plan.OnGround({-map.halfSize, -map.halfSize}))
      ->Add<::online::OriginOfScene>();
  Marker("MaxOfScene", plan.OnGround({map.halfSize, map.halfSize}))->Add<::online::MaxOfScene>();
  AddSpawners(land, map);
  AddBotSpawner(BotPlaces(land, map));
  AddLoot(land, map);
  for (const Vec2& place : map.supplyBoxes) {
    online::AddSupplyBox(plan.OnGround(place), place.x * 7);
  }
  AddDeadBoxes(land, map);
  AddTreasureBoxes(land, map);
  AddMapCameras(plan.OnGround(map.overviewFrom) + Vec3(0, 40, 0),
                plan.OnGround(map.overviewTowards));
  AddMapCamera(land, map);
  AddAmbience();  // The fields' birds and breeze, heard from the plane's door down.
  const Ref<engine::Node> rules =
      engine::Instantiate(engine::LoadTemplate(kBattleRulesTemplate), engine::kZero, {});
  const Ref<::online::BattleRoyaleGamePlay> gamePlay = rules->Get<::online::BattleRoyaleGamePlay>();
  gamePlay->DeadAreas.assign(map.zoneSteps.begin(), map.zoneSteps.end());
  ShowRulesInHud(*gamePlay);
}

}  // namespace content
