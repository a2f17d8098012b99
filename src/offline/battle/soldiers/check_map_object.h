#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace offline::battle {
using namespace engine::vocabulary;

class playercontroller;

/// A soldier's minimap icon: on the ground under the soldier while it is within 38 m of the
/// player, otherwise on that circle round the player, towards the soldier. Its name label above
/// the soldier shows within the same 38 m, turned to face the player, but not in the kill-cam.
/// Both take the soldier's side's colour when created: green for the player's team, red for the
/// others.
class CheckMapobject : public Component {
 public:
  static constexpr float kRange = 38;  ///< Metres.
  /// Nearer than this a soldier is plain to see, and its name, a hand's breadth from the eye, would
  /// hide half the screen.
  static constexpr float kNameNearest = 6;
  static constexpr engine::Color kFriendColour = engine::Color::Hex(0x4caf50);
  static constexpr engine::Color kFoeColour = engine::Color::Hex(0xc23f32);

  Ref<Node> Iconobj;           ///< Detached from the soldier when created.
  bool DontChecknow = false;   ///< Frozen: the soldier has died.
  Ref<Node> Nametext;          ///< A child of the soldier, read along its forward direction.
  float Namehalfwidth = 0.5f;  ///< Metres, to either side of the name's centre.
  float Namehalfheight = 0.15f;
  Ref<Node> Playerobj;

  void OnCreate() override;
  void OnLateFrame() override;
  void OnDestroy() override;

 private:
  void PaintBySide();
  void TurnNameToPlayer(bool playerOnTheGround);
  /// From the player, whether the soldier is far enough to be named and near enough to read.
  bool NameIsInReach(float distance) const;
  /// Whether the name of a soldier nearer the eye lies over this one's, seen from there.
  bool NameIsCovered(Vec3 eye) const;

  static inline std::vector<const CheckMapobject*> named_;  ///< Every soldier with a name.
};

}  // namespace offline::battle
