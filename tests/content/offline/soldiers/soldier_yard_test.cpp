#include <set>

#include "content/application.h"
#include "playing/playthrough.h"

namespace {

using SoldierYard = test::Playthrough;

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
  bool grenadeWentOff = false;
  bool someoneMoved = false;
  const std::vector<playtest::ObjectView> before = game.Objects("BaseScript");
  for (int look = 0; look < 90; ++look) {
    game.Wait(0.5f);
    grenadeWentOff = grenadeWentOff || !game.Objects("ExplosionScript").empty();
  }
  for (const playtest::ObjectView& soldier : game.Objects("BaseScript")) {
    for (const playtest::ObjectView& was : before) {
      if (was.name == soldier.name && engine::Distance(was.position, soldier.position) > 10) {
        someoneMoved = true;
      }
    }
  }
  const std::set<std::string> left = Living(game);
  EXPECT_LE(left.size(), 5u) << "too few fell";
  EXPECT_TRUE(grenadeWentOff);
  EXPECT_TRUE(someoneMoved);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
