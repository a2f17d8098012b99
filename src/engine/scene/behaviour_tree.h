#pragma once

#include <memory>

#include "engine/core/list.h"
#include "engine/scene/component.h"

namespace engine {

/// How a task of a behaviour tree went in one update.
enum class TaskStatus { kSuccess, kFailure, kRunning };

/// One task of a behaviour tree. A task that does nothing of its own succeeds.
class BehaviourTask {
 public:
  virtual ~BehaviourTask() = default;
  virtual TaskStatus OnUpdate() { return TaskStatus::kSuccess; }

  /// The node whose tree runs the task.
  Ref<Node> owner;
};

/// A task that looks at the world and says whether something holds.
class ConditionTask : public BehaviourTask {};

/// A task that does something.
class ActionTask : public BehaviourTask {};

/// Runs its tasks in turn every frame, as a sequence: from the first, until one does not succeed.
class BehaviourTree : public Component {
 public:
  void Add(std::shared_ptr<BehaviourTask> task);
  void OnFrame() override;

  /// How the last frame's run ended.
  TaskStatus Status() const { return status_; }

 private:
  List<std::shared_ptr<BehaviourTask>> tasks_;
  TaskStatus status_ = TaskStatus::kSuccess;
};

}  // namespace engine
