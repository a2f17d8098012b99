#pragma once

#include "engine/audio/sound.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

/// Something thrown from the hand, such as a grenade: the server makes the thrown object, which
/// belongs to the thrower, and one is taken from the inventory.
class FPSItemThrow : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::Node> Item;  ///< Template of what flies.
  float FireRate = 0.1f;           ///< Seconds between throws at least.
  int UsingType = 0;
  engine::Ref<ItemData> ItemUsed;  ///< Taken from the inventory by each throw, or none.
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;  ///< It leaves the hand on the clip's "OnAction".
  float Force1 = 15;              ///< Of the primary throw.
  float Force2 = 5;               ///< Of the secondary, a lob.
  engine::SoundPtr SoundThrow;
  float timeTemp = 0;
  int throwType = 0;  ///< 0 primary, 1 secondary.

  void OnStart() override;
  void Trigger() override;
  void Trigger2() override;
  void OnAction() override;
  void Use();

 private:
  void Pull(bool& held, int type);
};

}  // namespace online
