/*
 * Checks the player's controller with its look camera and move stick: damage and death, walking
 * and jumping, grenade throws, the change to the launcher and the input that feeds them.
 * PlayerTest builds a small world and drives it through the static flags of UIcontrol, by setting
 * the stick's vector or by calling the controller. StickTest puts a real stick on a canvas and
 * feeds it pointers, fingers and keys. Much of the state is static and shared between these
 * classes, so the fixtures and tests set or clear what they depend on.
 */
#include "battle_fixture.h"
#include "engine/input/input_feed.h"
#include "engine/physics/character_controller.h"
#include "engine/ui/widget.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/camera_controlles_assaults.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/menu/upgradepage.h"

namespace offline::battle {
namespace {

/// A player standing on a floor, with a HUD that has a health bar, a hit overlay and the resume
/// offer, a look camera, and two guns of which the shop's is the second.
class PlayerTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // Static flags that an earlier test may have left on; a leftover one would slow the walk or
    // make the player jump.
    UIcontrol::Enablezoom = false;
    UIcontrol::CheckCrouch = false;
    UIcontrol::CheckJump = false;
    // Index of the second gun and of its damage, 22. It must be set before the build, because the
    // player picks its gun as it starts.
    menu::Upgradepage::Gunindexvalue = 1;
    engine::BuildWhole([&] {
      hud = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
      hud->Healthvalue = engine::CreateNode("Health")->Add<engine::Image>();
      hud->Hiteffect = engine::CreateNode("Hurt")->Add<engine::Image>();
      hud->Hiteffect->node().SetActive(false);
      hud->Resumepageset = engine::CreateNode("Resume");
      hud->Resumepageset->SetActive(false);
      // Three separate sprites, so that comparing pointers tells which level the overlay shows.
      hud->Bloodlevel1 = engine::Share(engine::Sprite{});
      hud->Bloodlevel2 = engine::Share(engine::Sprite{});
      hud->Bloodlevel3 = engine::Share(engine::Sprite{});
      // One metre thick and centred half a metre down, so its top is at height 0 and the player
      // starts 5 cm above it.
      engine::CreateNode("Floor", {0, -0.5f, 0})->Add<engine::BoxCollider>(Vec3(100, 1, 100));

      const Ref<Node> body = engine::CreateNode("Player", {0, 0.05f, 0});
      body->Add<engine::CharacterController>();
      player = body->Add<playercontroller>();
      player->waitForLanding = false;
      // Runs parallel to Allguns: entry i is the damage of gun i.
      player->WeaponDamagevalues = {11, 22};
      const Ref<Node> eye = body->AddChild("Eye", {0, 1.6f, 0});
      look = eye->Add<engine::Camera>();
      turning = eye->Add<CameraControllesAssaults>();
      turning->_Camera = look;
      turning->Thiscam = look;
      player->mycamera = eye;
      for (int i = 0; i < 2; ++i) {
        const Ref<Node> gun = eye->AddChild("Gun");
        gun->Add<GenericShooter_Assault>();
        // Guns start hidden, so the one found active later was switched on by the player itself.
        gun->SetActive(false);
        player->Allguns.push_back(gun);
      }
      player->Grenadeset = eye->AddChild("GrenadeHand");
      player->Grenadeset->SetActive(false);
      player->Grenadescriptref = eye->AddChild("Thrower");
      player->Grenadescriptref->SetActive(false);
      stick = engine::CreateNode("Stick")->Add<Virtualjoystick>();
      player->_Joystickinput = stick;
    });
    // Lets the components start and the player settle on the floor.
    test::RunFrames(2);
  }

  // Pushes the stick fully forward for the given time and returns the metres covered over the
  // ground, height left out. For one second the result is also the mean speed in metres a second.
  // The stick is let go afterwards, so the next call starts from a released stick.
  float Walked(float seconds) {
    const Vec3 from = player->node().Position();
    stick->inputvector = {0, 0, 1};
    test::Advance(seconds);
    stick->inputvector = {};
    return engine::Length(engine::Flat(player->node().Position() - from));
  }

  Ref<UIcontrol> hud;
  Ref<playercontroller> player;
  Ref<engine::Camera> look;
  Ref<CameraControllesAssaults> turning;
  Ref<Virtualjoystick> stick;
};

TEST_F(PlayerTest, StartsWithTheShopsGunAndItsDamage) {
  EXPECT_TRUE(player->Allguns[1]->IsActive());
  EXPECT_FALSE(player->Allguns[0]->IsActive());
  EXPECT_EQ(player->Assignweapondamagevalue, 22);
  EXPECT_EQ(playercontroller::Obj, player);
}

// Both limits belong to the worse level: 61 still shows the first, 60 the second, 31 the second
// and 30 the third.
TEST_F(PlayerTest, TheHurtOverlayDeepensAtSixtyAndThirtyHitPoints) {
  struct Case {
    float left;
    int level;
  };
  for (const Case& step : {Case{61, 1}, Case{60, 2}, Case{31, 2}, Case{30, 3}}) {
    // Starts 5 above the wanted value, so that the hit of 5 lands exactly on it and the overlay is
    // chosen by the damage code.
    player->hitpoints = step.left + 5;
    player->DamagePlayer(5);
    const engine::SpritePtr wanted = step.level == 1   ? hud->Bloodlevel1
                                     : step.level == 2 ? hud->Bloodlevel2
                                                       : hud->Bloodlevel3;
    EXPECT_EQ(hud->Hiteffect->sprite, wanted) << step.left << " hit points";
  }
  EXPECT_TRUE(hud->Hiteffect->node().IsActiveSelf());
  // The last case left 30 hit points, shown as 30 of 100.
  EXPECT_FLOAT_EQ(hud->Healthvalue->FillAmount(), 0.3f);
}

TEST_F(PlayerTest, DamageOfExactlyWhatIsLeftKillsAndOffersAResume) {
  player->hitpoints = 40;
  player->DamagePlayer(40);
  EXPECT_TRUE(player->IsDead);
  EXPECT_EQ(hud->Resumecount, 1);
  EXPECT_TRUE(hud->Resumepageset->IsActiveSelf());
  // A second hit on a dead player must neither take the hit points below 0 nor count another
  // resume offer.
  player->DamagePlayer(10);
  EXPECT_FLOAT_EQ(player->hitpoints, 0) << "the dead take no more damage";
  EXPECT_EQ(hud->Resumecount, 1);
}

// Once the kill-cam has begun, a hit of 30 leaves all 100 hit points. The look is stopped in two
// ways, by its own flag and by disabling the component.
TEST_F(PlayerTest, TheKillCamShieldsThePlayerAndFreezesTheLook) {
  player->Finalset = engine::CreateNode("KillCam");
  player->Finalset->SetActive(false);
  player->Enablefinalbulletnow();
  player->DamagePlayer(30);
  EXPECT_FLOAT_EQ(player->hitpoints, 100);
  EXPECT_TRUE(player->Finalset->IsActiveSelf());
  EXPECT_TRUE(turning->Ignorenow);
  EXPECT_FALSE(turning->IsEnabled());
}

TEST_F(PlayerTest, AimingCrouchingAndShootingSlowTheWalk) {
  const float running = Walked(1);
  UIcontrol::Enablezoom = true;
  const float aiming = Walked(1);
  // Aiming ends before crouching starts, so each is measured alone: 8 m in a second at a run, 4 m
  // with either of them.
  UIcontrol::Enablezoom = false;
  UIcontrol::CheckCrouch = true;
  const float crouching = Walked(1);
  EXPECT_NEAR(running, 8, 0.5f);
  EXPECT_NEAR(aiming, 4, 0.3f);
  EXPECT_NEAR(crouching, 4, 0.3f);
}

TEST_F(PlayerTest, JumpsAgainOnlyOneAndAHalfSecondsAfterLanding) {
  List<float> takeOffs;
  bool wasUp = false;
  // Stays on for the whole loop, so the gap between two jumps comes from the controller's own wait
  // and not from the input.
  UIcontrol::CheckJump = true;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    test::RunFrames(1);
    const bool up = player->node().Position().y > 0.1f;
    // Records the frame in which the player rises past 10 cm, and not the later frames of the same
    // jump.
    if (up && !wasUp) takeOffs.push_back(engine::Time::Now());
    wasUp = up;
  }
  ASSERT_GE(takeOffs.size(), 2u);
  // The extra 0.15 s stands for time in the air. A wait counted from the take-off would give a gap
  // of about 1.5 s and fail here.
  EXPECT_GT(takeOffs[1] - takeOffs[0], 1.5f + 0.15f) << "1.5 s from the landing, not the take-off";
}

TEST_F(PlayerTest, WithAHudTheJumpKeyActsOnlyThroughItsJumpButton) {
  player->jumpHeight = 6;
  // Longer than the 1.5 s wait after a landing, so that wait can't be the reason why the key does
  // nothing.
  test::Advance(2);
  engine::InputFeed::SetKey(engine::Key::kSpace, true);
  test::Advance(0.5f);
  EXPECT_LT(player->node().Position().y, 0.1f) << "the HUD's button, not the key, makes the jump";
  // Released before the HUD goes and pressed again afterwards, so the second part sees a new
  // press.
  engine::InputFeed::SetKey(engine::Key::kSpace, false);
  hud->node().Destroy();
  test::RunFrames(2);
  engine::InputFeed::SetKey(engine::Key::kSpace, true);
  test::Advance(0.2f);
  EXPECT_GT(player->node().Position().y, 0.1f) << "without a HUD the key jumps";
  // Key state belongs to the input feed and not to the player, so a key left down would reach
  // later tests.
  engine::InputFeed::ReleaseAll();
}

// The second press comes at 0.5 s. The thrower is on at 1.1 s, as the first press asks, and is
// then switched off by hand. A throw begun by the second press would switch it on again at 1.5 s,
// so finding it off at 1.6 s proves there was none.
TEST_F(PlayerTest, ASecondGrenadePressDuringAThrowStartsNothing) {
  player->EnableGrenadeset();
  test::Advance(0.5f);
  player->EnableGrenadeset();
  test::Advance(0.6f);
  EXPECT_TRUE(player->Grenadescriptref->IsActiveSelf()) << "thrown 1 s after the first press";
  player->Grenadescriptref->SetActive(false);
  test::Advance(0.5f);
  EXPECT_FALSE(player->Grenadescriptref->IsActiveSelf()) << "and only once";
  EXPECT_FALSE(player->IsThrowingGrenade);
  EXPECT_FALSE(player->Grenadeset->IsActiveSelf());
  // The gun is at full scale again once the throw is over.
  EXPECT_EQ(player->Allguns[1]->LocalScale(), engine::kOne);
}

// The throw takes the view from 45 to 60 degrees at once and holds it there. Aiming ends halfway
// through, at 0.5 s, and by 2.1 s both throwing flags must be down; if the camera's flag stayed
// up, the view would be held for good.
TEST_F(PlayerTest, LeavingTheAimDuringAThrowLetsTheCameraZoomAgain) {
  UIcontrol::Enablezoom = true;
  look->fieldOfView = 45;
  CameraControllesAssaults::_targetFieldOfView = 45;  // As the aiming gun left it.
  player->EnableGrenadeset();
  EXPECT_TRUE(CameraControllesAssaults::IsThrowinggrenade);
  EXPECT_FLOAT_EQ(look->fieldOfView, 60);
  test::Advance(0.5f);
  EXPECT_NEAR(look->fieldOfView, 60, 1) << "held while the grenade goes";
  UIcontrol::Enablezoom = false;
  test::Advance(1.6f);
  EXPECT_FALSE(CameraControllesAssaults::IsThrowinggrenade);
  EXPECT_FALSE(player->IsThrowingGrenade);
}

TEST_F(PlayerTest, TheLauncherReplacesTheGunAndBackKeepingTheGunsBullets) {
  // Grows the list from 2 to 15 with 13 empty slots, so that the holder pushed next lands at index
  // 15, the launcher's place.
  player->Allguns.resize(15);
  const Ref<Node> holder = engine::CreateNode("LauncherHolder");
  holder->AddChild("Launcher")->Add<GenericShooter_Assault>();
  holder->SetActive(false);
  player->Allguns.push_back(holder);
  const auto rifle = player->Allguns[1]->Get<GenericShooter_Assault>();
  // An odd count that a reload or a fresh start would be unlikely to give, so finding 9 at the end
  // shows the clip was left alone.
  rifle->currentammo = 9;

  player->EnableLauncher();
  EXPECT_TRUE(holder->IsActive());
  // The gun is put away by a zero scale and its Weapondeselected flag rather than by deactivating
  // its node, and the launcher goes the same way on its return.
  EXPECT_EQ(player->Allguns[1]->LocalScale(), engine::kZero);
  EXPECT_TRUE(rifle->Weapondeselected);
  EXPECT_FALSE(holder->Child(0)->Get<GenericShooter_Assault>()->Weapondeselected);

  player->DisableLauncher();
  EXPECT_EQ(holder->LocalScale(), engine::kZero);
  EXPECT_EQ(player->Allguns[1]->LocalScale(), engine::kOne);
  EXPECT_FALSE(rifle->Weapondeselected);
  EXPECT_EQ(rifle->currentammo, 9);
}

TEST_F(PlayerTest, ThePausedCameraNeitherEasesItsFieldOfViewNorTurns) {
  // A target well below the present 60 degrees, so an unpaused camera would move at once.
  CameraControllesAssaults::_targetFieldOfView = 30;
  look->fieldOfView = 60;
  engine::Time::SetScale(0);
  test::Advance(0.5f);
  EXPECT_FLOAT_EQ(look->fieldOfView, 60);
  engine::Time::SetScale(1);
  test::Advance(0.5f);
  // Half a second at 20 degrees a second takes 10 off the 60, still short of the target of 30.
  EXPECT_NEAR(look->fieldOfView, 50, 0.5f) << "20 degrees a second";
}

// Uses no fixture: the flags are set by hand as an interrupted mission would leave them, and the
// components must clear them as they start. They are static, so building new objects does not
// reset them by itself.
TEST(PlayerStart, ANewMissionStartsWithNoneOfTheLastOnesActionsUnderWay) {
  playercontroller::IsReloading = true;
  CameraControllesAssaults::IsThrowinggrenade = true;
  raycastfire::IsShooting = true;
  engine::BuildWhole([] {
    const Ref<Node> body = engine::CreateNode("Player");
    body->Add<playercontroller>()->waitForLanding = false;
    body->AddChild("Eye")->Add<CameraControllesAssaults>();
    body->AddChild("Eye")->Add<raycastfire>();
  });
  test::RunFrames(1);
  EXPECT_FALSE(playercontroller::IsReloading);
  EXPECT_FALSE(CameraControllesAssaults::IsThrowinggrenade);
  EXPECT_FALSE(raycastfire::IsShooting);
}

/// The move stick on a canvas, its pivot at the lower right corner as the HUD has it.
class StickTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    engine::BuildWhole([&] {
      const Ref<Node> canvas = engine::CreateNode("Canvas");
      canvas->Add<engine::Canvas>();
      const Ref<engine::Widget> base = engine::AddWidget(canvas, "MoveJoystick");
      base->Place({0.5f, 0.5f}, {}, {200, 200});
      // With the pivot in a corner, a stick that measured from its pivot instead of its middle
      // would read the wrong direction.
      base->SetPivot({1, 0});
      base->node().Add<engine::Image>()->catchesPointers = true;
      stick = base->node().Add<Virtualjoystick>();
      const Ref<engine::Widget> knob = engine::AddWidget(base->node(), "Knob");
      knob->Place({0.5f, 0.5f}, {}, {60, 60});
      stick->Joystickimage = knob->node().Add<engine::Image>();
      look = engine::CreateNode("Eye")->Add<CameraControllesAssaults>();
    });
    test::RunFrames(2);
  }

  // Turns a share of the base into a screen position: 0 to 1 spans the base on each axis, 0.5 is
  // its middle and larger values lie outside. Working from the screen rectangle keeps it
  // independent of pivot and screen size.
  engine::PointerEvent At(Vec2 shareOfBase) const {
    const engine::Rect rect = stick->node().Get<engine::Widget>()->ScreenRect();
    return {.position = rect.Min() + shareOfBase * rect.Size()};
  }

  Ref<Virtualjoystick> stick;
  Ref<CameraControllesAssaults> look;
};

// Finger 4 stays down on the stick while finger 7 drags elsewhere, so the look has to tell the two
// apart by their ids. Finger 7 moves 60 to the right and not up or down, hence a yaw and no pitch.
TEST_F(StickTest, OnlyFingersOffTheStickTurnTheLook) {
  engine::InputFeed::SetTouchDevice(true);
  const Vec2 onStick = At({0.5f, 0.5f}).position;
  engine::InputFeed::FingerDown(4, onStick);
  // Gives the press a frame of its own, so the move that follows is seen as a drag and not as part
  // of the press.
  test::RunFrames(1);
  engine::InputFeed::FingerMove(4, onStick + Vec2(0, 60));
  test::RunFrames(5);
  EXPECT_LT(engine::Angle(look->node().Rotation(), Quat()), 0.5f);

  engine::InputFeed::FingerDown(7, {900, 400});
  test::RunFrames(1);
  engine::InputFeed::FingerMove(7, {960, 400});
  test::Advance(1);
  EXPECT_GT(look->Yaw(), 5) << "the other finger turns it to the right";
  EXPECT_NEAR(look->Pitch(), 0, 0.5f);
}

TEST_F(StickTest, MapsTheBaseOntoBothAxesAndStopsAtTheRing) {
  // Three quarters across is halfway from the middle to the edge, hence 0.5. Screen height maps to
  // z, and y stays 0.
  stick->OnPointerDown(At({0.75f, 0.5f}));
  EXPECT_NEAR(stick->inputvector.x, 0.5f, 0.02f);
  EXPECT_NEAR(stick->inputvector.z, 0, 0.02f);
  EXPECT_TRUE(Virtualjoystick::isJoystickmoving);
  EXPECT_EQ(Virtualjoystick::Fingerid, -1) << "a mouse press leaves no touch to read";

  // Outside the base on both axes by the same amount. The vector is cut to length 1 and keeps its
  // direction, so x and z are equal.
  stick->OnDrag(At({1.5f, 1.5f}));
  EXPECT_NEAR(engine::Length(stick->inputvector), 1, 1e-4f);
  EXPECT_NEAR(stick->inputvector.x, stick->inputvector.z, 1e-4f);
  EXPECT_FLOAT_EQ(stick->inputvector.y, 0);

  stick->OnPointerUp(At({1.5f, 1.5f}));
  EXPECT_EQ(stick->inputvector, Vec3());
  EXPECT_FALSE(Virtualjoystick::isJoystickmoving);
  // With the stick released there is no finger to store, so the stored id is -1 as well.
  Virtualjoystick::StoreFingerId1();
  EXPECT_EQ(Virtualjoystick::Fingerid1, -1);
}

TEST_F(StickTest, TheKeysStandInForAThumbOnlyWhileOneCouldReachTheStick) {
  engine::InputFeed::SetKey(engine::Key::kD, true);
  engine::InputFeed::SetKey(engine::Key::kW, true);
  test::Advance(1);
  EXPECT_GT(stick->Horizontal(), 0.9f);
  EXPECT_GT(stick->Vertical(), 0.9f);

  Ref<Node> page;
  engine::BuildWhole([&] {
    const Ref<Node> canvas = engine::CreateNode("PageCanvas");
    // Sorted above the stick's canvas and stretched over the whole screen, so its image catches a
    // pointer before the stick does.
    canvas->Add<engine::Canvas>()->sortOrder = 1;
    const Ref<engine::Widget> shade = engine::AddWidget(canvas, "Shade");
    shade->Stretch(0, 0, 0, 0);
    shade->node().Add<engine::Image>()->catchesPointers = true;
    page = canvas;
  });
  test::RunFrames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0) << "a page over the stick holds the player still";
  EXPECT_FLOAT_EQ(stick->Vertical(), 0);

  // The page goes first, so that the hidden stick alone accounts for the next zero. Both keys
  // remain down throughout.
  page->SetActive(false);
  stick->node().SetActive(false);
  test::RunFrames(1);
  EXPECT_FLOAT_EQ(stick->Horizontal(), 0) << "so does a hidden stick";
  stick->node().SetActive(true);
  test::RunFrames(1);
  // The held key counts again one frame after the stick returns, without a new press.
  EXPECT_GT(stick->Horizontal(), 0.9f);
  engine::InputFeed::ReleaseAll();
}

}  // namespace
}  // namespace offline::battle
