#pragma once

#include <string>

#include "engine/scene/component.h"
#include "online/framework/control/player_view.h"

namespace online {

class CharacterDriver;
class Vehicle;

/// A place in a vehicle for one character, who rides parented to it.
class Seat : public engine::Component {
 public:
  engine::Ref<Vehicle> VehicleRoot;  ///< The `Vehicle` of the seat's root when not set.
  std::string SeatID = "S1";
  std::string CharacterID;
  std::string PassengerID = "none";  ///< The rider's user id, or "none".
  bool IsDriver = false;
  bool Active = false;
  engine::Ref<CharacterDriver> passenger;
  PlayerViewType ForceView = PlayerViewType::FirstVeiw;  ///< None leaves the rider's view alone.
  bool FixRotation = false;                              ///< The rider faces the way the seat does.
  float ViewDistance = 30;  ///< Metres from the rider to the free camera.

  void OnCreate() override;

  /// Lets go of every character riding here.
  void CleanSeat();
  /// A seat without children is free.
  void CheckSeat();
};

}  // namespace online
