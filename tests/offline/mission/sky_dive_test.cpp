/*
 * Flies a diver from the helicopter to the ground in simulated time, and separately counts the
 * soldiers that a helicopter drops. Both fixtures build their scene by hand; the tests then move
 * time on, by a fixed step or until a condition holds, and read public state. A jump runs through
 * a fixed chain: countdown or request, leaving the helicopter, canopy, touching the ground,
 * handover to the walker. The tests follow that order, because a canopy request made before the
 * jump is refused.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/environment.h"
#include "engine/scene/scene.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/battle/skydive/fly_controls.h"
#include "offline/battle/skydive/player_fly_controller.h"
#include "offline/battle/tutorial/tutorialnew.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

using engine::Time;
using test::IsNear;

/// A helicopter on its way toward -z with the diver in its door, over flat ground.
class SkyDive : public testing::Test {
 protected:
  void SetUp() override {
    // The box is 2 m thick and centred at y -1, so its top lies at y 0 and a node's y is its
    // height above the ground.
    ground =
        engine::CreateNode("Ground", {0, -1, 0})->Add<engine::BoxCollider>(Vec3(6000, 2, 6000));
    const Ref<Node> helicopter =
        engine::CreateNode("Helicopter", {0, 330, 700}, engine::Euler(0, 180, 0));
    helicopter->SetLayer(Playerflycontroller::kDiverLayer);
    chopper = helicopter->Add<CreateAIfromchopper>();
    const Ref<Node> body = helicopter->AddChild("Diver", {1, 1, 0});
    const auto rigidBody = body->Add<engine::RigidBody>(1);
    // The capsule is 1.8 m tall with its centre 0.9 m up, which puts the diver's own position at
    // its feet. Height() therefore comes close to 0 on landing.
    body->Add<engine::CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    diver = body->Add<Playerflycontroller>();
    diver->Playerrigidbody = rigidBody;
    diver->Playeranim = body->Add<engine::Animator>();
    diver->Chopper = helicopter;
    diver->prachuteobj = body->AddChild("Canopy");
    // A scale of 0 stands for a closed canopy; the tests read 1 as open and expect 0 again after
    // the landing.
    diver->prachuteobj->SetLocalScale(0);
    diver->_Joystick = engine::CreateNode("Stick")->Add<Flycontroljoystick>();
  }

  float Height() const { return diver->node().Position().y; }

  Ref<engine::BoxCollider> ground;
  Ref<CreateAIfromchopper> chopper;
  Ref<Playerflycontroller> diver;
};

TEST_F(SkyDive, ADiverWhoDoesNothingJumpsAfterFifteenSecondsAndComesDownUnderACanopy) {
  chopper->node().SetPosition({0, 330, 3000});  // Far from the line that makes one jump.
  // The steps of 14.9 s and 0.2 s bracket the 15 s mark. Leaving the helicopter takes a moment
  // longer: it has not happened at 15.1 s but has by 16.6 s.
  test::Advance(14.9f);
  EXPECT_EQ(diver->temptimercont, 0) << "the countdown has shown 15 to 1";
  test::Advance(0.2f);
  EXPECT_EQ(diver->temptimercont, -1) << "it showed 0 and went";
  EXPECT_FALSE(diver->IsJumped);
  test::Advance(1.5f);
  ASSERT_TRUE(diver->IsJumped);
  EXPECT_FALSE(diver->node().Parent()) << "it has left the helicopter";
  ASSERT_TRUE(test::AdvanceUntil([&] { return diver->Flycount == 1; }, 60));
  EXPECT_NEAR(Height(), 100, 3) << "the canopy opens 100 m above untagged ground";
  EXPECT_EQ(diver->prachuteobj->LocalScale().x, 1);
  ASSERT_TRUE(test::AdvanceUntil([&] { return diver->Isreachedground; }, 60));
  EXPECT_LT(Height(), Playerflycontroller::kGroundRayLength + 0.1f);
  EXPECT_EQ(diver->prachuteobj->LocalScale().x, 0);
  EXPECT_LT(engine::Length(diver->Playerrigidbody->Velocity()), 10) << "it came down slowly";
}

TEST_F(SkyDive, TheHelicopterPassingTheLineSendsTheDiverOutEarly) {
  chopper->node().SetPosition({0, 330, 400});
  test::Advance(1);
  EXPECT_NEAR(chopper->node().Position().z, 300, 2) << "100 m a second toward -z";
  // From z 300 the helicopter has another 1100 m to go, about 11 s at 100 m a second. That makes
  // some 12 s in all, short of the 15 s countdown, so the line and not the timer causes this jump.
  ASSERT_TRUE(test::AdvanceUntil([&] { return chopper->node().Position().z < -800; }, 20));
  test::Advance(0.1f);
  EXPECT_GT(diver->temptimercont, 0) << "before the countdown ran out";
  test::Advance(1.5f);
  EXPECT_TRUE(diver->IsJumped);
  // The 1.6 s since the line are worth about 160 m, so a diver still carried along gets close to z
  // -960.
  EXPECT_LT(diver->node().Position().z, -900) << "it rode on through the jump";
}

TEST_F(SkyDive, GroundTaggedGroundOpensNoCanopyButIsStillReached) {
  ground->node().SetTag("Ground");
  diver->Jumpnow();
  diver->Jumpnow();  // A second request changes nothing.
  test::Advance(1.6f);
  ASSERT_TRUE(diver->IsJumped);
  ASSERT_TRUE(test::AdvanceUntil([&] { return diver->Isreachedground; }, 60));
  EXPECT_EQ(diver->Flycount, 0);
  EXPECT_EQ(diver->prachuteobj->LocalScale().x, 0);
  // The extra second leaves time for a handover, so the checks below do not pass merely by looking
  // too early.
  test::Advance(1);
  EXPECT_FALSE(diver->HasLanded()) << "with no walker to hand over to, the diver stays";
  EXPECT_TRUE(diver->node().IsActive());
}

TEST_F(SkyDive, ADiverSteeredHardAwayIsHeldOverTheGroundItMayComeDownOn) {
  chopper->node().SetPosition({0, 330, 40});
  // The rectangle is a corner and a size: x runs from -30 to 30 and z from -60 to 60. The last
  // check of the test widens it by half a metre on each side.
  diver->heldWithin = engine::Rect{-30, -60, 60, 120};
  diver->Jumpnow();
  test::Advance(1.6f);
  diver->_Joystick->inputvector = {1, 0, 1};
  diver->OpenParachute();
  // Keeps the largest sideways distance of the whole descent, since an overshoot pulled back
  // before landing would not show in the final position.
  float farthest = 0;
  ASSERT_TRUE(test::AdvanceUntil(
      [&] {
        farthest = std::max(farthest, std::abs(diver->node().Position().x));
        return diver->Isreachedground;
      },
      90));
  EXPECT_LE(farthest, 30.01f);
  EXPECT_NEAR(std::abs(diver->node().Position().x), 30, 0.5f) << "it pressed on against the edge";
  EXPECT_TRUE(engine::Rect(-30.5f, -60.5f, 61, 121)
                  .Contains({diver->node().Position().x, diver->node().Position().z}));
}

TEST_F(SkyDive, TouchingTheGroundHandsOverToTheWalkerAndItsControls) {
  UIcontrol::Levelselected = 1;
  Ref<UIcontrol> hud;
  Ref<Tutorialnew> tutorial;
  Ref<playercontroller> walker;
  engine::BuildWhole([&] {
    hud = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
    hud->Flycontrolset = engine::CreateNode("Fly");
    hud->Shootingcontrolset = engine::CreateNode("Shoot");
    const Ref<Node> hints = engine::CreateNode("Hints");
    tutorial = hints->Add<Tutorialnew>();
    tutorial->Shootcontrolset = hints->AddChild("Shoothint");
    // The hint starts switched off so that the landing has something to turn on.
    tutorial->Shootcontrolset->SetActive(false);
    walker = engine::CreateNode("Walker")->Add<playercontroller>();
  });
  // Nothing in this test switches the walker off; one frame is enough for the game code to do it.
  test::RunFrames(1);
  ASSERT_FALSE(walker->node().IsActiveSelf()) << "it waits for the landing";
  diver->Camerobj = engine::CreateNode("Camera");
  diver->Jumpnow();
  ASSERT_TRUE(test::AdvanceUntil([&] { return diver->HasLanded(); }, 90));
  EXPECT_TRUE(walker->node().IsActive());
  EXPECT_NEAR(walker->node().Position().y, Playerflycontroller::kLandingLift, 1);
  EXPECT_FALSE(hud->Flycontrolset->IsActiveSelf());
  EXPECT_TRUE(hud->Shootingcontrolset->IsActiveSelf());
  EXPECT_TRUE(tutorial->Shootcontrolset->IsActiveSelf());
  EXPECT_FALSE(diver->node().IsActiveSelf());
  EXPECT_FALSE(diver->Camerobj->IsActiveSelf());
  EXPECT_EQ(engine::SceneEnvironment().fogEnd, 250);
}

TEST_F(SkyDive, PushingForwardDivesUntilTheSpeedCapThenTheDragGrows) {
  ground->node().SetTag("Ground");  // No canopy on the way down.
  diver->Jumpnow();
  test::Advance(1.6f);
  diver->_Joystick->inputvector = {0, 0, 1};
  test::Advance(1);
  EXPECT_EQ(diver->dragvalue, 0);
  ASSERT_TRUE(test::AdvanceUntil(
      [&] {
        return engine::Length(diver->Playerrigidbody->Velocity()) >= Playerflycontroller::kSpeedCap;
      },
      15));
  test::Advance(0.5f);
  EXPECT_GT(diver->Playerrigidbody->Drag(), 0.2f);
  EXPECT_LE(diver->Playerrigidbody->Drag(), 1);
  // The dive left dragvalue at 0, so reading 0 again shows that a purely sideways push leaves the
  // value alone. Only the zero vector further down brings it back to 0.5.
  diver->_Joystick->inputvector = {0.5f, 0, 0};
  test::Advance(0.2f);
  EXPECT_EQ(diver->dragvalue, 0) << "steering sideways sets no pose of its own";
  diver->_Joystick->inputvector = {};
  test::Advance(0.2f);
  EXPECT_EQ(diver->dragvalue, 0.5f) << "letting go glides again";
}

TEST_F(SkyDive, TheCanopyOpensOnceAndSteersTheDiver) {
  diver->OpenParachute();
  EXPECT_EQ(diver->Flycount, 0) << "not inside the helicopter";
  diver->Jumpnow();
  test::Advance(1.6f);
  diver->OpenParachute();
  const float drag = diver->Playerrigidbody->Drag();
  // The 0.7 is a marker. Opening the canopy sets the drag to 1.5, so a second opening that took
  // effect would overwrite it. The first value has to be read before the marker goes in.
  diver->Playerrigidbody->SetDrag(0.7f);
  diver->OpenParachute();
  EXPECT_EQ(drag, 1.5f);
  EXPECT_EQ(diver->Playerrigidbody->Drag(), 0.7f) << "the second request did nothing";
  const float startX = diver->node().Position().x;
  diver->_Joystick->inputvector = {1, 0, 0};
  test::Advance(3);
  EXPECT_NEAR(diver->node().EulerAngles().y, 40, 5) << "it turns toward the push";
  EXPECT_GT(std::abs(diver->node().Position().x - startX), 1);
}

/// Stands in for a soldier's sky-diver, and keeps the team it was given.
class DroppedSoldier : public Component {
 public:
  // Stays 0 if no team message arrives, which the expected values 1 and 2 would expose.
  int team = 0;
  // The team arrives as a message looked up by name, so the string here has to match the one the
  // helicopter sends.
  void ListMessages(engine::MessageTable& table) const override {
    table.Add("Currentplayerteamtype", &DroppedSoldier::SetTeam);
  }
  void SetTeam(int value) { team = value; }
};

// A helicopter with two drop points and a chosen number of soldiers to bring in. Start has to run
// first in a test, because chopper is empty until then.
class HelicopterPasses : public testing::Test {
 protected:
  void Start(int soldiers) {
    // The template names count from 1, so the loop includes kDiverKinds itself. Whichever kind is
    // dropped, it carries a DroppedSoldier that Teams() can find.
    for (int kind = 1; kind <= CreateAIfromchopper::kDiverKinds; ++kind) {
      engine::RegisterTemplate("InitialCharacter" + std::to_string(kind),
                               [](Ref<Node> root) { root->Add<DroppedSoldier>(); });
    }
    UIcontrol::Levelselected = 1;
    engine::BuildWhole([&] {
      // The list has a single entry, so level 1 takes its number of soldiers from index 0.
      engine::CreateNode("UIcontrol")->Add<UIcontrol>()->LevelEnemycountvalues = {soldiers};
      const Ref<Node> helicopter = engine::CreateNode("Helicopter", {0, 330, 700});
      chopper = helicopter->Add<CreateAIfromchopper>();
      chopper->Points = {helicopter->AddChild("Left", {-10, 0, 0}),
                         helicopter->AddChild("Right", {10, 0, 0})};
    });
  }

  List<int> Teams() const {
    List<int> teams;
    for (const auto& soldier : engine::FindAll<DroppedSoldier>()) teams.push_back(soldier->team);
    return teams;
  }

  Ref<CreateAIfromchopper> chopper;
};

TEST_F(HelicopterPasses, FortySoldiersComeInPassesOfFifteenFifteenAndTen) {
  Start(40);
  test::Advance(30);
  EXPECT_EQ(Teams().Count(), 15);
  // 40 less the first 15 leaves 25; the second pass leaves 10 and the third none. The test asks
  // for each further pass with a reset.
  EXPECT_EQ(chopper->Playerstogerneratefornextwave, 25);
  chopper->ResetChopperForMorePlayers();
  EXPECT_TRUE(IsNear(chopper->node().Position(), {0, 330, 700})) << "back at its start";
  test::Advance(30);
  EXPECT_EQ(Teams().Count(), 30);
  chopper->ResetChopperForMorePlayers();
  test::Advance(30);
  EXPECT_EQ(Teams().Count(), 40);
  chopper->ResetChopperForMorePlayers();
  test::Advance(5);
  EXPECT_EQ(Teams().Count(), 40) << "nobody is left to drop";
  const List<int> teams = Teams();
  // Teams alternate 1, 2, 1, 2 across the passes too. The first pass ends on index 14 with team 1,
  // and the second starts on index 15 with team 2, so the alternation must not restart with a
  // pass.
  for (int i = 0; i < teams.Count(); ++i) EXPECT_EQ(teams[i], i % 2 + 1) << i;
}

TEST_F(HelicopterPasses, AMissionWithoutSoldiersDropsNone) {
  Start(0);
  test::Advance(5);
  EXPECT_TRUE(Teams().empty());
  EXPECT_TRUE(chopper->Movechopper);
}

}  // namespace
}  // namespace offline::battle
