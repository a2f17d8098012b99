#pragma once

#include <deque>

#include "engine/scene/component.h"

/// The soldier-AI package: brains, behaviours, eyes, guns and bodies of the AI soldiers.
namespace ostrel {
using namespace engine::vocabulary;

class CoverNodeScript;
class TacticalNavLink;
class TargetScript;

/// One fighter as the controller knows it.
struct Target {
  int uniqueIdentifier = 0;
  int teamID = 0;
  Ref<Node> transform;  ///< Where others aim at the fighter.
  Ref<TargetScript> targetScript;
};

/// The scene's single registry of fighters, cover nodes, dynamic cover in use and parkour links.
/// It tells every fighter who its allies and enemies are whenever that changes, and relays sounds.
/// Its node is tagged "AI Controller"; its children carry the scene's cover nodes.
class ControllerScript : public engine::Component {
 public:
  static inline Ref<ControllerScript> currentController;
  /// The scene's `usePerformanceMode`.
  static inline bool pMode = false;

  /// Layers that block sight and shots for every fighter: walls and props, never the fighters'
  /// own colliders, or nobody would ever be seen.
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);
  bool usePerformanceMode = false;
  float minDistForDynamicCoverSimilarity = 3;  ///< Metres; squared when created.
  float maximumtDistForParkour = 3;  ///< Metres from a crossing's start to the link marking it.

  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override;

  /// The fighter looks round at its turn. Each frame serves the fighters waiting, oldest first,
  /// until their looks have cast `kSightRaysPerFrame` rays: a crowd's refresh after each death
  /// or arrival would otherwise cast one ray for every pair of enemies in a single frame.
  void AwaitLook(Ref<TargetScript> fighter) { waitingLooks_.push_back(fighter); }

  int AddTarget(int teamID, Ref<Node> transform, Ref<TargetScript> targetScript);
  void RemoveTargetFromTargetList(int id);
  void UpdateAllEnemiesEnemyLists();
  List<Target> GetCurrentTargetsWithIDs(const List<int>& ids) const;
  List<Ref<Node>> GetCurrentAIsWithIDs(const List<int>& ids) const;
  List<Target> GetCurrentAIsWithinRadius(const List<int>& ids, float rad, Vec3 origin) const;
  bool TargetOnTeamsInRadius(const List<int>& ids, float rad, Vec3 origin) const;
  void ChangeAgentsTeam(int uI, int newTeam, bool shouldUpdateTargetListsNow = true);
  /// Every registered fighter of those teams within the radius hears the point.
  void CreateSound(Vec3 pos, float radius, const List<int>& teams);
  void CreateSound(Vec3 pos, float radius);

  const List<Target>& GetCurrentTargets() const { return currentTargets; }
  /// The cover nodes among the controller's children, in child order.
  const List<Ref<CoverNodeScript>>& GetCovers() const { return coverNodeScripts; }
  engine::LayerMask GetLayerMask() const { return layerMask; }

  void AddACoverSpot(Vec3 position) { currentDynamicCoverSpots.push_back(position); }
  bool RemoveACoverSpot(Vec3 position);
  bool isDynamicCoverSpotCurrentlyUsed(Vec3 position) const;

  void AddParkourLink(Ref<TacticalNavLink> link) { parkourLinks.push_back(link); }
  /// The nearest link within `maximumtDistForParkour`; false when there is none.
  bool GetClosestParkourLink(Vec3 position, Ref<TacticalNavLink>& link) const;

  List<Ref<CoverNodeScript>> coverNodeScripts;
  List<Target> currentTargets;
  int currentID = 0;
  List<Vec3> currentDynamicCoverSpots;
  List<Ref<TacticalNavLink>> parkourLinks;

 private:
  static constexpr long kSightRaysPerFrame = 400;

  static bool OnTeams(const Target& target, const List<int>& ids);
  float similaritySquared_ = 9;
  std::deque<Ref<TargetScript>> waitingLooks_;
};

}  // namespace ostrel
