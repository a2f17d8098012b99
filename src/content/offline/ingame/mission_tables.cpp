/*
 * Gathers the numbers of all missions into one set of tables and hands them to a new mission
 * controller. Three tables come from the soldiers' side and the rewards from the menu's, and the
 * assertion stops the build if the two sides disagree on the number of missions.
 */
#include "content/offline/ingame/mission_tables.h"

#include "content/offline/landscape/battlefield.h"
#include "content/offline/soldiers/mission_soldiers.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/menu/mission_rewards.h"

namespace content {
namespace {

MissionTables MakeTables() {
  static_assert(offline::menu::kMissionCount == kBattlefieldMissions);
  // The soldiers' tables say how many drop, how many must fall and how hard they are to kill.
  const MissionSoldierTables& soldiers = SoldierTablesOfMissions();
  MissionTables tables{
      .targets = soldiers.targets, .enemyCounts = soldiers.enemyCounts, .health = soldiers.health};
  // Entry 0 is copied along, so the indices differ: mission 5 finds its reward at 5 but its target
  // at 4.
  tables.rewards.assign(offline::menu::kMissionRewards.begin(),
                        offline::menu::kMissionRewards.end());
  return tables;
}

}  // namespace

const MissionTables& OfflineMissionTables() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const MissionTables tables = MakeTables();
  return tables;
}

Ref<offline::battle::UIcontrol> AddMissionController() {
  const auto mission = engine::CreateNode("UIcontrol")->Add<offline::battle::UIcontrol>();
  const MissionTables& tables = OfflineMissionTables();
  mission->LevelTargetValues = tables.targets;
  mission->LevelEnemycountvalues = tables.enemyCounts;
  mission->LevelHealthvalues = tables.health;
  mission->LevelRewardvalues = tables.rewards;
  return mission;
}

}  // namespace content
