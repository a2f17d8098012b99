/*
 * Chooses where a soldier goes while it is not engaging. Each `AICycle` only writes `targetVector`
 * and never moves the agent itself; `navI` is just asked how far the current path still runs.
 */
#include "offline/ostrel/idle_behaviours.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "offline/ostrel/navmesh_interface.h"

namespace ostrel {

void Search::Initiate() {
  CustomAIBehaviour::Initiate();
  if (baseScript) radiusToCallOffSearch = baseScript->radiusToCallOffSearch;
}

void Search::AICycle() {
  if (!baseScript) return;
  if (!baseScript->targetTransform) {
    // Without a target the soldier's own position becomes the goal, so it stays put.
    targetVector = myTransform->Position();
  } else if (navI->GetRemainingDistance() < radiusToCallOffSearch) {
    targetVector = baseScript->targetTransform->Position();
  }
}

void Patrol::AICycle() {
  if (!baseScript) return;
  const List<Ref<Node>>& nodes = baseScript->patrolNodes;
  if (nodes.empty()) {
    engine::LogWarning(
        "No patrol nodes set!  Please set the array in the inspector, via script, or change the "
        "AI's non-engaging behavior");
    return;
  }
  if (!haveAPatrolTarget) {
    patrolNodeDistSquared = engine::Square(baseScript->closeEnoughToPatrolNodeDist);
    // The list may have shrunk since the last pick, so the index is checked before use.
    if (currentPatrolIndex >= nodes.Count()) currentPatrolIndex = 0;
    // An empty entry keeps the previous `targetVector`; the index still moves on, so the next pick
    // tries the following node.
    if (nodes[currentPatrolIndex]) targetVector = nodes[currentPatrolIndex]->Position();
    currentPatrolIndex = (currentPatrolIndex + 1) % nodes.Count();
    haveAPatrolTarget = true;
  } else if (engine::SqrDistance(myTransform->Position(), targetVector) < patrolNodeDistSquared) {
    haveAPatrolTarget = false;
  }
}

void Wander::AICycle() {
  if (!baseScript) return;
  if (!haveCurrentWanderPoint) {
    const Vec3 centre =
        baseScript->keyTransform ? baseScript->keyTransform->Position() : myTransform->Position();
    const float diameter = baseScript->wanderDiameter;
    // Separate statements fix the order of the draws, which constructor arguments would not. With
    // a diameter of 20, a draw of 0.75 gives an offset of 5; the points fill a square, not a
    // circle.
    const float u1 = engine::RandomValue();
    const float u2 = engine::RandomValue();
    targetVector = centre + Vec3((u1 - 0.5f) * diameter, 0, (u2 - 0.5f) * diameter);
    haveCurrentWanderPoint = true;
  } else if (!navI->PathPending() &&
             navI->GetRemainingDistance() < baseScript->distToChooseNewWanderPoint) {
    haveCurrentWanderPoint = false;
  }
}

void MoveToTransform::AICycle() {
  if (baseScript && baseScript->keyTransform) {
    targetVector = baseScript->keyTransform->Position();
  }
}

}  // namespace ostrel
