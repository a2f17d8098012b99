/*
 * Runs a behaviour tree with a sight condition and an eating step until it has finished, then
 * checks its status and the condition's fields.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "online/framework/hud/with_in_sight.h"
#include "online/framework/items/crafting.h"
#include "support/frames.h"

namespace online {
namespace {

using namespace engine;

TEST(BehaviourTree, TheSightConditionAndTheEatingStepSucceedAndLeaveTheirFieldsAlone) {
  const Ref<BehaviourTree> tree = CreateNode("Bot")->Add<BehaviourTree>();
  const auto sight = std::make_shared<WithInSight>();
  sight->fieldOfViewAngle = 90;
  sight->targetTag = "Player";
  sight->targetPos = {1, 2, 3};
  tree->Add(sight);
  tree->Add(std::make_shared<Eat>());
  // No node tagged "Player" exists here, so the condition succeeds without having found anything,
  // and `target` stays null.
  test::RunFrames(2);
  EXPECT_EQ(tree->Status(), TaskStatus::kSuccess);
  EXPECT_EQ(sight->fieldOfViewAngle, 90);
  EXPECT_EQ(sight->targetTag, "Player");
  EXPECT_EQ(sight->targetPos, Vec3(1, 2, 3));
  EXPECT_EQ(sight->target, nullptr);
}

}  // namespace
}  // namespace online
