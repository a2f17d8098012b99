/*
 * Gives a fighter its knowledge of enemies. The controller supplies the enemy list; looks add
 * entries to the noticed lists, and ChooseTarget prunes those, picks one and passes it to the
 * brain. Looks come from a timed routine, from changed lists and from sounds, and a choice that
 * rests on a noticed enemy alerts allies, who may look round in turn. The noticed targets, their
 * ids and their last known positions are three parallel lists that must change together. A fighter
 * without a brain registers as a target but starts no routines.
 */
#include "offline/ostrel/target_script.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "offline/ostrel/base_script.h"

namespace ostrel {

void TargetScript::OnCreate() {
  // This default comes first because the next two fall back on it.
  if (!targetObjectTransform) targetObjectTransform = node();
  if (!myLOSTarget) myLOSTarget = targetObjectTransform;
  if (!eyeTransform) eyeTransform = targetObjectTransform;
  if (!healthScriptHolder) healthScriptHolder = node();
  // Angles are measured from straight ahead, so a field of 130 degrees reaches 65 to either side.
  effectiveFOV = myFieldOfView / 2;
  maxDistToNoticeTarget *= 20;
  // The brain knows its eyes before the registration below tells them of their enemies.
  if (myAIBaseScript) myAIBaseScript->myTargetScript = this;
  const Ref<ControllerScript> controller = ControllerScript::currentController;
  if (!controller) {
    engine::LogWarning("No AI Controller Found!");
    return;
  }
  layerMask = controller->layerMask;
  myUniqueID = controller->AddTarget(myTeamID, targetObjectTransform, this);
}

void TargetScript::OnStart() {
  if (!myAIBaseScript) return;
  Run(LookAround());
  Run(KeepChoosing());
}

void TargetScript::OnDestroy() {
  // OnQuit clears isPlaying, so shutting down does not touch the controller's list.
  if (isPlaying) RemoveThisTargetFromPLay();
}

void TargetScript::OnLateFrame() {
  if (!debugFieldOfView || !eyeTransform || !engine::IsDebugDrawEnabled()) return;
  const Vec3 eye = eyeTransform->Position();
  const Vec3 ahead = eyeTransform->Forward() * 10.0f;
  const engine::Color edge = engine::Color::Hex(0xF0C040);
  for (const float side : {-effectiveFOV, effectiveFOV}) {
    engine::DebugLine(eye, eye + engine::AngleAxis(side, engine::kUp) * ahead, edge);
  }
}

bool TargetScript::HasLiveBrain() const { return myAIBaseScript && myAIBaseScript->IsEnabled(); }

engine::Routine TargetScript::LookAround() {
  // A random wait of up to a second keeps fighters that start together from all looking in the
  // same frames.
  co_await engine::Seconds(engine::RandomValue());
  while (HasLiveBrain()) {
    CheckForLOSAwareness(false);
    co_await engine::Seconds(timeBetweenLOSChecks);
  }
}

engine::Routine TargetScript::KeepChoosing() {
  co_await engine::Seconds(engine::RandomValue());
  while (HasLiveBrain()) {
    co_await engine::Seconds(engaging ? timeBetweenTargetChecksIfEngaging
                                      : timeBetweenTargetChecksIfNotEngaging);
    // The brain may have been disabled or destroyed during the wait, which lasts up to 12 seconds
    // by default.
    if (!HasLiveBrain()) break;
    ChooseTarget();
  }
}

void TargetScript::SetNewTeam(int team) {
  if (const auto controller = ControllerScript::currentController) {
    controller->ChangeAgentsTeam(myUniqueID, team, true);
  }
  myTeamID = team;
}

void TargetScript::UpdateEnemyAndAllyLists(const List<Target>& allies,
                                           const List<Target>& enemies) {
  (void)allies;
  if (!myAIBaseScript) return;
  enemyTargets = enemies;
  // With no enemies left the engagement ends here; the filtering below then empties the noticed
  // lists too.
  if (enemyTargets.empty()) {
    myAIBaseScript->EndEngage();
    engaging = false;
  }
  const auto isEnemy = [&](int id) {
    return std::ranges::any_of(enemyTargets,
                               [&](const Target& enemy) { return enemy.uniqueIdentifier == id; });
  };
  // The three lists are rebuilt side by side, so an index still means the same enemy in each.
  List<Target> keptTargets;
  List<int> keptIDs;
  List<Vec3> keptPositions;
  for (int i = 0; i < listOfCurrentlyNoticedTargets.Count(); ++i) {
    if (!isEnemy(targetIDs[i])) continue;
    keptTargets.push_back(listOfCurrentlyNoticedTargets[i]);
    keptIDs.push_back(targetIDs[i]);
    keptPositions.push_back(lastKnownTargetPositions[i]);
  }
  const bool lostNoticed = keptTargets.Count() < listOfCurrentlyNoticedTargets.Count();
  listOfCurrentlyNoticedTargets = std::move(keptTargets);
  targetIDs = std::move(keptIDs);
  lastKnownTargetPositions = std::move(keptPositions);
  // A fighter that has lost sight of someone, or whose target is gone, chooses at once; the rest
  // look round at their turn, which comes within a few frames.
  const bool targetIsGone = !currentEnemyTarget || !isEnemy(currentEnemyTarget->uniqueIdentifier);
  const Ref<ControllerScript> controller = ControllerScript::currentController;
  // Without a controller there is no queue to wait in, so the look is taken at once.
  if (lostNoticed || targetIsGone || !controller) return TakeWaitingLook();
  // The flag lets a fighter queue only once however many list changes arrive before its turn.
  if (!std::exchange(isLookWaiting_, true)) controller->AwaitLook(this);
}

void TargetScript::TakeWaitingLook() {
  // Cleared before looking, so that a list change from here on can ask for another look.
  isLookWaiting_ = false;
  // A fighter already engaged looks all round; one that is not sees only its field of view.
  CheckForLOSAwareness(engaging);
  ChooseTarget();
}

// Callers must have checked eyeTransform and the target's transform, as both are used here
// unchecked.
bool TargetScript::CanSee(const Target& target) {
  const Vec3 eye = eyeTransform->Position();
  const Vec3 point = target.transform->Position();
  if (sightFrame_ != engine::Time::FrameCount()) {
    sightFrame_ = engine::Time::FrameCount();
    // Answers hold for one frame only; clearing them also keeps ids of departed fighters from
    // piling up.
    sightAnswers_.clear();
  }
  const auto [found, isNew] = sightAnswers_.try_emplace(target.uniqueIdentifier);
  SightAnswer& answer = found->second;
  // Either end having moved within the frame makes the stored answer void and costs a new ray.
  if (isNew || answer.eye != eye || answer.point != point) {
    answer = {eye, point, !engine::Linecast(eye, point, layerMask, engine::Triggers::kIgnore)};
    ++sightRaysCast_;
  }
  return answer.isClear;
}

void TargetScript::CheckForLOSAwareness(bool shouldCheck360Degrees) {
  if (!eyeTransform) return;
  // Works on a copy, because noticing an enemy calls into the brain and alerts allies, and a list
  // update set off by that would replace enemyTargets under the loop.
  const List<Target> enemies = enemyTargets;
  for (const Target& enemy : enemies) {
    if (!enemy.transform || !eyeTransform) continue;
    // A target already noticed needs no ray: noticing it again changes nothing.
    if (targetIDs.Contains(enemy.uniqueIdentifier)) continue;
    const Vec3 eye = eyeTransform->Position();
    const Vec3 toEnemy = enemy.transform->Position() - eye;
    // The cheap angle test precedes the ray: at the default field an enemy 70 degrees off is
    // passed over unless the look goes all round.
    if (!shouldCheck360Degrees && engine::Angle(eyeTransform->Forward(), toEnemy) >= effectiveFOV) {
      continue;
    }
    if (engine::SqrLength(toEnemy) < maxDistToNoticeTarget && CanSee(enemy)) {
      NoticeATarget(enemy);
    }
  }
}

void TargetScript::NoticeATarget(const Target& target) {
  if (targetIDs.Contains(target.uniqueIdentifier)) return;
  // All three entries go in before ChooseTarget, which walks the lists by a common index.
  lastKnownTargetPositions.push_back(target.transform->Position());
  listOfCurrentlyNoticedTargets.push_back(target);
  targetIDs.push_back(target.uniqueIdentifier);
  // Choosing comes before StartEngage, so the brain already has its target when the engagement
  // begins.
  ChooseTarget();
  if (!engaging && myAIBaseScript) {
    myAIBaseScript->StartEngage();
    engaging = true;
  }
}

void TargetScript::DropNoticed(int index) {
  listOfCurrentlyNoticedTargets.RemoveAt(index);
  targetIDs.RemoveAt(index);
  lastKnownTargetPositions.RemoveAt(index);
}

void TargetScript::BecomeUnaware() {
  if (myAIBaseScript) myAIBaseScript->EndEngage();
  engaging = false;
  listOfCurrentlyNoticedTargets.clear();
  targetIDs.clear();
  lastKnownTargetPositions.clear();
}

// Refreshes the last known position of each target in sight. A hidden one is kept until it strays
// too far from where it was last seen: with the default 35 m, 30 m gives 900 against 1225 and
// stays, 40 m gives 1600 and is dropped.
void TargetScript::CheckIfWeStillHaveAwareness() {
  const float loseSquared = engine::Square(distToLoseAwareness);
  for (int i = 0; i < listOfCurrentlyNoticedTargets.Count();) {
    const Target& target = listOfCurrentlyNoticedTargets[i];
    if (!target.transform) {
      // Removal shifts the next entry into this index, so the loop goes on without advancing; the
      // reference above is no longer valid after it.
      DropNoticed(i);
      continue;
    }
    const Vec3 position = target.transform->Position();
    if (eyeTransform && CanSee(target)) {
      lastKnownTargetPositions[i] = position;
    } else if (engine::SqrDistance(position, lastKnownTargetPositions[i]) > loseSquared) {
      // Out of sight, and gone well away from where it was last seen.
      DropNoticed(i);
      continue;
    }
    ++i;
  }
  if (listOfCurrentlyNoticedTargets.empty() && engaging) BecomeUnaware();
}

// Picks the visible noticed enemy with the lowest score, failing that a noticed one out of sight,
// failing that a random listed enemy. The brain is told the outcome even when it is none.
void TargetScript::ChooseTarget() {
  if (!eyeTransform) return;
  // Cleared before pruning, so a forgotten enemy cannot remain the choice.
  currentEnemyTarget.reset();
  CheckIfWeStillHaveAwareness();
  bool foundVisible = false;
  float bestScore = engine::kInfinity;
  for (const Target& target : listOfCurrentlyNoticedTargets) {
    if (!target.transform) continue;
    const Vec3 position = target.transform->Position();
    if (CanSee(target)) {
      const float priority = target.targetScript ? target.targetScript->targetPriority : 1;
      // Squared distance over priority, lower wins: 20 m at priority 1 scores 400, 30 m at
      // priority 4 scores 225 and is chosen. Priority 4 thus counts like half the distance.
      const float score = engine::SqrDistance(position, node().Position()) / priority;
      // The first visible enemy replaces any hidden one chosen earlier in the loop, whatever its
      // score.
      if (!foundVisible || score < bestScore) {
        currentEnemyTarget = target;
        bestScore = score;
        foundVisible = true;
      }
    } else if (!foundVisible) {
      // Among hidden enemies the last in the list, the one noticed latest, is kept.
      currentEnemyTarget = target;
    }
  }
  if (currentEnemyTarget) {
    AlertAlliesOfEnemy_Shout();
  } else if (!enemyTargets.empty()) {
    // With two or more enemies, the last one of the list is never drawn.
    const int last = std::max(enemyTargets.Count() - 1, 1);
    // Nobody is noticed, so the brain is sent after an enemy this fighter has not seen; no shout
    // goes out for such a draw.
    currentEnemyTarget = enemyTargets[engine::RandomRange(0, last)];
  }
  if (!myAIBaseScript) return;
  if (currentEnemyTarget && currentEnemyTarget->transform) {
    const Ref<Node> sightPoint = currentEnemyTarget->targetScript
                                     ? currentEnemyTarget->targetScript->myLOSTarget
                                     : currentEnemyTarget->transform;
    myAIBaseScript->SetMyTarget(currentEnemyTarget->transform, sightPoint);
  } else {
    myAIBaseScript->RemoveMyTarget();
  }
}

void TargetScript::AlertAlliesOfEnemy_Shout() {
  const auto controller = ControllerScript::currentController;
  if (!controller || !currentEnemyTarget || !currentEnemyTarget->transform) return;
  const Vec3 enemyPosition = currentEnemyTarget->transform->Position();
  const float shoutSquared = engine::Square(shoutDist);
  for (const Target& ally : controller->GetCurrentTargetsWithIDs(alliedTeamsIDs)) {
    if (!ally.transform || ally.targetScript == this) continue;
    // Measured from the ally to the enemy, not to the shouter: an ally far from this fighter still
    // hears if the enemy is near it.
    if (engine::SqrDistance(ally.transform->Position(), enemyPosition) < shoutSquared) {
      ally.targetScript->HearSound(enemyPosition);
    }
  }
}

void TargetScript::HearSound(Vec3 position) {
  // An engaged fighter ignores sounds, and so does one that reacted a short while ago.
  if (!myAIBaseScript || !shouldReactToNewSound || engaging) return;
  // This look may itself notice an enemy and start the engagement; the sound is passed to the
  // brain all the same.
  CheckForLOSAwareness(true);
  myAIBaseScript->HearSound(position);
  myAIBaseScript->SetAlertSpeed();
  shouldReactToNewSound = false;
  // Sounds are ignored until this call sets the flag again, 15 seconds later by default.
  CallAfter(timeBetweenReactingToSounds, &TargetScript::ReactToSoundsAgain);
}

void TargetScript::WarnOfGrenade(Ref<Node> grenade, float radius) {
  if (!myAIBaseScript) return;
  BaseScript& brain = *myAIBaseScript;
  // The warning reaches the brain only in cover, and only while its behaviour may be overridden.
  if (brain.inCover && brain.canOverrideBehaviour && brain.shouldRunFromGrenades) {
    brain.WarnOfGrenade(grenade, radius);
  }
}

void TargetScript::ApplyDamage(float amount) {
  if (healthScriptHolder) healthScriptHolder->Send("Damage", amount);
}

bool TargetScript::UseDynamicObject(Ref<Node> transform, const std::string& animation,
                                    const std::string& method, bool requireEngaging, float wait) {
  if (!canAcceptDynamicObjectRequests || !myAIBaseScript) return false;
  return myAIBaseScript->SetDynamicObject(transform, animation, method, requireEngaging, wait);
}

void TargetScript::RemoveThisTargetFromPLay() {
  // Makes removal happen once, as an explicit call may be followed by the one from OnDestroy.
  if (std::exchange(removed_, true)) return;
  if (const auto controller = ControllerScript::currentController) {
    controller->RemoveTargetFromTargetList(myUniqueID);
  }
}

void TeamChanger::OnFrame() {
  timeToWait -= engine::Time::Delta();
  if (timeToWait >= 0) return;
  if (targetScriptToChange) targetScriptToChange->SetNewTeam(newTeam);
  // Disabling itself ends the countdown, so the team changes once.
  SetEnabled(false);
}

void SoundMaker::OnStart() {
  const auto controller = ControllerScript::currentController;
  if (!controller) return;
  // Sounds once, at start: fighters registered afterwards do not hear it.
  for (const Target& target :
       controller->GetCurrentAIsWithinRadius(teamsThatShouldHear, radius, node().Position())) {
    target.targetScript->HearSound(node().Position());
  }
}

}  // namespace ostrel
