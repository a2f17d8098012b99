#pragma once

#include "engine/net/net_behaviour.h"

namespace online {

class CharacterSystem;
class Seat;
class Vehicle;

/// A character's way into and out of vehicles. The server seats it; every peer follows.
class CharacterDriver : public engine::NetBehaviour {
 public:
  engine::Ref<Seat> DrivingSeat;
  engine::Ref<CharacterSystem> character;
  engine::Ref<Vehicle> CurrentVehicle;
  bool NeedParachute = false;  ///< The vehicle's, while seated.

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

  void Drive(engine::Vec2 input, bool brake);
  /// Asks the server to let the character out.
  void OutVehicle();
  /// Seated, and asked to be let out. What its owner would report of its pose now is its seat's,
  /// and would reach the server after it has been let out, pulling its copies back into the
  /// vehicle: the owner keeps it to itself until the character is out.
  bool IsLeaving() const { return leaving_ && CurrentVehicle; }
  /// Off the seat, with the capsule back on.
  void NoVehicle();
  /// Let out of the vehicle by the server, whose list of the riders in it may come later than
  /// word of that: until the character gets in again, the list does not seat it there.
  bool WasLetOutOf(const Vehicle& vehicle) const;
  /// Given a seat in that vehicle. Another's late list may still not seat it in the one it left.
  void GetsIn(const Vehicle& vehicle);
  void PickupCarCallback(engine::Ref<Vehicle> car);

  void CmdDrive(engine::Vec2 input, bool brake);
  void CmdOutVehicle();
  void RpcOutVehicle();
  void CmdRequstToGetCar(int carid);
  void RpcCarCallback(int carid, int seatid);

 private:
  bool leaving_ = false;
  engine::Ref<Vehicle> letOutOf_;
};

}  // namespace online
