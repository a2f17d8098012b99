/*
 * Builds a small play area with ground, cover, loot, spawn points, cameras and managers, and
 * either hosts it or joins one. Hosting runs straight through `BuildYard`: seat and player
 * templates are registered first, then the scene is laid out, then the managers, and the network
 * node comes last. Joining goes the other way round: `JoinYard` makes only a network node, marked
 * as joining and told which yard to use. That node is kept alive, so when the yard is built around
 * it `BuildYard` finds it and adds no second one.
 */
#include "content/online/player/online_yard.h"

#include "content/art/gear/fixtures.h"
#include "content/art/modelling/modelling.h"
#include "content/art/modelling/palette.h"
#include "content/art/people/outfit.h"
#include "content/art/theme/buttons.h"
#include "content/art/theme/containers.h"
#include "content/art/theme/hud.h"
#include "content/art/theme/labels.h"
#include "content/online/items/inventory_screen.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/player/player_controls.h"
#include "content/online/player/player_template.h"
#include "content/online/player/yard_network.h"
#include "engine/audio/audio_source.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/control/mobile_controller.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_shop.h"
#include "online/framework/items/world_items.h"
#include "online/framework/players/player_manager.h"
#include "online/framework/players/player_spawner.h"
#include "online/framework/world/placing_area.h"

namespace content::online {

using namespace engine;
namespace palette = art::palette;

namespace {

constexpr float kYardSize = 80;  ///< Metres each way.

// The mesh is drawn and the box is what stops things, so `size` and `centre` have to be kept in
// step with the mesh by hand. `centre` is for meshes whose origin is at their foot: a wall 3 high
// needs its box raised by 1.5.
void AddSolid(std::string name, Vec3 position, Quat rotation, const MeshPtr& mesh, Vec3 size,
              Vec3 centre = kZero) {
  const Ref<Node> node = CreateNode(std::move(name), position, rotation);
  node->Add<MeshRenderer>(mesh);
  node->Add<BoxCollider>(size, centre);
}

void AddWeather() {
  Environment& sky = SceneEnvironment();
  sky.fogMode = FogMode::kLinear;
  sky.fogStart = 60;
  sky.fogEnd = 400;
  // The sun's place does not matter, only its rotation, so it stands at the origin.
  const Ref<Node> sun = CreateNode("Sun", kZero, Euler(38, -35, 0));
  sun->Add<Light>(Light::Kind::kSun)->color = Color::Hex(0xfff0d8);
}

void AddGround() {
  const MeshPtr ground = art::BevelBox({kYardSize, 1, kYardSize}, 0.3f)
                             .Paint(palette::kGrass)
                             .Mottle(0.12f, 7)
                             .Share();
  // The slab is 1 thick and centred on its node, so at -0.5 its top lies at height 0, where the
  // crates and walls stand.
  AddSolid("Ground", {0, -0.5f, 0}, Quat(), ground, {kYardSize, 1, kYardSize});
  // `AddSolid` hands nothing back, so the slab is fetched by its name; the two strings must stay
  // alike.
  FindNode("Ground")->Add<::online::PlacingArea>();  // Boxes may go down on the grass.
  const MeshPtr pad = art::BevelBox({12, 0.1f, 12}, 0.05f).Paint(palette::kConcrete).Share();
  // The pad reaches from -6 to 6 in x and from 0 to 12 in z, with its top at 0.1. The loot's spots
  // all fall inside it and use that height, so moving or thickening the pad means moving them too.
  AddSolid("Pad", {0, 0.05f, 6}, Quat(), pad, {12, 0.1f, 12});
}

void AddCover() {
  const MeshPtr crate = art::FixtureMesh(art::Fixture::kSupplyCrate);
  const Vec3 crates[] = {{-4, 0, 9}, {-2.5f, 0, 9.4f}, {5, 0, 3}, {6, 0, 12}, {-7, 0, 2}};
  for (const Vec3& at : crates) {
    // Each crate's turn comes from its own x, which makes the row look untidy yet the same on
    // every run: x = -4 gives -52 degrees, x = 5 gives 65.
    AddSolid("Crate", at, Euler(0, at.x * 13, 0), crate, Vec3(1.4f), {0, 0.7f, 0});
  }
  // One mesh serves both walls. `At` lifts it by half its height so that its origin is at the
  // foot, and the boxes below are raised by the same 1.5.
  const MeshPtr wall = art::BevelBox({8, 3, 0.4f}, 0.08f)
                           .Paint(palette::kPlaster)
                           .ShadeUpwards(0.85f, 1.05f)
                           .At(0, 1.5f, 0)
                           .Share();
  AddSolid("Wall", {0, 0, 16}, Quat(), wall, {8, 3, 0.4f}, {0, 1.5f, 0});
  // Turned by 90 degrees, the 8 metre length runs along z, from 4 to 12 at x = -10.
  AddSolid("SideWall", {-10, 0, 8}, Euler(0, 90, 0), wall, {8, 3, 0.4f}, {0, 1.5f, 0});
}

/// Loot on the pad and by the crates, each spawner with one thing that it puts down once.
void AddLoot() {
  const std::pair<const char*, Vec3> loot[] = {
      {"Drover", {2, 0.1f, 5}},
      {"Thresher", {-2, 0.1f, 5}},
      {"Combat helmet", {0, 0.1f, 8}},
      {"Light armour", {3.5f, 0.1f, 8}},
      {"Rifle rounds", {-3.5f, 0.1f, 8}},
      {"Medical kit", {5, 0.1f, 5.5f}},
      {"Cloth", {-5, 0.1f, 5}},
      {"Cloth", {-5.5f, 0.1f, 6.5f}},
      {"Reeve", {1, 0.1f, 10.5f}},
      {"Longmarch", {-1, 0.1f, 10.5f}},
      {"Sniper rounds", {-1, 0.1f, 11.5f}},
      {"Shotgun shells", {-2, 0.1f, 6}},
      {"Tinker", {3.5f, 0.1f, 10.5f}},
      {"Tinned food", {5, 0.1f, 7}},
      {"Storage box", {0, 0.1f, 2}},
  };
  for (const auto& [name, at] : loot) {
    // Cloth is listed twice, so two nodes share the name "Loot Cloth" and a search by name cannot
    // tell them apart.
    const Ref<Node> spawner = CreateNode(std::string("Loot ") + name, at);
    spawner->Add<NetIdentity>();
    const Ref<::online::ItemSpawner> spawn = spawner->Add<::online::ItemSpawner>();
    spawn->SpawnByPlayerEnter = false;
    spawn->SpawnOnStart = false;
    spawn->ItemMax = 1;
    // The name is turned into a catalogue index and that into a template name, so an entry in the
    // table must be spelt as the catalogue has it.
    spawn->Item = {
        LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>()};
  }
}

/// Each player starts with a pistol in hand, and a knife, grenades, bandages and rounds on the bar.
void RegisterYardPlayers() {
  // One template for each outfit, alike but for the looks. The builder captures `outfit` by value
  // because it can run after the loop has ended.
  for (int outfit = 0; outfit < std::ssize(art::kPlayerOutfits); ++outfit) {
    const std::string name = YardPlayerTemplateName(outfit);
    RegisterTemplate(name, [outfit](Ref<Node> root) {
      BuildPlayer(root, art::kPlayerOutfits[outfit]);
      const Ref<::online::CharacterInventory> kit = root->Get<::online::CharacterInventory>();
      kit->EquipStarter = true;
      const auto item = [](const char* named) {
        return LoadTemplate(ItemTemplateName(ItemIndexByName(named)))->Get<::online::ItemData>();
      };
      // Each pair is an item and how many of it, so the pistol comes with 36 rounds.
      kit->StarterItems = {{item("Pipit"), 1},
                           {item("Knife"), 1},
                           {item("Grenade"), 2},
                           {item("Bandage"), 2},
                           {item("Pistol rounds"), 36}};
    });
    // Uses the very name the template was registered under, so that the network can spawn it.
    Network::RegisterSpawnable(name);
  }
}

void AddSpawners() {
  AddStorageBox({7, 0, 0}, -90);
  AddTreasureBox({-7, 0, -1}, 90);
  const Vec3 spawns[] = {{0, 0, 0}, {3, 0, 1}, {-3, 0, 1}, {0, 0, 4}};
  for (const Vec3& at : spawns) CreateNode("Spawn", at)->Add<::online::PlayerSpawner>();
}

void AddCameras() {
  const Ref<Node> overview = CreateNode("Overview", {0, 9, -12});
  // From 9 up and 12 back it looks at the middle of the pad, 18 ahead and 9 down, a tilt of about
  // 27 degrees.
  overview->LookAt({0, 0, 6});
  overview->Add<Camera>()->depth = -10;
  const Ref<Node> spectator = CreateNode("SpectreCamera", {0, 4, -4});
  spectator->Add<Camera>()->depth = 5;
  // The overview camera gets no listener of its own; of these two, the spectator's is the one that
  // hears.
  spectator->Add<AudioListener>();
  spectator->Add<::online::SpectreCamera>();
}

/// What the shop page gives for nothing: the yard is for trying things out.
constexpr const char* kFreeItems[] = {"Tinker",        "Drover",        "Reeve",
                                      "Thresher",      "Longmarch",     "Millstone",
                                      "Combat helmet", "Combat armour", "Medical kit"};

/// The shop's list on a page of its own, opened and closed by its button or I.
void AddItemShop(Ref<Node> hud, ::online::PlayerHUDCanvas& canvas) {
  // The page's name is what the button below passes to `TogglePanelByName`, so change both
  // together.
  const Ref<Node> page = ui::Group(hud, "ItemShop").Fill();
  const Ref<::online::PanelInstance> panel = page->Add<::online::PanelInstance>();
  panel->LockMouse = false;
  const Ref<::online::ItemShop> shop = page->Add<::online::ItemShop>();
  for (const char* name : kFreeItems) {
    shop->Items.push_back(
        LoadTemplate(ItemTemplateName(ItemIndexByName(name)))->Get<::online::ItemData>());
  }
  canvas.Pages.push_back(panel);
  page->SetActive(false);
  // The button hangs on the HUD and not on the page, so it is still there to open the page while
  // that is inactive. Inside the lambda `hud` is the HUD canvas component, not the node of the
  // same name outside, and it is checked in case it has gone by the time of a click.
  ui::Button(hud, "ToggleItemShop", "Free items",
             [hud = Ref<::online::PlayerHUDCanvas>(&canvas)] {
               if (hud) hud->TogglePanelByName("ItemShop");
             })
      .WithKey(Key::kI)
      .At(ui::kTopRight, {24, 24});
}

/// The managers that a match scene finds through the locator, here without a front end.
void AddManagers() {
  const Ref<Node> managers = CreateNode("YardManagers");
  const Ref<::online::GameManager> game = managers->Add<::online::GameManager>();
  // No front end starts a match here, so the flags that say one is running are set by hand.
  game->IsPlaying = true;
  game->IsBattleStart = true;
  game->GameViewType = ::online::GameView::Both;
  managers->Add<::online::DataManager>();
  const Ref<::online::PlayerManager> players = managers->Add<::online::PlayerManager>();
  players->AutoRespawn = true;
  players->SavePlayer = false;
  const Ref<Node> hud = ui::Canvas("YardHud");
  // The sight belongs to the view, which a page hides, as in a match.
  const Ref<Node> view = ui::Group(hud, "SystemHUD");
  const Ref<Image> sight = ui::Crosshair(view, "Crosshair");
  AddPlayerControls(managers, hud);
  AddItemManager(managers);
  AddCrafting(managers);
  const Ref<::online::PlayerHUDCanvas> canvas = managers->Add<::online::PlayerHUDCanvas>();
  // Shown with a living player, and the mouse freed while a page is open, as in a match.
  canvas->Canvas = hud;
  canvas->SystemHUD = view;
  canvas->Crosshair = sight;
  // What the player looks at, beside the sight, and hidden with it.
  const auto info = ui::HudLabel(view, "Info", "", 20).Tinted(ui::kAccent);
  // With the layout off and the pivot at the middle of its left edge, a longer text grows to the
  // right and not back over the sight.
  info.Widget()->followsLayout = false;
  info.Widget()->SetPivot({0, 0.5f});
  canvas->Info = info.Hidden();
  // Both pages take the canvas component, so they can only be added once it exists.
  AddInventoryPage(hud, *canvas);
  AddItemShop(hud, *canvas);
  managers->Add<::online::AIManager>();
  managers->Add<::online::CorvoManager>();
}

void BuildYard() {
  // The seat and player templates are registered before a host's network node is made, so that
  // they are known by the time it has anything to spawn.
  RegisterTemplate(std::string(kSeatTemplate), [](Ref<Node> root) {
    root->Add<NetIdentity>();
    root->Add<YardSeat>();
  });
  Network::RegisterSpawnable(std::string(kSeatTemplate));
  RegisterYardPlayers();
  AddWeather();
  AddGround();
  AddCover();
  AddSpawners();
  AddLoot();
  AddCameras();
  AddManagers();
  // A joiner's network, which brought it here, carries on.
  if (FindFirst<YardNetwork>()) return;
  const Ref<Node> network = CreateNode("YardNetwork");
  // Kept through scene changes, as a joiner's is in `JoinYard`.
  network->KeepAlive();
  network->Add<YardNetwork>();
}

}  // namespace

void BuildOnlineYard() { BuildYard(); }

// Lays out no yard itself; it only starts a joining network with the scene name to use.
void BuildOnlineYardJoin() { JoinYard("OnlineYard"); }

void JoinYard(std::string yard) {
  const Ref<Node> network = CreateNode("YardNetwork");
  network->KeepAlive();
  const Ref<YardNetwork> joining = network->Add<YardNetwork>();
  // These two fields are what set a joiner apart: the host's node in `BuildYard` leaves both at
  // their defaults.
  joining->joins = true;
  joining->yard = std::move(yard);
}

}  // namespace content::online
