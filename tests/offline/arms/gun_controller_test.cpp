/*
 * Checks how a gun counts cartridges, chooses its state flags and answers the keys. Tests set clip
 * and AmmoReserve directly, then press keys through the rig or call the methods that spend and add
 * cartridges. The flags are read after frames have run, while the counters change within the
 * direct calls, except that AddAmmo works after a delay.
 */
#include "arms_rig.h"
#include "offline/battle/mission/ui_control.h"

namespace offline::arms::test {
namespace {

using engine::Key;
using Weapon = ArmsRig;

// A reload moves the smaller of the missing cartridges and the reserve. With 10 of 30 loaded and
// 50 in reserve, 20 move and leave 30 and 30; with 15 in reserve all of them move, giving 25 and
// 0.
TEST_F(Weapon, AReloadFillsTheMagazineFromTheReserveASecondLater) {
  struct Case {
    int clip, reserve, clipAfter, reserveAfter;
  };
  TakeRifle();
  for (const Case& each : {Case{10, 50, 30, 30}, Case{10, 15, 25, 0}, Case{0, 20, 20, 0}}) {
    rifle->clip = each.clip;
    rifle->AmmoReserve = each.reserve;
    rifle->AddAmmo();
    // The checks fall at 0.9 and 1.1 seconds, on both sides of the delay, so a refill that comes
    // at once or late fails.
    Advance(0.9f);
    EXPECT_EQ(rifle->clip, each.clip);
    EXPECT_EQ(rifle->AmmoReserve, each.reserve);
    Advance(0.2f);
    EXPECT_EQ(rifle->clip, each.clipAfter) << each.clip << " + " << each.reserve;
    EXPECT_EQ(rifle->AmmoReserve, each.reserveAfter) << each.clip << " + " << each.reserve;
  }
}

TEST_F(Weapon, AutomaticFireSpendsACartridgeForEverySecondCountAndNeverGoesBelowNothing) {
  TakeRifle();
  rifle->clip = 2;
  rifle->AutoFireAmmoCounter();
  EXPECT_EQ(rifle->clip, 2);  // The fire button is up.
  Hold(Key::kMouseLeft);
  // With fire held every second call takes a cartridge. The call made with the button up does not
  // count, so the first one here still leaves 2.
  for (const int expected : {2, 1, 1, 0, 0, 0}) {
    rifle->AutoFireAmmoCounter();
    EXPECT_EQ(rifle->clip, expected);
  }
  EXPECT_EQ(rifle->CounterSpeed, 2);
  rifle->SingleFireAmmoCounter();
  EXPECT_EQ(rifle->clip, 0);
}

// AddShotgunAmmo loads one shell a call: two calls bring 4 to 6, which is full, and end the loop.
// In the second half the single shell in reserve ends it at 1. No frame runs, so the shotgun need
// not be in hand.
TEST_F(Weapon, AShellReloadStopsAtAFullMagazineOrAnEmptyReserve) {
  shotgun->clip = 4;
  shotgun->ReloadLoop = true;
  shotgun->AddShotgunAmmo();
  EXPECT_TRUE(shotgun->ReloadLoop);
  shotgun->AddShotgunAmmo();
  EXPECT_EQ(shotgun->clip, 6);
  EXPECT_FALSE(shotgun->ReloadLoop);
  EXPECT_TRUE(shotgun->EndReload);

  shotgun->clip = 0;
  shotgun->AmmoReserve = 1;
  shotgun->ReloadLoop = true;
  // Cleared by hand, because the first half left it set and the last check would then prove
  // nothing.
  shotgun->EndReload = false;
  shotgun->AddShotgunAmmo();
  EXPECT_EQ(shotgun->clip, 1);
  EXPECT_EQ(shotgun->AmmoReserve, 0);
  EXPECT_TRUE(shotgun->EndReload);
}

// R is ignored at 30 of 30 and at 0, and works at 12. An empty magazine is reloaded through the
// fire button instead, as the next test shows.
TEST_F(Weapon, RReloadsOnlyAMagazineThatIsNeitherFullNorEmpty) {
  TakeRifle();
  Press(Key::kR);
  EXPECT_FALSE(rifle->Reload);
  EXPECT_TRUE(rifle->Idle);
  rifle->clip = 0;
  Press(Key::kR);
  EXPECT_FALSE(rifle->Reload);
  rifle->clip = 12;
  Press(Key::kR);
  EXPECT_TRUE(rifle->Reload);
  EXPECT_TRUE(rifle->animator->GetBool("Reload"));
  EXPECT_FALSE(rifle->animator->GetBool("Idle"));
}

// With cartridges in reserve, EmptyReload lasts while the button is held. With none, DryFire takes
// its place. Fire stays off both times.
TEST_F(Weapon, AnEmptyMagazineReloadsWhileThereIsAReserveAndClicksWhenThereIsNone) {
  TakeRifle();
  rifle->clip = 0;
  Hold(Key::kMouseLeft);
  EXPECT_TRUE(rifle->EmptyReload);
  EXPECT_FALSE(rifle->Fire);
  Release(Key::kMouseLeft);
  EXPECT_FALSE(rifle->EmptyReload);

  rifle->AmmoReserve = 0;
  Hold(Key::kMouseLeft);
  EXPECT_TRUE(rifle->DryFire);
  EXPECT_FALSE(rifle->Fire);
  EXPECT_FALSE(rifle->EmptyReload);
}

// The reserve matters for reloading only; the 30 cartridges already loaded can still be fired.
TEST_F(Weapon, WithNoReserveAMagazineWithCartridgesStillFires) {
  TakeRifle();
  rifle->AmmoReserve = 0;
  Hold(Key::kMouseLeft);
  EXPECT_TRUE(rifle->Fire);
  EXPECT_TRUE(rifle->animator->GetBool("Fire"));
}

// Enableshoot stands in for the left mouse button, also for the counters: SingleFireAmmoCounter
// takes 30 to 29 with no key down.
TEST_F(Weapon, TheTouchFireFlagFiresAndSpendsLikeTheButtonAndLetsGoWhenLowered) {
  TakeRifle();
  battle::UIcontrol::Enableshoot = true;
  RunFrames();
  EXPECT_TRUE(rifle->Fire);
  rifle->SingleFireAmmoCounter();
  EXPECT_EQ(rifle->clip, 29);
  battle::UIcontrol::Enableshoot = false;
  RunFrames();
  EXPECT_FALSE(rifle->Fire);
  EXPECT_TRUE(rifle->Idle);

  rifle->clip = 0;
  rifle->AmmoReserve = 0;
  battle::UIcontrol::Enableshoot = true;
  RunFrames();
  EXPECT_FALSE(rifle->Fire);
  EXPECT_TRUE(rifle->DryFire);
}

// The first half sprints and then tries to aim. The second crouches and then tries to sprint,
// which gives plain movement and an animator Speed of 0.5.
TEST_F(Weapon, SprintIsRefusedWhileCrouchingAndAimingWhileSprinting) {
  TakeRifle();
  Hold(Key::kW);
  Hold(Key::kLeftShift);
  EXPECT_TRUE(rifle->FastMove);
  Press(Key::kMouseRight);
  EXPECT_FALSE(rifle->isZoomed);
  // Both keys go up here, so that the sprint after crouching is a new attempt.
  Release(Key::kLeftShift);
  Release(Key::kW);

  Press(Key::kC);
  Hold(Key::kW);
  Hold(Key::kLeftShift);
  EXPECT_FALSE(rifle->FastMove);
  EXPECT_TRUE(rifle->Move);
  EXPECT_EQ(rifle->animator->GetFloat("Speed"), 0.5f);
}

TEST_F(Weapon, AimingNarrowsTheWeaponCameraAndLettingGoWidensIt) {
  rifle->zoom = 30;
  rifle->normalFOV = 60;
  TakeRifle();
  Hold(Key::kMouseRight);
  // The change of view takes time; after a second it need only be within 0.5 of its target.
  Advance(1);
  EXPECT_TRUE(rifle->isZoomed);
  EXPECT_NEAR(camera->fieldOfView, 30, 0.5f);
  Release(Key::kMouseRight);
  Advance(1);
  EXPECT_NEAR(camera->fieldOfView, 60, 0.5f);
}

TEST_F(Weapon, AGrenadeIsThrownOnlyWhileOneIsLeft) {
  TakeRifle();
  Press(Key::kG);
  EXPECT_FALSE(rifle->GrenadeThrow);  // Released again at once.
  Hold(Key::kG);
  EXPECT_TRUE(rifle->GrenadeThrow);
  // Two direct calls use up the rig's two grenades, so the next G finds none.
  rifle->ThrowGrenade();
  rifle->ThrowGrenade();
  Release(Key::kG);
  EXPECT_EQ(grenades->grenadeQuantity, 0);
  Hold(Key::kG);
  EXPECT_FALSE(rifle->GrenadeThrow);
}

// Leaving the slot switches the rifle's node off and loses its mode, while 7 and 40 are still
// there on the return. Idle is false at the end, as no DisableSelectAnim follows the second draw,
// unlike in TakeRifle.
TEST_F(Weapon, SwitchingAwayResetsTheModeAndFlagsButKeepsTheCounters) {
  rifle->HasAlternateFireMode = true;
  TakeRifle();
  Press(Key::kX);
  EXPECT_TRUE(rifle->SwitchToAlt1);
  rifle->clip = 7;
  rifle->AmmoReserve = 40;
  Press(Key::k2);
  EXPECT_FALSE(rifle->node().IsActive());
  EXPECT_TRUE(shotgun->node().IsActive());
  Press(Key::k1);
  EXPECT_FALSE(rifle->SwitchToAlt1);
  EXPECT_FALSE(rifle->Idle);
  EXPECT_EQ(rifle->clip, 7);
  EXPECT_EQ(rifle->AmmoReserve, 40);
}

TEST_F(Weapon, TheAlternateModeFiresOneShotForEachPress) {
  rifle->HasAlternateFireMode = true;
  TakeRifle();
  Press(Key::kX);
  Hold(Key::kMouseLeft);
  EXPECT_TRUE(rifle->AltFire);
  EXPECT_FALSE(rifle->Fire);
  // Ends the shot while the button is still down. The next shot in this mode needs a new press,
  // not just a held button.
  rifle->AltFireToIdle();
  RunFrames();
  EXPECT_FALSE(rifle->AltFire);  // Still held: no second shot.
}

}  // namespace
}  // namespace offline::arms::test
