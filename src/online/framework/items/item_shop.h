#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "online/framework/items/item_data.h"

namespace online {

/// A plain list of items, each given for nothing to the local player at a press of its button:
/// for trying things out. It draws itself over everything, one row of 80 pixels an item.
class ItemShop : public engine::Component {
 public:
  static constexpr float kRowHeight = 80;  ///< Pixels.

  engine::List<engine::Ref<ItemData>> Items;

  void OnGui() override;
  /// Puts one of the item into the playing character's inventory, without a shortcut.
  void Buy(const engine::Ref<ItemData>& item);
};

}  // namespace online
