#pragma once

#include <string>

#include "engine/core/vocabulary.h"
#include "engine/scene/behaviour_tree.h"
#include "engine/scene/node.h"

namespace online {

/// The sight condition of a behaviour tree. It always holds, and changes none of its fields.
class WithInSight : public engine::ConditionTask {
 public:
  float fieldOfViewAngle = 0;
  std::string targetTag;
  engine::Ref<engine::Node> target;
  engine::Vec3 targetPos{};

  engine::TaskStatus OnUpdate() override { return engine::TaskStatus::kSuccess; }
};

}  // namespace online
