#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

class CoverNodeScript;
class NavmeshInterface;

/// The answer of a cover search.
struct CoverData {
  bool foundCover = false;
  Vec3 hidingPosition;
  Vec3 firingPosition;
  bool isDynamicCover = false;
  Ref<CoverNodeScript> coverNodeScript;  ///< None for dynamic cover.
};

/// Finds a soldier a place to hide from its target: among the placed cover nodes, or, when none
/// fits, on the spot by rays against walls or by sampling the navigation mesh.
class CoverFinderScript : public engine::Component {
 public:
  enum class CoverSeekMethods { RandomCover = 0, WithinCombatRange = 1, AdvanceTowardsTarget = 2 };
  enum class DynamicCoverMethods { NavmeshScan = 0, Raycasts = 1 };

  CoverSeekMethods currentCoverSeekMethod = CoverSeekMethods::WithinCombatRange;
  /// Compared unsquared with squared distances in the mesh scan.
  float minDistBetweenLastCover = 20;
  float minDistBetweenLastCoverSquared = 10;
  float minCoverDistFromEnemy = 10;  ///< Metres; squared at start.
  float maxCoverDistFromEnemy = 50;
  float maxDistToCover = 9999;  ///< Squared metres: the start of the best in range search.
  float minDistToAdvance = 5;   ///< Metres; squared at start.
  DynamicCoverMethods dynamicCoverSelectionMode = DynamicCoverMethods::Raycasts;
  bool shouldUseDynamicCover = true;
  bool useFirstDynamicCoverFound = true;
  float dynamicCoverMaxDistFromMe = 15;
  float dynamicCoverNodeHeightOffset = 0.3f;
  float dynamicCoverNodeFireOffset = 1.5f;
  float dynamicCoverWidthNeededToHide = 1.5f;
  float maxDistBehindDynamicCover = 5;
  bool useOnlyStaticCover = true;  ///< Reads the mesh's vertices once rather than every scan.
  float defendingDist = 20;        ///< Metres; squared at start.
  int coverNodeGroup = 0;
  int angleBetweenCasts = 10;  ///< Degrees.
  float maxRayDist = 1000;
  float rayCastHeightOffGround = 0.1f;
  float distFromWallToBe = 1;

  void OnStart() override;

  CoverData FindStaticCover(Ref<Node> targetTransform, Ref<Node> transformToDefend);
  CoverData FindCover(Ref<Node> target) { return FindStaticCover(target, nullptr); }
  CoverData FindCover(Ref<Node> target, Ref<Node> defend) {
    return FindStaticCover(target, defend);
  }
  CoverData FindCoverWithinCombatRange(Vec3 targetPos, Ref<Node> transformToDefend);
  CoverData FindAdvancingCover(Vec3 targetPos, Ref<Node> transformToDefend);
  CoverData FindRandomCover(Vec3 targetPos, Ref<Node> transformToDefend);
  CoverData FindDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend);
  CoverData FindRaycastDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend);
  CoverData FindNavmeshDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend);
  void ResetLastCoverPos() { lastCoverPos = Vec3(100000); }

  Vec3 lastCoverPos{100000};
  float minCoverDistSqrd = 100;
  float maxCoverDistSqrd = 2500;
  float defendingDistSquared = 400;
  List<Ref<CoverNodeScript>> coverNodeScripts;
  Ref<Node> myTransform;
  Ref<NavmeshInterface> navI;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);
  List<Vec3> verts;

 private:
  CoverData FromNode(Ref<CoverNodeScript> node);
  CoverData Fallback(Vec3 targetPos, Ref<Node> transformToDefend);
  bool Blocked(Vec3 from, Vec3 to) const;
  bool SpotInUse(Vec3 spot) const;

  float minDistToAdvanceSquared_ = 25;
};

}  // namespace ostrel
