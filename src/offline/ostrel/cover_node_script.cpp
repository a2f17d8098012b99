/*
 * Works out a placed node's hiding point, firing point and wall direction once at start, then
 * answers by line casts whether the node protects from a given position. The checks use the stored
 * points, so a node moved after OnStart is still judged at its old place.
 */
#include "offline/ostrel/cover_node_script.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"

namespace ostrel {

void CoverNodeScript::OnStart() {
  const Node& self = node();
  myPosition = self.Position();
  sightNodePosition = myPosition + self.Forward() * SightNodeOffSet.x +
                      self.Up() * SightNodeOffSet.y + self.Right() * SightNodeOffSet.z;
  // Must follow myPosition, where its rays start, and precede the line below, which uses the
  // direction it picks.
  if (shouldAutoChooseDirection) ChooseDirection();
  const Vec3 across = engine::AngleAxis(90, engine::kUp) * advancedCoverDirection;
  faceDir = engine::RoundToInt(engine::Dot(sightNodePosition - myPosition, across));
}

void CoverNodeScript::OnLateFrame() {
  if (!alwaysDisplay || !engine::IsDebugDrawEnabled()) return;
  const engine::Color free = engine::Color::Hex(isActive && !occupied ? 0x40C060 : 0xC04040);
  engine::DebugSphere(myPosition, nodeRadiusVisualization, free);
  engine::DebugSphere(sightNodePosition, nodeRadiusVisualization, engine::Color::Hex(0x4080E0));
  engine::DebugLine(myPosition, myPosition + advancedCoverDirection, free);
}

// Faces the nearest surface; equal distances go to the direction tried first. When no ray hits,
// world forward stays.
void CoverNodeScript::ChooseDirection() {
  const Node& self = node();
  closestDistSoFar = 999999;
  advancedCoverDirection = engine::kForward;
  for (const Vec3& direction : {self.Right(), -self.Right(), -self.Forward(), self.Forward()}) {
    const auto hit = engine::Raycast(myPosition, direction);
    if (hit && hit->distance < closestDistSoFar) {
      closestDistSoFar = hit->distance;
      advancedCoverDirection = direction;
    }
  }
}

bool CoverNodeScript::ValidCoverCheck(Vec3 targetPos) const {
  return isActive &&
         engine::Linecast(myPosition, targetPos, layerMask, engine::Triggers::kIgnore) &&
         !engine::Linecast(sightNodePosition, targetPos, layerMask, engine::Triggers::kIgnore);
}

bool CoverNodeScript::CheckForSafety(Vec3 targetPos) const {
  // The vector runs from the target to the firing spot. A target beyond the wall gives about 180
  // degrees and passes on; one on the open side gives about 0, within the default 50, and is
  // unsafe.
  if (isAdvancedCover && engine::Angle(advancedCoverDirection, sightNodePosition - targetPos) <=
                             angleForAdvancedCover / 2) {
    return false;
  }
  return engine::Linecast(myPosition, targetPos, layerMask, engine::Triggers::kIgnore).has_value();
}

}  // namespace ostrel
