#pragma once

#include <string>

#include "engine/scene/component.h"

namespace online {

class CharacterSystem;

/// Something a player works by looking at it and pressing the action key. It remembers who did,
/// for as long as that character stays close.
class ObjectTrigger : public engine::Component {
 public:
  std::string ActiveText = "Interactive";  ///< Shown while a player looks at it.
  float DistanceLimit = 2;                 ///< Metres the character may go before it is let go.
  engine::Vec3 Offset;  ///< From the character's position to where it is measured.
  engine::Ref<CharacterSystem> characterTemp;

  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override { StartTrigger(); }
  void OnFrame() override;

  virtual void StartTrigger() {}
  /// Each frame while the remembered character is close.
  virtual void OnStay() {}
  /// When the remembered character has gone too far: it is forgotten.
  virtual void OnExit();
  virtual void Pickup(engine::Ref<engine::Node> character);
};

}  // namespace online
