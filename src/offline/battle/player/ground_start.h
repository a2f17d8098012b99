#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

/// For a scene where the player starts on foot rather than in the helicopter: the mission's HUD
/// shows the ground-fight controls from the start and never the sky-dive's.
class GroundStart : public engine::Component {
 public:
  void OnStart() override;
};

}  // namespace offline::battle
