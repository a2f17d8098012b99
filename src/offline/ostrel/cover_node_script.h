#pragma once

#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// A place to hide that the level designer put down, as a child of the controller's node, with
/// a firing spot beside or above it.
class CoverNodeScript : public engine::Component {
 public:
  /// Local offset of the firing spot: x along the node's forward axis, y up, z to its right.
  Vec3 SightNodeOffSet{0, 1, 0};
  float nodeRadiusVisualization = 0.1f;
  bool alwaysDisplay = true;
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);
  bool isActive = true;
  bool isAdvancedCover = true;
  float coverNodeGroup = 0;
  float angleForAdvancedCover = 100;  ///< Degrees of the open side.
  bool Isshort = false;
  bool shouldAutoChooseDirection = true;
  Vec3 advancedCoverDirection{0, 0, 1};

  void OnStart() override;
  void OnLateFrame() override;

  /// Hidden from the target here, and in view of it from the firing spot.
  bool ValidCoverCheck(Vec3 targetPos) const;
  bool CheckForSafety(Vec3 targetPos) const;
  Vec3 GetPosition() const { return myPosition; }
  Vec3 GetSightNodePosition() const { return sightNodePosition; }
  void ActivateNode(float t) { CallAfter(t, &CoverNodeScript::Activate); }
  void DeActivateNode() { isActive = false; }
  bool isOccupied() const { return occupied; }
  void setOccupied(bool b) { occupied = b; }

  Vec3 myPosition;
  Vec3 sightNodePosition;
  bool occupied = false;
  float closestDistSoFar = 999999;
  int faceDir = 0;  ///< 1 right, -1 left, 0 centre.

 private:
  void Activate() { isActive = true; }
  void ChooseDirection();
};

}  // namespace ostrel
