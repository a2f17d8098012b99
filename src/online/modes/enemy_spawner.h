#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"

namespace online {

/// Marks a spawn area of an `EnemySpawner`: its node's position, and its x and z scale as the
/// area's size in metres.
class SubSpawner : public engine::Component {};

/// Puts bots on the ground, on the server only: one at a time every few seconds while a player is
/// near, or as many as are asked for at once, at most one in each of its spawn areas.
class EnemySpawner : public engine::NetBehaviour {
 public:
  bool AutoSpawn = false;
  engine::List<engine::Ref<engine::Node>> ObjectSpawn;  ///< Bot templates, spawnable by name.
  engine::List<engine::Ref<engine::Node>> SubSpawner;   ///< Spawn areas; none means its own.
  float TimeSpawn = 3;  ///< Seconds between two spawns of `AutoSpawn`.
  int MaxObject = 10;   ///< Living bots at most.
  std::string PlayerTag = "Player";
  bool PlayerEnter = true;  ///< Spawns by itself only while a player is within its x scale.
  float timetemp = 0;
  int indexSpawn = 0;
  engine::List<engine::Ref<engine::Node>> spawnList;
  bool OnActive = false;
  engine::List<int> spawnIndexArray;  ///< Spawn areas already used, each for one bot.

  static constexpr float kGroundSearch = 1000;  ///< Metres down that a spawn point finds ground.

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  /// A bot at a random point of an unused spawn area, or none when full, out of areas or without
  /// the drawn template.
  engine::Ref<engine::Node> Spawn();
  /// `number` entries, filled by `Spawn()` for as many as there are spawn areas.
  engine::List<engine::Ref<engine::Node>> Spawn(int number);
  /// Bots spawned here that still exist.
  int ObjectSpawnedCount() const;
  /// A spawn area not used before, recorded as used; -1 once all have been.
  int GetUniqueIndex();
  /// The ground under the point, or the point itself when there is none.
  static engine::Vec3 DetectGround(engine::Vec3 position);

 private:
  bool IsPlayerNear() const;
};

}  // namespace online
