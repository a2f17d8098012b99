#pragma once

#include "online/framework/vehicles/vehicle.h"

namespace online {

/// A plane that flies straight ahead: the troop plane throws its riders out past a distance, the
/// supply plane drops a crate over its drop point. Both remove themselves further on.
class Airplane : public Vehicle {
 public:
  static constexpr float kDropReach = 20;  ///< Metres, across the ground, from the drop point.

  float FlyDistance = 1000;  ///< Metres from its start to where it goes.
  float EjectDistance = 500;
  float Speed = 20;  ///< Metres a second.
  bool DropSupply = false;
  engine::Ref<engine::Node> DropObject;  ///< Template of the crate.
  engine::Vec3 initialPos;
  engine::Ref<engine::AudioSource> audioSource;
  engine::Vec3 dropPos;
  bool dropped = false;
  bool ejected = false;

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnEnable() override;
  void OnFrame() override;

  void CmdDrop();
  void CmdRemove();
  void RpcRemove();
};

/// Marks the circle on whose rim planes appear; its radius is the node's x scale.
class AirplaneSpawner : public engine::Component {
 public:
  engine::Vec3 Offset{0, 1, 0};

  engine::Vec3 SpawnPoint() const;
};

}  // namespace online
