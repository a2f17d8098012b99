/*
 * Lets go of a seat's riders, both those parented under it and the one held in `passenger`, and
 * marks a seat without children as free.
 */
#include "online/framework/vehicles/seat.h"

#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/vehicle.h"

namespace online {

using namespace engine;

void Seat::OnCreate() {
  PassengerID = "none";
  if (!VehicleRoot) VehicleRoot = node().Root()->Get<Vehicle>();
}

void Seat::CleanSeat() {
  for (const Ref<CharacterDriver>& driver : node().GetAllInChildren<CharacterDriver>()) {
    if (driver->node().Parent()) driver->NoVehicle();
    driver->node().SetParent(nullptr);
    driver->DrivingSeat = nullptr;
  }
  // A passenger can be recorded before it is parented here, so the loop above may not have met it.
  if (passenger) {
    passenger->NoVehicle();
    passenger = nullptr;
  }
}

void Seat::CheckSeat() {
  if (node().ChildCount() > 0) return;
  Active = false;
  passenger = nullptr;
}

}  // namespace online
