#include "online/framework/players/player_spawner.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace online {

engine::Vec3 PlayerSpawner::SpawnPoint() const {
  const engine::Vec3 scale = node().LocalScale();
  const int halfX = static_cast<int>(scale.x / 2);
  const int halfZ = static_cast<int>(scale.z / 2);
  engine::Vec3 point = node().Position();
  point.x += static_cast<float>(engine::RandomRange(-halfX, halfX));
  point.z += static_cast<float>(engine::RandomRange(-halfZ, halfZ));
  return DetectGround(point);
}

engine::Vec3 PlayerSpawner::DetectGround(engine::Vec3 position) const {
  const auto hit = engine::Raycast(position, engine::Vec3(0, -1, 0), 1000);
  return hit ? hit->point + Offset : position;
}

}  // namespace online
