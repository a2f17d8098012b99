#pragma once

#include "engine/scene/component.h"

namespace online {

/// Where a hit box looks for the armour that its wearer has on: an attach point of the inventory.
class ArmorSlot : public engine::Component {
 public:
  /// The share of damage that the worn armour stops, 0 to 1; 0 with nothing worn.
  virtual float WornArmor() const { return 0; }
};

}  // namespace online
