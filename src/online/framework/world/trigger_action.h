#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace online {

/// Sets off an animation the first time a player walks into its trigger.
class TriggerAction : public engine::Component {
 public:
  engine::Ref<engine::Animator> animator;  ///< Its node's when not set.
  std::string actionName;                  ///< The animator trigger.
  bool isdone = false;

  void OnStart() override;
  void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
};

}  // namespace online
