#pragma once

#include <string>

#include "online/framework/damage/damage_manager.h"

namespace online {

class CharacterDriver;
class Seat;

/// Anything that characters ride in: its seats, who sits where, and its pose, which the server
/// decides and the other peers follow.
class Vehicle : public DamageManager {
 public:
  static constexpr std::string_view kFreeSeat = "none";

  bool NeedParachute = false;             ///< Riders who leave it fall with a parachute.
  engine::List<engine::Ref<Seat>> Seats;  ///< Every seat below it when none are set.
  std::string VehicleName;
  engine::Synced<std::string> VehicleID;
  bool incontrol = false;
  /// Each seat's rider id or "none", each followed by ','.
  engine::Synced<std::string> SeatsData;
  engine::Synced<engine::Vec3> positionSync;
  engine::Synced<engine::Quat> rotationSync;
  bool hasDriver = false;

  void Declare(engine::NetSchema& schema) const override;
  void OnCreate() override;
  void OnStartClient() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void ListMessages(engine::MessageTable& table) const override;

  virtual void Pickup(engine::Ref<engine::Node> obj);
  /// Offers a ride on the match view, for as long as a player keeps looking.
  void GetInfo();
  /// A drivable vehicle steers by it; the others ignore it.
  virtual void Drive(engine::Vec2 input, bool brake);

  /// -1 when every seat is taken.
  int FindOpenSeatID() const;
  void GetInTheVehicle(engine::Ref<CharacterDriver> driver, int seatID);
  void GetOutTheVehicle(engine::Ref<CharacterDriver> driver);
  void EjectAllSeat();
  /// The player character of that user id.
  static engine::Ref<engine::Node> findPlayerByID(const std::string& id);
  /// On the server: the pose that the clients follow is the one it has now.
  void SyncPose();

  void OnSeatDataChanged(const std::string& data);

 protected:
  void UpdateFunction();
  void UpdateDriver();

 private:
  void UpdatePassengerOnSeats();
  void SeatPassenger(Seat& seat);
};

}  // namespace online
