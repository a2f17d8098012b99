#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

/// Keeps the sky-divers' drop zone under the player's diver from its jump to its landing, so that
/// the soldiers come down where the player does, however early it left the helicopter.
class DropzoneFollower : public Component {
 public:
  void OnPhysicsStep() override;
};

}  // namespace offline::battle
