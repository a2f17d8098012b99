/*
 * Runs the effects through simulated frames and checks how long they live. One-shot effects must
 * show something and then destroy their own nodes, smoke and fire must keep going until they are
 * destroyed, and pooled effects must run out but leave their node for the next use. The last test
 * checks which way the scorch mark faces under a turned blast.
 */
#include "content/art/effects/effects.h"

#include "engine/core/fault.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "support/frames.h"

namespace art {
namespace {

TEST(EffectsTest, EachPlaysAndThenTidiesItselfAway) {
  const Ref<Node> muzzle = engine::CreateNode("Muzzle");
  // Functions rather than nodes, so that an effect starts just before its own frames run and does
  // not age during the others.
  const std::function<Ref<Node>()> effects[] = {
      [&] { return MuzzleFlash(muzzle); },
      [] {
        return Tracer({0, 1, 0}, {0, 1, 100});
      },
      [] {
        return EjectShell({0, 1, 0}, Quat());
      },
      [] {
        return Impact({0, 0, 0}, engine::kUp, ImpactSurface::kMetal);
      },
      [] {
        return Impact({0, 0, 0}, engine::kUp, ImpactSurface::kWater);
      },
      [] {
        return BloodSpray({0, 1, 0}, engine::kForward);
      },
      [] {
        return Explosion({0, 0, 0}, 2);
      },
  };
  for (const auto& make : effects) {
    const Ref<Node> effect = make();
    test::RunFrames(3);
    ASSERT_TRUE(effect);
    EXPECT_GT(effect->GetAllInChildren<engine::Renderer>().Count(), 0) << effect->Name();
    test::Advance(13);
    // The reference tests false once its node has been destroyed.
    EXPECT_FALSE(effect) << "still there";
  }
  EXPECT_EQ(engine::TakeFaultCount(), 0);
}

TEST(EffectsTest, SmokeAndFireLastUntilTheyAreDestroyed) {
  const Ref<Node> smoke = SmokeColumn({0, 0, 0});
  const Ref<Node> fire = Blaze({5, 0, 0});
  test::Advance(20);
  ASSERT_TRUE(smoke);
  ASSERT_TRUE(fire);
  for (const Ref<Node>& node : {smoke, fire}) {
    int particles = 0;
    for (const auto& system : node->GetAllInChildren<engine::ParticleSystem>())
      particles += system->ParticleCount();
    EXPECT_GT(particles, 10) << node->Name();
  }
}

TEST(EffectsTest, APooledEffectPlaysAgainEachTimeItsNodeIsSwitchedOn) {
  const Ref<Node> node = engine::CreateNode("Pooled");
  AddImpact(node, ImpactSurface::kMetal);
  AddBlast(node->AddChild("Blast"), true);
  const auto particles = [&] {
    int count = 0;
    for (const auto& system : node->GetAllInChildren<engine::ParticleSystem>())
      count += system->ParticleCount();
    return count;
  };
  for (int use = 0; use < 2; ++use) {
    // The second pass shows that switching on restarts the particles, not only that they play
    // once.
    node->SetActive(true);
    test::RunFrames(2);
    EXPECT_GT(particles(), 40) << use;
    test::Advance(4);
    EXPECT_EQ(particles(), 0) << use;
    ASSERT_TRUE(node);
    // Without this the next pass would switch on a node that is already on.
    node->SetActive(false);
  }
}

TEST(EffectsTest, ABlastLeavesItsMarkLevelHoweverItWasTurned) {
  // The second turn points the blast's forward axis straight up, so a mark that merely followed
  // its parent would be tilted.
  for (const Quat& turn : {Quat(), engine::LookRotation(engine::kUp, engine::kForward)}) {
    const Ref<Node> blast = engine::CreateNode("Blast");
    AddBlast(blast, false);
    blast->SetPose({0, 0, 0}, turn);  // As a pool does, once the node is on.
    test::RunFrames(2);
    EXPECT_TRUE(test::IsNear(blast->FindDescendant("Scorch")->Up(), engine::kUp));
  }
}

}  // namespace
}  // namespace art
