/*
 * Lays out a grid of spawner nodes, each set on the ground at its own point.
 */
#include "content/online/maps/player_spawners.h"

#include "engine/scene/scene.h"
#include "online/framework/players/player_spawner.h"

namespace content {

namespace {

constexpr float kSpawnHeight = 0.2f;  ///< Metres above the ground, so that nobody starts in it.

}  // namespace

void AddPlayerSpawners(const art::LandPlan& plan, Vec2 middle, float spread, float size) {
  for (int x = -1; x <= 1; ++x) {
    for (int z = -1; z <= 1; ++z) {
      // The middle is one of the points: around (0, -16) with a spread of 5, x takes -5, 0, 5 and
      // z takes -21, -16, -11.
      const Vec3 ground = plan.OnGround(middle + Vec2(x * spread, z * spread));
      const Ref<engine::Node> spawner =
          engine::CreateNode("PlayerSpawner", ground + Vec3(0, kSpawnHeight, 0));
      spawner->SetLocalScale({size, 1, size});
      spawner->Add<::online::PlayerSpawner>();
    }
  }
}

}  // namespace content
