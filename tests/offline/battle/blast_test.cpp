/*
 * Checks whom grenade and rocket blasts hurt, whose kills they count as, and when the projectiles
 * go off. Build makes the player, the pool and a test's own objects in one step; BlastAt then
 * takes a blast from the pool, marks whose it is and runs it. Damage is read from the player's
 * hitpoints and the fake hit boxes. Tests that set off two blasts switch the first one off in
 * between.
 */
#include "battle_fixture.h"
#include "engine/physics/rigid_body.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/projectiles/checkexplosion.h"
#include "offline/battle/projectiles/grenade.h"
#include "offline/battle/projectiles/poolmanager.h"
#include "offline/battle/projectiles/projectile_destoy.h"
#include "offline/ostrel/bullet_script.h"

namespace offline::battle {
namespace {

/// A player at the origin, a pool whose blasts check for damage, and whatever a test adds.
class BlastTest : public BattleTest {
 protected:
  // Objects that a test adds belong in `extra`: by the time Build returns, the first frame has
  // already run.
  void Build(const std::function<void()>& extra = {}) {
    engine::BuildWhole([&] {
      player = engine::CreateNode("Player")->Add<playercontroller>();
      player->waitForLanding = false;
      pool = engine::CreateNode("Pool")->Add<Poolmanager>();
      // Sized to all the entries first, because each one is then reached by its index.
      pool->Allbulletobjects.resize(Poolmanager::kEntryCount);
      pool->Allbulletobjects[Poolmanager::kGrenadeBlast].Objecttoinstantiate = engine::Template(
          "BlastTestGrenadeBlast", [](Ref<Node> root) { root->Add<Checkexplosion>(); });
      // This blast is an empty node without Checkexplosion, so the damage in the rocket test does
      // not come from it.
      pool->Allbulletobjects[Poolmanager::kRocketBlast].Objecttoinstantiate =
          engine::Template("BlastTestRocketBlast", [](Ref<Node>) {});
      if (extra) extra();
    });
    test::RunFrames(1);
  }

  /// A grenade blast handed out by the pool as the player's grenade does.
  void BlastAt(Vec3 at, bool byPlayer) {
    const Ref<Node> blast = pool->GetPoolobject(Poolmanager::kGrenadeBlast);
    ASSERT_TRUE(blast);
    blast->SetPosition(at);
    // Has to be set before the frames below, in which the blast deals its damage.
    blast->Get<Checkexplosion>()->CheckDamamagebyplayer = byPlayer;
    test::Advance(0.05f);
  }

  Ref<playercontroller> player;
  Ref<Poolmanager> pool;
};

// A blast at 10.9 m costs 30 of the 100 hitpoints. One at exactly 11 m costs nothing, so the limit
// itself is out of reach.
TEST_F(BlastTest, HurtsThePlayerJustWithinElevenMetres) {
  Build();
  BlastAt({10.9f, 0, 0}, false);
  EXPECT_FLOAT_EQ(player->hitpoints, 70);
  // Takes the first blast out of play before the second is handed out.
  pool->Allbulletobjects[Poolmanager::kGrenadeBlast].Objectpool[0]->SetActive(false);
  BlastAt({0, 0, 11}, false);
  EXPECT_FLOAT_EQ(player->hitpoints, 70);
}

TEST_F(BlastTest, SparesThePlayerDuringTheKillCam) {
  Build();
  // Stands for the kill-cam. At 2 m the blast would otherwise cost 30.
  player->Finalbulletnow = true;
  BlastAt({2, 0, 0}, false);
  EXPECT_FLOAT_EQ(player->hitpoints, 100);
}

// The name of the part decides. NeckHead and NeckHeadshot each lose 30, at 0 m and at 6 m alike,
// while Spine is passed over though it is only 2 m away. A part with no health left gets no call
// at all, and the player is 20 m off.
TEST_F(BlastTest, HurtsEachLivingNeckAndHeadWithinTenMetresOnce) {
  Ref<FakeHitBox> near, counted, far, dead, body;
  Build([&] {
    near = AddSoldierPart({0, 0, 20}, "NeckHead", "HitBox", Vec3(0.3f));
    counted = AddSoldierPart({6, 0, 20}, "NeckHeadshot", "HitBox", Vec3(0.3f));
    far = AddSoldierPart({0, 0, 30.65f}, "NeckHead", "HitBox", Vec3(0.3f));  // Its face 10.5 m off.
    dead = AddSoldierPart({-3, 0, 20}, "NeckHead", "HitBox", Vec3(0.3f));
    dead->health = 0;
    body = AddSoldierPart({0, 0, 22}, "Spine", "HitBox", Vec3(0.3f));
  });
  BlastAt({0, 0, 20}, true);
  EXPECT_FLOAT_EQ(near->taken, 30);
  EXPECT_TRUE(near->lastByPlayer);
  // A blast can be the player's doing without being a shot, hence the two separate flags.
  EXPECT_FALSE(near->lastShotByPlayer);
  EXPECT_FLOAT_EQ(counted->taken, 30) << "a head shot before does not shield it from blasts";
  EXPECT_EQ(far->hits, 0);
  EXPECT_EQ(dead->hits, 0);
  EXPECT_EQ(body->hits, 0) << "only the neck and head counts, so each soldier is hurt once";
  EXPECT_FLOAT_EQ(player->hitpoints, 100);
}

// The damage is the same as from the player's blast; CheckDamamagebyplayer only changes the credit
// that the hit box is given.
TEST_F(BlastTest, ASoldiersGrenadeKillsAreNotThePlayers) {
  Ref<FakeHitBox> head;
  Build([&] { head = AddSoldierPart({0, 0, 20}, "NeckHead", "HitBox", Vec3(0.3f)); });
  BlastAt({0, 0, 20}, false);
  EXPECT_EQ(head->hits, 1);
  EXPECT_FALSE(head->lastByPlayer);
}

TEST_F(BlastTest, BeforeTheFightBeginsOnlyThePlayersBlastsHurtSoldiers) {
  // The hook is static and outlives the test, so the old one is kept and put back at the end.
  const auto before = ostrel::BulletScript::fightHasBegun;
  ostrel::BulletScript::fightHasBegun = [] { return false; };
  Ref<FakeHitBox> head;
  Build([&] { head = AddSoldierPart({0, 0, 20}, "NeckHead", "HitBox", Vec3(0.3f)); });
  BlastAt({0, 0, 20}, false);
  EXPECT_EQ(head->hits, 0) << "a soldier's grenade while they spar";
  pool->Allbulletobjects[Poolmanager::kGrenadeBlast].Objectpool[0]->SetActive(false);
  BlastAt({0, 0, 20}, true);
  EXPECT_EQ(head->hits, 1);
  ostrel::BulletScript::fightHasBegun = before;
}

TEST_F(BlastTest, TheGrenadeGoesOffAfterItsFuseAsThePlayersBlast) {
  Ref<Grenade> grenade;
  Ref<FakeHitBox> head;
  Build([&] {
    grenade = engine::CreateNode("Grenade", {0, 0, 20})->Add<Grenade>();
    head = AddSoldierPart({0, 0, 23}, "NeckHead", "HitBox", Vec3(0.3f));
  });
  // The fuse is about three seconds: the grenade is still there at 2.9 and gone by 3.1.
  test::Advance(2.9f);
  EXPECT_TRUE(grenade->node().IsActive());
  test::Advance(0.2f);
  EXPECT_FALSE(grenade->node().IsActive());
  const auto& blasts = pool->Allbulletobjects[Poolmanager::kGrenadeBlast].Objectpool;
  ASSERT_EQ(blasts.size(), 1u);
  // The blast must appear where the grenade lay, 3 m from the head and so within reach of it.
  EXPECT_TRUE(test::IsNear(blasts[0]->Position(), {0, 0, 20}));
  EXPECT_EQ(head->hits, 1);
  EXPECT_TRUE(head->lastByPlayer);
}

TEST_F(BlastTest, TheThrowSendsAPooledGrenadeFromTheHandAndPutsItselfAway) {
  Ref<ThrowGrenade> thrower;
  Build([&] {
    pool->Allbulletobjects[Poolmanager::kPlayerGrenade].Objecttoinstantiate =
        engine::Template("BlastTestGrenade", [](Ref<Node> root) {
          root->Add<engine::RigidBody>(1.0f);
          root->Add<engine::SphereCollider>(0.05f);
          root->Add<Grenade>();
        });
    const Ref<Node> hand = engine::CreateNode("Hand", {0, 1.5f, 0});
    thrower = hand->AddChild("Thrower")->Add<ThrowGrenade>();
    thrower->startPoint = hand;
    // Being switched on is what starts the throw, so the thrower is built switched off and waits
    // until the pool is ready.
    thrower->node().SetActive(false);
  });
  thrower->node().SetActive(true);
  test::Advance(0.1f);
  EXPECT_TRUE(thrower->node().IsActiveSelf());
  const auto& grenades = pool->Allbulletobjects[Poolmanager::kPlayerGrenade].Objectpool;
  ASSERT_EQ(grenades.size(), 1u);
  // The hand is not turned, so forward is +z. Passing 1 m within 0.1 seconds takes an average of
  // more than 10 m/s.
  EXPECT_GT(grenades[0]->Position().z, 1) << "it flies along the hand's forward axis";
  // The thrower is still on after 0.1 seconds and has switched itself off by 0.2, so it can be
  // switched on again for another throw.
  test::Advance(0.1f);
  EXPECT_FALSE(thrower->node().IsActiveSelf());
}

TEST_F(BlastTest, ARocketThatHitsASoldierDealsTheHitAndTheBlast) {
  Ref<FakeHitBox> chest;
  Ref<ProjectileDestoy> rocket;
  Build([&] {
    chest = AddSoldierPart({0, 1, 30}, "NeckHead", "HitBox", Vec3(1));
    chest->health = 300;  // Enough to live through the blast and take the hit too.
    const Ref<Node> flying = engine::CreateNode("Rocket", {0, 1, 24});
    // Without gravity the rocket stays at y = 1, level with the middle of the box.
    flying->Add<engine::RigidBody>(2.0f)->SetUseGravity(false);
    flying->Add<engine::SphereCollider>(0.1f);
    rocket = flying->Add<ProjectileDestoy>();
  });
  // The near face is at z = 29.5 and the rocket's radius is 0.1, so it has 5.4 m to go, about 0.09
  // seconds at 60 m/s.
  rocket->node().Get<engine::RigidBody>()->SetVelocity({0, 0, 60});
  test::Advance(0.3f);
  EXPECT_FALSE(rocket->node().IsActive());
  // The sum of the direct hit and the blast.
  EXPECT_FLOAT_EQ(chest->taken, 200);
  EXPECT_TRUE(chest->lastByPlayer);
  EXPECT_EQ(pool->Allbulletobjects[Poolmanager::kRocketBlast].Objectpool.size(), 1u);
  EXPECT_FLOAT_EQ(player->hitpoints, 100) << "thirty metres away";
}

// The rocket has no collider and gets no velocity here, so only its own timer can end it, between
// 1.9 and 2.1 seconds.
TEST_F(BlastTest, ARocketThatMeetsNothingBurstsInTheAirAfterTwoSeconds) {
  Ref<ProjectileDestoy> rocket;
  Build([&] {
    const Ref<Node> flying = engine::CreateNode("Rocket", {0, 50, 0});
    flying->Add<engine::RigidBody>(2.0f)->SetUseGravity(false);
    rocket = flying->Add<ProjectileDestoy>();
  });
  test::Advance(1.9f);
  EXPECT_TRUE(rocket->node().IsActive());
  test::Advance(0.2f);
  EXPECT_FALSE(rocket->node().IsActive());
  EXPECT_EQ(pool->Allbulletobjects[Poolmanager::kRocketBlast].Objectpool.size(), 1u);
}

}  // namespace
}  // namespace offline::battle
