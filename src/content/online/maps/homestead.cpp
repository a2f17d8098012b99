#include "content/art/gear/fixtures.h"
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/plants.h"
#include "content/art/land/settlements.h"
#include "content/art/modelling/modelling.h"
#include "content/art/modelling/palette.h"
#include "content/art/theme/theme.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/maps/battle_map.h"
#include "content/online/maps/debug_switch.h"
#include "content/online/maps/map_cameras.h"
#include "content/online/maps/player_spawners.h"
#include "content/online/maps/sandbox_map.h"
#include "content/online/wilds/wilds.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/net/net_identity.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/control/ladder.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/crafting.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/sandbox/environment_manager.h"
#include "online/framework/sandbox/objects_spawner.h"
#include "online/framework/sandbox/scene_save.h"
#include "online/framework/sandbox/trees_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/world/ambient_motion.h"
#include "online/framework/world/placing_area.h"
#include "online/framework/world/scene_markers.h"
#include "online/modes/sandbox_game_play.h"

namespace content {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
namespace palette = art::palette;

constexpr float kHalfSize = 256;   ///< Metres from the middle to each edge of the land.
constexpr float kSpawnSpread = 5;  ///< Metres between the points where players come in.
constexpr float kSpawnArea = 3;    ///< Metres across each.
constexpr Vec2 kYard{0, -16};      ///< The open ground in front of the house, for building.
constexpr Vec2 kYardSize{26, 18};
constexpr Vec2 kFire{-8, -4};      ///< The cooking fire, by the house.
constexpr Vec2 kLookout{16, -24};  ///< A platform on four posts, climbed by a ladder.
constexpr float kDeckHeight = 4;
constexpr Vec2 kGateHinge{16, -38};  ///< The fence along the yard's south side ends in a gate.
constexpr float kRegrowth = 600;     ///< Seconds until every felled tree stands again.
/// Oaks at the yard's edge, near enough to fell without going into the woods.
constexpr Vec2 kYardTrees[] = {{-16, -6}, {22, -10}, {-24, -30}};
constexpr float kDayLength = 1200;  ///< Seconds from one dawn to the next.
constexpr float kMorning = 0.1f;    ///< Where in the day a new world starts.
constexpr float kWildReach = 90;    ///< Metres from the middle within which boars roam.

/// A homestead in a clearing, woods all round, a camp and a ruin further out.
art::LandDescription Description() {
  art::LandDescription land{.seed = 57,
                            .area = {-kHalfSize, -kHalfSize, 2 * kHalfSize, 2 * kHalfSize},
                            .heartland = {-140, -140, 280, 280},
                            .relief = 4,
                            .woodland = 0.42f,
                            .coverSpacing = 45,
                            .clearings = {{-36, -44, 72, 82}},
                            .solidTrees = false};
  land.layout.Add(art::HomesteadLayout(0), {0, 14});
  // The yard in front of the house: bare earth to build on, firewood, a well and a cart.
  art::Layout& yard = land.layout;
  yard.terraces.push_back({kYard, kYardSize});
  yard.plots.push_back({kYard, kYardSize, art::Surface::kDirt});
  yard.plots.push_back({kFire, {7, 7}, art::Surface::kDirt});
  yard.props.push_back({art::PropKind::kLogPile, kFire + Vec2(-3.5f, 1), 80});
  yard.props.push_back({art::PropKind::kWell, {11, -8}, 0});
  yard.props.push_back({art::PropKind::kCart, {-21, -12}, 130});
  yard.props.push_back({art::PropKind::kCrateStack, {-9, -27}, 10});
  yard.props.push_back({art::PropKind::kBarrel, {-7.5f, -28.5f}, 0, 1});
  yard.AddRun(art::PropKind::kFence, {-20, -38}, {kGateHinge.x, -38});
  for (Vec2 at : kYardTrees) yard.plants.push_back({art::PlantKind::kOak, at});
  yard.AddRow(art::PlantKind::kBirch, {-30, -30}, {-30, 0}, 5);
  land.layout.Add(art::CampLayout(), {-85, 70}, 30);
  land.layout.Add(art::RuinsLayout(), {95, -80});
  return land;
}

art::Land& HomesteadLand() {
  static art::Land land(Description());
  return land;
}

Vec3 Ground(Vec2 point) { return HomesteadLand().Plan().OnGround(point); }

/// The posts round the trunks and rocks that still stand: the land leaves them out, since trees
/// here fall. Rebuilt whenever the terrain's trees change.
class StandingTrunks : public engine::Component {
 public:
  engine::Ref<engine::Terrain> terrain;

  void OnStart() override { Rebuild(); }
  void OnLateFrame() override {
    if (terrain && terrain->Trees().Count() != shown_) Rebuild();
  }

 private:
  void Rebuild() {
    if (!terrain) return;
    shown_ = terrain->Trees().Count();
    const engine::MeshPtr posts = HomesteadLand().SolidPlants(terrain->Trees());
    if (!posts) return;
    if (const Ref<engine::MeshCollider> collider = node().Get<engine::MeshCollider>()) {
      collider->SetMesh(posts);
    } else {
      node().Add<engine::MeshCollider>(posts);
    }
  }

  int shown_ = -1;
};

/// The player's own record of what it carried, where it stood and how it fared is kept on this
/// map alone, while it runs.
class KeepPlayerRecords : public engine::Component {
 public:
  void OnCreate() override { Keep(true); }
  void OnDestroy() override { Keep(false); }

 private:
  static void Keep(bool kept) {
    if (::online::Corvo::playerManager) ::online::Corvo::playerManager->SavePlayer = kept;
  }
};

Ref<::online::ItemData> Item(const char* name) {
  return engine::LoadTemplate(online::ItemTemplateName(online::ItemIndexByName(name)))
      ->Get<::online::ItemData>();
}

void AddTrees(Ref<engine::Node> land) {
  const Ref<engine::Terrain> terrain = land->GetInChildren<engine::Terrain>();
  terrain->node().Add<::online::PlacingArea>();  // Boxes may go down anywhere on the land.
  const Ref<engine::Node> trunks = engine::CreateNode("Trunks");
  trunks->Add<StandingTrunks>()->terrain = terrain;
  const Ref<::online::TreesManager> trees = trunks->Add<::online::TreesManager>();
  trees->terrain = terrain;
  trees->WoodDrop = engine::LoadTemplate(online::ItemTemplateName(online::ItemIndexByName("Wood")));
  trees->DropNum = 4;
  trees->DropArea = 1.5f;
  // A hit lands on the bark, a trunk's width from its middle.
  trees->BlastArea = 1.2f;
  trees->ResetTime = kRegrowth;
  for (int kind = 0; kind < static_cast<int>(art::PlantKind::kCount); ++kind) {
    if (art::IsTree(static_cast<art::PlantKind>(kind))) trees->TreeKinds.push_back(kind);
  }
}

/// A fire under a pot: what is put in it with wood comes out cooked.
void AddCooker() {
  const Ref<engine::Node> fire = engine::CreateNode("Cooker", Ground(kFire));
  fire->Add<engine::MeshRenderer>(art::FixtureMesh(art::Fixture::kCooker));
  fire->Add<engine::BoxCollider>(Vec3(1.1f, 1.2f, 1.1f), Vec3(0, 0.6f, 0));
  fire->Add<engine::NetIdentity>();
  const Ref<::online::CharacterInventory> pot = fire->Add<::online::CharacterInventory>();
  pot->Limited = true;
  pot->LimitedSlot = 6;
  const Ref<::online::ItemStocker> opening = fire->Add<::online::ItemStocker>();
  opening->ActiveText = "Cooking fire";
  opening->DistanceLimit = 3;
  const Ref<::online::ItemCooker> cooker = fire->Add<::online::ItemCooker>();
  cooker->ItemMixes.push_back({.ItemResult = Item("Cooked meat"),
                               .NumResult = 1,
                               .ItemNeeds = {{Item("Raw meat"), 1}, {Item("Wood"), 1}},
                               .CraftTime = 4});
  const Ref<engine::Node> glow = fire->AddChild("Glow", {0, 0.6f, 0});
  const Ref<engine::Light> light = glow->Add<engine::Light>(engine::Light::Kind::kPoint);
  light->color = engine::Color::Hex(0xffa24a);
  light->intensity = 1.2f;
  light->range = 7;
  const Ref<::online::FireLightControl> flicker = glow->Add<::online::FireLightControl>();
  flicker->fireLight = light;
  flicker->minIntensity = 0.9f;
  flicker->maxIntensity = 1.6f;
}

void AddSolid(Ref<engine::Node> parent, std::string name, Vec3 at, const engine::MeshPtr& mesh,
              Vec3 size, Vec3 centre) {
  const Ref<engine::Node> part = parent->AddChild(std::move(name), at);
  part->Add<engine::MeshRenderer>(mesh);
  part->Add<engine::BoxCollider>(size, centre);
}

/// A deck on four posts over the yard, with a ladder up its south side.
void AddLookout() {
  const Ref<engine::Node> lookout = engine::CreateNode("Lookout", Ground(kLookout));
  const engine::MeshPtr post = art::BevelBox({0.25f, kDeckHeight + 1, 0.25f}, 0.04f)
                                   .Paint(palette::kWood)
                                   .ShadeUpwards(0.8f, 1.05f)
                                   .At(0, (kDeckHeight + 1) / 2, 0)
                                   .Share();
  for (Vec2 corner : {Vec2(-1.4f, -1.4f), Vec2(1.4f, -1.4f), Vec2(-1.4f, 1.4f), Vec2(1.4f, 1.4f)}) {
    AddSolid(lookout, "Post", {corner.x, -0.5f, corner.y}, post, {0.25f, kDeckHeight + 1, 0.25f},
             {0, (kDeckHeight + 1) / 2, 0});
  }
  const engine::MeshPtr deck =
      art::BevelBox({3.2f, 0.2f, 3.2f}, 0.05f).Paint(palette::kWood).Mottle(0.08f, 3).Share();
  AddSolid(lookout, "Deck", {0, kDeckHeight, 0}, deck, {3.2f, 0.2f, 3.2f}, engine::kZero);
  // Rails on three sides: the fourth is where the ladder comes up.
  const engine::MeshPtr rail =
      art::BevelBox({3.2f, 0.1f, 0.1f}, 0.02f).Paint(palette::kWood).Share();
  AddSolid(lookout, "Rail", {0, kDeckHeight + 1, 1.55f}, rail, {3.2f, 1, 0.1f}, {0, -0.5f, 0});
  for (const float x : {-1.55f, 1.55f}) {
    const Ref<engine::Node> side = lookout->AddChild("Rail", {x, kDeckHeight + 1, 0});
    side->SetLocalRotation(engine::Euler(0, 90, 0));
    side->Add<engine::MeshRenderer>(rail);
    side->Add<engine::BoxCollider>(Vec3(3.2f, 1, 0.1f), Vec3(0, -0.5f, 0));
  }
  // Whoever walks into the ladder stays against it and climbs while pushing on; over the top the
  // deck takes them.
  const engine::MeshPtr boards = art::BevelBox({2.8f, kDeckHeight - 0.4f, 0.08f}, 0.02f)
                                     .Paint(palette::kWood)
                                     .Mottle(0.1f, 5)
                                     .ShadeUpwards(0.75f, 1)
                                     .At(0, (kDeckHeight - 0.4f) / 2 + 0.3f, 0)
                                     .Share();
  AddSolid(lookout, "Boards", {0, 0, -1.75f}, boards, {2.8f, kDeckHeight + 0.1f, 0.08f},
           {0, (kDeckHeight + 0.1f) / 2, 0});
  const Ref<engine::Node> ladder = lookout->AddChild("Ladder", {0, 0, -1.85f});
  ladder->Add<engine::MeshRenderer>(art::LadderMesh(kDeckHeight + 0.9f));
  const Ref<engine::Node> reach = ladder->AddChild("Reach");
  reach
      ->Add<engine::BoxCollider>(Vec3(2, kDeckHeight + 1.2f, 0.7f),
                                 Vec3(0, (kDeckHeight + 1.2f) / 2, -0.3f))
      ->SetTrigger(true);
  reach->Add<::online::ColliderGizmo>();
  reach->Add<::online::Ladder>();
}

/// Spawners that keep a few things lying about, and put back what is taken after a while.
void AddSupplies() {
  struct Supply {
    const char* name;
    Vec2 at;
    float size;
    std::initializer_list<const char*> items;
  };
  const Supply supplies[] = {
      {"Larder", {6, -3}, 2, {"Tinned food"}},
      {"WaterButt", {9, -3}, 2, {"Water"}},
      {"Scrapyard", {-18, -26}, 6, {"Scrap", "Cloth", "Scrap"}},
      {"GameTrail", {26, 8}, 8, {"Raw meat"}},
      {"Workbench", {-4, -22}, 4, {"Scrap"}},  // Wood comes from the trees.
      {"Tools", {-12, -24}, 2, {"Knife"}},
  };
  for (const Supply& supply : supplies) {
    const Ref<engine::Node> spawner =
        engine::CreateNode(supply.name, Ground(supply.at) + Vec3(0, 2, 0));
    spawner->SetLocalScale({supply.size, 1, supply.size});
    spawner->Add<engine::NetIdentity>();
    const Ref<::online::ObjectsSpawner> spawn = spawner->Add<::online::ObjectsSpawner>();
    spawn->timeSpawn = 60;
    spawn->ObjMax = 3;
    for (const char* name : supply.items) {
      spawn->Obj.push_back(
          engine::LoadTemplate(online::ItemTemplateName(online::ItemIndexByName(name))));
    }
  }
}

/// The catalogue and the recipes; the match view shows the inventory and crafting pages.
void AddManagers() {
  const Ref<engine::Node> managers = engine::CreateNode("SandboxManagers");
  online::AddItemManager(managers);
  online::AddCrafting(managers);
  managers->Add<KeepPlayerRecords>();
}

void BuildRules(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  root->Add<::online::PlayersManager>();
  root->Add<::online::ScoreManager>();
  const auto rules = root->Add<::online::SandboxGamePlay>();
  rules->environment = root->Add<::online::EnvironmentManager>();
  root->Add<::online::SceneSave>();
}

/// The match HUD shows what the rules fill in: the kill count, the kill feed and the big map.
void ShowRulesInHud(::online::NetworkGameplayManager& rules) {
  const Ref<::online::PlayerHUDCanvas> hud = ::online::Corvo::Hud;
  if (!hud) return;
  rules.KillText = hud->KillCountLabel;
  rules.BigMap = hud->MiniMapBig;
  if (const Ref<::online::ScoreManager> score = rules.node().Get<::online::ScoreManager>()) {
    score->guiBadgeManager = hud->KillFeed;
  }
}

/// Cars by the tracks, boars in the woods, a court of doors, and a day that turns to night.
void AddWildLife(const Ref<engine::Node>& landRoot, const Ref<engine::Light>& sun) {
  AddDayAndNight(sun, kDayLength, kMorning);
  AddDriftingClouds(Ground({0, 0}), kHalfSize);
  AddAmbience();
  engine::NavMeshSettings navigation;
  navigation.area = {{-kWildReach, -40, -kWildReach}, {kWildReach, 60, kWildReach}};
  navigation.cellSize = 0.5f;
  navigation.agentRadius = 0.45f;
  landRoot->Add<engine::NavSurface>("Homestead", navigation);
  AddCar(Ground({-22, -8}) + Vec3(0, 0.1f, 0), 30, 0);
  AddCar(Ground({22, -34}) + Vec3(0, 0.1f, 0), -60, 1);
  AddDoorCourt(Ground({-24, 22}), 90);
  AddFarmGate(Ground(kGateHinge), 0);
  AddBoarSpawner(Ground({55, 20}), 24, 2);
  AddBoarSpawner(Ground({-58, -34}), 24, 2);
  AddBoarSpawner(Ground({10, 70}), 24, 2);
}

void BuildHomestead() {
  const Ref<engine::Light> sun = art::AddDaylight(art::Daylight::kAfternoon, 900);
  art::Land& land = HomesteadLand();
  const Ref<engine::Node> landRoot = land.AddToScene();
  AddTrees(landRoot);
  AddWildLife(landRoot, sun);
  engine::CreateNode("OriginOfScene", Ground({-kHalfSize, -kHalfSize}))
      ->Add<::online::OriginOfScene>();
  engine::CreateNode("MaxOfScene", Ground({kHalfSize, kHalfSize}))->Add<::online::MaxOfScene>();
  AddPlayerSpawners(HomesteadLand().Plan(), kYard, kSpawnSpread, kSpawnArea);
  AddManagers();
  AddCooker();
  AddLookout();
  AddSupplies();
  AddDebugSwitch();
  AddMapCameras(Ground({0, -60}) + Vec3(0, 22, 0), Ground({0, -4}));
  AddMinimapCamera(Ground({0, 0}), kHalfSize, HomesteadMinimap());
  const Ref<engine::Node> rules =
      engine::Instantiate(engine::LoadTemplate(kSandboxRulesTemplate), engine::kZero, {});
  ShowRulesInHud(*rules->Get<::online::SandboxGamePlay>());
}

}  // namespace

void RegisterSandboxTemplates() {
  engine::RegisterTemplate(std::string(kSandboxRulesTemplate), BuildRules);
  engine::Network::RegisterSpawnable(std::string(kSandboxRulesTemplate));
}

engine::TexturePtr HomesteadMinimap() {
  static const engine::TexturePtr picture = NewMinimapPicture();
  return picture;
}

engine::SceneDefinition HomesteadScene() {
  return {std::string(kHomesteadScene), BuildHomestead, HomesteadLand().Preparations()};
}

}  // namespace content
