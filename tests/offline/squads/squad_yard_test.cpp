#include "content/application.h"
#include "playing/playthrough.h"

namespace {

using SquadYard = test::Playthrough;

std::size_t Count(const playtest::Driver& game, std::string_view className) {
  return game.Objects(className).size();
}

TEST_F(SquadYard, TheSquadFightsOnWithoutItsCaptainWhileWavesComeAndBarrelsGoUp) {
  playtest::Driver& game = Launch({.scene = "SquadYard"});
  game.RunFrames();
  ASSERT_EQ(Count(game, "BaseScript"), 5u);
  ASSERT_EQ(Count(game, "ExplosiveBarrelScript"), 4u);
  bool ordered = false;
  bool orderedAfterTheCaptain = false;
  bool vaulted = false;
  bool barrelsChained = false;
  // Soldiers come into the yard only with a wave; the next comes once the last of the one before
  // has fallen, which takes from half a minute to two and a half. Once the squad is gone nothing
  // more happens.
  std::size_t soldiers = Count(game, "BaseScript");
  int waves = 0;
  const auto squad = [&] {
    return Count(game, "FormationFollower") + Count(game, "CaptainScript");
  };
  for (int look = 0; look < 960 && squad() > 0 &&
                     !(orderedAfterTheCaptain && vaulted && barrelsChained && waves >= 2);
       ++look) {
    game.Wait(0.25f);
    const std::size_t orders = Count(game, "FlankBehaviour") + Count(game, "SuppressBehaviour");
    ordered = ordered || orders > 0;
    orderedAfterTheCaptain =
        orderedAfterTheCaptain || (ordered && orders > 0 && Count(game, "CaptainScript") == 0);
    vaulted = vaulted || Count(game, "Parkour") > 0;
    // All four go within a second of the first.
    barrelsChained = barrelsChained || Count(game, "ExplosiveBarrelScript") == 0;
    const std::size_t now = Count(game, "BaseScript");
    if (now > soldiers) ++waves;
    soldiers = now;
  }
  EXPECT_TRUE(ordered);
  EXPECT_TRUE(orderedAfterTheCaptain);
  EXPECT_TRUE(vaulted);
  EXPECT_TRUE(barrelsChained);
  EXPECT_GE(waves, 2);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

}  // namespace
