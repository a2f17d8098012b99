#include "content/art/modelling/modelling.h"
#include "content/online/frontend/online_scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/control/spectre_camera.h"
#include "online/framework/players/player_spawner.h"

namespace content {
namespace {

using engine::Ref;
using engine::Vec2;
using engine::Vec3;
namespace palette = art::palette;

constexpr float kFieldSize = 160;   ///< Metres across the square of grass.
constexpr float kSpawnSpread = 18;  ///< Metres between the spawn points.
constexpr float kSpawnHeight = 2;   ///< Metres above the grass; the ground is found below.

void AddSolid(const std::string& name, const std::string& meshName, Vec3 size, Vec3 position,
              engine::Color color) {
  const Ref<engine::Node> solid = engine::CreateNode(name, position);
  solid->Add<engine::MeshRenderer>(
      art::CachedMesh(meshName, [=] { return art::BevelBox(size, 0.04f).Paint(color); }));
  solid->Add<engine::BoxCollider>(size);
}

void BuildArena() {
  const Ref<engine::Node> sun = engine::CreateNode("Sun");
  sun->SetEulerAngles({50, 30, 0});
  sun->Add<engine::Light>(engine::Light::Kind::kSun)->intensity = 1.1f;

  AddSolid("Ground", "arena-ground", {kFieldSize, 1, kFieldSize}, {0, -0.5f, 0}, palette::kGrass);
  // Cover to run between, and to tell one place from another.
  const Vec2 crates[] = {{-12, 6}, {9, -7}, {20, 15}, {-22, -18}, {3, 26}, {-30, 22}, {28, -24}};
  for (const Vec2& spot : crates) {
    AddSolid("Crate", "arena-crate", {2.4f, 1.6f, 2.4f}, {spot.x, 0.8f, spot.y}, palette::kWood);
  }
  AddSolid("Wall", "arena-wall", {16, 2.5f, 0.6f}, {0, 1.25f, -14}, palette::kStone);

  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      const Ref<engine::Node> spawner =
          engine::CreateNode("PlayerSpawner", {x * kSpawnSpread, kSpawnHeight, z * kSpawnSpread});
      spawner->SetLocalScale({6, 1, 6});
      spawner->Add<online::PlayerSpawner>();
    }
  }
  // Watches the field while this player has no living character.
  const Ref<engine::Node> watch = engine::CreateNode("SpectreCamera", {0, 24, -56});
  watch->SetTag("MainCamera");
  watch->LookAt({0, 0, 0});
  watch->Add<engine::Camera>();
  watch->Add<online::SpectreCamera>();
}

}  // namespace

engine::SceneDefinition OnlineArenaScene() { return {std::string(kArenaScene), BuildArena}; }

engine::SceneDefinition MainMenuScene() {
  return {std::string(kFrontEndScene), [] {
            BuildManagerRoot();
            BuildMenuPages();
          }};
}

}  // namespace content
