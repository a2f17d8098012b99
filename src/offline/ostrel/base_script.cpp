/*
 * Decides what a soldier does and carries the decision to navigation, aiming and animation.
 * Behaviours are components on its node: combat, idle and tactical ones stand ready in slots, and
 * an override takes over for a while. One of them is current; a routine runs its AICycle at
 * intervals and MoveAI sends its target to the navigation, while OnLateFrame calls its EachFrame
 * or picks a new one when none is current. `canOverrideBehaviour` is the lock: while it is false,
 * new overrides are refused and a change of slot does not switch the current behaviour.
 */
#include "offline/ostrel/base_script.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "offline/ostrel/action_behaviours.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/combat_behaviours.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/evasion_behaviours.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/idle_behaviours.h"
#include "offline/ostrel/navmesh_interface.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/sound_script.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void BaseScript::OnCreate() {
  myTransform = node();
  timeUntilNextDodge = engine::RandomValue() * timeBetweenLoSDodges;
  // Both distances are squared once here for comparison with squared distances; a range of 2
  // metres is held as 4 from now on.
  meleeRange *= meleeRange;
  distFromTargetToSprint *= distFromTargetToSprint;
  dodgeClearHeightCheckPos = Vec3(0, dodgingClearHeight, 0);
  navI = navmeshInterfaceClass ? navmeshInterfaceClass : node().Add<NavmeshInterface>();
  navI->Initialize(node());
  origAcceleration = navI->GetAcceleration();
  if (idleSpeed > runSpeed) idleSpeed = runSpeed;
  if (headLookScript) headLookScript->Deactivate();
}

void BaseScript::OnStart() {
  GetDefaultBehaviours();
  const auto controller = ControllerScript::currentController;
  if (!controller) {
    SetEnabled(false);
    return;
  }
  layerMask = controller->layerMask;
  // The mode is read once here; a later change of `pMode` does not swap the running cycle, though
  // CountDownToDodge reads it afresh.
  Run(ControllerScript::pMode ? PerformanceAICycle() : AICycle());
}

// Adds the behaviour to the soldier's node and initiates it. Custom has no class of its own and
// gives null, which leaves a slot empty.
Ref<CustomAIBehaviour> BaseScript::GetNewBehaviour(AIBehaviour code) {
  Ref<CustomAIBehaviour> behaviour;
  switch (code) {
    case AIBehaviour::GoToMoveTarget:
      behaviour = node().Add<ChargeTarget>();
      break;
    case AIBehaviour::Cover:
      behaviour = node().Add<Cover>();
      break;
    case AIBehaviour::Search:
      behaviour = node().Add<Search>();
      break;
    case AIBehaviour::Dodging:
      behaviour = node().Add<Dodge>();
      break;
    case AIBehaviour::Patrolling:
      behaviour = node().Add<Patrol>();
      break;
    case AIBehaviour::Wander:
      behaviour = node().Add<Wander>();
      break;
    case AIBehaviour::UseDynamicObject:
      behaviour = node().Add<DynamicObject>();
      break;
    case AIBehaviour::InvestigateSound:
      behaviour = node().Add<InvestigateSound>();
      break;
    case AIBehaviour::MoveToTransform:
      behaviour = node().Add<MoveToTransform>();
      break;
    case AIBehaviour::RunFromGrenade:
      behaviour = node().Add<RunAwayFromGrenade>();
      break;
    case AIBehaviour::Skirmish:
      behaviour = node().Add<Skirmish>();
      break;
    case AIBehaviour::Parkour:
      behaviour = node().Add<Parkour>();
      break;
    case AIBehaviour::Stagger:
      behaviour = node().Add<Stagger>();
      break;
    case AIBehaviour::ThrowGrenade:
      // The qualifier is needed because the method ThrowGrenade hides the class of that name here.
      behaviour = node().Add<ostrel::ThrowGrenade>();
      break;
    case AIBehaviour::Custom:
      return nullptr;
  }
  behaviour->Initiate();
  return behaviour;
}

// The tables are indexed by the values of `myAIType` and `myIdleBehaviour`, so their order must
// follow those enumerations. A Custom entry kills what the slot held and leaves it empty.
void BaseScript::GetDefaultBehaviours() {
  static constexpr AIBehaviour kCombatOf[] = {AIBehaviour::GoToMoveTarget, AIBehaviour::Cover,
                                              AIBehaviour::Custom, AIBehaviour::Skirmish};
  static constexpr AIBehaviour kIdleOf[] = {AIBehaviour::Custom,          AIBehaviour::Search,
                                            AIBehaviour::Patrolling,      AIBehaviour::Wander,
                                            AIBehaviour::MoveToTransform, AIBehaviour::Custom};
  const auto replace = [](Ref<CustomAIBehaviour>& slot, Ref<CustomAIBehaviour> next) {
    if (slot && slot != next) slot->KillBehaviour();
    slot = next;
  };
  if (currentBehaviour == combatBehaviour || currentBehaviour == idleBehaviour) {
    currentBehaviour = nullptr;
  }
  replace(combatBehaviour, GetNewBehaviour(kCombatOf[static_cast<int>(myAIType)]));
  if (canOverrideBehaviour) SetBehaviour();
  replace(idleBehaviour, GetNewBehaviour(kIdleOf[static_cast<int>(myIdleBehaviour)]));
  if (canOverrideBehaviour) SetBehaviour();
}

// The three standing behaviours are only told that they end, and stay in their slots. Ending an
// override does not open the lock; OnLateFrame does that once nothing is current.
void BaseScript::EndCurrentBehaviour() {
  if (!currentBehaviour) return;
  const bool isOverride = currentBehaviour != idleBehaviour &&
                          currentBehaviour != combatBehaviour &&
                          currentBehaviour != tacticalBehaviour;
  // An interrupted override is removed, so that its routine cannot finish later.
  if (isOverride) {
    currentBehaviour->KillBehaviour();
    currentBehaviour = nullptr;
    usingOverrideBehaviour = false;
  } else {
    currentBehaviour->OnEndBehaviour();
  }
}

// A tactical behaviour wins over the others, then combat while engaging, then idle; an engaging
// soldier without a usable combat behaviour falls back to idle. With none usable, no new one is
// set.
void BaseScript::SetBehaviour() {
  SetProperSpeed();
  EndCurrentBehaviour();
  const auto usable = [](const Ref<CustomAIBehaviour>& behaviour) {
    return behaviour && !behaviour->IsDying();
  };
  Ref<CustomAIBehaviour> next;
  if (usable(tacticalBehaviour)) {
    next = tacticalBehaviour;
  } else if (engaging && usable(combatBehaviour)) {
    next = combatBehaviour;
  } else if (usable(idleBehaviour)) {
    next = idleBehaviour;
  } else {
    return;
  }
  SetCurrentBehaviour(next);
}

void BaseScript::SetCurrentBehaviour(Ref<CustomAIBehaviour> next) {
  if (currentBehaviour && currentBehaviour != next && canOverrideBehaviour) EndCurrentBehaviour();
  currentBehaviour = next;
}

void BaseScript::KillOverrideBehaviour() {
  if (!usingOverrideBehaviour) return;
  EndCurrentBehaviour();
  currentBehaviour = nullptr;
  usingOverrideBehaviour = false;
}

void BaseScript::SetIdleBehaviour(Ref<CustomAIBehaviour> behaviour) {
  idleBehaviour = behaviour;
  if (canOverrideBehaviour) SetBehaviour();
}

void BaseScript::SetCombatBehaviour(Ref<CustomAIBehaviour> behaviour) {
  combatBehaviour = behaviour;
  if (canOverrideBehaviour) SetBehaviour();
}

void BaseScript::SetTacticalBehaviour(Ref<CustomAIBehaviour> behaviour) {
  tacticalBehaviour = behaviour;
  // The slot is filled before this call, because StartEngage may itself choose the behaviour.
  if (!engaging) StartEngage();
  if (canOverrideBehaviour) SetBehaviour();
}

void BaseScript::SetOverrideBehaviour(Ref<CustomAIBehaviour> behaviour, bool lock) {
  if (!behaviour || behaviour->IsDying()) return;
  // While the lock is on, the newcomer is killed rather than just dropped, so that its component
  // does not stay behind on the node.
  if (!canOverrideBehaviour) {
    behaviour->KillBehaviour();
    return;
  }
  EndCurrentBehaviour();
  usingOverrideBehaviour = true;
  canOverrideBehaviour = !lock;
  currentBehaviour = behaviour;
}

void BaseScript::StartOverride(AIBehaviour code, bool lock) {
  if (!canOverrideBehaviour) return;
  SetOverrideBehaviour(GetNewBehaviour(code), lock);
}

// The behaviour updates its target first, so the tests below and MoveAI use this round's goal. A
// near enemy brings a melee; otherwise a far goal while engaging brings a sprint with aiming off,
// and coming close ends it. For a sprint distance of 20 metres, held as 400, a goal at 25 metres
// gives 625 and starts the run. Disabling the component ends the loop.
engine::Routine BaseScript::AICycle() {
  while (IsEnabled()) {
    if (currentBehaviour) currentBehaviour->AICycle();
    const Vec3 here = myTransform->Position();
    const Vec3 wanted = currentBehaviour ? currentBehaviour->targetVector : here;
    if (!isDodging) {
      if (targetTransform && canMelee && !isMeleeing && !isPaused &&
          engine::SqrDistance(here, targetTransform->Position()) < meleeRange) {
        isSprinting = false;
        if (animationScript) animationScript->StopSprinting();
        SetProperSpeed();
        Run(Melee());
      } else if (!isMeleeing && engine::SqrDistance(here, wanted) > distFromTargetToSprint &&
                 canSprint && engaging) {
        SetSprintSpeed();
        if (animationScript) animationScript->StartSprinting();
        DeactivateAim();
      }
    }
    MoveAI();
    if (!targetTransform && !engaging) {
      isSprinting = false;
      if (animationScript) animationScript->StopSprinting();
    } else if (engine::SqrDistance(here, wanted) < distFromTargetToSprint && engaging &&
               !isDodging) {
      isSprinting = false;
      if (animationScript) animationScript->StopSprinting();
      SetProperSpeed();
      if (!usingDynamicObject && !isMeleeing && !inParkour) ActivateAim();
    }
    co_await engine::Seconds(cycleTime);
  }
}

// Unlike AICycle, this loop starts neither sprints nor melee attacks.
engine::Routine BaseScript::PerformanceAICycle() {
  while (IsEnabled()) {
    if (currentBehaviour) currentBehaviour->AICycle();
    // In this mode only a dodging soldier aims; the others spare the work.
    if (targetTransform && engaging && !usingDynamicObject && !isMeleeing && !inParkour &&
        isDodging) {
      ActivateAim();
    } else {
      DeactivateAim();
    }
    MoveAI();
    co_await engine::Seconds(perfCycleTime);
  }
}

void BaseScript::MoveAI() {
  if (!IsEnabled() || !currentBehaviour) return;
  const Vec3 wanted = currentBehaviour->targetVector;
  // The destination is sent only when the goal differs from the last one, so an unchanged goal
  // costs no new request each round.
  if (wanted != vectorLast) navI->SetDestination(wanted);
  vectorLast = wanted;
}

void BaseScript::OnLateFrame() {
  if (!currentBehaviour) {
    // With nothing current, as after an override that was ended, the lock opens and a standing
    // behaviour is chosen again.
    canOverrideBehaviour = true;
    SetBehaviour();
  } else {
    currentBehaviour->EachFrame();
  }
  if (navI->OnNavmeshLink() && !inParkour && canParkour) StartParkour();
  CountDownToDodge();
  if (shouldShowPatrolPath) ShowPatrolPath();
}

void BaseScript::ShowPatrolPath() const {
  if (!engine::IsDebugDrawEnabled()) return;
  const engine::Color color = engine::Color::Hex(0x60A0F0);
  for (int i = 0; i < patrolNodes.Count(); ++i) {
    const Ref<Node>& from = patrolNodes[i];
    const Ref<Node>& to = patrolNodes[(i + 1) % patrolNodes.Count()];
    if (from && to) engine::DebugLine(from->Position(), to->Position(), color);
  }
}

// States that forbid a dodge stop the countdown without resetting it. Once the time is below zero
// the check runs, and a new random wait begins whether or not a dodge came of it.
void BaseScript::CountDownToDodge() {
  if (inCover || ControllerScript::pMode || inParkour || isDodging || isMeleeing || isStaggered ||
      navI->OnNavmeshLink() || !targetTransform || !shouldTryAndDodge || !engaging) {
    return;
  }
  if (timeUntilNextDodge >= 0) {
    timeUntilNextDodge -= engine::Time::Delta();
    return;
  }
  CheckToSeeIfWeShouldDodge();
  timeUntilNextDodge = engine::RandomValue() * timeBetweenLoSDodges;
}

void BaseScript::StartEngage() {
  if (animationScript) animationScript->SetEngaging();
  if (audioScript) audioScript->PlaySpottedAudio();
  if (!engaging && count == 0) count = 1;
  engaging = true;
  if (canOverrideBehaviour) SetBehaviour();
  // Set again here for the case that the lock kept SetBehaviour from running.
  SetSpeed(runSpeed);
  if (!usingDynamicObject && !isMeleeing) ActivateAim();
}

void BaseScript::EndEngage() {
  DeactivateAim();
  if (animationScript) animationScript->SetDisengage();
  engaging = false;
  if (canOverrideBehaviour) SetBehaviour();
  if (gunScript) gunScript->EndEngage();
}

void BaseScript::SetMyTarget(Ref<Node> enemy, Ref<Node> lineOfSightTarget) {
  targetTransform = enemy;
  if (headLookScript) headLookScript->SetTargetTransform(enemy);
  if (gunScript) gunScript->AssignTarget(enemy, lineOfSightTarget);
}

void BaseScript::ActivateAim() {
  if (headLookScript && !headLookScript->isEnabled) headLookScript->Activate();
}

void BaseScript::DeactivateAim() {
  if (headLookScript) headLookScript->Deactivate();
}

// Guards staggers and grenade throws, which would break off whatever is moving the body. Advanced
// cover counts too, as the body then stands apart from the node.
bool BaseScript::CanInterruptBody() const {
  return !isDodging && !isMeleeing && !inParkour && !isStaggered && !navI->OnNavmeshLink() &&
         !(useAdvancedCover && inCover) && canOverrideBehaviour;
}

// Needs a clear line from the eyes to the target, a target farther off than `minDistToDodge`, and
// a gun that is not firing. The dodge locks out other overrides, and WaitBetweenDodges holds off
// the next one.
void BaseScript::CheckToSeeIfWeShouldDodge() {
  if (!shouldTryAndDodge || !myTransform || !targetTransform) return;
  if (inCover || isDodging || isSprinting || isStaggered || inParkour) return;
  const Vec3 target = targetTransform->Position();
  if (engine::Linecast(GetEyePos(), target, layerMask, engine::Triggers::kIgnore)) return;
  if (engine::Distance(myTransform->Position(), target) <= minDistToDodge) return;
  if (gunScript && gunScript->IsFiring()) return;
  if (!canOverrideBehaviour) return;
  StartOverride(AIBehaviour::Dodging, true);
  Run(WaitBetweenDodges());
}

engine::Routine BaseScript::WaitBetweenDodges() {
  // A false flag means that a wait is already running or that dodging is turned off; going on
  // would switch it on at the end.
  if (!shouldTryAndDodge) co_return;
  shouldTryAndDodge = false;
  co_await engine::Seconds(dodgingTime + timeBetweenLoSDodges);
  shouldTryAndDodge = true;
}

void BaseScript::StaggerAgent() {
  if (!CanInterruptBody()) return;
  isStaggered = true;
  StartOverride(AIBehaviour::Stagger, false);
  Run(WaitBetweenDodges());
}

// Shares `isStaggered` with the stagger, which makes the animation script stop feeding movement
// and hold the body. The throw's values are stored before the override starts, so that the
// behaviour finds them in place.
void BaseScript::ThrowGrenade(Ref<Node> grenade, Vec3 position, Ref<Node> spawn) {
  if (!CanInterruptBody()) return;
  grenadeSpawn = spawn;
  targetPos = position;
  grenadeTemplate = grenade;
  isStaggered = true;
  StartOverride(AIBehaviour::ThrowGrenade, false);
  Run(WaitBetweenDodges());
}

void BaseScript::HearSound(Vec3 position) { Run(HearSoundSoon(position)); }

// The position is kept even if a lock then refuses the override. The override sets no lock itself,
// so a grenade warning can still interrupt the investigation.
engine::Routine BaseScript::HearSoundSoon(Vec3 position) {
  co_await engine::Seconds(0.1f);
  lastHeardNoisePos = position;
  StartOverride(AIBehaviour::InvestigateSound, false);
}

void BaseScript::WarnOfGrenade(Ref<Node> grenade, float distance) {
  if (!canOverrideBehaviour || !shouldRunFromGrenades) return;
  transformToRunFrom = grenade;
  distToRunFromGrenades = distance;
  StartOverride(AIBehaviour::RunFromGrenade, true);
}

bool BaseScript::SetDynamicObject(Ref<Node> transform, const std::string& animation,
                                  const std::string& method, bool requireEngaging, float wait) {
  if (isDodging || (requireEngaging && !engaging) || !canOverrideBehaviour ||
      !canUseDynamicObject) {
    return false;
  }
  movementTargetTransform = transform;
  dynamicObjectAnimation = animation;
  methodToCall = method;
  const auto behaviour = node().Add<DynamicObject>();
  // The behaviour it interrupts ends first: leaving cover would undo the object's stopping
  // distance.
  SetOverrideBehaviour(behaviour, true);
  behaviour->StartDynamicObject(transform, animation, method, requireEngaging, wait);
  return true;
}

// A dodge is broken off to cross the link. Under another lock this returns, and OnLateFrame tries
// again next frame while the soldier is still on the link.
void BaseScript::StartParkour() {
  if (currentBehaviour && currentBehaviour.As<Dodge>()) {
    EndCurrentBehaviour();
    canOverrideBehaviour = true;  // The lock was the dodge's.
  }
  if (!canOverrideBehaviour) return;
  // Raised before the override so that OnLateFrame does not start a second crossing while the
  // first is under way.
  inParkour = true;
  StartOverride(AIBehaviour::Parkour, true);
}

// Starts the turn and the blow in the animation script and times the damage separately.
// `isMeleeing` stays set until StopMelee, which the animation routine calls at its end.
engine::Routine BaseScript::Melee() {
  isMeleeing = true;
  DeactivateAim();
  SetSpeed(0);
  if (animationScript) animationScript->StartMeleeNow();
  co_await engine::Seconds(timeUntilMeleeDamageIsDealt);
  if (!targetTransform || !myTargetScript || !myTargetScript->currentEnemyTarget) co_return;
  // `meleeRange` already holds the squared range, and is squared once more here.
  if (engine::SqrDistance(myTransform->Position(), targetTransform->Position()) <=
      meleeRange * meleeRange) {
    if (const auto enemy = myTargetScript->currentEnemyTarget->targetScript) {
      if (enemy->healthScriptHolder) enemy->healthScriptHolder->Send("Damage", meleeDamage);
    }
  }
}

void BaseScript::StopMelee() {
  SetProperSpeed();
  isMeleeing = false;
  ActivateAim();
}

// Behaviours are killed before the death messages go out, and LeaveBody runs before the node is
// destroyed, as the animation script would otherwise take the body with it. The disabled state
// makes a second call return at once.
void BaseScript::KillAI() {
  if (!IsEnabled()) return;
  for (Ref<CustomAIBehaviour> behaviour : {combatBehaviour, idleBehaviour, tacticalBehaviour}) {
    if (behaviour) behaviour->KillBehaviour();
  }
  if (currentBehaviour) currentBehaviour->KillBehaviour();
  node().Send("OnAIDeath");
  // The body walks on its own, with the hit boxes; its parts hear of the death too.
  if (animationScript && animationScript->myAIBodyTransform) {
    animationScript->myAIBodyTransform->Broadcast("OnAIDeath");
  }
  if (spawnerScript) spawnerScript->AgentDied();
  if (animationScript) animationScript->LeaveBody(timeUntilBodyIsDestroyedAfterDeath);
  SetEnabled(false);
  node().Destroy();
}

// A pause wins over the speed asked for, and that speed is not remembered.
void BaseScript::SetSpeed(float speed) { navI->SetSpeed(isPaused ? 0 : speed); }

void BaseScript::SetSprintSpeed() {
  SetSpeed(sprintSpeed);
  isSprinting = true;
}

void BaseScript::SetProperSpeed() { SetSpeed(engaging ? runSpeed : idleSpeed); }

void BaseScript::SetOrigStoppingDistance() { navI->SetStoppingDistance(origAgentStoppingDist); }

// Unpausing only lifts the block; the navigation gets a speed again with the next call that sets
// one.
void BaseScript::SetPaused(bool paused) {
  isPaused = paused;
  if (paused) navI->SetSpeed(0);
}

bool BaseScript::HaveCover() const { return currentCoverNodeScript || foundDynamicCover; }

List<int> BaseScript::GetEnemyIDsFromTargetObj() const {
  return myTargetScript ? myTargetScript->enemyTeamsIDs : List<int>{};
}

Ref<engine::Component> BaseScript::GetAgent() const {
  return navI ? Ref<engine::Component>(navI->agent) : nullptr;
}

Vec3 BaseScript::GetEyePos() const {
  if (myTargetScript && myTargetScript->eyeTransform) {
    return myTargetScript->eyeTransform->Position();
  }
  return myTransform->Position();
}

// Looser than CanInterruptBody: melee, cover and the override lock do not count here, but using an
// object does.
bool BaseScript::CanStartCommand() const {
  return !isStaggered && !isDodging && !inParkour && !usingDynamicObject;
}

}  // namespace ostrel
