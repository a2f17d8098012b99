#pragma once

#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

class playercontroller;

/// A soldier's minimap icon: on the ground under the soldier while it is within 38 m of the
/// player, otherwise on that circle round the player, towards the soldier. Its name label above
/// the soldier shows within the same 38 m, turned to face the player, but not in the kill-cam.
class CheckMapobject : public Component {
 public:
  static constexpr float kRange = 38;  ///< Metres.

  Ref<Node> Iconobj;          ///< Detached from the soldier when created.
  bool DontChecknow = false;  ///< Frozen: the soldier has died.
  Ref<Node> Nametext;         ///< A child of the soldier, read along its forward direction.
  Ref<Node> Playerobj;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void TurnNameToPlayer(bool playerOnTheGround);
};

}  // namespace offline::battle
