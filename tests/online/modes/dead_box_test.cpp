/*
 * Checks that a wreck's light stays on while its smoke plays and is switched off afterwards.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "online/modes/dead_box.h"
#include "support/frames.h"

namespace online {
namespace {

TEST(DeadBox, ItsLightGoesOutWhenItsSmokeStopsAndNotBefore) {
  const engine::Ref<engine::Node> wreck = engine::CreateNode("DeadBox");
  const engine::Ref<DeadBox> box = wreck->Add<DeadBox>();
  box->smoke = wreck->AddChild("Smoke")->Add<engine::ParticleSystem>(
      engine::ParticleSettings{.duration = 1, .rate = 10});
  box->mLight = wreck->AddChild("Glow")->Add<engine::Light>();
  test::Advance(0.5f);
  EXPECT_TRUE(box->mLight->IsEnabled()) << "still smoking";
  // Brings the total to 1.5 seconds, past the smoke's duration of 1; the first check came at 0.5.
  test::Advance(1);
  EXPECT_FALSE(box->mLight->IsEnabled());
}

}  // namespace
}  // namespace online
