/*
 * Every frame the walk begins again at the first task, so those before a running task are asked
 * again; an empty tree succeeds.
 */
#include "engine/scene/behaviour_tree.h"

namespace engine {

void BehaviourTree::Add(std::shared_ptr<BehaviourTask> task) {
  task->owner = Ref<Node>(node());
  tasks_.push_back(std::move(task));
}

void BehaviourTree::OnFrame() {
  status_ = TaskStatus::kSuccess;
  for (const std::shared_ptr<BehaviourTask>& task : tasks_) {
    status_ = task->OnUpdate();
    if (status_ != TaskStatus::kSuccess) return;
  }
}

}  // namespace engine
