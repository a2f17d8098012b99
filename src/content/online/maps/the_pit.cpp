#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/settlements.h"
#include "content/art/people/person.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/maps/death_match_map.h"
#include "content/online/maps/debug_switch.h"
#include "content/online/maps/map_cameras.h"
#include "content/online/maps/match_view.h"
#include "content/online/wilds/wilds.h"
#include "engine/net/net_identity.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/world_items.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/world/ambient_motion.h"
#include "online/framework/world/scene_markers.h"
#include "online/modes/death_match_mod.h"
#include "online/modes/sandbox_game_play.h"

namespace content {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

/// Metres from the middle to each team's camp, west and east, so that both teams come in looking
/// up the hollow alike.
constexpr float kCampDistance = 92;
constexpr float kSpawnLead = 14;  ///< Metres from a camp toward the middle, where its team starts.
constexpr float kSpawnHeight = 0.2f;
constexpr Vec3 kSpawnArea{8, 1, 8};  ///< Metres over which a team's players come in.
constexpr float kHalfSize = 256;     ///< Metres from the middle to each edge of the land.
constexpr int kMinimapPixels = 512;
constexpr float kRestock = 30;      ///< Seconds from a pick-up to the next thing on that spot.
constexpr float kSunDrift = 0.04f;  ///< Degrees a second that the sun swings round.

/// What lies ready where a team comes in, in metres from its spawn point toward the middle and
/// along the hollow.
constexpr std::pair<std::string_view, Vec2> kCampRack[] = {
    {"Pipit", {3, -2}},        {"Pistol rounds", {3, -1}}, {"Drover", {3, 0}},
    {"Rifle rounds", {3, 1}},  {"Thresher", {3, 2}},       {"Shotgun shells", {3, 3}},
    {"Light helmet", {4, -1}}, {"Bandage", {4, 1}},
};
/// What the two teams fight over, in the ruins, in metres from the middle.
constexpr std::pair<std::string_view, Vec2> kPrizes[] = {
    {"Longmarch", {0, 6}},     {"Sniper rounds", {1, 6}}, {"Millstone", {0, -6}},
    {"Rifle rounds", {1, -6}}, {"Medical kit", {-2, 0}},  {"Combat armour", {2, 0}},
};

/// Hills all round a bowl that the ruins fill, with a team's camp at each end.
art::LandDescription Description() {
  art::LandDescription land{
      .seed = 57,
      .climate = art::Climate::kGreen,
      .area = {-kHalfSize, -kHalfSize, 2 * kHalfSize, 2 * kHalfSize},
      .heartland = {-120, -120, 240, 240},
      .relief = 3,
      .outskirtsHeight = 45,
      .waterLevel = -30,
      .hills = {{.centre = {0, 0}, .radius = 150, .height = -9}},
      .woodland = 0.12f,
      .coverSpacing = 18,
      // The camps, and the ground where each team comes in.
      .clearings = {{-kCampDistance - 20, -30, 50, 60}, {kCampDistance - 30, -30, 50, 60}}};
  land.layout.Add(art::RuinsLayout(), {0, 0}, 90);
  land.layout.Add(art::CampLayout(), {-kCampDistance, 0}, 90);
  land.layout.Add(art::CampLayout(), {kCampDistance, 0}, -90);
  return land;
}

art::Land& PitLand() {
  static art::Land land(Description());
  return land;
}

/// A team's fighter standing against its colour, for its button.
engine::TexturePtr TeamPicture(art::Outfit outfit, engine::Color colour) {
  return engine::PictureTexture(
      [outfit](Ref<engine::Node> root) {
        art::BuildPerson(root, outfit, art::PersonPhysics::kNone);
      },
      {.width = 360, .height = 480, .viewAngles = {4, 200, 0}, .background = colour});
}

/// Team A starts at the camp toward -x, team B at the one toward +x: spawn points 0 and 1, each
/// facing the middle.
void AddTeamSpawners(art::Land& land) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 ground = land.Plan().OnGround({side * (kCampDistance - kSpawnLead), 0});
    const Ref<engine::Node> spawner = engine::CreateNode(side < 0 ? "TeamASpawner" : "TeamBSpawner",
                                                         ground + Vec3(0, kSpawnHeight, 0));
    spawner->SetLocalScale(kSpawnArea);
    spawner->SetRotation(engine::Euler(0, side < 0 ? 90.0f : 270.0f, 0));
    spawner->Add<::online::PlayerSpawner>();
  }
}

/// One thing that lies on its spot from the start and comes back a while after it is taken.
void AddLoot(art::Land& land, std::string_view item, Vec2 spot) {
  const Ref<engine::Node> node =
      engine::CreateNode("Loot " + std::string(item), land.Plan().OnGround(spot));
  node->Add<engine::NetIdentity>();
  const auto spawner = node->Add<::online::ItemSpawner>();
  spawner->SpawnByPlayerEnter = false;
  spawner->SpawnJustOnce = false;
  spawner->ItemMax = 1;
  spawner->timeSpawn = kRestock;
  spawner->Item = {engine::LoadTemplate(online::ItemTemplateName(online::ItemIndexByName(item)))
                       ->Get<::online::ItemData>()};
}

void AddArmoury(art::Land& land) {
  for (const float side : {-1.0f, 1.0f}) {
    const float spawn = side * (kCampDistance - kSpawnLead);
    for (const auto& [item, offset] : kCampRack) {
      AddLoot(land, item, {spawn - side * offset.x, offset.y});
    }
  }
  for (const auto& [item, spot] : kPrizes) AddLoot(land, item, spot);
}

void AddRules() {
  const Ref<engine::Node> root = engine::CreateNode("DeathMatchRules");
  root->Add<engine::NetIdentity>();
  root->Add<::online::PlayersManager>();
  root->Add<::online::ScoreManager>();
  ShowRulesInHud(*root->Add<::online::SandboxGamePlay>());
}

/// Team A's and team B's pictures, drawn once for every match.
const std::array<engine::TexturePtr, 2>& TeamPictures() {
  static const std::array<engine::TexturePtr, 2> pictures = {
      TeamPicture(art::Outfit::kRaider, engine::Color::Hex(0x8a5a1c)),
      TeamPicture(art::Outfit::kTrooper, engine::Color::Hex(0x245a86))};
  return pictures;
}

void AddTeamChoice() {
  const auto choice = engine::CreateNode("TeamChoice")->Add<::online::DeathMatchMod>();
  choice->TeamA = TeamPictures()[0];
  choice->TeamB = TeamPictures()[1];
}

/// The land, then each team's picture where there is drawing: a picture of a person takes a while,
/// and would otherwise hold up the match's first frame.
std::vector<std::function<void()>> PitPreparations() {
  std::vector<std::function<void()>> steps = PitLand().Preparations();
  for (const std::size_t team : {0, 1}) {
    steps.push_back([team] {
      if (engine::Graphics::IsStarted()) TeamPictures()[team]->Upload();
    });
  }
  return steps;
}

/// The afternoon wears on over a match: the sun swings slowly round, and the shadows with it.
void TurnTheSun(const Ref<engine::Light>& sun) {
  const Ref<engine::Node> pivot = engine::CreateNode("SunPath");
  sun->node().SetParent(pivot);
  pivot->Add<::online::SunControl>()->sunRotationSpeed_y = kSunDrift;
}

void BuildPit() {
  TurnTheSun(art::AddDaylight(art::Daylight::kAfternoon));
  art::Land& land = PitLand();
  land.AddToScene();
  AddDriftingClouds(land.Plan().OnGround({0, 0}), kHalfSize);
  AddTeamSpawners(land);
  AddArmoury(land);
  engine::CreateNode("OriginOfScene", land.Plan().OnGround({-kHalfSize, -kHalfSize}))
      ->Add<::online::OriginOfScene>();
  engine::CreateNode("MaxOfScene", land.Plan().OnGround({kHalfSize, kHalfSize}))
      ->Add<::online::MaxOfScene>();
  AddMinimapCamera(land.Plan().OnGround({0, 0}), kHalfSize, ThePitMinimap());
  AddMapCameras(land.Plan().OnGround({0, -kCampDistance - 30}) + Vec3(0, 35, 0),
                land.Plan().OnGround({0, 0}));
  AddRules();
  AddTeamChoice();
  AddDebugSwitch();
}

}  // namespace

engine::TexturePtr ThePitMinimap() {
  static const engine::TexturePtr picture =
      engine::Texture::RenderTarget(kMinimapPixels, kMinimapPixels);
  return picture;
}

engine::SceneDefinition ThePitScene() {
  return {std::string(kThePitScene), BuildPit, PitPreparations()};
}

}  // namespace content
