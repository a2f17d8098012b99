#pragma once

#include <string>

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "engine/physics/rigid_body.h"
#include "online/framework/items/item_data.h"

namespace online {

/// A supply crate that a supply plane drops: it floats down under its parachute, loses it at the
/// first touch, and on the server opens into a few random items once a player comes near. Only
/// the server simulates it; clients see its pose and the items through the network.
class AirDrop : public engine::NetBehaviour {
 public:
  static constexpr float kGroundRay = 1000;  ///< Metres looked down for the ground.
  static constexpr float kAboveLid = 0.05f;  ///< Metres over the crate whence its lid is found.

  engine::Ref<engine::Node> Parachute;
  engine::List<engine::Ref<ItemData>> Item;  ///< To choose from; empty takes the whole catalogue.
  int ItemNum = 3;                           ///< Items that one crate yields.
  engine::Vec3 Offset{0, 0.1f, 0};           ///< Above the ground where an item is placed.
  bool unpackaged = false;
  std::string PlayerTag = "Player";
  float DistanceUnpack = 3;  ///< Metres from the crate at which a player opens it.
  engine::Ref<engine::RigidBody> rig;
  float FloatForce = 10;  ///< Newtons upwards while the parachute is out.

  void Declare(engine::NetSchema& schema) const override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  /// The server's: places `ItemNum` items around the crate. Elsewhere nothing.
  void Spawn();
  /// The ground straight below `position` raised by `Offset`, or `position` over nothing.
  engine::Vec3 DetectGround(engine::Vec3 position) const;
  /// Clients do not simulate the crate, so the server tells them of its first touch.
  void RpcLand();

 private:
  void HideParachute();
  /// Where an item meant for that point lies: on the ground, or on the lid over the crate.
  engine::Vec3 ItemPoint(engine::Vec3 candidate) const;
  bool ParachuteIsOut() const;
  /// Whether a target of `PlayerTag` stands within `DistanceUnpack`; false until the bots' lists
  /// have gathered that tag.
  bool PlayerHasCome();
};

}  // namespace online
