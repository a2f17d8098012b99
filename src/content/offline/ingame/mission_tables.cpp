#include "content/offline/ingame/mission_tables.h"

#include "content/offline/landscape/battlefield.h"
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

}  // namespace content
