#pragma once

#include <string>

#include "online/framework/damage/armor_slot.h"
#include "online/framework/items/item_data.h"

namespace online {

/// An attach point on a character's model: a bone or socket whose first child is the model of the
/// item that it shows.
class ItemSticker : public ArmorSlot {
 public:
  int Index = 0;  ///< Its place among the inventory's attach points.
  EquipType equipType = EquipType::None;
  ItemCollectorPtr itemCollector;
  std::string Tag;
  engine::Vec3 RotationOffset;  ///< Euler degrees, added to the socket's rotation.
  int ItemIndex = -1;           ///< Catalogue index of the model shown; -1 when empty.
  float gizmosRadio = 0.01f;
  bool IsVisible = true;

  void Visible(bool visible);
  engine::Ref<ItemEquipment> GetEquipped() const;
  bool IsEmpty() const;
  /// The first child that is not being taken away.
  engine::Ref<engine::Node> Model() const;
  float WornArmor() const override;
};

}  // namespace online
