/*
 * Checks what a ray of the ray gun does to whatever it meets, sorted by tag, layer and name:
 * damage, messages, head-shot counts, marks on scenery and the kill-cam's aim. Build makes a
 * player whose gun does 15, a HUD and the ray gun, adds the test's targets in the same step and
 * runs one frame. Tests then fire along +Z and read the targets or the static fields of
 * raycastfire. Targets standing in line are reached one after another by deactivating the nearer
 * one.
 */
#include "battle_fixture.h"
#include "engine/scene/message.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/weapons/practice_target.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"

namespace offline::battle {
namespace {

/// Keeps the sky-diver's and the answering layer's messages.
class FakeReceiver : public Component {
 public:
  List<int> damage;
  int headShots = 0;
  // Messages are sent by name to whatever lists them, so a name missing here would leave the
  // counters untouched.
  void ListMessages(engine::MessageTable& table) const override {
    table.Add("CheckHealth", &FakeReceiver::CheckHealth);
    table.Add("CheckHeadShot", &FakeReceiver::CheckHeadShot);
  }
  void CheckHealth(int value) { damage.push_back(value); }
  void CheckHeadShot() { ++headShots; }
};

/// The ray gun at eye height looking along +Z, for a player whose gun does 15 a ray.
class RayHitsTest : public BattleTest {
 protected:
  // The targets are created together with the player and the ray gun, so all of them have started
  // by the time the test fires.
  void Build(const std::function<void()>& targets) {
    engine::BuildWhole([&] {
      const auto player = engine::CreateNode("Player")->Add<playercontroller>();
      player->waitForLanding = false;
      player->Assignweapondamagevalue = 15;
      hud = engine::CreateNode("UIcontrol")->Add<UIcontrol>();
      hud->Headshotobj = engine::CreateNode("Headshot");
      hud->Headshotobj->SetActive(false);
      rays = engine::CreateNode("Eye", {0, 1, 0})->Add<raycastfire>();
      rays->impactnormal = engine::Template("RayTestMark", [](Ref<Node>) {});
      rays->impactnormalparticle = engine::Template("RayTestPuff", [](Ref<Node>) {});
      targets();
    });
    test::RunFrames(1);
  }

  Ref<raycastfire> rays;
  Ref<UIcontrol> hud;
};

TEST_F(RayHitsTest, ASoldiersHitBoxTakesTwiceTheGunsDamageForEveryRayOfAShot) {
  Ref<FakeHitBox> chest;
  Build([&] { chest = AddSoldierPart({0, 1, 10}); });
  ASSERT_EQ(rays->Damagevalue, 15);
  rays->projectilecount = 3;
  // Sent by name, as a gun does without knowing the component. Three rays of twice 15 make 90.
  rays->node().Send("fire");
  EXPECT_EQ(chest->hits, 3);
  EXPECT_FLOAT_EQ(chest->taken, 90);
  EXPECT_TRUE(chest->lastShotByPlayer);
  EXPECT_FALSE(chest->lastByPlayer);
}

TEST_F(RayHitsTest, ShotsAndBlastsReachASoldiersOwnHitBoxes) {
  Ref<ostrel::HealthScript> health;
  Build([&] {
    const Ref<Node> soldier = engine::CreateNode("Soldier", {0, 1, 10});
    health = soldier->Add<ostrel::HealthScript>();
    health->health = 100;
    // Without shields the whole damage comes off the health, which keeps the sums simple: 100,
    // then 70, then 40.
    health->shields = 0;
    const Ref<Node> neck = soldier->AddChild("NeckHead");
    neck->SetTag("HitBox");
    neck->Add<engine::BoxCollider>(Vec3(0.5f));
    neck->Add<ostrel::HitBox>()->myScript = health;
  });
  rays->fire();
  EXPECT_FLOAT_EQ(health->health, 70);
  // Goes off 4 m behind the soldier and still takes the full 30. The part was renamed by the shot
  // before, so the blast must not look for it by its first name.
  HurtSoldiersByBlast({0, 1, 14}, Checkexplosion::kSoldierReach, 30, 10, {0, 0, 1}, true);
  EXPECT_FLOAT_EQ(health->health, 40) << "renamed by the head shot, yet still in the blast";
}

TEST_F(RayHitsTest, APracticeBoardFallsWhenShotDownAndStandsUpAgain) {
  Ref<PracticeTarget> board;
  Build([&] {
    const Ref<Node> node = engine::CreateNode("Board", {0, 0, 10});
    node->SetTag("HitBox");
    // Reaches from the ground to 1.6 m, so a ray at the eye's height of 1 m meets the standing
    // board and passes over the fallen one.
    node->Add<engine::BoxCollider>(Vec3(0.6f, 1.6f, 0.1f), Vec3(0, 0.8f, 0));
    board = node->Add<PracticeTarget>();
    board->board = node;
  });
  for (int shot = 0; shot < 4; ++shot) rays->fire();  // 30 a shot.
  test::Advance(0.5f);
  EXPECT_TRUE(board->IsDown());
  EXPECT_LT(board->node().Up().y, 0.1f) << "lying on its back";
  // Fired at the fallen board, this shot must not keep it from standing up again.
  rays->fire();
  test::Advance(3);
  EXPECT_FALSE(board->IsDown());
  EXPECT_TRUE(test::IsNear(board->node().Up(), {0, 1, 0}));
}

// The first shot leaves the nearer soldier's position in the static field. The second target notes
// the field's value when its damage arrives, so the position has to be stored before the damage is
// dealt; the other order would show z = 10 there instead of 20.
TEST_F(RayHitsTest, TheKillCamAimIsTheSoldierJustHitEvenAsTheDamageArrives) {
  Ref<FakeHitBox> first, second;
  Build([&] {
    first = AddSoldierPart({0, 1, 10});
    second = AddSoldierPart({0, 1, 20});
  });
  rays->fire();
  first->node().SetActive(false);
  rays->fire();
  EXPECT_TRUE(test::IsNear(raycastfire::Finalcharacterpos, {0, 1, 20}));
  EXPECT_TRUE(test::IsNear(second->killCamAimAtHit, {0, 1, 20}))
      << "the kill-cam that a killing shot starts must fly to this soldier, not the last one";
}

TEST_F(RayHitsTest, WithTheLauncherInForceRaysLeaveSoldiersAlone) {
  Ref<FakeHitBox> chest;
  Build([&] { chest = AddSoldierPart({0, 1, 10}); });
  // A position that no target has, so any write by the ray would show.
  raycastfire::Finalcharacterpos = {7, 7, 7};
  rays->CheckIsLauncher = true;
  rays->fire();
  EXPECT_EQ(chest->hits, 0);
  EXPECT_TRUE(test::IsNear(raycastfire::Finalcharacterpos, {7, 7, 7}));
}

// The first hit renames the part to "NeckHeadshot", and that new name is what keeps the second hit
// from counting. Damage is dealt both times.
TEST_F(RayHitsTest, ANeckAndHeadCountsAsAHeadShotOnlyOnce) {
  Ref<FakeHitBox> head;
  Build([&] { head = AddSoldierPart({0, 1, 10}, "NeckHead"); });
  // Static, so head shots from other tests would otherwise be added in.
  UIcontrol::Noofheadshots = 0;
  rays->fire();
  rays->fire();
  EXPECT_EQ(UIcontrol::Noofheadshots, 1);
  EXPECT_EQ(head->node().Name(), "NeckHeadshot");
  EXPECT_TRUE(hud->Headshotobj->IsActiveSelf());
  EXPECT_EQ(head->hits, 2);
}

TEST_F(RayHitsTest, HeadTaggedAndAnsweringLayerPartsGetMessagesButNoDamage) {
  Ref<FakeHitBox> head, answering;
  Ref<FakeReceiver> headRoot, answeringRoot;
  Build([&] {
    head = AddSoldierPart({0, 1, 10}, "Skull", "Head");
    headRoot = head->node().Root()->Add<FakeReceiver>();
    answering = AddSoldierPart({0, 1, 10}, "Spine");
    // Built like the parts that take damage in other tests; the layer set next is what turns the
    // damage into a message.
    answering->node().SetLayer(10);
    answeringRoot = answering->node().Root()->Add<FakeReceiver>();
    // Moved 10 m behind the head, so the first shot meets the head and the second, with the head
    // gone, meets this part.
    answering->node().Root()->SetPosition({0, 1, 20});
  });
  rays->fire();
  head->node().Root()->SetActive(false);
  rays->fire();
  EXPECT_EQ(headRoot->headShots, 1);
  // The message carries the gun's plain 15 and not the doubled damage that a hit box takes.
  EXPECT_EQ(answeringRoot->damage, List<int>{15});
  EXPECT_EQ(head->hits + answering->hits, 0);
}

TEST_F(RayHitsTest, ASkyDiverIsToldTheGunsDamageOnce) {
  Ref<FakeReceiver> diver;
  Build([&] {
    const Ref<FakeHitBox> part = AddSoldierPart({0, 1, 10}, "Diver", "AIhitbox");
    diver = part->node().Root()->Add<FakeReceiver>();
  });
  // One message with the undoubled 15, and the kill-cam's aim is set as for a soldier.
  rays->fire();
  EXPECT_EQ(diver->damage, List<int>{15});
  EXPECT_TRUE(test::IsNear(raycastfire::Finalcharacterpos, {0, 1, 10}));
}

TEST_F(RayHitsTest, SceneryGetsAPooledMarkOnItsFaceAndTenMarksAtMost) {
  Ref<Node> wall;
  Build([&] {
    wall = engine::CreateNode("Wall", {0, 1, 10});
    wall->Add<engine::BoxCollider>(Vec3(4, 4, 1));
  });
  // Two more shots than the pool has copies of the mark; the last two must pass without adding an
  // eleventh.
  for (int i = 0; i < 12; ++i) rays->fire();
  int shown = 0;
  for (const Ref<Node>& node : engine::RootNodes()) {
    if (node->Name() != "RayTestMark" || !node->IsActiveSelf()) continue;
    ++shown;
    // The wall is 1 m deep around z = 10, so its near face is at 9.5. The mark's up axis is that
    // face's normal, pointing back at the eye.
    EXPECT_TRUE(test::IsNear(node->Position(), {0, 1, 9.5f}));
    EXPECT_TRUE(test::IsNear(node->Up(), {0, 0, -1}));
  }
  EXPECT_EQ(shown, 10);
}

TEST_F(RayHitsTest, TheStrayingRayMarksOnlySceneryWithMarksOfItsOwn) {
  Ref<Node> wall;
  Ref<FakeHitBox> chest;
  Ref<RayCastFire_Assault> stray;
  Build([&] {
    wall = engine::CreateNode("Wall", {0, 1, 10});
    wall->Add<engine::BoxCollider>(Vec3(6, 6, 1));
    // Shares the node with the ordinary ray gun, so the one "fire" message reaches both.
    stray = rays->node().Add<RayCastFire_Assault>();
    stray->impactnormal = engine::Template("RayTestStrayMark", [](Ref<Node>) {});
  });
  stray->projectilecount = 3;
  rays->node().Send("fire");
  // Stray marks become children of what they hit, while the ordinary gun's marks stay at the root,
  // so the count holds the stray ones alone.
  ASSERT_EQ(wall->ChildCount(), 3);
  for (const Ref<Node>& mark : wall->Children()) {
    EXPECT_EQ(mark->Name(), "BulletShot");
    EXPECT_NEAR(mark->Position().z, 9.5f, 1e-3f);
    EXPECT_LT(std::abs(mark->Position().x), 1.1f) << "within the spread of 0.1 at 10 m";
  }
  wall->SetActive(false);
  // A box 6 m wide, so that no ray can miss it within its spread and the lack of a mark is not
  // down to luck.
  engine::BuildWhole([&] { chest = AddSoldierPart({0, 1, 10}, "Spine", "HitBox", Vec3(6)); });
  test::RunFrames(1);
  stray->fire();
  EXPECT_EQ(chest->node().ChildCount(), 0);
}

// The second shot comes at 1 s and restarts the wait: the state still holds at 2 s, when a wait
// from the first shot would have ended, and is over by 2.6 s.
TEST_F(RayHitsTest, TheShootingStateEndsOneAndAHalfSecondsAfterTheLastShot) {
  Build([] {});
  // Raised by hand so the last check can see that the end of the shooting state leaves it down.
  playercontroller::Isshootingstopped = true;
  rays->fire();
  test::Advance(1.0f);
  rays->fire();
  test::Advance(1.0f);
  EXPECT_TRUE(raycastfire::IsShooting);
  test::Advance(0.6f);
  EXPECT_FALSE(raycastfire::IsShooting);
  EXPECT_FALSE(playercontroller::Isshootingstopped);
}

}  // namespace
}  // namespace offline::battle
