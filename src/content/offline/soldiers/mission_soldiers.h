#pragma once

#include "content/offline/landscape/battlefield.h"

/// What the mission scene "Ingame1" needs for its soldiers.
namespace content {
using namespace engine::vocabulary;

/// How many soldiers each mission drops, how many of them the player must kill, and how much
/// health each has, by mission number less 1. The two teams kill each other too, so the targets
/// stay well below the counts.
struct MissionSoldierTables {
  List<int> targets;
  List<int> enemyCounts;
  List<int> health;
};
const MissionSoldierTables& SoldierTablesOfMissions();

/// Adds the soldiers' side of a mission: the "AI Controller" with cover nodes at the walls and
/// props round the fight, the "Leap" and "Vault" links over its low walls, a navigation mesh over
/// it, the rules by which their deaths count, the drop zone where the helicopter's sky-divers come
/// down, the player as their target, the player's final-bullet kill-cam and the cases its guns
/// throw. Call it after the mission controller, the player and the pool are built. The mission
/// controller takes the tables above.
void AddMissionSoldiers(const Battlefield& field, int mission);

}  // namespace content
