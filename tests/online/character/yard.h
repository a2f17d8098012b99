#pragma once

#include <functional>
#include <string>

#include "engine/net/net_manager.h"
#include "engine/net/network.h"
#include "engine/net/peers.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/core/game_manager.h"
#include "online/framework/damage/hit_mark.h"
#include "support/frames.h"

namespace online {

/// A fighter: capsule, motor with standing and crouching, camera rig, a hit box on the chest.
inline void BuildFighter(engine::Ref<engine::Node> root) {
  using namespace engine;
  root->SetTag("Player");  // So that fighters count each other as near and report at full rate.
  root->Add<CharacterController>(0.3f, 1.8f);
  const Ref<CharacterMotor> motor = root->Add<CharacterMotor>();
  motor->presets = {MotorPreset{}, MotorPreset{.Height = 1.2f, .FPSCamOffset = {0, 1, 0}}};
  root->Add<NetIdentity>();
  const Ref<HumanCharacter> character = root->Add<HumanCharacter>();
  character->MovementPreset = {BodyStatePreset{}, BodyStatePreset{.MoveSpeed = 1.5f}};
  character->DestroyOnDead = false;
  character->SyncDistance = 50;  // Near enough for full-rate reports wherever they walk here.
  character->DeadReplacement = LoadTemplate("Corpse");
  character->animator = root->Add<Animator>();
  root->Add<FPSController>();
  const Ref<PlayerView> view = root->Add<PlayerView>();

  const Ref<Node> chest = root->AddChild("Chest", {0, 1.3f, 0});
  chest->Add<SphereCollider>(0.3f);
  chest->Add<MeshRenderer>();
  chest->Add<HitMark>();

  const Ref<Node> rig = root->AddChild("FPSCamera", {0, 1.5f, 0});
  const Ref<FPSCamera> camera = rig->Add<FPSCamera>();
  camera->MainCamera = rig->AddChild("MainCamera")->Add<Camera>();
  camera->FPSItemView = rig->AddChild("FPSItemView");
  camera->RayPointer = rig->AddChild("RayPointer");
  view->PlayerObjects = {chest};
}

/// A solo host on flat ground, where fighters are spawned as the server's objects.
/// Gives each connection a character of `characterTemplate`, three metres apart along x, whose
/// user id names the connection.
class CharacterPerConnection : public engine::NetManager {
 public:
  std::string characterTemplate = "Fighter";

  void OnServerAddPlayer(const engine::ConnectionPtr& connection) override {
    using namespace engine;
    const Vec3 spawn(connection->Id() * 3.0f, 0, 0);
    const Ref<Node> made = Instantiate(LoadTemplate(characterTemplate), spawn, Quat());
    const auto character = made->Get<HumanCharacter>();
    character->NetID = connection->Id() + 1;
    character->UserID = "player-" + std::to_string(connection->Id());
    Network::SetPlayer(connection, made);
    character->Raise(&CharacterSystem::CmdOnSpawned, spawn);
  }
};

/// Two processes over the loopback on flat ground, each given its own character of a template by
/// the host's `network`: a test starts the host and forks the joiner.
class TwoPeers : public testing::Test {
 protected:
  /// `registerTemplates` makes the character's template and what it needs; `furnish` adds to the
  /// yard's ground when it loads.
  TwoPeers(const std::string& characterTemplate, const std::function<void()>& registerTemplates,
           std::function<void()> furnish = {}) {
    using namespace engine;
    RegisterTemplate("Corpse", [](Ref<Node> root) { root->AddChild("Chest"); });
    registerTemplates();
    Network::RegisterSpawnable(characterTemplate);
    SetSceneList({{"Yard", [furnish = std::move(furnish)] {
                     CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(200, 1, 200));
                     if (furnish) furnish();
                   }}});
    network->characterTemplate = characterTemplate;
    network->node().KeepAlive();
    network->networkPort = FreePort();
    game->node().KeepAlive();
    game->IsBattleStart = true;
    Corvo::gameManager = game;
    Corvo::aiManager = game->node().Add<AIManager>();
    LoadScene("Yard");
    test::RunFrames();
  }

  /// Hosts as "player-0"; whether both characters come to stand in the yard.
  bool Host() {
    game->UserID = "player-0";
    return network->StartHost() && engine::Eventually([] { return Find(true) && Find(false); });
  }

  /// Joins the host, by default as its first joiner, "player-1"; whether both characters come to
  /// stand in the yard.
  bool Join(const std::string& userID = "player-1") {
    game->UserID = userID;
    return network->StartClient() && engine::Eventually([] { return Find(true) && Find(false); });
  }

  /// This process's own character, or the other one's as this process sees it.
  static engine::Ref<HumanCharacter> Find(bool mine) {
    for (const auto& each : engine::FindAll<HumanCharacter>()) {
      if (each->IsMine == mine && each->NetID != -1) return each;
    }
    return nullptr;
  }

  /// Lets the seconds go by, this process serving the network meanwhile.
  static void Pass(double seconds) {
    static_cast<void>(engine::Eventually([] { return false; }, seconds));
  }

  engine::Ref<CharacterPerConnection> network =
      engine::CreateNode("Network")->Add<CharacterPerConnection>();
  engine::Ref<GameManager> game = engine::CreateNode("Game")->Add<GameManager>();
};

/// A solo host's network and game for a fixture that lists a scene "Yard": the local player's
/// user id is "me".
class SoloHost : public testing::Test {
 protected:
  ~SoloHost() override { manager->Stop(); }

  /// Loads the yard and hosts it alone, with the battle started. `withTargetLists` gives the
  /// game the lists of tagged objects that bots, crates and vehicles look their targets up in.
  void HostTheYard(bool withTargetLists) {
    manager->node().KeepAlive();
    engine::LoadScene("Yard");
    test::RunFrames();
    Corvo::gameManager = game;
    if (withTargetLists) Corvo::aiManager = game->node().Add<AIManager>();
    game->UserID = "me";
    game->IsBattleStart = true;
    EXPECT_TRUE(manager->StartSoloHost());
    test::RunFrames();
  }

  /// A character of the template, spawned as one of the server's objects; the one of the user id
  /// "me" belongs to the host's own connection, as a spawned player's would.
  static engine::Ref<engine::Node> SpawnCharacter(const std::string& templateName,
                                                  const std::string& userID, int netID,
                                                  engine::Vec3 at = engine::kZero) {
    using namespace engine;
    const Ref<Node> node = Instantiate(LoadTemplate(templateName), at, Quat());
    const Ref<HumanCharacter> character = node->Get<HumanCharacter>();
    character->UserID = userID;
    character->NetID = netID;
    Network::Spawn(node, userID == "me" ? Network::Connections().front() : nullptr);
    test::RunFrames(2);
    return node;
  }

  engine::Ref<engine::NetManager> manager =
      engine::CreateNode("Network")->Add<engine::NetManager>();
  engine::Ref<GameManager> game = [] {
    const engine::Ref<engine::Node> node = engine::CreateNode("Game");
    node->KeepAlive();
    return node->Add<GameManager>();
  }();
};

/// Fighters and crates on flat ground.
class Yard : public SoloHost {
 protected:
  Yard() {
    using namespace engine;
    RegisterTemplate("Fighter", BuildFighter);
    RegisterTemplate("Corpse", [](Ref<Node> root) { root->AddChild("Chest"); });
    RegisterTemplate("Crate", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<DamageManager>();
    });
    Network::RegisterSpawnable("Fighter");
    Network::RegisterSpawnable("Crate");
    SetSceneList({{"Yard", [] {
                     CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(200, 1, 200));
                   }}});
    HostTheYard(true);
  }

  /// One of the server's: the local player's with the user id "me".
  static engine::Ref<HumanCharacter> Spawn(const std::string& userID, int netID,
                                           engine::Vec3 at = engine::kZero) {
    return SpawnFrom("Fighter", userID, netID, at);
  }

  /// The same, built from another template.
  static engine::Ref<HumanCharacter> SpawnFrom(const std::string& templateName,
                                               const std::string& userID, int netID,
                                               engine::Vec3 at = engine::kZero) {
    return SpawnCharacter(templateName, userID, netID, at)->Get<HumanCharacter>();
  }

  static int Corpses() {
    return static_cast<int>(std::ranges::count_if(
        engine::RootNodes(), [](const auto& node) { return node->Name() == "Corpse"; }));
  }
};

}  // namespace online
