/*
 * Plays the FiringRange scene through the driver: keys, mouse and wheel go in, and texts, objects
 * and the camera's position are read back. Each test launches the scene afresh and waits a second
 * before acting. Ammunition is read from the screen as magazine and reserve, such as 30/90, so the
 * waits must cover switching and reloading.
 */
#include "playing/playthrough.h"

namespace {

using engine::Key;
using FiringRange = test::Playthrough;

// Compares the whole text, so looking for 5 does not match 0/5 or 15.
bool ShowsExactly(const playtest::Driver& game, std::string_view text) {
  return std::ranges::any_of(game.Texts(), [&](const auto& shown) { return shown.text == text; });
}

std::size_t TargetsStanding(const playtest::Driver& game) {
  return game.Objects("DestructibleObject").size();
}

TEST_F(FiringRange, ACarbineEmptiedIntoATargetBreaksItAndReloadsFromTheReserve) {
  playtest::Driver& game = Launch({.scene = "FiringRange"});
  game.Wait(1);
  const std::size_t standing = TargetsStanding(game);
  ASSERT_GT(standing, 0u);
  game.Press(Key::kTab);
  EXPECT_FALSE(game.Shows("Press Tab"));
  game.Press(Key::k2);
  game.Wait(1.5f);
  EXPECT_TRUE(ShowsExactly(game, "30/90"));
  // The nearest board down the left lane: 7 degrees left, 3 down.
  game.MoveMouse({-47, -17});
  // A magazine of 30 lasts 3 s at the rate given below, within the 5 s allowed.
  game.KeyDown(Key::kMouseLeft);
  // Ten shots a second.
  game.Until(
      "an empty magazine", [&] { return ShowsExactly(game, "0/90"); }, 5);
  game.Wait(0.3f);  // Still held, so the empty magazine goes out.
  game.KeyUp(Key::kMouseLeft);
  EXPECT_EQ(TargetsStanding(game), standing - 1);
  game.Wait(2.5f);
  // The 30 rounds came out of the reserve: 90 - 30 = 60.
  EXPECT_TRUE(ShowsExactly(game, "30/60"));
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(FiringRange, TheWalkerRunsCrouchesAndThrowsAGrenadeByKeys) {
  playtest::Driver& game = Launch({.scene = "FiringRange"});
  game.Wait(1);
  const float start = game.Camera().position.z;
  game.KeyDown(Key::kW);
  game.Wait(1);
  const float walked = game.Camera().position.z - start;
  game.KeyDown(Key::kLeftShift);
  game.Wait(1);
  // Takes off the first second's way: from 0 to 4 and then to 11 gives 4 walked and 7 run, which
  // passes the factor of 1.5.
  const float ran = game.Camera().position.z - start - walked;
  game.KeyUp(Key::kLeftShift);
  game.KeyUp(Key::kW);
  EXPECT_GT(walked, 3);
  EXPECT_GT(ran, walked * 1.5f);

  const float standingEye = game.Camera().position.y;
  game.Press(Key::kC);
  game.Wait(0.5f);
  EXPECT_LT(game.Camera().position.y, standingEye - 0.5f);
  game.Press(Key::kC);
  game.Wait(0.5f);
  EXPECT_NEAR(game.Camera().position.y, standingEye, 0.05f);

  EXPECT_TRUE(ShowsExactly(game, "5"));  // Grenades.
  game.KeyDown(Key::kG);
  game.Wait(1.3f);
  game.KeyUp(Key::kG);
  EXPECT_TRUE(ShowsExactly(game, "4"));
  // Lets the grenade run its course, so that faults from it are counted too.
  game.Wait(3);
  EXPECT_EQ(game.TakeStats().faults, 0);
}

TEST_F(FiringRange, TheWheelAndTheNumbersSwitchWeaponsEachWithItsOwnMagazine) {
  playtest::Driver& game = Launch({.scene = "FiringRange"});
  game.Wait(1);
  game.Press(Key::k1);
  game.Wait(1.2f);
  game.Press(Key::kMouseLeft);
  game.Wait(0.5f);
  // One shot of 12 is gone and the reserve untouched; the reload later moves one round over, for
  // 12/35.
  EXPECT_TRUE(ShowsExactly(game, "11/36"));
  game.Scroll(-1);
  game.Wait(1.2f);
  EXPECT_TRUE(ShowsExactly(game, "30/90"));
  game.Scroll(1);
  game.Wait(1.2f);
  EXPECT_TRUE(ShowsExactly(game, "11/36"));
  game.Press(Key::kR);
  game.Wait(2.5f);
  EXPECT_TRUE(ShowsExactly(game, "12/35"));

  // Bare hands show no cartridge icon; the next gun shows it again.
  const auto iconShown = [&] {
    return std::ranges::any_of(game.Objects("Text"),
                               [](const auto& shown) { return shown.name == "PrimaryFireIcon"; });
  };
  EXPECT_TRUE(iconShown());
  game.Press(Key::k0);
  game.Wait(1.2f);
  EXPECT_FALSE(iconShown());
  game.Press(Key::k2);
  game.Wait(1.2f);
  EXPECT_TRUE(iconShown());
}

}  // namespace
