/*
 * Scores one fighter at intervals by the crowd round it. OnFrame counts down to Adjust, which asks
 * the current controller for the targets of the chosen teams and hands the score to the
 * TargetScript. OnCreate has to run first, as it settles the target script, the teams and the
 * squared radius.
 */
#include "offline/ostrel/adjust_priority_script.h"

#include "engine/render/debug_draw.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/target_script.h"

namespace ostrel {

void AdjustPriorityScript::OnCreate() {
  if (!targetScript) targetScript = node().Get<TargetScript>();
  if (teamNumbersToLookFor.empty() && targetScript) {
    teamNumbersToLookFor.push_back(targetScript->myTeamID);
  }
  SetRadiusToIncrease(radiusToIncreasePriority);
}

void AdjustPriorityScript::OnFrame() {
  curCycleTime -= engine::Time::Delta();
  if (curCycleTime > 0) return;
  curCycleTime = cycleTime;
  Adjust();
}

void AdjustPriorityScript::Adjust() {
  const auto controller = ControllerScript::currentController;
  if (!targetScript || !controller) return;
  targetScript->targetPriority = -1;
  // The score starts at -1, so with the default step of 2 one target gives 1 and two give 3, while
  // an empty radius leaves -1 and skips the enemy update.
  newPriority = -1;
  const Vec3 here = node().Position();
  for (const Target& target : controller->GetCurrentTargetsWithIDs(teamNumbersToLookFor)) {
    if (target.transform &&
        engine::SqrDistance(target.transform->Position(), here) < radiusSquared) {
      newPriority += amountToIncreasePerTargetFound;
    }
  }
  targetScript->targetPriority = newPriority;
  if (newPriority <= 0) return;
  // Enemies choose afresh, now that this fighter stands out.
  controller->UpdateAllEnemiesEnemyLists();
}

void AdjustPriorityScript::OnLateFrame() {
  if (!(showRadius || alwaysShow) || !engine::IsDebugDrawEnabled()) return;
  engine::DebugSphere(node().Position(), radiusToIncreasePriority, engine::Color::Hex(0xC060F0));
}

}  // namespace ostrel
