#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/online/bots/bots.h"
#include "content/online/maps/battle_maps.h"
#include "content/online/maps/map_cameras.h"
#include "content/online/maps/match_view.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/vehicles/airplane.h"
#include "online/modes/battle_royale_game_play.h"

namespace content {
namespace {

using engine::List;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr float kHalfSize = 512;      ///< Metres from the middle to each edge of the land.
constexpr float kPlaneCircle = 520;   ///< Metres from the middle to where the plane appears.
constexpr float kFlightHeight = 320;  ///< Metres above the middle's ground.
constexpr float kSpawnSpread = 14;    ///< Metres between the points where players wait.
constexpr float kSpawnHeight = 0.2f;
constexpr int kMapPixels = 1024;
constexpr int kBotPlaces = 20;  ///< The most that the lobby can ask for on this map.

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

Ref<engine::Node> Marker(std::string name, Vec3 position) {
  return engine::CreateNode(std::move(name), position);
}

void AddSpawners(art::Land& land) {
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      const Vec3 ground = land.Plan().OnGround({x * kSpawnSpread, z * kSpawnSpread});
      const Ref<engine::Node> spawner =
          engine::CreateNode("PlayerSpawner", ground + Vec3(0, kSpawnHeight, 0));
      spawner->SetLocalScale({6, 1, 6});
      spawner->Add<online::PlayerSpawner>();
    }
  }
  const Ref<engine::Node> planes = Marker("AirplaneSpawner", land.Plan().OnGround({0, 0}));
  planes->SetLocalScale({kPlaneCircle, 1, kPlaneCircle});
  planes->Add<online::AirplaneSpawner>()->Offset = {0, kFlightHeight, 0};
}

/// Where the bots come down: spread over the farmland and the villages on a spiral, each on dry
/// ground some way from the players' start.
List<Vec3> BotPlaces(art::Land& land) {
  constexpr float kNearest = 70;
  constexpr float kFurthest = 400;
  constexpr float kGoldenTurn = 2.39996f;  ///< Radians between two places of the spiral.
  List<Vec3> places;
  for (int i = 0; places.Count() < kBotPlaces && i < 4 * kBotPlaces; ++i) {
    const float share = (i + 0.5f) / kBotPlaces;
    const float radius = kNearest + (kFurthest - kNearest) * std::sqrt(std::min(share, 1.0f));
    const Vec2 point = Vec2(std::cos(i * kGoldenTurn), std::sin(i * kGoldenTurn)) * radius;
    if (land.HeightAt(point) < land.Plan().description.waterLevel + 0.5f) continue;
    places.push_back(land.Plan().OnGround(point));
  }
  return places;
}

/// The whole map for the bots to walk on: the cells are coarse, so they keep out of doorways.
void AddNavigation(const Ref<engine::Node>& landRoot) {
  engine::NavMeshSettings navigation;
  navigation.area = {{-kHalfSize, -60, -kHalfSize}, {kHalfSize, 120, kHalfSize}};
  navigation.cellSize = 0.5f;
  navigation.agentRadius = 0.35f;
  landRoot->Add<engine::NavSurface>(std::string(kHarrowFieldsScene), navigation);
}

void BuildFields() {
  art::AddDaylight(art::Daylight::kMorning);
  art::Land& land = FieldsLand();
  AddNavigation(land.AddToScene());
  Marker(std::string(online::BattleRoyaleGamePlay::kCentreName), land.Plan().OnGround({0, 0}))
      ->Add<online::CentreOfBattle>();
  Marker("OriginOfScene", land.Plan().OnGround({-kHalfSize, -kHalfSize}));
  Marker("MaxOfScene", land.Plan().OnGround({kHalfSize, kHalfSize}));
  AddSpawners(land);
  AddBotSpawner(BotPlaces(land));
  AddMapCameras(land.Plan().OnGround({0, -60}) + Vec3(0, 40, 0), land.Plan().OnGround({0, 20}));
  AddMinimapCamera(land.Plan().OnGround({0, 0}), kHalfSize, HarrowFieldsMinimap());
  const Ref<engine::Node> rules =
      engine::Instantiate(engine::LoadTemplate(kBattleRulesTemplate), engine::kZero, {});
  ShowRulesInHud(*rules->Get<online::BattleRoyaleGamePlay>());
}

}  // namespace

engine::TexturePtr HarrowFieldsMinimap() {
  static const engine::TexturePtr picture = engine::Texture::RenderTarget(kMapPixels, kMapPixels);
  return picture;
}

engine::SceneDefinition HarrowFieldsScene() {
  return {std::string(kHarrowFieldsScene), BuildFields, FieldsLand().Preparations()};
}

}  // namespace content
