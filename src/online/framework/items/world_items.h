#pragma once

#include <cstdint>
#include <string>

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterSystem;

/// Where a thing dropped from `point` comes to rest: on the ground below it, raised by `offset`,
/// or at the point itself over nothing.
engine::Vec3 GroundPlacement(engine::Vec3 point, engine::Vec3 offset);

/// A point drawn in the spawn area of `area`: whole metres within its x and z scale.
engine::Vec3 PointInArea(const engine::Node& area);

/// Scatters loot over its area, the server's alone: once when a player first comes near, or again
/// and again while fewer than `ItemMax` of its items remain.
class ItemSpawner : public engine::NetBehaviour {
 public:
  std::string PlayerTag = "Player";
  bool SpawnByPlayerEnter = true;
  bool SpawnJustOnce = true;
  bool SpawnOnStart = true;
  float timeSpawn = 120;                     ///< Seconds between two spawns of a repeating spawner.
  engine::List<engine::Ref<ItemData>> Item;  ///< The loot table.
  int ItemMax = 3;
  engine::Vec3 Offset{0, 0.1f, 0};
  float timeTemp = 0;
  engine::List<engine::Ref<engine::Node>> itemList;
  bool alreadySpawned = false;
  bool full = false;
  int ObjectsNumber = 0;
  std::string GizmosName;

  void OnCreate() override;
  void OnStart() override;
  void OnStartClient() override;
  void OnFrame() override;
  void Spawn();

 private:
  bool PlayerIsNear() const;
};

/// What a dying character or animal may leave behind, at random.
class ItemDropAfterDead : public engine::Component {
 public:
  float DropRate = 1;  ///< 1 always drops; 0 still drops one time in a hundred.
  engine::List<engine::Ref<ItemData>> Item;
  engine::List<int> DropNum;  ///< One count for each item.
  engine::Vec3 Offset{0, 0.1f, 0};

  void OnStart() override;
  void DropItem();
  /// Whether a draw `r` of 0 to 99 drops at that rate.
  static bool Drops(int r, float rate);
};

/// Leaves a dead player's whole inventory on the ground: item by item, or in one bag.
class CharacterItemDroper : public engine::NetBehaviour {
 public:
  bool DropSplit = true;
  engine::Ref<engine::Node> Backpack;  ///< Template with an `ItemBackpack`.
  engine::Ref<CharacterSystem> character;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnFrame() override;
  void DropItem();
  /// The server's. A remote player's is taken only once for each of its deaths, while it lies
  /// dead: a living one could otherwise pour out whatever it named.
  void CmdDropItem(const std::string& itemdata);

 private:
  bool droppedThisDeath_ = false;
};

/// A meal: heals and quenches the character that it is given to, then is gone.
class ApplyFood : public engine::Component {
 public:
  std::uint8_t DrinkPlus = 10;
  std::uint8_t HealthPlus = 10;

  void OnStart() override;
};

}  // namespace online
