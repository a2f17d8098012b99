#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/core/list.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

/// Something put down in the world, such as a storage box: a preview follows the ground that the
/// player looks at, where a placing area takes this item's keys, and the server makes the thing
/// there.
class FPSItemPlacing : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::Node> Item;           ///< Template of what is placed.
  engine::Ref<engine::Node> ItemIndicator;  ///< Template of the preview, or none.
  float FireRate = 0.1f;                    ///< Seconds between placings at least.
  int UsingType = 0;
  engine::Ref<ItemData> ItemUsed;  ///< Taken from the inventory by each placing, or none.
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;  ///< It goes down on the clip's "OnAction".
  bool PlacingNormal = true;      ///< Stands square to the ground rather than upright.
  bool SnapToCenter = false;      ///< Takes the pose of the area it is put on.
  engine::SoundPtr SoundPlaced;
  float Ranged = 4;  ///< Metres from the eye.
  engine::List<std::string> KeyPair{std::string()};
  float timeTemp = 0;
  engine::Ref<engine::Node> preplacingObject;  ///< The preview made from `ItemIndicator`.
  engine::Ref<engine::Node> objectToSnap;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Trigger() override;
  void OnAction() override;
  void Use();

  /// Where it would go now, or nothing when the player looks at no area that takes it.
  struct Placement {
    engine::Vec3 position;
    engine::Quat rotation;
  };
  std::optional<Placement> Probe();
};

}  // namespace online
