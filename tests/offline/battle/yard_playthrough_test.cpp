/*
 * Plays the practice yard through the driver's keys, mouse buttons and fingers, then reads the
 * game's own state to see what came of it. Each test launches the yard and lets a second pass
 * before acting. The fixture's helpers look up the player, the first gun, the boards and the pool
 * afresh at each call, so they need a launched scene. The first test is one long session in which
 * later steps build on what earlier ones left behind, so its order matters.
 */
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "engine/ui/widget.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/projectiles/poolmanager.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/battle/weapons/practice_target.h"
#include "offline/menu/upgradepage.h"
#include "playing/playthrough.h"

namespace offline::battle {
namespace {

using engine::Key;
using engine::Preferences;
using menu::Upgradepage;
using playtest::Driver;

/// The practice yard, played by input alone: the player starts on foot, 40 m from a board that
/// stands straight ahead at eye height.
class YardPlaythrough : public test::Playthrough {
 protected:
  static Ref<playercontroller> Player() { return playercontroller::Obj; }
  static Vec3 Position() { return Player()->node().Position(); }
  // Taken from slot 0 of the guns and not from what is in hand.
  static Ref<GenericShooter_Assault> Pistol() {
    return Player()->Allguns[0]->Get<GenericShooter_Assault>();
  }
  static int BoardsDown() {
    int down = 0;
    for (const Ref<PracticeTarget>& board : engine::FindAll<PracticeTarget>()) {
      if (board->IsDown()) ++down;
    }
    return down;
  }
  // Counts the copies in use in one pool entry. Copies are switched on and off, so an active one
  // stands for a grenade or blast now in the world; empty slots are skipped.
  static int ActiveIn(int entry) {
    int active = 0;
    for (const Ref<Node>& copy : Poolmanager::Obj->Allbulletobjects[entry].Objectpool) {
      if (copy && copy->IsActive()) ++active;
    }
    return active;
  }
};

TEST_F(YardPlaythrough, ByKeysAndMouseThePlayerShootsReloadsAimsCrouchesThrowsAndLaunches) {
  Driver& game = Launch({.scene = "PlayerYard"});
  game.Wait(1);
  // The counter is static, so it starts from zero here and the 1 expected below belongs to this
  // burst.
  UIcontrol::Noofheadshots = 0;
  const int reserve = Pistol()->ammo;

  game.KeyDown(Key::kMouseLeft);
  game.Wait(1.5f);
  game.KeyUp(Key::kMouseLeft);
  EXPECT_EQ(BoardsDown(), 1) << "the board ahead is shot down";
  EXPECT_EQ(UIcontrol::Noofheadshots, 1);
  game.KeyDown(Key::kMouseLeft);
  game.Wait(1.5f);
  game.KeyUp(Key::kMouseLeft);
  // Either outcome passes, because the button may be released during the reload or after the clip
  // is full.
  EXPECT_TRUE(Pistol()->isreloading || Pistol()->currentammo == Pistol()->ammoToReload);
  EXPECT_LT(Pistol()->ammo, reserve) << "the empty clip was refilled from the reserve";

  // A reload may still be running at this point, so it gets time to end before the aim is tested.
  game.Wait(2);
  game.Press(Key::kMouseRight);
  game.Wait(1);
  EXPECT_TRUE(UIcontrol::Enablezoom);
  // The two bounds, below 55 and above 60, leave a gap, so a view stuck halfway fails one of the
  // checks.
  EXPECT_LT(game.Camera().fieldOfView, 55);
  game.Press(Key::kMouseRight);
  game.Wait(1);
  EXPECT_GT(game.Camera().fieldOfView, 60);

  game.Press(Key::kC);
  game.Wait(0.6f);
  EXPECT_LT(game.Camera().position.y, Position().y + 1.2f);
  game.Press(Key::kC);
  // Measured after the second press of C, so the walk is made standing up.
  const Vec3 start = Position();
  game.KeyDown(Key::kW);
  game.Wait(1);
  game.KeyUp(Key::kW);
  EXPECT_GT(engine::Distance(Position(), start), 5);

  // Asserted, since the counts that follow start from it: 2 in stock, 1 after the throw.
  ASSERT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 2);
  game.Press(Key::kG);
  game.Wait(1.1f);
  EXPECT_EQ(ActiveIn(Poolmanager::kPlayerGrenade), 1) << "out of the hand";
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Grenadesavailable), 1);
  // About 4.2 seconds after the key, the grenade's copy must be back in the pool while the blast's
  // copy is still active. A longer wait could miss the blast.
  game.Wait(3.1f);
  EXPECT_EQ(ActiveIn(Poolmanager::kPlayerGrenade), 0);
  EXPECT_EQ(ActiveIn(Poolmanager::kGrenadeBlast), 1) << "it went off";

  ASSERT_EQ(Preferences::GetInt(Upgradepage::Launchersavailable), 1);
  game.Press(Key::kQ);
  EXPECT_TRUE(Player()->IsLauncherenabled);
  game.Wait(2.5f);
  game.KeyDown(Key::kMouseLeft);
  game.Wait(0.2f);
  game.KeyUp(Key::kMouseLeft);
  // The rocket is found by its object name in the scene, whereas its blast is counted in the pool.
  EXPECT_EQ(game.Objects("ProjectileDestoy").size(), 1u) << "a rocket in flight";
  EXPECT_EQ(Preferences::GetInt(Upgradepage::Launchersavailable), 0);
  game.Wait(2.5f);
  EXPECT_TRUE(game.Objects("ProjectileDestoy").empty());
  EXPECT_EQ(ActiveIn(Poolmanager::kRocketBlast), 1);
  game.Press(Key::kQ);
  EXPECT_FALSE(Player()->IsLauncherenabled);
  EXPECT_EQ(Player()->Allguns[0]->LocalScale(), engine::kOne);
}

TEST_F(YardPlaythrough, TheFirstPistolOutlastsANewcomersLongFight) {
  // A newcomer's pace: a short burst every three seconds, most of them missing, through the two
  // and a half minutes that a hard first mission can take. Nothing in a mission hands out rounds.
  Driver& game = Launch({.scene = "PlayerYard"});
  game.Wait(1);
  // Clip and reserve together: a reload moves rounds from one to the other, so a drop in the sum
  // means that shots were fired.
  const auto rounds = [] { return Pistol()->currentammo + Pistol()->ammo; };
  int dry = 0;
  for (int burst = 0; burst < 50; ++burst) {
    const int before = rounds();
    game.KeyDown(Key::kMouseLeft);
    game.Wait(0.5f);
    game.KeyUp(Key::kMouseLeft);
    game.Wait(2.5f);  // Long enough for a reload that the burst began.
    if (rounds() == before) ++dry;
  }
  EXPECT_EQ(dry, 0) << "bursts in which the trigger fired nothing, with " << rounds() << " left";
  EXPECT_GT(rounds(), 0);
}

TEST_F(YardPlaythrough, ASoldiersRayFindsThePlayerAndHurtsIt) {
  Driver& game = Launch({.scene = "PlayerYard"});
  game.Wait(1);
  const Vec3 muzzle = Position() + Vec3(0, 1.3f, 10);
  // The direction is the target minus the muzzle, (0, 0, -10), and the reach of 20 goes well past
  // the player.
  const auto hit = engine::Raycast(muzzle, Position() + Vec3(0, 1.3f, 0) - muzzle, 20);
  ASSERT_TRUE(hit);
  ASSERT_TRUE(hit->colliderNode->HasTag("Player"));
  hit->colliderNode->Send("DamagePlayer", 0.5f);
  // A full 100 less 0.5: the damage sent to the collider's node arrives at the player unscaled.
  EXPECT_FLOAT_EQ(Player()->hitpoints, 99.5f);
}

TEST_F(YardPlaythrough, ByThumbsOneFingerWalksAnotherLooksAndTheButtonFires) {
  // Written before the launch, so that the game starts with touch controls.
  WriteSettings(R"({"touch": true})");
  Driver& game = Launch({.scene = "PlayerYard"});
  game.Wait(1);
  const Vec2 stick =
      engine::FindFirst<Virtualjoystick>()->node().Get<engine::Widget>()->ScreenRect().Centre();
  const Vec3 start = Position();
  game.TouchDown(1, stick);
  game.TouchMove(1, stick + Vec2(0, 60));
  game.Wait(1);
  EXPECT_GT(engine::Distance(Position(), start), 5);
  EXPECT_LT(game.Camera().forward.y, 0.05f) << "the stick's finger does not tilt the view";
  Node& base = engine::FindFirst<Virtualjoystick>()->node();
  EXPECT_GT(base.Find("Knob")->Get<engine::Widget>()->ScreenRect().Centre().y, stick.y + 30)
      << "the knob follows the thumb";
  EXPECT_EQ(base.Find("Rim")->Get<engine::Widget>()->ScreenRect().Centre(), stick)
      << "the ring stays round the base";

  // Finger 1 still holds the stick here, so this also shows that the two fingers are told apart.
  game.TouchDown(2, {800, 400});
  game.TouchMove(2, {830, 400});
  game.Wait(0.5f);
  game.TouchUp(2, {830, 400});
  game.TouchUp(1, stick + Vec2(0, 60));
  EXPECT_GT(game.Camera().forward.x, 0.2f) << "the other finger turned it to the right";

  const int loaded = Pistol()->currentammo;
  game.TapWhenReady("Shootnow");
  EXPECT_LT(Pistol()->currentammo, loaded);
}

}  // namespace
}  // namespace offline::battle
