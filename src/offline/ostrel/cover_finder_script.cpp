/*
 * Picks a hiding position and a firing position for a soldier against a given target.
 * FindStaticCover chooses a search by currentCoverSeekMethod; the random and combat range searches
 * turn to dynamic cover through Fallback when no placed node fits, while the advancing search does
 * not. OnStart must run first, as it fetches the nodes, the layer mask and the squared distances
 * that the searches compare. A successful search stores its hiding place in lastCoverPos, which
 * the combat range and mesh searches read to avoid returning to the same place.
 */
#include "offline/ostrel/cover_finder_script.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "offline/ostrel/base_script.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/navmesh_interface.h"

namespace ostrel {

void CoverFinderScript::OnStart() {
  myTransform = node();
  if (const auto brain = node().Get<BaseScript>()) navI = brain->navI;
  if (useOnlyStaticCover && shouldUseDynamicCover && navI) verts = navI->GetNavmeshVertices();
  // The searches compare squared distances, so the defaults of 10 and 50 m become 100 and 2500.
  // Changes to the plain distances after this point are not picked up.
  minCoverDistSqrd = engine::Square(minCoverDistFromEnemy);
  maxCoverDistSqrd = engine::Square(maxCoverDistFromEnemy);
  minDistToAdvanceSquared_ = engine::Square(minDistToAdvance);
  defendingDistSquared = engine::Square(defendingDist);
  const auto controller = ControllerScript::currentController;
  if (!controller) {
    engine::LogError(
        "No Controller has been detected!  An AIControllerScript is required for the AI to "
        "work!  Please create a new gameObject and attach the Varnel AI ControllerScript to it!");
    // Leaving here keeps coverNodeScripts empty, so a search over placed nodes finds none.
    return;
  }
  layerMask = controller->layerMask;
  // This is a copy, so nodes added to the controller's list afterwards are not searched.
  coverNodeScripts = controller->GetCovers();
}

bool CoverFinderScript::Blocked(Vec3 from, Vec3 to) const {
  return engine::Linecast(from, to, layerMask, engine::Triggers::kIgnore).has_value();
}

bool CoverFinderScript::SpotInUse(Vec3 spot) const {
  const auto controller = ControllerScript::currentController;
  return controller && controller->isDynamicCoverSpotCurrentlyUsed(spot);
}

// Call it only for the node finally chosen, because it overwrites lastCoverPos. It does not mark
// the node occupied; that is left to the caller.
CoverData CoverFinderScript::FromNode(Ref<CoverNodeScript> coverNode) {
  lastCoverPos = coverNode->GetPosition();
  return {true, coverNode->GetPosition(), coverNode->GetSightNodePosition(), false, coverNode};
}

// Performance mode turns dynamic cover off for every soldier, whatever its own setting, and the
// answer is then an empty CoverData.
CoverData CoverFinderScript::Fallback(Vec3 targetPos, Ref<Node> transformToDefend) {
  if (shouldUseDynamicCover && !ControllerScript::pMode) {
    return FindDynamicCover(targetPos, transformToDefend);
  }
  return {};
}

CoverData CoverFinderScript::FindStaticCover(Ref<Node> targetTransform,
                                             Ref<Node> transformToDefend) {
  if (!targetTransform || !myTransform) return {};
  const Vec3 targetPos = targetTransform->Position();
  switch (currentCoverSeekMethod) {
    case CoverSeekMethods::RandomCover:
      return FindRandomCover(targetPos, transformToDefend);
    case CoverSeekMethods::WithinCombatRange:
      return FindCoverWithinCombatRange(targetPos, transformToDefend);
    case CoverSeekMethods::AdvanceTowardsTarget:
      return FindAdvancingCover(targetPos, transformToDefend);
  }
  return {};
}

// Collects all free nodes that hide the soldier from the target and picks one of them at random.
// Distance to the soldier, the node group and lastCoverPos play no part; with something to defend,
// nodes farther than defendingDist from it are dropped.
CoverData CoverFinderScript::FindRandomCover(Vec3 targetPos, Ref<Node> transformToDefend) {
  List<Ref<CoverNodeScript>> usable;
  for (const Ref<CoverNodeScript>& coverNode : coverNodeScripts) {
    if (!coverNode || coverNode->isOccupied() || !coverNode->ValidCoverCheck(targetPos)) continue;
    if (transformToDefend &&
        engine::SqrDistance(coverNode->GetPosition(), transformToDefend->Position()) >
            defendingDistSquared) {
      continue;
    }
    usable.push_back(coverNode);
  }
  if (usable.empty()) return Fallback(targetPos, transformToDefend);
  return FromNode(usable.RandomItem());
}

// Takes the valid node nearest to the soldier, but one at a proper distance from the enemy beats
// any that is not. Say an out of range node at squared distance 25 is held: an in range one at 400
// replaces it, then an in range one at 100 replaces that, and from there on out of range nodes are
// ignored.
CoverData CoverFinderScript::FindCoverWithinCombatRange(Vec3 targetPos,
                                                        Ref<Node> transformToDefend) {
  Ref<CoverNodeScript> chosen;
  bool chosenInRange = false;
  float best = maxDistToCover;
  const Vec3 here = myTransform->Position();
  for (const Ref<CoverNodeScript>& coverNode : coverNodeScripts) {
    if (!coverNode || coverNode->isOccupied()) continue;
    if (static_cast<int>(coverNode->coverNodeGroup) != coverNodeGroup) continue;
    const Vec3 at = coverNode->GetPosition();
    // Compared in squared metres: the default 10 rules out nodes within about 3.2 m of the last
    // cover. The far-off starting value of lastCoverPos rules out none on the first search.
    if (engine::SqrDistance(at, lastCoverPos) <= minDistBetweenLastCoverSquared) continue;
    if (transformToDefend &&
        engine::SqrDistance(at, transformToDefend->Position()) > defendingDistSquared) {
      continue;
    }
    const float e = engine::SqrDistance(at, targetPos);
    const float m = engine::SqrDistance(here, at);
    // This casts rays, so it comes after the cheap tests that reject most nodes without one.
    if (!coverNode->ValidCoverCheck(targetPos)) continue;
    const bool inRange = e > minCoverDistSqrd && e < maxCoverDistSqrd;
    if (inRange ? (m < best || !chosenInRange) : (!chosenInRange && m < best)) {
      chosen = coverNode;
      chosenInRange = chosenInRange || inRange;
      best = m;
    }
  }
  if (!chosen) return Fallback(targetPos, transformToDefend);
  return FromNode(chosen);
}

CoverData CoverFinderScript::FindAdvancingCover(Vec3 targetPos, Ref<Node> transformToDefend) {
  // The advance is measured towards the defended point when there is one, while hiding is still
  // judged against the target.
  const Vec3 reference = transformToDefend ? transformToDefend->Position() : targetPos;
  const Vec3 here = myTransform->Position();
  // Within minDistToAdvance of the goal nothing can qualify: at 4 m the limit is 16 - 25 = -9, and
  // no squared distance is below that.
  const float limit = engine::SqrDistance(here, reference) - minDistToAdvanceSquared_;
  float best = limit;
  Ref<CoverNodeScript> chosen;
  for (const Ref<CoverNodeScript>& coverNode : coverNodeScripts) {
    if (!coverNode || coverNode->isOccupied()) continue;
    const float e = engine::SqrDistance(coverNode->GetPosition(), reference);
    const float m = engine::SqrDistance(here, coverNode->GetPosition());
    if (e < limit && m < best && coverNode->ValidCoverCheck(targetPos)) {
      chosen = coverNode;
      best = e;
    }
  }
  return chosen ? FromNode(chosen) : CoverData{};
}

CoverData CoverFinderScript::FindDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend) {
  return dynamicCoverSelectionMode == DynamicCoverMethods::Raycasts
             ? FindRaycastDynamicCover(targetPos, transformToDefend)
             : FindNavmeshDynamicCover(targetPos, transformToDefend);
}

// Sweeps rays around a point just above the ground and returns the first wall that suits, not the
// nearest. The sweep is centred on the defended point if there is one, otherwise on the soldier.
CoverData CoverFinderScript::FindRaycastDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend) {
  const Vec3 base = transformToDefend ? transformToDefend->Position() : myTransform->Position();
  const auto ground =
      engine::Raycast(base, engine::kDown, maxRayDist, layerMask, engine::Triggers::kIgnore);
  // Where no ground lies below, the height is added to the base position itself.
  const Vec3 origin = (ground ? ground->point : base) + Vec3(0, rayCastHeightOffGround, 0);
  Vec3 direction =
      engine::AngleAxis(-90, engine::kUp) * engine::Normalize(engine::Flat(targetPos - base));
  // The default of 10 degrees gives 36 casts, a full circle. Zero or a negative angle gives a
  // single cast, which also avoids dividing by zero.
  const int steps = angleBetweenCasts > 0 ? 360 / angleBetweenCasts : 1;
  const Quat turn = engine::AngleAxis(static_cast<float>(angleBetweenCasts), engine::kUp);
  for (int cast = 0; cast < steps; ++cast, direction = turn * direction) {
    const auto wall =
        engine::Raycast(origin, direction, maxRayDist, layerMask, engine::Triggers::kIgnore);
    if (!wall || SpotInUse(wall->point)) continue;
    // Steps back from the wall along the ray: a wall hit at 6 m gives a hiding place 5 m out.
    const Vec3 hiding = wall->point - direction * distFromWallToBe;
    const Vec3 firing = hiding + Vec3(0, dynamicCoverNodeFireOffset, 0);
    // The wall must be low enough to serve both ways: it covers the soldier at the hiding height
    // and leaves a clear line from dynamicCoverNodeFireOffset above it.
    if (Blocked(hiding, targetPos) && !Blocked(firing, targetPos)) {
      lastCoverPos = hiding;
      return {true, hiding, firing, true, nullptr};
    }
  }
  return {};
}

CoverData CoverFinderScript::FindNavmeshDynamicCover(Vec3 targetPos, Ref<Node> transformToDefend) {
  if (!useOnlyStaticCover && navI) verts = navI->GetNavmeshVertices();
  const Vec3 reference =
      transformToDefend ? transformToDefend->Position() : myTransform->Position();
  const Vec3 right = myTransform->Right() * dynamicCoverWidthNeededToHide;
  float best = engine::Square(dynamicCoverMaxDistFromMe);
  CoverData found;
  for (const Vec3& vertex : verts) {
    // Vertices are skipped at random, so two scans of the same mesh may settle on different spots.
    if (engine::RandomValue() < 0.5f) continue;
    if (engine::SqrDistance(vertex, lastCoverPos) <= minDistBetweenLastCover) continue;
    const float toTarget = engine::SqrDistance(vertex, targetPos);
    if (toTarget <= minCoverDistSqrd || toTarget >= maxCoverDistSqrd) continue;
    const float distance = engine::SqrDistance(vertex, reference);
    if (distance >= best) continue;
    const Vec3 raised = vertex + Vec3(0, dynamicCoverNodeFireOffset, 0);
    // The raised point must see the target, or the soldier could hide here but not fire.
    if (Blocked(raised, targetPos)) continue;
    // A copy is lowered, so that the mesh's own vertices stay where they are.
    const Vec3 spot = vertex + Vec3(0, dynamicCoverNodeHeightOffset, 0);
    const Vec3 toward = engine::Normalize(targetPos - spot);
    // Something solid must stand within maxDistBehindDynamicCover of the spot in the target's
    // direction, otherwise there is nothing to hide behind.
    if (!engine::Raycast(spot, toward, maxDistBehindDynamicCover, layerMask,
                         engine::Triggers::kIgnore) ||
        SpotInUse(spot)) {
      continue;
    }
    std::optional<Vec3> hiding;
    if (!Blocked(targetPos, spot) && Blocked(spot, targetPos)) {
      hiding = spot;
    } else {
      // Tries a sidestep along the soldier's own left and right. It must be hidden from the target
      // and still have a clear line to the raised point.
      for (const Vec3& side : {spot - right, spot + right}) {
        if (!Blocked(side, raised) && Blocked(side, targetPos)) {
          hiding = side;
          break;
        }
      }
    }
    if (!hiding) continue;
    found = {true, *hiding, vertex, true, nullptr};
    // Lowering the bound makes later vertices beat this one on distance to the reference, so a
    // full scan ends with the nearest fit. With useFirstDynamicCoverFound the first fit in mesh
    // order wins.
    best = distance;
    if (useFirstDynamicCoverFound) break;
  }
  // Stored only after the scan, because the loop compares vertices with lastCoverPos and a change
  // midway would rule out those near the first find.
  if (found.foundCover) lastCoverPos = found.hidingPosition;
  return found;
}

}  // namespace ostrel
