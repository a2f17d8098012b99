#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

class playercontroller;

/// A soldier's minimap icon: on the ground under the soldier while it is within 38 m of the
/// player, otherwise on that circle round the player, towards the soldier.
class CheckMapobject : public Component {
 public:
  static constexpr float kRange = 38;  ///< Metres.

  Ref<Node> Iconobj;          ///< Detached from the soldier when created.
  bool DontChecknow = false;  ///< Frozen: the soldier has died.
  Ref<Node> Playerobj;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;
};

}  // namespace offline::battle
