/*
 * Checks the timing and aim of the guns, the life of grenades, bullets and muzzle flashes, and the
 * soldiers' sounds. Most gun tests assign a target, let frames run and read the shots from the
 * rounds left in the magazine. Bullets, grenades and flashes come from a pool by index, go back to
 * it when switched off and are handed out again, so several tests check that nothing of a former
 * life remains. The two sound tests at the end do without the yard.
 */
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "offline/ostrel/bullet_script.h"
#include "offline/ostrel/grenade_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/object_pool.h"
#include "offline/ostrel/sound_script.h"
#include "yard.h"

namespace ostrel::test {
namespace {

/// A yard whose pool hands out plain bullets at index 0 and grenades at index 9.
class Weapons : public Yard {
 protected:
  Weapons() {
    const Ref<Node> bulletTemplate = engine::CreateSceneTemplate("Bullet");
    bulletTemplate->Add<BulletScript>();
    const Ref<Node> grenadeTemplate = engine::CreateSceneTemplate("Grenade");
    grenadeTemplate->Add<engine::RigidBody>(0.4f);
    grenadeTemplate->Add<engine::SphereCollider>(0.05f);
    grenadeTemplate->Add<GrenadeScript>()->explosion = grenadeTemplate;
    engine::BuildWhole([&] {
      pool = engine::CreateNode("Pool")->Add<ObjectPool>();
      pool->Allbulletobjects.resize(16);
      pool->Allbulletobjects[0] = {bulletTemplate, 40, {}};
      pool->Allbulletobjects[pool::kFirstGrenade] = {grenadeTemplate, 4, {}};
    });
  }

  /// A shooter at the origin with a target 20 m ahead.
  Soldier AddShooter(const SoldierSetup& setup = {}) {
    // The caller's setup comes last and may replace the bullet. It is empty by default, and
    // calling an empty std::function throws, hence the condition.
    const Soldier shooter = AddSoldier({0, 0, 0}, 1, {2}, [&](Soldier& s) {
      s.gun->bulletObject = s.root;
      if (setup) setup(s);
    });
    // Straight ahead of the muzzle, which is also at x = 0.2 and 1.4 m up, so the barrel bears on
    // it without any aiming.
    target = engine::CreateNode("Target", {0.2f, 1.4f, 20});
    return shooter;
  }

  /// The times at which the gun spends a round.
  List<float> ShotTimes(const Soldier& shooter, float seconds) {
    List<float> times;
    int rounds = shooter.gun->currentBulletsUntilReload;
    for (int frame = 0; frame < RoundToFrames(seconds); ++frame) {
      RunFrames();
      // Rounds spent in one frame each get an entry with the same time. The counter is followed
      // downwards only, so the span watched must not include a reload.
      for (; rounds > shooter.gun->currentBulletsUntilReload; --rounds) {
        times.push_back(engine::Time::Now());
      }
    }
    return times;
  }

  static int RoundToFrames(float seconds) { return engine::RoundToInt(seconds * 60); }

  Ref<ObjectPool> pool;
  Ref<Node> target;
};

TEST_F(Weapons, AVolleyHasOneToNineBurstsHalfASecondApart) {
  const Soldier shooter = AddShooter([](Soldier& s) { s.gun->randomPauseTimeAdd = 0; });
  Begin();
  shooter.gun->AssignTarget(target, target);
  const List<float> times = ShotTimes(shooter, 4.8f);
  ASSERT_FALSE(times.empty());
  int inFirstVolley = 1;
  // A gap of 0.7 s or more ends the first volley. Gaps inside it may be off by 0.02 s, a little
  // more than one frame of 1/60 s.
  for (int i = 1; i < times.Count() && times[i] - times[i - 1] < 0.7f; ++i) {
    EXPECT_NEAR(times[i] - times[i - 1], 0.5f, 0.02f);
    ++inFirstVolley;
  }
  EXPECT_GE(inFirstVolley, 1);
  EXPECT_LE(inFirstVolley, 9);
}

TEST_F(Weapons, ABurstOfThreeWaitsBeforeEachShotButTheLast) {
  const Soldier shooter = AddShooter([](Soldier& s) {
    s.gun->shotsPerBurst = 3;
    s.gun->minRoundsPerVolley = 3;
    s.gun->maxRoundsPerVolley = 3;
  });
  Begin();
  const float start = engine::Time::Now();
  shooter.gun->AssignTarget(target, target);
  const List<float> times = ShotTimes(shooter, 2);
  ASSERT_EQ(times.Count(), 3);
  EXPECT_NEAR(times[0] - start, 0.75f, 0.05f);
  EXPECT_NEAR(times[1] - times[0], 0.75f, 0.02f);
  // The wait comes before the first and second shots, at about 0.75 s and 1.5 s; the third has
  // none and leaves in the same frame as the second.
  EXPECT_EQ(times[2], times[1]);
}

TEST_F(Weapons, OnlyARayAlongTheBarrelHurtsThePlayer) {
  struct Player : Component {
    float damage = 0;
    void DamagePlayer(float amount) { damage += amount; }
    void ListMessages(engine::MessageTable& table) const override {
      table.Add("DamagePlayer", &Player::DamagePlayer);
    }
  };
  const Soldier shooter = AddShooter();
  const Ref<Node> playerNode = engine::CreateNode("Player", {0.2f, 1.4f, 20});
  playerNode->SetTag("Player");
  playerNode->Add<engine::BoxCollider>(Vec3(0.6f, 1.8f, 0.6f));
  const auto player = playerNode->Add<Player>();
  Begin();
  shooter.gun->AssignTarget(playerNode, playerNode);
  Advance(3);
  EXPECT_GT(player->damage, 0);

  player->damage = 0;
  playerNode->SetPosition({12, 1.4f, 16});  // 37 degrees off the barrel, which does not turn.
  // Rounds must go down while the damage stays at 0, or a gun that had merely stopped would pass
  // too.
  const int before = shooter.gun->currentBulletsUntilReload;
  Advance(4);
  EXPECT_LT(shooter.gun->currentBulletsUntilReload, before) << "it still fires";
  EXPECT_EQ(player->damage, 0);
}

TEST_F(Weapons, SpineAimingTurnsTheBarrelOntoTheTarget) {
  const Soldier shooter = AddShooter();
  Begin();
  // From the muzzle this is about 22 degrees to the side and 4 up. The muzzle moves as the spine
  // turns, so its position is read after the two seconds.
  target->SetPosition({6, 2.5f, 15});
  shooter.aim->SetTargetTransform(target);
  shooter.aim->Activate();
  Advance(2);
  const Vec3 muzzle = shooter.muzzle->Position();
  EXPECT_LT(engine::Angle(shooter.muzzle->Forward(), target->Position() - muzzle), 2);
}

TEST_F(Weapons, GrenadesWaitForTheFirstThirtyFramesAndFourSecondsBetween) {
  const Soldier shooter = AddShooter([](Soldier& s) {
    s.gun->secondaryFireObject = s.root;
    s.gun->oddsToSecondaryFire = 1;
    s.gun->minPauseTime = 0.1f;
    s.gun->randomPauseTimeAdd = 0;
    s.gun->minRoundsPerVolley = 1;
    s.gun->maxRoundsPerVolley = 2;
  });
  Begin();
  shooter.gun->AssignTarget(target, target);
  shooter.brain->engaging = true;
  List<float> throws;
  for (int frame = 0; frame < 9 * 60; ++frame) {
    // An order to throw shows as a template in the brain. Clearing it makes room for the next
    // order; left in place, it would be counted again in the next frame.
    if (shooter.brain->grenadeTemplate) {
      throws.push_back(engine::Time::Now());
      shooter.brain->grenadeTemplate = nullptr;
    }
    RunFrames();
  }
  ASSERT_GE(throws.Count(), 2);
  EXPECT_GT(throws[0], 0.5f);
  for (int i = 1; i < throws.Count(); ++i) EXPECT_GE(throws[i] - throws[i - 1], 3.99f);
}

TEST_F(Weapons, AReusedGrenadeStartsAfreshAndOneStraightBelowItsTargetIsDropped) {
  Begin();
  const Ref<Node> grenade = pool->GetPoolobject(pool::kFirstGrenade);
  const auto script = grenade->Get<GrenadeScript>();
  grenade->SetPosition({0, 0.5f, 0});
  grenade->Send("SetTarget", Vec3(0, 0.5f, 15));
  Advance(1.2f);
  EXPECT_TRUE(script->canBeWarnedYet);
  // Switching it off gives it back to the pool, which hands out the same node again; what the
  // first flight set must be gone by then.
  grenade->SetActive(false);

  const Ref<Node> again = pool->GetPoolobject(pool::kFirstGrenade);
  ASSERT_EQ(again, grenade);
  EXPECT_FALSE(script->canBeWarnedYet);
  EXPECT_FALSE(script->warned);
  EXPECT_FALSE(again->Get<engine::RigidBody>()->UsesGravity());
  EXPECT_EQ(again->Get<engine::RigidBody>()->Velocity(), engine::kZero);

  again->SetPosition({5, 1, 5});
  again->Send("SetTarget", Vec3(5, 1, 5));  // No distance and no height: no flight time.
  RunFrames(3);
  // A speed got by dividing by a flight time of 0 would not be finite, and would spoil the
  // position in the next frames.
  EXPECT_TRUE(engine::IsFinite(again->Position()));
  EXPECT_LT(engine::Length(engine::Flat(again->Get<engine::RigidBody>()->Velocity())), 0.01f);
}

TEST_F(Weapons, AGrenadeWarnsTheSoldiersInCoverNearWhereItFirstLandsAfterASecond) {
  const Soldier nearby = AddSoldier({2, 0, 14}, 2, {1});
  Begin();
  nearby.brain->inCover = true;
  const Ref<Node> grenade = pool->GetPoolobject(pool::kFirstGrenade);
  grenade->SetPosition({0, 0.3f, 0});
  grenade->Send("SetTarget", Vec3(0, 0, 14));
  Advance(0.8f);
  EXPECT_FALSE(grenade->Get<GrenadeScript>()->warned) << "no warning within the first second";
  Advance(1.5f);
  EXPECT_TRUE(grenade->Get<GrenadeScript>()->warned);
  EXPECT_EQ(nearby.brain->transformToRunFrom, grenade);
}

TEST_F(Weapons, BulletsBetweenAITeamsCountTwiceAndNothingHurtsBeforeTheFightBegins) {
  const Ref<Node> part = engine::CreateNode("Arm", {0, 1, 5});
  part->SetTag("HitBox");
  part->Add<engine::BoxCollider>(Vec3(1, 1, 0.2f));
  part->Add<engine::RigidBody>(2)->SetKinematic(true);
  const auto health = part->Add<HealthScript>();
  health->shields = 0;
  health->canStagger = false;
  const auto box = part->Add<HitBox>();
  box->myScript = health;
  box->IsAITeam = true;
  Begin();
  const auto fire = [&](bool aiTeam) {
    const Ref<Node> bullet = pool->GetPoolobject(0);
    bullet->SetPose({0, 1, 0}, Quat());
    const auto script = bullet->Get<BulletScript>();
    script->hitEffect = bullet;
    script->damage = 4;
    script->IsAITeamFired = aiTeam;
    RunFrames(2);
  };
  BulletScript::fightHasBegun = [] { return false; };
  fire(true);
  EXPECT_EQ(health->health, 100);
  BulletScript::fightHasBegun = [] { return true; };
  fire(true);
  // Between AI teams the damage of 4 counts as 8, from 100 to 92. A shot not fired by an AI team
  // takes the plain 4, from 92 to 88.
  EXPECT_EQ(health->health, 92);
  fire(false);
  EXPECT_EQ(health->health, 88);
}

TEST_F(Weapons, AFlashRidesOnTheMuzzleOnlyUntilItIsHandedOutAgainOrTheSoldierFalls) {
  const Ref<Node> flashTemplate = engine::CreateSceneTemplate("Flash");
  // With one flash in the pool, whoever asks next must get the same node.
  pool->Allbulletobjects[pool::kMuzzleFlash] = {flashTemplate, 1, {}};
  const Soldier shooter = AddShooter([](Soldier& s) {
    s.gun->muzzleFlash = s.root;
    s.gun->muzzleFlashSpawn = s.muzzle;
  });
  Begin();
  shooter.gun->AssignTarget(target, target);
  ASSERT_TRUE(AdvanceUntil([&] { return bool(shooter.gun->flash); }, 3));
  const Ref<Node> flash = shooter.gun->flash;
  EXPECT_EQ(flash->Parent(), shooter.muzzle);

  // Its short life over, the same flash is taken as a miss effect somewhere else.
  flash->SetActive(false);
  EXPECT_EQ(TakeFromPool(pool::kMuzzleFlash), flash);
  EXPECT_EQ(flash->Parent(), nullptr);
  const Vec3 placed = flash->Position();
  // Were the flash still a child of the muzzle, it would move 3 m with the shooter.
  shooter.root->SetPosition({3, 0, 0});
  RunFrames();
  EXPECT_TRUE(IsNear(flash->Position(), placed)) << "a miss effect does not follow the gun";

  // One riding on the muzzle when the gun goes off goes back to the pool, not with the body.
  flash->SetActive(false);
  ASSERT_TRUE(AdvanceUntil([&] { return flash->IsActiveSelf(); }, 3));
  ASSERT_EQ(flash->Parent(), shooter.muzzle);
  // Switching the gun off must detach the flash and put it out, or it would stay with the body.
  shooter.gun->SetEnabled(false);
  EXPECT_EQ(flash->Parent(), nullptr);
  EXPECT_FALSE(flash->IsActiveSelf());
}

TEST_F(Weapons, AReusedBulletLivesAFreshLifeAndForgetsItsHomingTarget) {
  target = engine::CreateNode("Target", {0, 0, 400});
  Begin();
  const Ref<Node> bullet = pool->GetPoolobject(0);
  const auto script = bullet->Get<BulletScript>();
  // Aimed upwards from 50 m, it has nothing in its way that could end its life early.
  bullet->SetPose({0, 50, 0}, engine::LookRotation(engine::kUp));
  script->SetAsHoming(target);
  Advance(2);
  script->Disableitnow();
  ASSERT_EQ(pool->GetPoolobject(0), bullet);
  EXPECT_EQ(script->target, nullptr);
  bullet->SetPose({0, 50, 0}, engine::LookRotation(engine::kUp));
  // A first timer still running would have ended this life by now, 4 s after it began. The check
  // at 3.2 s then shows that the new timer does run out.
  Advance(2);
  EXPECT_TRUE(bullet->IsActiveSelf()) << "the first life's timer is gone";
  Advance(1.2f);
  EXPECT_FALSE(bullet->IsActiveSelf());
}

TEST(SoundClips, AWeightedDrawWalksTheListSubtractingEachWeight) {
  const List<SoundClip> clips = {{nullptr, 1}, {nullptr, 1}, {nullptr, 3}};
  struct Case {
    int roll;
    int clip;
  };
  // Roll 2 goes to 1 after the first weight and to 0 after the second, which picks clip 1. A
  // remainder of 0 is enough, so roll 1 takes the first clip; roll 3 goes 2, 1, -2 and takes the
  // third.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 2}}) {
    EXPECT_EQ(SoundScript::PickClip(clips, c.roll), &clips[c.clip]) << "roll " << c.roll;
  }
}

TEST(Voices, ASoldierCriesOutOnceAtATime) {
  const auto call = std::make_shared<engine::Sound>("Call", 0.5f, [](std::vector<float>&) {});
  Ref<SoundScript> voice;
  engine::BuildWhole([&] {
    const Ref<Node> soldier = engine::CreateNode("Soldier");
    soldier->Add<engine::AudioSource>();
    voice = soldier->Add<SoundScript>();
    voice->damagedAudio = {{call, 1}};
  });
  const auto calls = [] {
    // A cry in progress shows as a root node of this name, which is gone once the 0.5 s sound is
    // over.
    return std::ranges::count_if(engine::RootNodes(), [](const Ref<Node>& node) {
      return node->Name() == "One shot audio";
    });
  };
  voice->PlayDamagedAudio();
  voice->PlayDamagedAudio();
  EXPECT_EQ(calls(), 1);
  Advance(0.6f);
  EXPECT_EQ(calls(), 0);
  voice->PlayDamagedAudio();
  EXPECT_EQ(calls(), 1);
}

}  // namespace
}  // namespace ostrel::test
