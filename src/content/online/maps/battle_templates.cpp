#include "content/art/gear/fixtures.h"
#include "content/art/gear/vehicles.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
#include "content/art/theme/theme.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/maps/battle_maps.h"
#include "engine/audio/audio_source.h"
#include "engine/net/net_identity.h"
#include "engine/net/net_transform.h"
#include "engine/net/network.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/chat/chat_log.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/vehicles/airplane.h"
#include "online/framework/vehicles/seat.h"
#include "online/modes/air_drop.h"
#include "online/modes/battle_royale_game_play.h"

namespace content {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr std::string_view kSafeRingTemplate = "SafeRing";
constexpr std::string_view kZoneRingTemplate = "ZoneRing";
constexpr float kRingHeight = 600;  ///< Metres of the rings' walls, from well below the ground.
constexpr int kPlaneSeats = 16;     ///< One for each place in the lobby.
constexpr float kSeatSpacing = 0.9f;
constexpr Vec3 kFirstSeat{-0.8f, -1.3f, -6.5f};  ///< Of the two benches along the hold.

/// The crate's node is scaled up and its parts scaled back down, so that its scale, which spreads
/// its items, reaches past its sides: they land by it, not under it.
constexpr float kCrateScale = 4;
constexpr float kCrateSize = 1.4f;  ///< Metres each way, as modelled.
/// Kilograms: above what its parachute's lift of 10 N holds up, so that it sinks.
constexpr float kCrateMass = 1.5f;
constexpr float kCrateDrag = 0.35f;   ///< Leaves about 9 m/s of fall under the parachute.
constexpr float kCanopyScale = 2.4f;  ///< Of a rider's canopy: a cargo chute is broad.
/// Better than what houses hold: what is worth the run to a crate.
constexpr const char* kCrateLoot[] = {"Reeve",         "Longmarch",     "Millstone",
                                      "Combat helmet", "Combat armour", "Backpack",
                                      "Medical kit",   "Sniper rounds", "Rifle rounds"};

/// An open wall a metre across and a metre high, standing on its middle.
engine::MeshPtr RingWallMesh() {
  return art::CachedMesh("ZoneRingWall", [] {
    constexpr int kSides = 96;
    std::vector<Vec3> bottom;
    std::vector<Vec3> top;
    for (int i = 0; i < kSides; ++i) {
      const float angle = 2 * std::numbers::pi_v<float> * i / kSides;
      const Vec2 rim = Vec2(std::cos(angle), std::sin(angle)) * 0.5f;
      bottom.push_back({rim.x, -0.5f, rim.y});
      top.push_back({rim.x, 0.5f, rim.y});
    }
    return art::Skin({bottom, top}, art::Ends::kOpen);
  });
}

void BuildRing(Ref<engine::Node> root, engine::Color color) {
  root->SetLocalScale({1, kRingHeight, 1});
  const auto wall = root->Add<engine::MeshRenderer>(
      RingWallMesh(), engine::Share(engine::Material{.shading = engine::Shading::kUnlit,
                                                     .blend = engine::Blend::kAlpha,
                                                     .color = color,
                                                     .doubleSided = true,
                                                     .fogged = false}));
  wall->castsShadows = false;
}

void BuildTroopPlane(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  art::AddTransportPlane(root);
  const auto engines = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kPlaneLoop));
  engines->loop = true;
  engines->spatial = true;
  engines->minDistance = 30;  // Its engines fill the hold, and the sky round it.
  for (int i = 0; i < kPlaneSeats; ++i) {
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const Vec3 place{kFirstSeat.x * side, kFirstSeat.y, kFirstSeat.z + (i / 2) * kSeatSpacing * 2};
    const auto seat = root->AddChild("Seat" + std::to_string(i + 1), place)->Add<::online::Seat>();
    seat->SeatID = "S" + std::to_string(i + 1);
    seat->ForceView = ::online::PlayerViewType::FreeView;
    seat->FixRotation = true;
  }
  const auto plane = root->Add<::online::Airplane>();
  plane->DropObject = engine::LoadTemplate(kSupplyCrateTemplate);
  plane->NeedParachute = true;
  plane->VehicleName = "Plane";
  plane->EjectDistance = 750;
  plane->FlyDistance = 1100;
  plane->Speed = 22;
  plane->HPmax = 255;
  plane->HP = std::uint8_t{255};
  plane->DestroyOnDead = false;
}

/// A supply crate under its parachute, simulated by the server and followed by the clients.
void BuildSupplyCrate(Ref<engine::Node> root) {
  root->SetLocalScale(Vec3(kCrateScale));
  root->Add<engine::NetIdentity>();
  root->Add<engine::NetTransform>();
  const float unit = 1 / kCrateScale;
  const Ref<engine::Node> model = root->AddChild("Model", {0, -kCrateSize / 2 * unit, 0});
  model->SetLocalScale(Vec3(unit));
  model->Add<engine::MeshRenderer>(art::FixtureMesh(art::Fixture::kSupplyCrate));
  root->Add<engine::BoxCollider>(Vec3(kCrateSize * unit));
  const auto body = root->Add<engine::RigidBody>(kCrateMass);
  body->SetDrag(kCrateDrag);
  body->SetFrozen(engine::kFreezeRotation);
  const Ref<engine::Node> canopy = root->AddChild("Parachute", {0, kCrateSize / 2 * unit, 0});
  canopy->SetLocalScale(Vec3(unit * kCanopyScale));
  canopy->Add<engine::MeshRenderer>(art::ParachuteMesh(3));
  const auto drop = root->Add<::online::AirDrop>();
  drop->Parachute = canopy;
  drop->ItemNum = 4;
  for (const char* name : kCrateLoot) {
    const int index = online::ItemIndexByName(name);
    if (index < 0) continue;
    drop->Item.push_back(
        engine::LoadTemplate(online::ItemTemplateName(index))->Get<::online::ItemData>());
  }
}

void BuildRules(Ref<engine::Node> root) {
  root->Add<engine::NetIdentity>();
  root->Add<::online::PlayersManager>();
  root->Add<::online::ScoreManager>();
  root->Add<::online::ChatLog>();
  const auto rules = root->Add<::online::BattleRoyaleGamePlay>();
  rules->AirplaneObject = engine::LoadTemplate(kTroopPlaneTemplate);
  rules->SafeArea = engine::LoadTemplate(kSafeRingTemplate);
  rules->DeadArea = engine::LoadTemplate(kZoneRingTemplate);
}

}  // namespace

void RegisterBattleTemplates() {
  engine::RegisterTemplate(std::string(kSafeRingTemplate), [](Ref<engine::Node> root) {
    BuildRing(root, engine::Color::Hex(0xF4F8FF, 0.18f));
  });
  engine::RegisterTemplate(std::string(kZoneRingTemplate), [](Ref<engine::Node> root) {
    BuildRing(root, engine::Color::Hex(0x3A7BFF, 0.35f));
  });
  engine::RegisterTemplate(std::string(kSupplyCrateTemplate), BuildSupplyCrate);
  engine::RegisterTemplate(std::string(kTroopPlaneTemplate), BuildTroopPlane);
  engine::RegisterTemplate(std::string(kBattleRulesTemplate), BuildRules);
  engine::Network::RegisterSpawnable(std::string(kTroopPlaneTemplate));
  engine::Network::RegisterSpawnable(std::string(kSupplyCrateTemplate));
  engine::Network::RegisterSpawnable(std::string(kBattleRulesTemplate));
}

}  // namespace content
