#pragma once

#include <optional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "online/framework/weapons/fps_item_equipment.h"

namespace online {

/// Something put down in the world from the hand, such as a storage box: a preview follows the
/// ground that will take it, and the trigger asks the server to place it there.
class FPSItemPlacing : public FPSItemEquipment {
 public:
  bool HoldFire = false;
  engine::Ref<engine::Node> Item;           ///< Template of what is placed.
  engine::Ref<engine::Node> ItemIndicator;  ///< Template of the preview.
  float FireRate = 0.1f;                    ///< Seconds between two placings at least.
  int UsingType = 0;
  engine::Ref<ItemData> ItemUsed;  ///< Taken from the inventory by each placing, or none.
  bool InfinityAmmo = false;
  bool OnAnimationEvent = false;
  bool PlacingNormal = true;  ///< What is placed stands up along the ground's normal.
  bool SnapToCenter = false;  ///< It takes the pose of the area that it is placed on.
  engine::SoundPtr SoundPlaced;
  float Ranged = 4;  ///< Metres of reach.
  engine::List<std::string> KeyPair{""};
  float timeTemp = 0;
  engine::Ref<engine::Node> preplacingObject;  ///< The preview, while it is held.
  engine::Ref<engine::Node> objectToSnap;

  void OnStart() override;
  void OnFrame() override;
  void OnDestroy() override;
  void Trigger() override;
  void OnAction() override;
  void Use();

  /// The first hit along the aim within reach whose collider has an area that takes this item.
  std::optional<engine::RayHit> ProbeGround();
  /// Where and how it would stand for that hit.
  engine::Vec3 PlacingPosition(const engine::RayHit& hit) const;
  engine::Quat PlacingRotation(const engine::RayHit& hit) const;

 private:
  engine::Ref<engine::Node> AimPointer() const;
};

}  // namespace online
