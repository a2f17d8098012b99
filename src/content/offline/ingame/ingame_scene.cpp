/*
 * Builds the scene "Ingame1" for the selected mission, with each builder fed by what earlier ones
 * return. The HUD needs the mission controller, the sky drop and the player need the HUD's sticks
 * and map texture, and the soldiers need the battlefield, so the calls in BuildIngame cannot be
 * reordered freely.
 */
#include "content/offline/ingame/ingame_scene.h"

#include <algorithm>

#include "content/offline/dressing/level_dressing.h"
#include "content/offline/ingame/ingame_hud.h"
#include "content/offline/ingame/mission_pool.h"
#include "content/offline/ingame/mission_tables.h"
#include "content/offline/ingame/sky_drop.h"
#include "content/offline/ingame/tutorial_overlays.h"
#include "content/offline/landscape/battlefield.h"
#include "content/offline/player/first_person_player.h"
#include "content/offline/soldiers/mission_soldiers.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"

namespace content {
namespace {

using offline::battle::UIcontrol;

void BuildIngame() {
  // Missions count from 1, so the clamp keeps the index mission - 1 below within field.missions: a
  // 0 becomes mission 1.
  const int mission = std::clamp(UIcontrol::Levelselected, 1, kBattlefieldMissions);
  const Ref<UIcontrol> controller = AddMissionController();
  const Battlefield field = BuildBattlefield(mission);
  AddLevelDressing(field, mission);
  const IngameHud hud = BuildIngameHud(controller);
  List<Vec3> starts;
  // The starts of all missions are collected, not just the selected one's, because BuildSkyDrop
  // makes a numbered node for each.
  for (const MissionGround& ground : field.missions) starts.push_back(ground.helicopterStart);
  BuildSkyDrop(hud, starts, field.landingArea);
  const Vec3 fight = field.missions[mission - 1].fightCentre;
  BuildPlayer({.position = fight, .moveStick = hud.moveStick, .map = hud.map});
  BuildMissionPool();
  AddMissionSoldiers(field, mission);
  engine::CreateNode("Setplayerposition", fight)->Add<offline::battle::Setplayerposition>();
  BuildTutorialOverlays(hud);
}

}  // namespace

engine::SceneDefinition IngameScene() {
  return {.name = "Ingame1", .build = BuildIngame, .preparations = BattlefieldPreparations()};
}

}  // namespace content
