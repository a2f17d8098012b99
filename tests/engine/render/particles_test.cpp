/*
 * Checks particle systems and trails, first by counts and bounds after simulated frames, then by
 * pixels read from a drawn stage. Time moves only through test::RunFrames and test::Advance, so
 * the expected places and counts follow from the settings by arithmetic.
 */
#include "engine/render/particle_system.h"
#include "engine/render/trail.h"
#include "stage.h"

namespace engine {
namespace {

Ref<ParticleSystem> AddParticles(ParticleSettings settings) {
  return CreateNode("Particles")->Add<ParticleSystem>(std::move(settings));
}

TEST(ParticlesTest, APooledBurstStartsWhereItIsPutFliesFallsAndEnds) {
  const Random untouched = SharedRandom();
  const auto system = AddParticles(
      {.duration = 0, .burst = 5, .coneAngle = 0, .lifetime = 1, .speed = 4, .gravity = 8});
  // The second round reuses the system 100 away: particles left from the first would raise the
  // count or drag the centre back. The node moves after it is switched on, so the burst must not
  // be placed on activation.
  for (const Vec3& place : {Vec3(0, 0, 0), Vec3(100, 0, 0)}) {
    system->node().SetActive(false);
    system->node().SetActive(true);
    system->node().SetPosition(place);
    test::RunFrames(31);
    EXPECT_EQ(system->ParticleCount(), 5);
    // Half a second of flight, 30 frames after the one that emits: 4 * 0.5 = 2 forward and 8 * 0.5
    // * 0.5 / 2 = 1 down.
    EXPECT_TRUE(test::IsNear(system->WorldBounds().Centre(), place + Vec3(0, -1, 2)));
  }
  Time::SetScale(0);
  test::Advance(1);
  EXPECT_TRUE(system->IsAlive());
  Time::SetScale(1);
  test::Advance(0.6f);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_FALSE(Graphics::IsStarted());
  EXPECT_EQ(SharedRandom().Next(), Random(untouched).Next());
}

TEST(ParticlesTest, ADelayedTrailStartsWhereItsMovingEmitterIsWhenTheDelayEnds) {
  const auto system = AddParticles({.delay = 0.5f,
                                    .loops = true,
                                    .rate = 60,
                                    .coneAngle = 0,
                                    .lifetime = 3,
                                    .speed = 0,
                                    .size = 0.1f});
  for (int frame = 0; frame < 40; ++frame) {
    system->node().Move({0, 0, 0.5f});  // 30 m/s.
    test::RunFrames(1);
  }
  // The delay ends after about 30 frames, at z = 15. With speed 0 the particles stay where they
  // were emitted, so the low end of the bounds tells where emission began.
  ASSERT_GT(system->ParticleCount(), 0);
  EXPECT_GT(system->WorldBounds().min.z, 14) << "nothing along the path flown before the start";
}

TEST(ParticlesTest, PlayAndStopReachChildrenAndWhatWasEmittedLivesOn) {
  const auto parent = AddParticles({.playOnEnable = false});
  const auto child = parent->node().AddChild("Child")->Add<ParticleSystem>(
      ParticleSettings{.loops = true, .playOnEnable = false, .rate = 30, .lifetime = 2});
  test::Advance(1);
  EXPECT_FALSE(parent->IsAlive());
  parent->Play();
  test::Advance(3);
  // 30 a second living 2 seconds level off at 60. One second after Stop, only those from the last
  // second of play remain, about 30.
  EXPECT_NEAR(child->ParticleCount(), 60, 1);
  EXPECT_EQ(Instantiate(child)->ParticleCount(), 0);
  parent->Stop();
  test::Advance(1);
  EXPECT_NEAR(child->ParticleCount(), 30, 1);
  EXPECT_TRUE(parent->IsAlive());
  parent->Clear();
  EXPECT_FALSE(parent->IsAlive());
}

TEST_F(StageTest, ParticlesAndTrailsAreSeenUntilTheyExpire) {
  const auto system = AddParticles({.burst = 1, .speed = 0, .size = 1, .colorOverLife = kGreen});
  system->node().SetPosition({0, 1, 2});
  const auto trail = CreateNode("Trail", {-1, 0, 2})->Add<TrailRenderer>();
  trail->width = 0.5f;
  trail->color = kRed;
  for (int frame = 0; frame < 20; ++frame) {
    test::RunFrames();
    trail->node().Move({0.1f, 0, 0});
  }
  EXPECT_TRUE(Looks(PixelAt({0, 1, 2}), kGreen));
  EXPECT_TRUE(Looks(Pixel(), kRed));
  test::Advance(1);
  EXPECT_TRUE(Looks(PixelAt({0, 1, 2}), kBlack));
  EXPECT_TRUE(Looks(Pixel(), kBlack));

  // The trail ended at x = 1. Its jump back while switched off must not leave a strip across the
  // centre.
  trail->node().SetActive(false);
  trail->node().SetPosition({-1, 0, 2});
  trail->node().SetActive(true);
  test::RunFrames(2);
  EXPECT_TRUE(Looks(Pixel(), kBlack));
}

TEST_F(StageTest, ParticlesAreLeftOutByWhereTheyAreNotWhereTheirEmitterIs) {
  const auto system = AddParticles({.burst = 1, .speed = 0, .size = 1, .colorOverLife = kGreen});
  system->drawDistance = 50;
  system->node().SetPosition({0, 1, 2});
  test::RunFrames();
  system->node().SetPosition({0, 1, 400});  // The puff it left stays near.
  EXPECT_TRUE(Looks(PixelAt({0, 1, 2}), kGreen));

  const auto far = AddParticles({.burst = 1, .speed = 0, .size = 40, .colorOverLife = kRed});
  far->drawDistance = 50;
  far->node().SetPosition({0, 0, 80});
  system->node().SetActive(false);
  test::RunFrames();
  EXPECT_TRUE(Looks(Pixel(), kBlack));
}

}  // namespace
}  // namespace engine
