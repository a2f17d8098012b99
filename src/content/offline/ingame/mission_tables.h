#pragma once

#include "engine/core/vocabulary.h"

namespace offline::battle {
class UIcontrol;
}  // namespace offline::battle

/// What each of the offline game's 30 missions asks and pays, for the mission controller's tables.
namespace content {
using namespace engine::vocabulary;

struct MissionTables {
  List<int> targets;      ///< Kills needed, by mission number less 1.
  List<int> enemyCounts;  ///< Soldiers dropped, by mission number less 1.
  List<int> health;       ///< Of each soldier, by mission number less 1.
  List<int> rewards;      ///< Coins, by the mission number itself: entry 0 is never paid.
};

/// Missions grow from a handful of soldiers to several helicopter passes of them.
const MissionTables& OfflineMissionTables();

/// The mission controller with these tables. It comes first, so that it is created before
/// anything that reads it.
Ref<offline::battle::UIcontrol> AddMissionController();

}  // namespace content
