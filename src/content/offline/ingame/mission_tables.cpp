#include "content/offline/ingame/mission_tables.h"

#include "content/offline/landscape/battlefield.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/menu/mission_rewards.h"

namespace content {
namespace {

/// A few more soldiers than kills are needed, so that one or two may be lost to a grenade's blast
/// or a fall without failing the mission.
constexpr int kSpareSoldiers = 2;

MissionTables MakeTables() {
  static_assert(offline::menu::kMissionCount == kBattlefieldMissions);
  MissionTables tables;
  for (int mission = 1; mission <= kBattlefieldMissions; ++mission) {
    const int target = 3 + mission + mission / 3;  // 4 at first, 43 in the last.
    tables.targets.push_back(target);
    tables.enemyCounts.push_back(target + kSpareSoldiers + mission / 10);
    tables.health.push_back(80 + 5 * mission);
  }
  tables.rewards.assign(offline::menu::kMissionRewards.begin(),
                        offline::menu::kMissionRewards.end());
  return tables;
}

}  // namespace

const MissionTables& OfflineMissionTables() {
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
