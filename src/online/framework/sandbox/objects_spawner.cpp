/*
 * Keeps an area stocked up to ObjMax from the server, and moves an invisible or visible helper
 * along with its owner. In the spawner, OnStart, OnStartServer and OnFrame lead to Spawn, which
 * recounts what is left, adds at most one object and restarts the clock. NavAgent passes targets
 * to the engine's agent and removes itself once its owner is gone.
 */
#include "online/framework/sandbox/objects_spawner.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/items/world_items.h"
#include "online/framework/sandbox/network_spawn.h"

namespace online {

using namespace engine;

void ObjectsSpawner::OnStart() {
  if (!SpawnOnStart) return;
  // A spawner of the scene may start before its network does.
  if (IsServer()) {
    Spawn();
  } else {
    // Remembers the first spawn for OnStartServer, which clears the flag so that it happens once.
    startSpawnWaits_ = true;
  }
}

void ObjectsSpawner::OnStartServer() {
  if (!startSpawnWaits_) return;
  startSpawnWaits_ = false;
  Spawn();
}

void ObjectsSpawner::OnFrame() {
  if (IsServer() && Time::Now() > timeTemp + timeSpawn) Spawn();
}

void ObjectsSpawner::Spawn() {
  if (!IsServer()) return;
  ObjectExistCheck();
  // Leaves before the clock restarts. When full and past timeSpawn, the spawner therefore tries
  // again each frame and refills a freed place at once, without another wait.
  if (ObjectsNumber >= ObjMax) return;
  if (!Obj.empty()) {
    const Ref<Node> chosen = Obj.RandomItem();
    const Ref<Node> made = SpawnOnNetwork(chosen, DetectGround(PointInArea(node())), Quat());
    if (made) itemList.push_back(made);
  }
  timeTemp = Time::Now();
}

void ObjectsSpawner::ObjectExistCheck() {
  ObjectsNumber = 0;
  // Entries of vanished objects stay in the list but count as 0.
  for (const Ref<Node>& each : itemList) ObjectsNumber += each && !each->IsDoomed();
}

Vec3 ObjectsSpawner::DetectGround(Vec3 point) const {
  return PlaceOnGround ? GroundPlacement(point, Offset) : point;
}

void NavAgent::OnStart() {
  navMeshAgent = node().Get<engine::NavAgent>();
  if (navMeshAgent) navMeshAgent->avoidancePriority = RandomRange(0, 100);
  if (const Ref<Renderer> look = node().Get<Renderer>()) look->SetEnabled(Show);
}

void NavAgent::OnFrame() {
  constexpr Vec3 kVanished(0.000001f);
  // An owner shrunk to almost nothing counts as gone. The tolerance also takes in a scale of
  // exactly zero, whose squared difference is about 3e-12. This check must precede the reads of
  // the owner's position below.
  if (!Owner || Owner->IsDoomed() || SqrLength(Owner->LocalScale() - kVanished) < 1e-10f) {
    node().Destroy();
    return;
  }
  if (Distance(node().Position(), Owner->Position()) >= DistanceLimit) {
    // Jumps straight to the owner rather than walking back, which also helps when no path leads
    // there.
    node().SetPosition(Owner->Position());
  }
}

void NavAgent::SetTarget(Vec3 position) {
  if (navMeshAgent) navMeshAgent->SetDestination(position);
}

}  // namespace online
