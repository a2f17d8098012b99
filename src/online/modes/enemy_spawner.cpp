/*
 * Puts bots on the map from the server, by timer or on request, up to MaxObject at a time. OnFrame
 * decides whether the spawner is active and calls Spawn, which picks a random template, an area
 * and a point in it, drops the point to the ground and records the bot made. That record is what
 * the limit is counted from.
 */
#include "online/modes/enemy_spawner.h"

#include <algorithm>

#include "engine/net/network.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/ai/ai_manager.h"
#include "online/framework/core/corvo.h"
#include "online/framework/network/game_network.h"

namespace online {

using namespace engine;

namespace {

Ref<Node> SpawnOverNetwork(const Ref<Node>& bot, Vec3 point) {
  if (Corvo::gameNetwork) return Corvo::gameNetwork->RequestSpawnObject(bot, point, Quat());
  // A match without the network manager, such as a practice scene: the same, done here.
  if (!Network::IsServerActive()) return nullptr;
  const Ref<Node> made = Instantiate(bot, point, Quat());
  Network::Spawn(made);
  return made;
}

}  // namespace

void EnemySpawner::OnCreate() {
  // Bots are the server's business: clients never hear of the spawner.
  if (const Ref<NetIdentity> identity = node().Get<NetIdentity>()) identity->serverOnly = true;
}

void EnemySpawner::OnStart() {
  timetemp = Time::Now();
  spawnIndexArray.clear();
}

void EnemySpawner::OnFrame() {
  if (!Network::IsServerActive()) return;
  // Without PlayerEnter the spawner is active wherever the players are.
  OnActive = !PlayerEnter || IsPlayerNear();
  if (!OnActive || !AutoSpawn) return;
  if (Time::Now() <= timetemp + TimeSpawn) return;
  Spawn();
  timetemp = Time::Now();
}

bool EnemySpawner::IsPlayerNear() const {
  const TargetCollectorPtr players =
      Corvo::aiManager ? Corvo::aiManager->FindTargetTag(PlayerTag) : nullptr;
  const List<Ref<Node>> near = players ? players->Targets : FindAllWithTag(PlayerTag);
  const Vec3 here = node().Position();
  // The node's own x scale serves as the trigger radius, so scaling the node on the map changes
  // how near a player must come.
  const float reach = node().LocalScale().x;
  return std::ranges::any_of(near, [&](const Ref<Node>& player) {
    return player && Distance(player->Position(), here) < reach;
  });
}

Ref<Node> EnemySpawner::Spawn() {
  const int count = ObjectSpawnedCount();
  indexSpawn = RandomRange(0, ObjectSpawn.Count());
  if (!ObjectSpawn.HasIndex(indexSpawn) || !ObjectSpawn[indexSpawn] || count >= MaxObject) {
    return nullptr;
  }
  Ref<Node> area = Ref<Node>(node());
  if (!SubSpawner.empty()) {
    const int index = GetUniqueIndex();
    if (index < 0 || !SubSpawner[index]) return nullptr;
    area = SubSpawner[index];
  }
  const Vec3 size = area->LocalScale();
  // Half sizes are cut to whole numbers: an area 9 wide gives 4, and one narrower than 2 gives 0,
  // which puts bots on its centre line.
  const int halfX = static_cast<int>(size.x * 0.5f);
  const int halfZ = static_cast<int>(size.z * 0.5f);
  const int z = RandomRange(-halfZ, halfZ);
  const int x = RandomRange(-halfX, halfX);
  const Vec3 offset(x, 0, z);
  const Vec3 point = DetectGround(area->Position() + offset);
  const Ref<Node> made = SpawnOverNetwork(ObjectSpawn[indexSpawn], point);
  if (made) spawnList.push_back(made);
  return made;
}

List<Ref<Node>> EnemySpawner::Spawn(int number) {
  List<Ref<Node>> made(std::max(number, 0));
  // The list keeps the length asked for, with null wherever nothing was made: 5 bots over 3 areas
  // make three attempts and leave the last two null.
  for (int i = 0; i < number && i < SubSpawner.Count(); ++i) made[i] = Spawn();
  return made;
}

int EnemySpawner::ObjectSpawnedCount() const {
  // Entries stay in the list for good; one whose reference has turned null no longer counts and so
  // makes room for another bot.
  return static_cast<int>(std::ranges::count_if(
      spawnList, [](const Ref<Node>& bot) { return static_cast<bool>(bot); }));
}

int EnemySpawner::GetUniqueIndex() {
  const int areas = SubSpawner.Count();
  // Each area serves one bot in the spawner's life: once all have, there is no index to find.
  if (spawnIndexArray.Count() >= areas) return -1;
  // The first call gets area 0; later ones draw until they hit an unused one, which the check
  // above guarantees exists.
  int index = 0;
  while (spawnIndexArray.Contains(index)) index = RandomRange(0, areas);
  spawnIndexArray.push_back(index);
  return index;
}

Vec3 EnemySpawner::DetectGround(Vec3 position) {
  const std::optional<RayHit> ground =
      Raycast(position, -kUp, kGroundSearch, kRaycastLayers, Triggers::kIgnore);
  return ground ? ground->point : position;
}

}  // namespace online
