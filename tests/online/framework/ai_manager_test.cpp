/*
 * Checks how `AIManager` keeps one list of nodes per tag, refilled in passes and only while
 * somebody asks for it. Tests tag nodes, ask once to start a list, ask again to get it, and let a
 * pass go by to see it change.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "online/framework/ai/ai_manager.h"
#include "support/frames.h"

namespace online {
namespace {

using engine::Ref;
using engine::Vec3;

class Targets : public testing::Test {
 protected:
  static Ref<engine::Node> Tagged(const char* tag, Vec3 at = engine::kZero) {
    const Ref<engine::Node> node = engine::CreateNode(tag, at);
    node->SetTag(tag);
    return node;
  }

  /// Long enough for one refill to pass.
  static void NextPass() { test::Advance(0.15f); }

  Ref<AIManager> ai = engine::CreateNode("AI")->Add<AIManager>();
};

TEST_F(Targets, ATagIsAnsweredFromItsSecondRequestOnAndFollowsTheSceneWhileAskedFor) {
  Tagged("Player");
  EXPECT_EQ(ai->FindTargetTag("Player"), nullptr) << "the first request only starts the list";
  const TargetCollectorPtr players = ai->FindTargetTag("Player");
  ASSERT_NE(players, nullptr);
  EXPECT_EQ(players->Targets.Count(), 1) << "gathered at the first request";

  Tagged("Player", {5, 0, 0});
  NextPass();
  EXPECT_EQ(players->Targets.Count(), 2) << "asked for since the last pass, so refilled";
  EXPECT_EQ(ai->TargetTypeCount, 1);

  // Three players now stand in the scene, but no request came after the last pass, so the list
  // stays at two. A caller that holds on to a collector must keep asking to keep it fresh.
  Tagged("Player", {9, 0, 0});
  NextPass();
  EXPECT_EQ(players->Targets.Count(), 2) << "nobody asked again: left as it was";
  EXPECT_EQ(ai->TargetTypeCount, 0);
  EXPECT_EQ(ai->FindTargetTag("Crate"), nullptr) << "each tag has its own list";
}

// The asker is compared by its root, so eyes on a child node don't find their own body. The crate
// at 1 m would be within 7 m if other tags counted.
TEST_F(Targets, APlayerIsNeverAroundItselfButOthersWithinReachAre) {
  const Ref<engine::Node> me = Tagged("Player");
  const Ref<engine::Node> eyes = me->AddChild("Eyes", {0, 1.6f, 0});
  EXPECT_FALSE(ai->IsPlayerAround(*eyes, 10)) << "the list is new";
  EXPECT_FALSE(ai->IsPlayerAround(*eyes, 10)) << "only the asker's own root is on it";
  EXPECT_FALSE(ai->IsPlayerAround(*me, 10));

  Tagged("Player", {8, 0, 0});
  Tagged("Crate", {1, 0, 0});
  NextPass();
  EXPECT_TRUE(ai->IsPlayerAround(*me, 10));
  EXPECT_FALSE(ai->IsPlayerAround(*me, 7)) << "beyond the distance";
}

TEST_F(Targets, ClearingForgetsEveryTagAndWhatItHeld) {
  Tagged("Player");
  ai->FindTargetTag("Player");
  const TargetCollectorPtr held = ai->FindTargetTag("Player");
  // The collector is emptied in place, so those who still hold it see no targets.
  ai->Clear();
  EXPECT_TRUE(held->Targets.empty());
  EXPECT_EQ(ai->FindTargetTag("Player"), nullptr) << "asked for as if for the first time";
}

TEST_F(Targets, ADestroyedTargetReadsAsNoneUntilTheNextRefill) {
  const Ref<engine::Node> gone = Tagged("Player");
  ai->FindTargetTag("Player");
  const TargetCollectorPtr players = ai->FindTargetTag("Player");
  gone->Destroy();
  test::RunFrames();
  ASSERT_EQ(players->Targets.Count(), 1);
  EXPECT_FALSE(players->Targets[0]);
  // The asker is a new live node, so the answer comes from passing over the dead entry, not from
  // leaving out the asker itself.
  EXPECT_FALSE(ai->IsPlayerAround(*Tagged("Other"), 100));
}

}  // namespace
}  // namespace online
