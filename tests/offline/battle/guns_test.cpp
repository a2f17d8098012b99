/*
 * Checks how guns load, fire, aim and sway by letting game time pass with one soldier straight
 * ahead to count the hits. Build hangs the gun under an eye that also carries the ray gun, lets
 * the test change the gun's values and then runs one frame, so a gun with an empty clip and a
 * reserve is already reloading when the test gets it. Trigger and zoom are static flags of
 * UIcontrol, which a test sets before it advances the time.
 */
#include "battle_fixture.h"
#include "engine/platform/preferences.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/weapons/generic_shooter.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/battle/weapons/weapon_sway.h"
#include "offline/menu/upgradepage.h"

namespace offline::battle {
namespace {

/// A gun in front of the ray gun, with a soldier ten metres ahead to count the shots.
class GunsTest : public BattleTest {
 protected:
  void SetUp() override {
    // The two flags below are static and outlive a test, so they are put back before the next gun
    // is built.
    BattleTest::SetUp();
    UIcontrol::Enableshoot = false;
    UIcontrol::Enablezoom = false;
  }

  template <class Gun>
  Ref<Gun> Build(const std::function<void(Gun&)>& setUp = {}) {
    Ref<Gun> gun;
    engine::BuildWhole([&] {
      eye = engine::CreateNode("Eye", {0, 1, 0});
      eye->Add<raycastfire>();
      const Ref<Node> node = eye->AddChild("Gun");
      gun = node->Add<Gun>();
      gun->rayfirer = eye;
      gun->normalposition = {0.2f, -0.2f, 0.3f};
      gun->aimposition = {0, -0.1f, 0.25f};
      gun->speed = 1;
      gun->node().SetLocalPosition(gun->normalposition);
      // Runs after the defaults above and before the first frame, so a test can replace any of
      // them and the gun starts with the test's values.
      if (setUp) setUp(*gun);
      // At the height of the eye and on its +Z line, with health enough to outlast the shots of
      // these tests.
      target = AddSoldierPart({0, 1, 10});
      target->health = 1e6f;
    });
    test::RunFrames(1);
    return gun;
  }

  Ref<Node> eye;
  Ref<FakeHitBox> target;
};

// The first frame finds the clip empty and moves the bullets at once: 20 wanted, 7 in reserve, so
// 7 loaded, none left and a clip size of 7. The two reloading flags stay up longer and are down
// 1.4 s later.
TEST_F(GunsTest, AShortLastRefillEmptiesTheReserveAndShrinksTheClipForGood) {
  const auto gun = Build<GenericShooter_Assault>([](GenericShooter_Assault& g) {
    g.ammoToReload = 20;
    g.ammo = 7;
    g.currentammo = 0;
  });
  EXPECT_EQ(gun->currentammo, 7);
  EXPECT_EQ(gun->ammo, 0);
  EXPECT_EQ(gun->ammoToReload, 7);
  EXPECT_TRUE(gun->isreloading);
  EXPECT_TRUE(playercontroller::IsReloading);
  test::Advance(1.4f);
  EXPECT_FALSE(gun->isreloading);
  EXPECT_FALSE(playercontroller::IsReloading);
}

// With 3 in the clip and 7 in reserve, one kind of gun ends with 10 and the other with 7, its 3
// old bullets gone.
TEST_F(GunsTest, ClipPlayingGunsTopTheClipUpWhileAssaultGunsRefillIt) {
  const auto clips = Build<genericShooter>([](genericShooter& g) { g.currentammo = 3; });
  clips->ammo = 7;
  clips->reload();
  EXPECT_EQ(clips->currentammo, 10);
  EXPECT_EQ(clips->ammo, 0);

  Ref<GenericShooter_Assault> assault;
  engine::BuildWhole([&] {
    assault = eye->AddChild("Rifle")->Add<GenericShooter_Assault>();
    assault->currentammo = 3;
    assault->ammo = 7;
  });
  test::RunFrames(1);
  assault->reload();
  EXPECT_EQ(assault->currentammo, 7);
}

TEST_F(GunsTest, HoldingTheTriggerFiresOnceEveryShotDelay) {
  const auto gun = Build<GenericShooter_Assault>([](GenericShooter_Assault& g) {
    g.Shootdelay = 0.25f;
    g.currentammo = 30;
  });
  UIcontrol::Enableshoot = true;
  test::Advance(1.0f);
  UIcontrol::Enableshoot = false;
  // One second holds four delays of 0.25 s, which gives four shots, or five when one falls at each
  // end.
  EXPECT_GE(target->hits, 4);
  EXPECT_LE(target->hits, 5);
  EXPECT_EQ(gun->currentammo, 30 - target->hits);
}

TEST_F(GunsTest, TheLauncherLoadsFromTheStoreAndSpendsAStoredShotEachTime) {
  // Stored before Build because the launcher takes its stock on its first frame: of the 2, one is
  // loaded and one is its reserve.
  engine::Preferences::SetInt(menu::Upgradepage::Launchersavailable, 2);
  const auto launcher = Build<GenericShooter_Assault>([](GenericShooter_Assault& g) {
    g.IsLauncher = true;
    g.ammoToReload = 1;
    g.Shootdelay = 1;
    g.shell = engine::Template("GunsTestShell", [](Ref<Node>) {});
    g.shellPos = g.rayfirer;
  });
  EXPECT_EQ(launcher->currentammo, 1) << "loaded on its first frame";
  EXPECT_EQ(launcher->ammo, 1);
  // Lets the loading finish first. The trigger is then held for 0.1 s, well under the 1 s delay,
  // so a single shot goes off.
  test::Advance(2);
  UIcontrol::Enableshoot = true;
  test::Advance(0.1f);
  UIcontrol::Enableshoot = false;
  EXPECT_EQ(target->hits, 1);
  EXPECT_EQ(engine::Preferences::GetInt(menu::Upgradepage::Launchersavailable), 1);
  EXPECT_TRUE(launcher->Bulletshells.empty()) << "a launcher throws no shells";
}

TEST_F(GunsTest, AnEmptyGunWithNoReserveDoesNotFire) {
  const auto gun = Build<GenericShooter_Assault>([](GenericShooter_Assault& g) {
    g.currentammo = 0;
    g.ammo = 0;
  });
  UIcontrol::Enableshoot = true;
  test::Advance(0.5f);
  EXPECT_EQ(target->hits, 0);
  EXPECT_FALSE(gun->canfire);
  EXPECT_FALSE(gun->isreloading);
}

TEST_F(GunsTest, AReloadingGunStaysAtTheHipUntilItIsDone) {
  const auto gun = Build<GenericShooter_Assault>([](GenericShooter_Assault& g) {
    g.currentammo = 0;
    g.ammo = 40;
  });
  UIcontrol::Enablezoom = true;
  // The reload begun on the first frame still runs after 1 s. After 2 s it is over and the gun has
  // also had time to reach the aim.
  test::Advance(1.0f);
  EXPECT_TRUE(test::IsNear(gun->node().LocalPosition(), gun->normalposition));
  test::Advance(1.0f);
  EXPECT_TRUE(test::IsNear(gun->node().LocalPosition(), gun->aimposition));
}

TEST_F(GunsTest, AHiddenGunDoesNothingAndKeepsItsBullets) {
  const auto gun =
      Build<GenericShooter_Assault>([](GenericShooter_Assault& g) { g.currentammo = 12; });
  gun->Weapondeselected = true;
  UIcontrol::Enableshoot = true;
  test::Advance(0.5f);
  EXPECT_EQ(target->hits, 0);
  EXPECT_EQ(gun->currentammo, 12);
}

TEST_F(GunsTest, SwayStaysStillAndFiniteWhilePaused) {
  Ref<weaponSway> sway;
  Build<GenericShooter_Assault>([&](GenericShooter_Assault& g) {
    sway = g.node().Add<weaponSway>();
    sway->myCamera = g.rayfirer;
  });
  const Quat before = sway->node().LocalRotation();
  // At scale 0 a frame takes no time, so a turn speed found by dividing by that time would not be
  // finite. The eye is turned 40 degrees to bring such a case about.
  engine::Time::SetScale(0);
  eye->SetEulerAngles({0, 40, 0});
  test::RunFrames(3);
  EXPECT_TRUE(engine::IsFinite(sway->node().LocalRotation()));
  EXPECT_LT(engine::Angle(sway->node().LocalRotation(), before), 0.01f);
  engine::Time::SetScale(1);
  eye->SetEulerAngles({0, 60, 0});
  test::RunFrames(2);
  EXPECT_GT(engine::Angle(sway->node().LocalRotation(), before), 0.01f) << "turning tilts it";
}

}  // namespace
}  // namespace offline::battle
