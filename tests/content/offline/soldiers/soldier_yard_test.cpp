/*
 * Lets two teams fight in the SoldierYard scene with no input and watches the outcome: losses, a
 * grenade and movement. The driver's views of the scene are polled every half second, and what was
 * seen is kept between looks.
 */
#include <set>

#include "content/application.h"
#include "playing/playthrough.h"

namespace {

using SoldierYard = test::Playthrough;

// A set merges equal names, so the count of 8 also requires that the names differ.
std::set<std::string> Living(const playtest::Driver& game) {
  std::set<std::string> names;
  for (const playtest::ObjectView& soldier : game.Objects("HealthScript")) {
    names.insert(soldier.name);
  }
  return names;
}

TEST_F(SoldierYard, TwoTeamsFightItOutWithGunsAndGrenades) {
  playtest::Driver& game = Launch({.scene = "SoldierYard"});
  game.RunFrames();
  const std::set<std::string> start = Living(game);
  ASSERT_EQ(start.size(), 8u);
  const std::vector<playtest::ObjectView> before = game.Objects("BaseScript");
  // Within a minute half of them have fallen; a grenade may take a while longer to come.
  bool grenadeWentOff = false;
  std::size_t livingAfterAMinute = 0;
  // At half a second a look, 120 looks make the minute and 240 the limit of two. The loop ends
  // early once both results are in.
  for (int look = 1; look <= 240 && !(grenadeWentOff && livingAfterAMinute); ++look) {
    game.Wait(0.5f);
    grenadeWentOff = grenadeWentOff || !game.Objects("ExplosionScript").empty();
    if (look == 120) livingAfterAMinute = Living(game).size();
  }
  bool someoneMoved = false;
  for (const playtest::ObjectView& soldier : game.Objects("BaseScript")) {
    for (const playtest::ObjectView& was : before) {
      someoneMoved = someoneMoved || (was.name == soldier.name &&
                                      engine::Distance(was.position, soldier.position) > 10);
    }
  }
  EXPECT_LE(livingAfterAMinute, 4u);
  EXPECT_TRUE(grenadeWentOff);
  EXPECT_TRUE(someoneMoved);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
