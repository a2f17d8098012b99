#pragma once

#include "engine/scene/component.h"

namespace online {

class ValueBar;

/// Shows the local player's food and water on two bars, while its character has a stomach.
class LivingBars : public engine::Component {
 public:
  engine::Ref<ValueBar> FoodBar;
  engine::Ref<ValueBar> ThirstBar;
  engine::Ref<engine::Node> Shown;  ///< What holds both, shown only while they mean something.

  void OnFrame() override;
};

}  // namespace online
