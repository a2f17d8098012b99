#pragma once

#include "online/framework/damage/damage_base.h"

namespace online {

/// A thrown or fired object that flies for a while on every peer, then leaves what it becomes,
/// such as an explosion, where it ends, in the name of its owner.
class Projectile : public DamageBase {
 public:
  float Duration = 3;               ///< Seconds of flight.
  engine::Ref<engine::Node> Spawn;  ///< Template made where it ends, on each peer, or none.
  float timeTemp = 0;
  bool isQuitting = false;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnStartClient() override;
  void OnFrame() override;
  void OnQuit() override { isQuitting = true; }
  void OnNetworkDestroy() override;

  /// Belongs to `id` from now on, and is at that pose.
  void PositionUpdate(engine::Vec3 position, engine::Quat rotation, int id);
};

}  // namespace online
