/*
 * Plays out single-player missions in a small hand-built scene and checks how deaths, kills, map
 * markers, reinforcements, sky-divers and the kill-cam lead to a mission outcome. A fixture builds
 * the mission controller, player and helicopter, and derived fixtures add what is needed for
 * landings and for the last bullet. Tests call Start first, then hurt soldiers or divers directly,
 * run frames or advance time, and read the results. Part of that state is static in UIcontrol,
 * such as the counts of killed, dead and living enemies, and the rest sits on the nodes held by
 * the fixture.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"
#include "offline/battle/effects/muzzle_flash.h"
#include "offline/battle/killcam/finalbullet.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/skydive/create_ai_from_chopper.h"
#include "offline/battle/soldiers/ai_player_fly_controller.h"
#include "offline/battle/soldiers/ai_properties.h"
#include "offline/battle/soldiers/check_map_object.h"
#include "offline/battle/soldiers/create_ai_player.h"
#include "offline/battle/soldiers/soldier_deaths.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "support/frames.h"

namespace offline::battle {
namespace {

using Outcome = UIcontrol::Outcome;
using test::IsNear;

// Where the kill-cam tests say the soldier stands. From a player at the origin it is 40 away, so a
// bullet speed of half the distance comes to 20.
constexpr Vec3 kFarAway{0, 0, 40};

/// A mission controller, a player on the ground with an empty kill-cam set, the helicopter, the
/// rules of the soldiers' deaths, and soldiers that are only health, one hit box and the mission's
/// glue.
class SoldierDeathsTest : public testing::Test {
 protected:
  // The time scale is global, so a scale left behind by one test would change how far the frames
  // of the next one carry it.
  void SetUp() override { engine::Time::SetScale(1); }

  // Builds level 1 with the given kill target and number of enemies, then runs one frame so that
  // the parts have run before the test touches them. A test may call it again for a second
  // mission; hud, player and helicopter then point to the new nodes.
  void Start(int target, int count) {
    UIcontrol::Levelselected = 1;
    engine::BuildWhole([&] {
      hud = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
      hud->LevelTargetValues = {target};
      hud->LevelEnemycountvalues = {count};
      hud->LevelHealthvalues = {100};
      hud->LevelRewardvalues = {0, 300};
      hud->Targettext = engine::CreateNode("Targettext")->Add<engine::Text>();
      const Ref<Node> body = engine::CreateNode("Player");
      player = body->Add<playercontroller>();
      player->waitForLanding = false;
      player->Finalset = body->AddChild("KillCamSet");
      // Off from the start, so finding it active later shows that a kill switched it on.
      player->Finalset->SetActive(false);
      helicopter = engine::CreateNode("Chopper")->Add<CreateAIfromchopper>();
      engine::CreateNode("AI Controller")->Add<SoldierDeaths>();
    });
    test::RunFrames(1);
  }

  /// Alive, with the mission's count of soldiers standing.
  Ref<ostrel::HitBox> AddSoldier(float health = 100) {
    // No frame is run here, so a test can shoot the soldier in the same frame it is made. Shields
    // are zero so that the damage figures in the tests can be read against health alone.
    const Ref<Node> root = engine::CreateNode("Soldier");
    const auto script = root->Add<ostrel::HealthScript>();
    script->health = health;
    script->shields = 0;
    root->Add<AIproperties>();
    const auto box = root->AddChild("Chest")->Add<ostrel::HitBox>();
    box->myScript = script;
    return box;
  }

  // The last two flags tell the sort of hit: true, false is the player's bullet, false, true a
  // blast, and false, false another soldier's bullet. Only the first sort starts the kill-cam in
  // these tests. The default of 200 is twice the default health, so one shot kills.
  static void Shoot(const Ref<ostrel::HitBox>& box, float damage = 200) {
    box->ApplyDamage(damage, 50, engine::kForward, true, false);
  }

  Ref<UIcontrol> hud;
  Ref<playercontroller> player;
  Ref<CreateAIfromchopper> helicopter;
};

TEST_F(SoldierDeathsTest,
       TheIconAndNameFollowASoldierNearThePlayerAndTheIconWaitsOnTheCircleBeyond) {
  Start(1, 1);
  Ref<CheckMapobject> map;
  engine::BuildWhole([&] {
    // About 14.1 from the player, near enough for the icon to sit on the soldier and the name to
    // show. The name's forward points away from the player, along (1, 0, 1).
    const Ref<Node> soldier = engine::CreateNode("Soldier", {10, 0, 10});
    soldier->Add<AIproperties>();
    map = soldier->Add<CheckMapobject>();
    map->Iconobj = soldier->AddChild("MapIcon");
    map->Nametext = soldier->AddChild("Nametext", {0, 2, 0});
  });
  test::RunFrames(1);
  const Ref<Node> soldier = map->node();
  EXPECT_TRUE(IsNear(map->Iconobj->Position(), {10, 0, 10}, 0.01f));
  ASSERT_TRUE(map->Nametext->IsActive());
  EXPECT_TRUE(IsNear(map->Nametext->Forward(), engine::Normalize(Vec3(1, 0, 1)), 0.01f))
      << "read from the player";

  // Beyond the range the icon stops on the circle in the soldier's direction, and the height of 5
  // is dropped: (0, 5, 60) gives (0, 0, kRange).
  soldier->SetPosition({0, 5, 60});
  test::RunFrames(1);
  EXPECT_TRUE(IsNear(map->Iconobj->Position(), {0, 0, CheckMapobject::kRange}, 0.01f));
  EXPECT_FALSE(map->Nametext->IsActive()) << "too far to read";

  soldier->SetPosition({0, 0, -3});
  test::RunFrames(1);
  EXPECT_FALSE(map->Nametext->IsActive()) << "so near that it would hide the view";
  soldier->SetPosition({0, 0, -10});
  test::RunFrames(1);
  EXPECT_TRUE(map->Nametext->IsActive());
  EXPECT_TRUE(IsNear(map->Nametext->Forward(), engine::kBack, 0.01f));
  player->Finalbulletnow = true;
  test::RunFrames(1);
  EXPECT_FALSE(map->Nametext->IsActive()) << "not in the kill-cam's picture";
  // Cleared before the next step, so that the name's absence there can come only from
  // Disablemapicon.
  player->Finalbulletnow = false;
  soldier->Get<AIproperties>()->Disablemapicon();
  test::RunFrames(1);
  EXPECT_FALSE(map->Iconobj->IsActive());
  EXPECT_FALSE(map->Nametext->IsActive());
}

TEST_F(SoldierDeathsTest, OfTwoNamesThatLieOverEachOtherOnlyTheNearerShows) {
  Start(1, 2);
  player->node().SetPosition({0, 2, 0});  // The eye, level with the names.
  List<Ref<CheckMapobject>> maps;
  engine::BuildWhole([&] {
    // With the eye at height 2 the names stand at (0, 2, 10) and (0.4, 2, 20). The farther one is
    // only about 1 degree off the line to the nearer, so they overlap in view. At x = 6 it is
    // about 17 degrees off and clear.
    for (const Vec3& at : {Vec3(0, 0, 10), Vec3(0.4f, 0, 20)}) {
      const Ref<Node> soldier = engine::CreateNode("Soldier", at);
      soldier->Add<AIproperties>();
      const auto map = soldier->Add<CheckMapobject>();
      map->Iconobj = soldier->AddChild("MapIcon");
      map->Nametext = soldier->AddChild("Nametext", {0, 2, 0});
      maps.push_back(map);
    }
  });
  test::RunFrames(1);
  EXPECT_TRUE(maps[0]->Nametext->IsActive());
  EXPECT_FALSE(maps[1]->Nametext->IsActive()) << "behind the nearer name";

  maps[1]->node().SetPosition({6, 0, 20});  // Clear of it, to one side.
  test::RunFrames(1);
  EXPECT_TRUE(maps[0]->Nametext->IsActive());
  EXPECT_TRUE(maps[1]->Nametext->IsActive());

  maps[1]->node().SetPosition({0.4f, 0, 20});
  maps[0]->node().SetPosition({0, 0, 3});  // Too near to be named, so it hides nothing.
  test::RunFrames(1);
  EXPECT_FALSE(maps[0]->Nametext->IsActive());
  EXPECT_TRUE(maps[1]->Nametext->IsActive());
}

TEST_F(SoldierDeathsTest, TheIconAndNameTakeTheColourOfTheSoldiersSide) {
  Start(1, 1);
  // Each side gets a fresh soldier in the same mission. The side is set inside the build, and no
  // frame runs before the check, so the colours must already be in place when the build ends.
  for (const auto& [side, colour] :
       {std::pair{AIproperties::Teamtype::AIteam2, CheckMapobject::kFoeColour},
        std::pair{AIproperties::Teamtype::Playerteam, CheckMapobject::kFriendColour}}) {
    Ref<CheckMapobject> map;
    engine::BuildWhole([&] {
      const Ref<Node> soldier = engine::CreateNode("Soldier");
      soldier->Add<AIproperties>()->AIteamtype = side;
      map = soldier->Add<CheckMapobject>();
      map->Iconobj = soldier->AddChild("MapIcon");
      map->Iconobj->AddChild("Dot")->Add<engine::MeshRenderer>();
      map->Nametext = soldier->AddChild("Nametext");
      map->Nametext->Add<engine::MeshRenderer>();
    });
    EXPECT_EQ(map->Iconobj->GetInChildren<engine::MeshRenderer>()->tint, colour);
    EXPECT_EQ(map->Nametext->Get<engine::MeshRenderer>()->tint, colour);
  }
}

/// A gun's flash that fires every frame for a second flickers at its own pace: one flicker for
/// each time it is switched on, not one more each frame.
TEST_F(SoldierDeathsTest, AFlashOnForASecondFlickersAtItsOwnPace) {
  Start(1, 1);
  Ref<MuzzzleFlash1> flash;
  engine::BuildWhole([&] {
    const Ref<Node> muzzle = engine::CreateNode("Guneffects");
    flash = muzzle->Add<MuzzzleFlash1>();
    // Equal limits leave no spread in the wait, which makes the number of flickers predictable.
    flash->minWaitTime = flash->maxWaitTime = 0.1f;
    flash->muzzleflash = muzzle->Add<engine::MeshRenderer>();
  });
  ASSERT_FALSE(flash->node().IsActiveSelf()) << "off until the gun fires";
  flash->node().SetActive(true);
  int dark = 0;
  // Sixty frames make the second, so a flicker each 0.1 s gives about ten dark frames. The bounds
  // of 8 and 12 leave room for rounding to whole frames. If each switch-on of a flash already on
  // started another flicker, the count would climb past 12.
  for (int frame = 0; frame < 60; ++frame) {
    flash->node().SetActive(true);  // Every shot of a volley switches it on again.
    test::RunFrames(1);
    if (!flash->muzzleflash->IsEnabled()) ++dark;
  }
  EXPECT_GE(dark, 8);
  EXPECT_LE(dark, 12) << "about one flicker each 0.1 s";
  // Only a real change from off to on restarts the flash, whatever state the last flicker left it
  // in.
  flash->node().SetActive(false);
  flash->node().SetActive(true);
  test::RunFrames(1);
  EXPECT_TRUE(flash->muzzleflash->IsEnabled()) << "lit on every switch-on";
}

TEST_F(SoldierDeathsTest, EveryPelletOfAShotAtADeadSoldierCountsItOnce) {
  Start(5, 6);
  // Health goes 30, 10, then the second pellet kills, and the other four strike a dead soldier.
  // The target of 5 keeps this kill from being the deciding one, so the death is not held back.
  const auto box = AddSoldier(30);
  for (int pellet = 0; pellet < 6; ++pellet) Shoot(box, 20);
  EXPECT_EQ(UIcontrol::Noofenemieskilled, 1);
  EXPECT_EQ(UIcontrol::Noofenemiesdead, 1);
  EXPECT_EQ(UIcontrol::Numberofenemiesalive, 5);
}

TEST_F(SoldierDeathsTest, TheKillThatMeetsTheTargetLeavesItsSoldierStandingForTheKillCam) {
  Start(2, 6);
  Shoot(AddSoldier());
  const auto last = AddSoldier();
  // The second kill meets the target of 2. The kill is counted at once, but the death is held, so
  // the dead count stays at 1 until DeathCheck lets it go.
  Shoot(last);
  EXPECT_TRUE(last->myScript->deathHeld);
  EXPECT_FALSE(last->myScript->Isdead);
  EXPECT_TRUE(player->Finalbulletnow);
  EXPECT_TRUE(player->Finalset->IsActiveSelf());
  EXPECT_EQ(UIcontrol::Noofenemiesdead, 1) << "its death waits";
  Shoot(last);  // Firing on while the kill-cam runs.
  EXPECT_EQ(UIcontrol::Noofenemieskilled, 2);

  // Releases the held death by hand, since the kill-cam set here has no bullet to do it. The dead
  // count rises to 2, while the kill, already counted, must not be added again.
  last->myScript->DeathCheck(false);
  EXPECT_EQ(UIcontrol::Noofenemiesdead, 2);
  EXPECT_EQ(UIcontrol::Noofenemieskilled, 2);
  test::Advance(2.1f);
  EXPECT_EQ(hud->DecidedOutcome(), Outcome::kComplete);
}

TEST_F(SoldierDeathsTest, ABlastKillCountsInTheDeathCheckAndNeverStartsTheKillCam) {
  Start(1, 6);
  const auto box = AddSoldier();
  // With a target of 1, a player's bullet would start the kill-cam here. A blast goes straight to
  // the death, and the kill is counted there.
  box->ApplyDamage(200, 10, engine::kForward, false, true);
  EXPECT_TRUE(box->myScript->Isdead);
  EXPECT_EQ(UIcontrol::Noofenemieskilled, 1);
  EXPECT_FALSE(player->Finalbulletnow);
  test::Advance(2.1f);
  EXPECT_EQ(hud->DecidedOutcome(), Outcome::kComplete);
}

TEST_F(SoldierDeathsTest, TheLastDeathDecidesByTheKillsAgainstTheTarget) {
  struct Case {
    int playerKillsBefore;  // By blasts, which never start the kill-cam.
    Outcome outcome;
  };
  // With no kills before, the only soldier falls to another's bullet and 0 kills miss the target
  // of 1: failed. With two blasts before, the mission has 3 soldiers and 2 kills meet the target:
  // complete.
  for (const Case& each : {Case{0, Outcome::kFailed}, Case{2, Outcome::kComplete}}) {
    SCOPED_TRACE(each.playerKillsBefore);
    Start(1, each.playerKillsBefore + 1);
    for (int kill = 0; kill < each.playerKillsBefore; ++kill) {
      AddSoldier()->ApplyDamage(200, 10, engine::kForward, false, true);
    }
    // The last one falls to another soldier's bullet.
    AddSoldier()->ApplyDamage(200, 5, engine::kForward, false, false);
    test::Advance(5.5f);
    EXPECT_EQ(hud->DecidedOutcome(), each.outcome);
  }
}

TEST_F(SoldierDeathsTest, EveryTenthGroundDeathCallsTheNextPassOfABigMission) {
  // Of 40 soldiers the first pass takes 15, which leaves 25; the pass called by the tenth death
  // takes 15 more and leaves 10.
  Start(30, 40);
  EXPECT_EQ(helicopter->Playerstogerneratefornextwave, 25);
  test::Advance(20);  // The first pass is out.
  // Without a survivor, the rule that sends a pass when nobody is left could fire before the tenth
  // death and hide what is tested.
  AddSoldier();       // Who stays alive.
  for (int death = 0; death < 9; ++death)
    AddSoldier()->ApplyDamage(200, 5, engine::kForward, false, false);
  EXPECT_EQ(helicopter->Playerstogerneratefornextwave, 25);
  AddSoldier()->ApplyDamage(200, 5, engine::kForward, false, false);
  EXPECT_EQ(helicopter->Playerstogerneratefornextwave, 10);
}

TEST_F(SoldierDeathsTest, WhenNobodyIsLeftAfterAirKillsTheNextPassComesAnyway) {
  // Of 20 soldiers the first pass takes 15 and leaves 5. A single air kill is far short of ten
  // ground deaths, so the last 5 can be called only because nobody is left. The living count of 19
  // still includes soldiers who are not in the scene.
  Start(10, 20);
  test::Advance(20);
  ASSERT_EQ(helicopter->Noofplayerstoinstantiate, 0);
  ASSERT_EQ(helicopter->Playerstogerneratefornextwave, 5);
  const Ref<Node> diver = engine::CreateNode("Diver");
  diver->Add<engine::RigidBody>();
  const auto fall = diver->Add<AIplayerflycontroller>();
  fall->_Playerrigidbody = diver->Get<engine::RigidBody>();
  test::RunFrames(1);
  fall->CheckHealth(fall->Health);
  EXPECT_TRUE(fall->IsDead);
  EXPECT_EQ(UIcontrol::Noofenemieskilled, 1);
  EXPECT_EQ(UIcontrol::Numberofenemiesalive, 19);
  EXPECT_EQ(helicopter->Playerstogerneratefornextwave, 0) << "the last five are on their way";
}

TEST_F(SoldierDeathsTest, ShootingTheLastSoldierInTheAirEndsTheMission) {
  Start(1, 1);
  const Ref<Node> diver = engine::CreateNode("Diver");
  diver->Add<engine::RigidBody>();
  const auto fall = diver->Add<AIplayerflycontroller>();
  fall->_Playerrigidbody = diver->Get<engine::RigidBody>();
  test::RunFrames(1);
  // CheckHealth takes damage, not the new health. All but one point leaves the diver alive, and
  // the last point brings it to exactly zero, which counts as dead.
  fall->CheckHealth(fall->Health - 1);
  EXPECT_FALSE(fall->IsDead);
  fall->CheckHealth(1);
  test::Advance(2.1f);
  EXPECT_EQ(hud->DecidedOutcome(), Outcome::kComplete);
}

TEST_F(SoldierDeathsTest, ASoldierPausedTwiceOrResumedUnpausedKeepsItsPace) {
  Start(5, 6);
  const Ref<Node> soldier = engine::CreateNode("Soldier");
  const auto agent = soldier->Add<engine::NavAgent>();
  agent->speed = 4;
  const auto glue = soldier->Add<AIproperties>();
  test::RunFrames(1);
  // Resuming an agent that was never paused must not overwrite its speed of 4 with a stored value
  // that was never filled.
  glue->Enableallcomponents();  // It landed during the pause, so was never paused.
  EXPECT_FLOAT_EQ(agent->speed, 4);
  hud->DisEngageallAgents();
  // The second pause finds the speed already at 0. If it stored that as the speed to return to,
  // the soldier would stand still after the resume.
  hud->DisEngageallAgents();
  EXPECT_FLOAT_EQ(agent->speed, 0);
  hud->EnableEngageallAgents();
  EXPECT_FLOAT_EQ(agent->speed, 4);
}

/// Sky-divers over a flat field, who become the stand-in soldier "Character1" on landing.
class SkyDiveTest : public SoldierDeathsTest {
 protected:
  void SetUp() override {
    SoldierDeathsTest::SetUp();
    // The landed soldier gets its health script with no health set, so the 100 checked after
    // landing must come from the mission's values.
    engine::RegisterTemplate("Character1", [](Ref<Node> root) {
      root->Add<ostrel::HealthScript>();
      root->Add<AIproperties>();
    });
  }

  // Call after Start, and run frames before reading its state. The capsule is 1.8 high with its
  // centre at 0.9, so the node's position is at the feet. Team 2 is sent as a message and must
  // reach the soldier made on landing as AIteam2.
  Ref<AIplayerflycontroller> AddDiver(Vec3 at) {
    const Ref<Node> diver = engine::CreateNode("InitialCharacter1", at);
    const auto fall = diver->Add<AIplayerflycontroller>();
    fall->_Playerrigidbody = diver->Add<engine::RigidBody>(80);
    diver->Add<engine::CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
    diver->Add<CreateAIplayer>();
    diver->SetTreeLayer(AIplayerflycontroller::kIgnoredLayer);
    diver->Send("Currentplayerteamtype", 2);
    return fall;
  }

  // The box is 2 thick and centred at -1, so its top is at height 0 and a diver's y is its height
  // above the ground.
  void AddField() {
    engine::CreateNode("Field", {0, -1, 0})->Add<engine::BoxCollider>(Vec3(400, 2, 400));
  }
};

TEST_F(SkyDiveTest, ADiverLowDownOpensItsCanopyAtOnceAndLandsAsASoldierOfItsTeam) {
  Start(5, 6);
  AddField();
  const auto diver = AddDiver({0, 60, 0});
  test::RunFrames(3);
  EXPECT_EQ(diver->_Playeranimatestate, AIplayerflycontroller::AIanimstate::Parachute);
  // The 60 only bounds the wait; landing is recognised by Created reaching 1, after which the
  // diver's own node is switched off.
  ASSERT_TRUE(test::AdvanceUntil([&] { return diver->Created == 1; }, 60));
  EXPECT_FALSE(diver->node().IsActiveSelf());
  const auto soldier = engine::FindFirst<AIproperties>();
  ASSERT_TRUE(soldier);
  EXPECT_EQ(soldier->AIteamtype, AIproperties::Teamtype::AIteam2);
  EXPECT_FLOAT_EQ(soldier->_Healthscriptref->health, 100) << "the mission's soldier health";
}

TEST_F(SkyDiveTest, ADiverShotDeadInTheAirFallsLimpAndNeverBecomesASoldier) {
  Start(5, 6);
  AddField();
  const auto diver = AddDiver({0, 30, 0});
  test::RunFrames(3);
  diver->CheckHealth(100);
  EXPECT_TRUE(diver->IsDead);
  // Long enough for a fall from 30, which takes about 2.5 s without a canopy. No soldier is added
  // by this test, so finding any AIproperties would mean the dead diver had become one.
  test::Advance(10);
  EXPECT_EQ(diver->Created, 0);
  EXPECT_FALSE(engine::FindFirst<AIproperties>());
}

TEST_F(SkyDiveTest, ADiverIsHeldOverTheMissionArea) {
  Start(5, 6);
  // Outside both limits at once, which differ by axis: x is pulled from 2100 to 2000 and z from
  // 700 to 650.
  const auto diver = AddDiver({2100, 500, 700});
  test::RunFrames(2);
  const Vec3 at = diver->node().Position();
  EXPECT_FLOAT_EQ(at.x, 2000);
  EXPECT_FLOAT_EQ(at.z, 650);
}

/// The kill-cam set with its bullet and camera, and the soldier whose kill met the target.
class KillCamTest : public SoldierDeathsTest {
 protected:
  // A target of 1 makes the first shot the deciding one, and the count of 3 keeps the mission from
  // running out of soldiers. The bullet and camera must be in place before Shoot, because that
  // shot switches the kill-cam set on. Without a body the victim has no box and stays where it was
  // made, while Finalcharacterpos still names soldierAt, so the bullet flies to a spot with
  // nothing to hit.
  void StartKillCam(Vec3 soldierAt, bool soldierHasBody) {
    Start(1, 3);
    victim = AddSoldier();
    if (soldierHasBody) {
      victim->node().Add<engine::BoxCollider>(Vec3(0.6f, 1.8f, 0.4f));
      victim->node().SetPosition(soldierAt + Vec3(0, 0.9f, 0));
    }
    raycastfire::Finalcharacterpos = soldierAt;
    const Ref<Node> bullet = player->Finalset->AddChild("Finalbullet", {0, 1.5f, 0.5f});
    cam = bullet->Add<Finalbullet>();
    cam->Bulletobj = bullet->Add<engine::RigidBody>(0.01f);
    // A kinematic body is not moved by forces, so gravity does not bend the flight.
    cam->Bulletobj->SetKinematic(true);
    cam->Followcamera = bullet->AddChild("Followcamera")->Add<engine::Camera>();
    Shoot(victim);
    ASSERT_TRUE(victim->myScript->deathHeld);
  }

  // Filled by StartKillCam, as is cam, and held so that tests can follow the death after the shot.
  Ref<ostrel::HitBox> victim;
  Ref<Finalbullet> cam;
};

TEST_F(KillCamTest, TheBulletSpeedsUpToHalfTheDistanceAndItsCameraWidensUpTo80) {
  StartKillCam(kFarAway, true);
  EXPECT_FLOAT_EQ(cam->Followcamera->fieldOfView, Finalbullet::kStartFieldOfView);
  test::Advance(0.5f);
  EXPECT_GT(cam->speed, Finalbullet::kStartSpeed);
  // Lookcharacternow marks the arrival. By then the speed has reached its limit, half of the 40 to
  // the soldier, and Characterobj holding the victim's node shows that the bullet found the body.
  ASSERT_TRUE(test::AdvanceUntil([&] { return cam->Lookcharacternow; }, 10));
  EXPECT_FLOAT_EQ(cam->speed, engine::Distance(player->node().Position(), kFarAway) / 2);
  EXPECT_LE(cam->Followcamera->fieldOfView, Finalbullet::kWidestFieldOfView);
  EXPECT_TRUE(victim->myScript->Isdead);
  EXPECT_EQ(cam->Characterobj, Ref<Node>(victim->node()));
  test::Advance(3.1f);
  EXPECT_EQ(hud->DecidedOutcome(), Outcome::kComplete);
}

TEST_F(KillCamTest, ABulletThatMeetsNothingStillArrivesAndEndsTheMission) {
  StartKillCam(kFarAway, false);
  ASSERT_TRUE(test::AdvanceUntil([&] { return cam->Lookcharacternow; }, 10));
  // The bullet flies 1.5 up, so at z = 40 it is about 40.03 from a player at the origin: it has
  // come all the way.
  EXPECT_GT(engine::Distance(cam->node().Position(), player->node().Position()), 40);
  // No hit can release the held death here, so the arrival itself must do it, or the mission would
  // wait for ever.
  EXPECT_TRUE(victim->myScript->Isdead) << "the kill was made";
  EXPECT_EQ(UIcontrol::Noofenemiesdead, 1);
  test::Advance(3.1f);
  EXPECT_EQ(hud->DecidedOutcome(), Outcome::kComplete);
}

}  // namespace
}  // namespace offline::battle
