#pragma once

#include "engine/scene/component.h"

namespace online {

class FPSWeaponEquipment;

/// On a bot's view socket: the weapon attached there never runs dry, shows nothing and makes no
/// sound of its own; the model in the bot's hand is what other players see and hear.
class AIWeapon : public engine::Component {
 public:
  engine::Ref<FPSWeaponEquipment> EquippedWeapon;

  void ListMessages(engine::MessageTable& table) const override;

  /// The inventory's word that a first-person model was attached to the socket.
  void OnAttached(engine::Ref<engine::Node> item);
};

}  // namespace online
