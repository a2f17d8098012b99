#pragma once

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"

namespace engine {
class NavAgent;
}

namespace online {

/// The server's: keeps up to `ObjMax` of its objects in its box (its own position and scale),
/// adding one at a time, `timeSpawn` apart.
class ObjectsSpawner : public engine::NetBehaviour {
 public:
  bool SpawnOnStart = true;
  float timeSpawn = 120;  ///< Seconds between two spawns.
  engine::List<engine::Ref<engine::Node>> Obj;
  int ObjMax = 3;
  engine::Vec3 Offset{0, 0.1f, 0};
  bool PlaceOnGround = true;
  float timeTemp = 0;  ///< The last spawn that had room.
  engine::List<engine::Ref<engine::Node>> itemList;
  int ObjectsNumber = 0;  ///< Of those still there, at the last count.

  void OnStart() override;
  void OnStartServer() override;
  void OnFrame() override;

  void Spawn();
  void ObjectExistCheck();
  engine::Vec3 DetectGround(engine::Vec3 point) const;

 private:
  bool startSpawnWaits_ = false;
};

/// A navigating follower that keeps to its owner and goes when the owner does.
class NavAgent : public engine::Component {
 public:
  engine::Ref<engine::Node> Owner;
  float DistanceLimit = 1;
  engine::Ref<engine::NavAgent> navMeshAgent;
  bool Show = false;

  void OnStart() override;
  void OnFrame() override;
  void SetTarget(engine::Vec3 position);
};

}  // namespace online
