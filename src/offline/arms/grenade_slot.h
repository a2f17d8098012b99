#pragma once

#include "engine/scene/component.h"
#include "engine/ui/gui.h"

namespace offline::arms {

using namespace engine::vocabulary;

/// The grenades carried, counted at the lower left of the screen.
class GrenadeSlot : public engine::Component {
 public:
  int grenadeQuantity = 0;  ///< Each throw takes one.
  engine::GuiStyle mystyle;

  void OnStart() override;
  void OnGui() override;
};

}  // namespace offline::arms
