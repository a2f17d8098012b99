/*
 * Turns damage near terrain trees into felled trees and keeps a list of the cuts that can be
 * replayed. On the server a hit goes from OnHit through Cuttree to the per-tree records; a tree
 * that falls is listed in RemovedIndexList, taken out of the terrain and published as text in the
 * environment's TreesCutData. UpdateRemovedTrees replays such a text on the backup set. An index
 * is a place in an array that shrinks with each cut, so the list is only meaningful in its own
 * order.
 */
#include "online/framework/sandbox/trees_manager.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/items/world_items.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/sandbox/environment_manager.h"
#include "online/framework/sandbox/network_spawn.h"

namespace online {

using namespace engine;

void TreesManager::ListMessages(MessageTable& table) const {
  table.Add("OnHit", &TreesManager::OnHit);
}

bool TreesManager::FindTerrain() {
  if (!terrain) terrain = FindFirst<Terrain>();
  return static_cast<bool>(terrain);
}

void TreesManager::OnStart() {
  FindTerrain();
  BackupTree();
  timeTemp = Time::Now();
}

void TreesManager::OnFrame() {
  // Clearing the flag once a frame limits OnHit to one handled hit per frame.
  hited = false;
  if (Time::Now() < timeTemp + ResetTime) return;
  if (const Ref<EnvironmentManager> environment = ServersEnvironment()) {
    ResetTrees();
    environment->UpdateTrees(GetRemovedTrees());
  }
  // The period restarts on every peer, though only the environment's server regrows the trees
  // here.
  timeTemp = Time::Now();
}

void TreesManager::OnDestroy() {
  // Without a backup treesBackup is empty, and setting it would strip the terrain.
  if (!terrain || !backedUp_) return;
  RemovedIndexList.clear();
  Loggers.clear();
  terrain->SetTrees(treesBackup);
}

Ref<EnvironmentManager> TreesManager::ServersEnvironment() {
  if (!Corvo::NetworkGameplay) return nullptr;
  const Ref<EnvironmentManager> environment = Corvo::NetworkGameplay->environment;
  return environment && environment->IsServer() ? environment : nullptr;
}

void TreesManager::OnHit(DamagePackage pack) {
  if (hited || !ServersEnvironment()) return;
  Cuttree(pack.Position, pack.Damage);
  hited = true;
}

void TreesManager::Cuttree(Vec3 position, int damage) {
  if (!FindTerrain()) return;
  const Vec3 origin = terrain->node().Position();
  const List<TreeInstance>& trees = terrain->Trees();
  for (int index = 0; index < trees.Count(); ++index) {
    if (!TreeKinds.empty() && !TreeKinds.Contains(trees[index].kind)) continue;
    const Vec3 tree = trees[index].position + origin;
    // The tree's height is replaced by the hit's, so only the distance across the ground counts.
    if (Distance(Vec3(tree.x, position.y, tree.z), position) >= BlastArea) continue;
    // Trees in reach that stay standing take the damage too, and the search goes on until one
    // falls.
    if (!LoggerApplyDamage(damage, index)) continue;
    Drop(position);
    // Listed before sending, since SendARemovedTree publishes the whole list as text.
    RemovedIndexList.push_back(index);
    SendARemovedTree(index);
    // At most one tree falls per hit. The terrain's trees have just been replaced, so the loop
    // cannot go on with its old index and reference.
    return;
  }
}

bool TreesManager::LoggerChecker(int index) {
  for (const Vesk_Logger& logger : Loggers) {
    if (logger.index == index) return false;
  }
  Loggers.push_back({index, TreeHP});
  return true;
}

bool TreesManager::LoggerApplyDamage(int damage, int index) {
  // With TreeHP 200 and hits of 100, the first hit only adds the record at 200, the second leaves
  // 100, and the third reaches 0 and fells the tree.
  if (LoggerChecker(index)) return false;
  for (Vesk_Logger& logger : Loggers) {
    if (logger.index != index) continue;
    logger.HP -= damage;
    return logger.HP <= 0;
  }
  return false;
}

void TreesManager::Drop(Vec3 position) {
  if (!WoodDrop) return;
  for (int each = 0; each < DropNum; ++each) {
    const float z = RandomRange(-DropArea, DropArea);
    const float x = RandomRange(-DropArea, DropArea);
    const Vec3 point = position + Vec3(x, 0, z);
    SpawnOnNetwork(WoodDrop, DetectGround(point), WoodDrop->Rotation());
  }
}

void TreesManager::SendARemovedTree(int index) {
  const Ref<EnvironmentManager> environment = ServersEnvironment();
  if (!environment) return;
  RemoveATrees(index);
  environment->TreesCutData = GetRemovedTrees();
}

void TreesManager::RemoveATrees(int index) {
  if (!FindTerrain() || index < 0 || index >= terrain->Trees().Count()) return;
  List<TreeInstance> trees = terrain->Trees();
  trees.erase(trees.begin() + index);
  terrain->SetTrees(std::move(trees));
  // The felled tree's record goes with it, and the trees after it take the places before.
  std::erase_if(Loggers, [index](const Vesk_Logger& logger) { return logger.index == index; });
  // After tree 4 goes, a record for tree 7 must read 6, or later hits would wear down the wrong
  // tree.
  for (Vesk_Logger& logger : Loggers) {
    if (logger.index > index) --logger.index;
  }
}

std::string TreesManager::GetRemovedTrees() const {
  std::string text;
  for (const int index : RemovedIndexList) text += fmt::format("{},", index);
  return text;
}

void TreesManager::UpdateRemovedTrees(const std::string& text) {
  if (!FindTerrain()) return;
  if (!backedUp_) BackupTree();
  RemovedIndexList.clear();
  for (const std::string& part : Split(text, ',')) {
    if (const std::optional<int> index = ParseInt(part)) RemovedIndexList.push_back(*index);
  }
  // Each index was taken from the trees as they stood at that cut: from the whole set, in order,
  // they come out as the server's are, whatever this peer showed before.
  List<TreeInstance> trees = treesBackup;
  // The text "2,2," removes what were trees 2 and 3 in the backup, because the second index counts
  // in the list already shortened by the first.
  for (const int index : RemovedIndexList) {
    if (index >= 0 && index < trees.Count()) trees.erase(trees.begin() + index);
  }
  terrain->SetTrees(std::move(trees));
}

void TreesManager::ResetTrees() {
  RemovedIndexList.clear();
  Loggers.clear();
  if (terrain && backedUp_) terrain->SetTrees(treesBackup);
}

void TreesManager::BackupTree() {
  if (!FindTerrain()) return;
  treesBackup = terrain->Trees();
  backedUp_ = true;
}

void TreesManager::OnClientStart() {
  if (const Ref<EnvironmentManager> environment = ServersEnvironment()) {
    environment->TreesCutData = GetRemovedTrees();
  }
}

Vec3 TreesManager::DetectGround(Vec3 position) { return GroundPlacement(position, kZero); }

}  // namespace online
