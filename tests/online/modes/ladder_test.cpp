/*
 * Runs a spawned character against a ladder's trigger box, pushing forward and then pulling back,
 * and compares its height after each phase.
 */
#include <gtest/gtest.h>

#include "online/character/yard.h"
#include "online/framework/control/ladder.h"

namespace online {
namespace {

using namespace engine;

class Climbing : public Yard {};

TEST_F(Climbing, ALadderLiftsWhoPushesForwardAndLowersWhoPullsBack) {
  const Ref<HumanCharacter> climber = Spawn("me", 1, {0, 0, 0});
  const Ref<Node> ladder = CreateNode("Ladder", {0, 0, 0.3f});
  // Size 5 centred at 2.5 puts the box's bottom at the ladder's foot; in z it spans -0.2 to 0.8,
  // so the climber at 0 starts inside.
  ladder->Add<BoxCollider>(Vec3(1, 5, 1), Vec3(0, 2.5f, 0))->SetTrigger(true);
  ladder->Add<Ladder>();
  test::RunFrames(5);
  const Ref<FPSController> controls = climber->node().Get<FPSController>();
  const float foot = climber->node().Position().y;
  for (int i = 0; i < 60; ++i) {
    controls->inputDirection = {0, 0, 1};
    test::RunFrames();
  }
  const float up = climber->node().Position().y;
  EXPECT_GT(up, foot + 0.5f);
  // The descent is measured from the height just reached, not from the ground.
  for (int i = 0; i < 30; ++i) {
    controls->inputDirection = {0, 0, -1};
    test::RunFrames();
  }
  EXPECT_LT(climber->node().Position().y, up - 0.3f);
}

}  // namespace
}  // namespace online
