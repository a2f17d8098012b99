#pragma once

#include "engine/audio/sound.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

/// Something used on oneself, such as food or a medical kit: its effect is made on the character,
/// one is taken from the inventory, and the gun held before comes back to the hand.
class FPSItemUsing : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::Node> Item;  ///< Template of the effect, which acts on its parent.
  float FireRate = 0.1f;           ///< Seconds between uses at least.
  int UsingType = 0;
  engine::Ref<ItemData> ItemUsed;  ///< Taken from the inventory by each use, or none.
  bool AutoUse = false;            ///< Used as soon as it is in hand.
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;  ///< Takes effect on the clip's "OnAction".
  engine::SoundPtr SoundUse;
  float timeTemp = 0;

  void OnStart() override;
  void Trigger() override;
  void OnAction() override;
  void Use();
};

}  // namespace online
