/*
 * Keeps one list of registered fighters and answers who is on which team and within what distance
 * from it. Adding or removing a fighter, and by default changing a team, makes each listed fighter
 * rebuild its ally and enemy lists. The same object shares out sight looks over frames, passes
 * sounds on, and holds the dynamic cover points in use and the parkour links. Other code reaches
 * it through the static currentController, set at creation and cleared at destruction.
 */
#include "offline/ostrel/controller_script.h"

#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/tactical_nav_link.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

// The similarity distance is squared once here (3 becomes 9), so changing
// minDistForDynamicCoverSimilarity later has no effect.
void ControllerScript::OnCreate() {
  currentController = this;
  pMode = usePerformanceMode;
  similaritySquared_ = engine::Square(minDistForDynamicCoverSimilarity);
  // A child that is no cover node is left out, so that searches never meet an empty entry.
  for (const Ref<Node>& child : node().Children()) {
    if (const auto cover = child->Get<CoverNodeScript>()) coverNodeScripts.push_back(cover);
  }
}

void ControllerScript::OnFrame() {
  const long start = TargetScript::SightRaysCast();
  bool hasServed = false;
  // The budget is checked between looks, never inside one. With looks of 150 rays each, the third
  // starts at 300 and ends the frame at 450.
  while (!waitingLooks_.empty() &&
         (!hasServed || TargetScript::SightRaysCast() - start < kSightRaysPerFrame)) {
    const Ref<TargetScript> fighter = waitingLooks_.front();
    waitingLooks_.pop_front();
    // Entries whose fighter is gone or no longer waits are dropped without counting as served, so
    // a fighter queued twice costs nothing the second time.
    if (!fighter || !fighter->IsLookWaiting()) continue;
    fighter->TakeWaitingLook();
    hasServed = true;
  }
}

void ControllerScript::OnDestroy() {
  // A controller created later may already have taken the place, and must keep it.
  if (currentController == this) currentController = nullptr;
}

int ControllerScript::AddTarget(int teamID, Ref<Node> transform, Ref<TargetScript> targetScript) {
  ++currentID;
  currentTargets.push_back({currentID, teamID, transform, targetScript});
  UpdateAllEnemiesEnemyLists();
  return currentID;
}

// Matches the fighter's own myUniqueID, and also clears out entries whose fighter no longer
// exists. The refresh runs even when nothing matched.
void ControllerScript::RemoveTargetFromTargetList(int id) {
  std::erase_if(currentTargets, [&](const Target& target) {
    return !target.targetScript || target.targetScript->myUniqueID == id;
  });
  UpdateAllEnemiesEnemyLists();
}

void ControllerScript::UpdateAllEnemiesEnemyLists() {
  // A fighter's refresh may register or remove others, so walk a copy.
  const List<Target> targets = currentTargets;
  for (const Target& target : targets) {
    if (!target.targetScript) continue;
    // Both lists come from the live registry, not from the copy, so a change made during the walk
    // reaches the fighters still to be refreshed.
    target.targetScript->UpdateEnemyAndAllyLists(
        GetCurrentTargetsWithIDs(target.targetScript->alliedTeamsIDs),
        GetCurrentTargetsWithIDs(target.targetScript->enemyTeamsIDs));
  }
}

// A negative targetPriority keeps a fighter out of the team queries and therefore out of others'
// ally and enemy lists, though it stays registered.
bool ControllerScript::OnTeams(const Target& target, const List<int>& ids) {
  return target.targetScript && target.targetScript->targetPriority >= 0 &&
         std::ranges::find(ids, target.teamID) != ids.end();
}

List<Target> ControllerScript::GetCurrentTargetsWithIDs(const List<int>& ids) const {
  List<Target> found;
  for (const Target& target : currentTargets) {
    if (OnTeams(target, ids)) found.push_back(target);
  }
  return found;
}

List<Ref<Node>> ControllerScript::GetCurrentAIsWithIDs(const List<int>& ids) const {
  List<Ref<Node>> found;
  for (const Target& target : GetCurrentTargetsWithIDs(ids)) found.push_back(target.transform);
  return found;
}

List<Target> ControllerScript::GetCurrentAIsWithinRadius(const List<int>& ids, float rad,
                                                         Vec3 origin) const {
  List<Target> found;
  const float radiusSquared = rad * rad;
  for (const Target& target : GetCurrentTargetsWithIDs(ids)) {
    if (!target.transform) continue;
    // The comparison is strict: with a radius of 5, a fighter exactly 5 m away gives 25 < 25 and
    // is left out.
    if (engine::SqrDistance(target.transform->Position(), origin) < radiusSquared) {
      found.push_back(target);
    }
  }
  return found;
}

bool ControllerScript::TargetOnTeamsInRadius(const List<int>& ids, float rad, Vec3 origin) const {
  return !GetCurrentAIsWithinRadius(ids, rad, origin).empty();
}

void ControllerScript::ChangeAgentsTeam(int uI, int newTeam, bool shouldUpdateTargetListsNow) {
  for (Target& target : currentTargets) {
    if (target.uniqueIdentifier == uI) target.teamID = newTeam;
  }
  // Passing false leaves the fighters' lists as they were until the next refresh, so several
  // changes can share one.
  if (shouldUpdateTargetListsNow) UpdateAllEnemiesEnemyLists();
}

void ControllerScript::CreateSound(Vec3 pos, float radius, const List<int>& teams) {
  const float radiusSquared = radius * radius;
  // Walks a copy, since a fighter's reaction to the sound may change the registry. Teams are
  // compared directly rather than through OnTeams, so fighters of negative priority hear too.
  const List<Target> targets = currentTargets;
  for (const Target& target : targets) {
    if (!target.targetScript || !target.transform) continue;
    if (std::ranges::find(teams, target.teamID) == teams.end()) continue;
    if (engine::SqrDistance(target.transform->Position(), pos) < radiusSquared) {
      target.targetScript->HearSound(pos);
    }
  }
}

void ControllerScript::CreateSound(Vec3 pos, float radius) {
  List<int> everyTeam;
  for (const Target& target : currentTargets) everyTeam.push_back(target.teamID);
  CreateSound(pos, radius, everyTeam);
}

bool ControllerScript::RemoveACoverSpot(Vec3 position) {
  // Needs the very position that was added, unlike the tolerant test below. One entry goes per
  // call, so a spot added twice stays in use until its second removal.
  const auto found = std::ranges::find(currentDynamicCoverSpots, position);
  if (found == currentDynamicCoverSpots.end()) return false;
  currentDynamicCoverSpots.erase(found);
  return true;
}

bool ControllerScript::isDynamicCoverSpotCurrentlyUsed(Vec3 position) const {
  return std::ranges::any_of(currentDynamicCoverSpots, [&](Vec3 spot) {
    return engine::SqrDistance(spot, position) < similaritySquared_;
  });
}

bool ControllerScript::GetClosestParkourLink(Vec3 position, Ref<TacticalNavLink>& link) const {
  float best = engine::kInfinity;
  link = nullptr;
  for (const Ref<TacticalNavLink>& candidate : parkourLinks) {
    if (!candidate) continue;
    const float distance = engine::Distance(candidate->node().Position(), position);
    // A marked link farther off belongs to another crossing, whose motion would not fit this one.
    if (distance < best && distance <= maximumtDistForParkour) {
      best = distance;
      link = candidate;
    }
  }
  return bool(link);
}

}  // namespace ostrel
