#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// Switches its node off some seconds after each switch-on, so that a pooled effect, shell or
/// mark goes back to its pool.
class TimedDisable : public engine::Component {
 public:
  float seconds = 2;

  void Disableit();

  void OnEnable() override;
};

}  // namespace offline::battle
