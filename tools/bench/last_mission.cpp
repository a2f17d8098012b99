/*
 * Sets up the mission through static fields, then drives the game until two kinds of object have
 * appeared, so the caller receives a fight already begun.
 */
#include "bench/last_mission.h"

#include "content/application.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"

namespace bench {

std::unique_ptr<playtest::Driver> LandInTheLastMission() {
  // Both are set before the driver starts the scene that is to run with them.
  offline::battle::UIcontrol::Levelselected = kLastMission;
  offline::battle::playercontroller::Unhurtable = true;
  auto game = std::make_unique<playtest::Driver>(content::GameApplication(),
                                                 playtest::Options{.scene = "Ingame1"});
  game->Until(
      "the landing", [&] { return !game->Objects("playercontroller").empty(); }, 90);
  game->Until(
      "the first soldiers on the ground", [&] { return !game->Objects("AIproperties").empty(); },
      30);
  return game;
}

}  // namespace bench
