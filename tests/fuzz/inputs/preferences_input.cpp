#include <cstdlib>
#include <filesystem>

#include "engine/animation/animator.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_manager.h"
#include "engine/net/network.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "entry_points.h"
#include "online/framework/character/player_character.h"
#include "online/framework/core/character_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/data_manager.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/item_data.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/sandbox/scene_save.h"
#include "online/framework/save/player_save.h"
#include "online/framework/weapons/fps_item_placing.h"
#include "services_yard.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;
using engine::CreateNode;
using engine::Node;
using engine::Ref;

constexpr float kFrameLength = 1.0f / 60;
constexpr int kFramesOnTheMap = 4;
constexpr int kFramesOfTheServices = 4;

void AddItem(Ref<Node> root, std::string name, bool stack) {
  root->Add<engine::NetIdentity>();
  const Ref<online::ItemData> item = root->Add<online::ItemData>();
  item->ItemName = std::move(name);
  item->Stack = stack;
}

/// A catalogue of planks and of boxes that a player puts down, each box with a stock of its own;
/// the profile's keepers; and the rules that keep what was placed.
void BuildSandbox() {
  CreateNode("Ground", {0, -0.5f, 0})->Add<engine::BoxCollider>(engine::Vec3(200, 1, 200));
  const Ref<online::ItemManager> items = CreateNode("Items")->Add<online::ItemManager>();
  items->ItemsList = {engine::LoadTemplate("Plank")->Get<online::ItemData>(),
                      engine::LoadTemplate("Box")->Get<online::ItemData>()};
  const Ref<Node> profile = CreateNode("Profile");
  profile->Add<online::DataManager>();
  profile->Add<online::PlayerSave>();
  profile->Add<online::CharacterManager>();
  const Ref<Node> rules = CreateNode("Rules");
  rules->Add<engine::NetIdentity>();
  rules->Add<online::SceneSave>();
}

/// Gives the host's own player a character that carries things.
class SandboxManager : public engine::NetManager {
 public:
  void OnServerAddPlayer(const engine::ConnectionPtr& connection) override {
    const Ref<Node> made = engine::Instantiate(engine::LoadTemplate("Settler"));
    const Ref<online::CharacterSystem> character = made->Get<online::CharacterSystem>();
    character->CharacterKey = "K1";
    character->NetID = connection->Id() + 1;
    character->UserID = online::Corvo::gameManager->UserID;
    engine::Network::SetPlayer(connection, made);
  }
};

Ref<SandboxManager> SandboxHost() {
  static const Ref<SandboxManager> manager = [] {
    engine::RegisterTemplate("Plank", [](Ref<Node> root) { AddItem(root, "Plank", true); });
    engine::RegisterTemplate("Box", [](Ref<Node> root) {
      AddItem(root, "Box", false);
      root->Get<online::ItemData>()->ItemFPS = engine::LoadTemplate("BoxInHand");
    });
    engine::RegisterTemplate("BoxInHand", [](Ref<Node> root) {
      root->Add<online::FPSItemPlacing>()->Item = engine::LoadTemplate("PlacedBox");
    });
    engine::RegisterTemplate("PlacedBox", [](Ref<Node> root) {
      root->Add<engine::NetIdentity>();
      root->Add<engine::BoxCollider>(engine::Vec3(1, 1, 1));
      root->Add<online::ObjectPlacing>();
      root->Add<online::CharacterInventory>();
      root->Add<online::ItemStocker>();
    });
    engine::RegisterTemplate("Settler", [](Ref<Node> root) {
      root->Add<engine::CharacterController>(0.3f, 1.8f);
      root->Add<engine::NetIdentity>();
      const Ref<online::HumanCharacter> character = root->Add<online::HumanCharacter>();
      character->animator = root->Add<engine::Animator>();
      root->Add<online::CharacterInventory>();
    });
    engine::Network::RegisterSpawnable("Settler");
    const Ref<online::GameManager> game = CreateNode("Game")->Add<online::GameManager>();
    game->node().KeepAlive();
    game->UserID = "me";
    online::Corvo::gameManager = game;
    const Ref<SandboxManager> made = CreateNode("SandboxNetwork")->Add<SandboxManager>();
    made->node().KeepAlive();
    return made;
  }();
  return manager;
}

/// The file as written now.
std::string Written(const fs::path& file) {
  if (!engine::Preferences::Save()) std::abort();
  return engine::ReadFile(file).value_or("");
}

}  // namespace

void FeedPreferences(std::string_view bytes) {
  static const engine::TemporaryFolder folder;
  const fs::path file = folder.Path() / "preferences.json";
  for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove(entry.path());
  if (engine::ReplaceFile(file, bytes)) std::abort();
  engine::Preferences::Open(file);
  // What was taken from the file must be taken again, the same, from the file written.
  const std::string written = Written(file);
  engine::Preferences::Open(file);
  if (Written(file) != written) std::abort();

  // The profile, the characters and what was placed on the map, on a solo host of the map.
  const Ref<SandboxManager> host = SandboxHost();
  engine::SetSceneList({{"Sandbox", BuildSandbox}});
  engine::LoadScene("Sandbox");
  engine::FrameLoop::RunFrame(kFrameLength);
  if (!host->StartSoloHost()) std::abort();
  for (int frame = 0; frame < kFramesOnTheMap; ++frame) engine::FrameLoop::RunFrame(kFrameLength);
  const online::PlayerInfo profile = engine::FindFirst<online::DataManager>()->playerInfo();
  if (online::PlayerInfo::Parse(profile.ToString()) != profile) std::abort();
  const Ref<online::PlayerSave> saves = engine::FindFirst<online::PlayerSave>();
  saves->LoadAllCharacters();
  // The player's record under its user, map, character and name: place, stock, stickers, levels.
  online::Corvo::gameManager->UserName = "Ash";
  for (const Ref<online::CharacterSystem>& character : engine::FindAll<online::CharacterSystem>()) {
    if (character->IsMine) saves->LoadPlayer(character);
  }
  engine::FrameLoop::RunFrame(kFrameLength);
  engine::FindFirst<online::SceneSave>()->SaveObjectPlacing();
  host->Stop();
  engine::FrameLoop::RunFrame(kFrameLength);

  // The services' marks, counts and the end of the notifications' schedule, without a network.
  StartServices("", kFramesOfTheServices);
  // The file stays as it is; what follows keeps its preferences in memory.
  engine::Preferences::Open({});
}

}  // namespace fuzz
