/*
 * Checks that a behaviour tree runs its tasks in the order they were added and stops at the first
 * that does not succeed, using tasks with fixed answers.
 */
#include "engine/scene/behaviour_tree.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/frames.h"

namespace engine {
namespace {

/// Answers as told, and counts its updates.
class Scripted : public ActionTask {
 public:
  explicit Scripted(TaskStatus answer) : answer(answer) {}
  TaskStatus OnUpdate() override {
    ++updates;
    return answer;
  }
  TaskStatus answer;
  int updates = 0;
};

TEST(BehaviourTree, RunsItsTasksInTurnUntilOneDoesNotSucceed) {
  const Ref<BehaviourTree> tree = CreateNode("Bot")->Add<BehaviourTree>();
  const auto first = std::make_shared<Scripted>(TaskStatus::kSuccess);
  const auto waiting = std::make_shared<Scripted>(TaskStatus::kRunning);
  const auto last = std::make_shared<Scripted>(TaskStatus::kSuccess);
  for (const auto& task : {first, waiting, last}) tree->Add(task);
  test::RunFrames(2);
  // Two frames give two updates: the tree starts again at its first task instead of resuming at
  // the one that is still running.
  EXPECT_EQ(first->updates, 2);
  EXPECT_EQ(waiting->updates, 2);
  EXPECT_EQ(last->updates, 0);
  EXPECT_EQ(tree->Status(), TaskStatus::kRunning);
  EXPECT_EQ(first->owner, Ref<Node>(tree->node()));
}

}  // namespace
}  // namespace engine
