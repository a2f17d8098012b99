#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/render/terrain.h"
#include "online/framework/damage/damage_package.h"

namespace online {

class EnvironmentManager;

/// A tree that has been hit: where it stands in the terrain's trees, and what it has left.
struct Vesk_Logger {
  int index = 0;
  int HP = 0;
};

/// Felling the terrain's trees for wood. The server decides: a tree takes a first hit that only
/// marks it, then falls once its hit points are gone, drops wood round where it was hit and is
/// listed as removed; every `ResetTime` all trees grow back. The list reaches the other peers
/// through the match's environment.
class TreesManager : public engine::Component {
 public:
  int TreeHP = 200;
  int DropNum = 10;                      ///< Pieces of wood a falling tree drops.
  float DropArea = 3;                    ///< Half-width of the square where they land.
  engine::Ref<engine::Terrain> terrain;  ///< The scene's first when not set.
  float BlastArea = 0.5f;  ///< Metres round a hit, across the ground, that a tree is reached.
  engine::Ref<engine::Node> WoodDrop;
  float ResetTime = 600;
  /// Which kinds of the terrain's array are trees that fall; empty for every kind. Bushes, rocks
  /// and grass share the array and are never felled.
  engine::List<int> TreeKinds;
  engine::List<int> RemovedIndexList;  ///< In the order of felling.
  engine::List<Vesk_Logger> Loggers;
  engine::List<engine::TreeInstance> treesBackup;  ///< The terrain's trees as they began.
  bool hited = false;                              ///< A hit was handled this frame.
  float timeTemp = 0;                              ///< When the running period of regrowth began.

  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override;
  void OnFrame() override;
  /// The trees end as they began.
  void OnDestroy() override;

  void OnHit(DamagePackage pack);
  void Cuttree(engine::Vec3 position, int damage);
  /// Adds a record at full hit points when the tree has none yet, and says so.
  bool LoggerChecker(int index);
  /// Whether the tree falls. Its first hit only registers it.
  bool LoggerApplyDamage(int damage, int index);
  void Drop(engine::Vec3 position);
  void SendARemovedTree(int index);
  /// Takes the tree out of the terrain. The records of the trees after it move down with them.
  void RemoveATrees(int index);
  std::string GetRemovedTrees() const;
  /// Rebuilds the trees from how they began, without those listed, in the list's order.
  void UpdateRemovedTrees(const std::string& text);
  void ResetTrees();
  void BackupTree();
  void OnClientStart();
  static engine::Vec3 DetectGround(engine::Vec3 position);

 private:
  /// The match's environment, when this peer is its server.
  static engine::Ref<EnvironmentManager> ServersEnvironment();
  bool FindTerrain();
  bool backedUp_ = false;
};

}  // namespace online
