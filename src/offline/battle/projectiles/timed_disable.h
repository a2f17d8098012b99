#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// Switches its node off some seconds after each switch-on, so that a pooled effect, shell or
/// mark goes back to its pool.
class TimedDisable : public engine::Component {
 public:
  float seconds = 2;
  /// A part of the node to put out instead, such as a blast's flash of light; it is switched on
  /// again each time the node is, so that every hand-out of a pooled effect shows it.
  Ref<Node> part;

  void Disableit();

  void OnEnable() override;
};

}  // namespace offline::battle
