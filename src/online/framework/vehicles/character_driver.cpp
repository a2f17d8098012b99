#include "online/framework/vehicles/character_driver.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_motor.h"
#include "online/framework/character/character_system.h"
#include "online/framework/log/debuger.h"
#include "online/framework/vehicles/seat.h"
#include "online/framework/vehicles/vehicle.h"

namespace online {

using namespace engine;

void CharacterDriver::Declare(NetSchema& schema) const {
  schema.Command("CmdDrive", &CharacterDriver::CmdDrive);
  schema.Command("CmdOutVehicle", &CharacterDriver::CmdOutVehicle);
  schema.Rpc("RpcOutVehicle", &CharacterDriver::RpcOutVehicle);
  schema.Command("CmdRequstToGetCar", &CharacterDriver::CmdRequstToGetCar);
  schema.Rpc("RpcCarCallback", &CharacterDriver::RpcCarCallback);
}

// At creation rather than start: the server may seat a character in the frame it appears.
void CharacterDriver::OnCreate() { character = node().Get<CharacterSystem>(); }

void CharacterDriver::ListMessages(MessageTable& table) const {
  table.Add("PickupCarCallback", &CharacterDriver::PickupCarCallback);
}

void CharacterDriver::Drive(Vec2 input, bool brake) {
  Raise(&CharacterDriver::CmdDrive, input, brake);
}

void CharacterDriver::OutVehicle() { Raise(&CharacterDriver::CmdOutVehicle); }

void CharacterDriver::NoVehicle() {
  node().SetParent(nullptr);
  if (const Ref<CharacterController> capsule = node().Get<CharacterController>()) {
    capsule->SetEnabled(true);
  }
  // The ride's own motion is not the character's: it leaves at rest.
  if (CurrentVehicle && character && character->Motor) character->Motor->Reset();
  CurrentVehicle = nullptr;
  DrivingSeat = nullptr;
}

void CharacterDriver::PickupCarCallback(Ref<Vehicle> car) {
  if (car) Raise(&CharacterDriver::CmdRequstToGetCar, car->NetId());
}

void CharacterDriver::CmdDrive(Vec2 input, bool brake) {
  if (!DrivingSeat || !DrivingSeat->IsDriver || !DrivingSeat->VehicleRoot) return;
  DrivingSeat->VehicleRoot->Drive(input, brake);
}

void CharacterDriver::CmdOutVehicle() {
  const Ref<Vehicle> vehicle = node().Root()->Get<Vehicle>();
  if (!vehicle) return;
  vehicle->GetOutTheVehicle(Ref<CharacterDriver>(this));
  Raise(&CharacterDriver::RpcOutVehicle);
  node().SendUpwards("OnOutOfVehicle", NeedParachute);
}

void CharacterDriver::RpcOutVehicle() { NoVehicle(); }

void CharacterDriver::CmdRequstToGetCar(int carid) {
  const Ref<Node> found = Network::Find(carid);
  const Ref<Vehicle> vehicle = found ? found->Get<Vehicle>() : nullptr;
  if (!vehicle || !character) return;
  // A client names the car itself: only one beside it gets in, and only into a seat of its own.
  if (CurrentVehicle || !character->IsWithinReach(*found)) {
    return LogWarning("Refused the character of {} a seat in vehicle {}", *character->UserID,
                      carid);
  }
  const int seat = vehicle->FindOpenSeatID();
  vehicle->GetInTheVehicle(Ref<CharacterDriver>(this), seat);
  Raise(&CharacterDriver::RpcCarCallback, carid, seat);
}

void CharacterDriver::RpcCarCallback(int carid, int seatid) {
  Debuger::Log("Found a vehicle netID(" + std::to_string(carid) +
               ") callback : Find open seat ID = " + std::to_string(seatid));
  if (seatid == -1) return;
  const Ref<Node> found = Network::Find(carid);
  if (const Ref<Vehicle> vehicle = found ? found->Get<Vehicle>() : nullptr) {
    vehicle->GetInTheVehicle(Ref<CharacterDriver>(this), seatid);
  }
}

}  // namespace online
