/*
 * Runs on each seat's rider id: getting in or out changes an id, and the next frame's pass seats
 * the matching player or clears the seat. The server then joins the ids into SeatsData, which the
 * other peers split back into their own seats. The server also copies its pose into synced
 * variables, and clients move toward them. Offers to ride and pickups arrive as messages by name.
 */
#include "online/framework/vehicles/vehicle.h"

#include "engine/core/text.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/seat.h"

namespace online {

using namespace engine;

void Vehicle::Declare(NetSchema& schema) const {
  DamageManager::Declare(schema);
  schema.Variable(&Vehicle::VehicleID);
  schema.Variable(&Vehicle::SeatsData, &Vehicle::OnSeatDataChanged);
  schema.Variable(&Vehicle::positionSync);
  schema.Variable(&Vehicle::rotationSync);
}

void Vehicle::ListMessages(MessageTable& table) const {
  DamageManager::ListMessages(table);
  table.Add("Pickup", &Vehicle::Pickup);
  table.Add("GetInfo", &Vehicle::GetInfo);
}

void Vehicle::OnCreate() {
  if (Seats.empty()) Seats = node().GetAllInChildren<Seat>();
  // Until the server's first word, a client holds the pose that it was spawned with.
  positionSync = node().Position();
  rotationSync = node().Rotation();
}

void Vehicle::OnStartClient() {
  DamageManager::OnStartClient();
  if (IsServer()) VehicleID = std::to_string(NetId());
  // Applies the list that is already here at the start, so a client that joins late does not wait
  // for the next change to fill its seats.
  OnSeatDataChanged(SeatsData);
}

void Vehicle::OnFrame() {
  UpdateFunction();
  // Follows the seat pass, so a driver's seat cleared in this frame also ends control in this
  // frame.
  UpdateDriver();
  DamageManager::OnFrame();
}

void Vehicle::OnDestroyed() {
  // Riders are children of the seats, so they are detached before the vehicle's nodes go.
  for (const Ref<Seat>& seat : Seats) {
    if (seat) seat->CleanSeat();
  }
}

void Vehicle::Pickup(Ref<Node> obj) {
  if (obj) obj->Send("PickupCarCallback", Ref<Vehicle>(this));
}

void Vehicle::GetInfo() {
  if (Corvo::Hud) Corvo::Hud->ShowInfo("Get in\n" + VehicleName, node().Position());
}

void Vehicle::Drive(Vec2, bool) {}

int Vehicle::FindOpenSeatID() const {
  // The lowest free index wins: ids "42", "none", "none" give 1. Empty entries in the list are
  // skipped.
  for (int i = 0; i < Seats.Count(); ++i) {
    if (Seats[i] && Seats[i]->PassengerID == kFreeSeat) return i;
  }
  return -1;
}

void Vehicle::GetInTheVehicle(Ref<CharacterDriver> driver, int seatID) {
  // The -1 that FindOpenSeatID gives for a full vehicle is turned away here.
  if (!driver || !driver->character || seatID < 0 || seatID >= Seats.Count()) return;
  driver->CurrentVehicle = Ref<Vehicle>(this);
  driver->GetsIn(*this);
  Seats[seatID]->PassengerID = *driver->character->UserID;
  Seats[seatID]->passenger = driver;
}

void Vehicle::GetOutTheVehicle(Ref<CharacterDriver> driver) {
  if (!driver || !driver->character) return;
  for (const Ref<Seat>& seat : Seats) {
    if (seat->PassengerID != *driver->character->UserID) continue;
    // Only the id is freed. The next UpdatePassengerOnSeats finds it free and has CleanSeat detach
    // the rider and clear `passenger`.
    seat->PassengerID = std::string(kFreeSeat);
    return;
  }
}

void Vehicle::EjectAllSeat() {
  for (const Ref<Seat>& seat : Seats) {
    if (seat->passenger) seat->passenger->OutVehicle();
  }
}

Ref<Node> Vehicle::findPlayerByID(const std::string& id) {
  for (const Ref<Node>& player : FindAllWithTag("Player")) {
    const Ref<CharacterSystem> character = player->Get<CharacterSystem>();
    if (character && *character->UserID == id) return player;
  }
  return nullptr;
}

void Vehicle::SyncPose() {
  positionSync = node().Position();
  rotationSync = node().Rotation();
}

void Vehicle::UpdateFunction() {
  UpdatePassengerOnSeats();
  // The server copies its pose first, so the blend below leaves it where it is. A client 8 metres
  // off is 4 metres off after one frame and 2 after the next, if the server's pose stands still.
  if (IsServer()) SyncPose();
  // Half-way each frame, whatever its length: a client closes in on the server's pose.
  node().SetPosition(Lerp(node().Position(), *positionSync, 0.5f));
  node().SetRotation(Slerp(node().Rotation(), *rotationSync, 0.5f));
}

void Vehicle::UpdateDriver() {
  for (const Ref<Seat>& seat : Seats) {
    if (seat->IsDriver && seat->passenger) return;
  }
  incontrol = false;
}

void Vehicle::UpdatePassengerOnSeats() {
  // Set again by SeatPassenger for a rider in any seat, not just one marked IsDriver.
  hasDriver = false;
  for (const Ref<Seat>& seat : Seats) {
    if (!seat) continue;
    if (seat->PassengerID == kFreeSeat) {
      seat->CleanSeat();
    } else {
      SeatPassenger(*seat);
    }
  }
  // The list is built after the loop, so an id that SeatPassenger freed in this frame is already
  // sent as "none".
  if (!IsServer()) return;
  std::string data;
  for (const Ref<Seat>& seat : Seats) {
    if (seat) data += seat->PassengerID + ",";
  }
  SeatsData = data;
}

// Runs every frame for each taken seat, on every peer, so it repairs the rider's parent, pose and
// view whenever something else has changed them. An id whose player is not found here is simply
// tried again next frame.
void Vehicle::SeatPassenger(Seat& seat) {
  const Ref<Node> player = findPlayerByID(seat.PassengerID);
  const Ref<CharacterDriver> driver = player ? player->Get<CharacterDriver>() : nullptr;
  // A driver who counts as let out of this vehicle is not pulled back in, even while the seat
  // still carries its id.
  if (!driver || driver->WasLetOutOf(*this)) return;
  driver->NeedParachute = NeedParachute;
  if (const Ref<FPSController> control = player->Get<FPSController>()) control->FixedRotation();
  if (seat.ForceView != PlayerViewType::None) {
    if (const Ref<PlayerView> view = player->Get<PlayerView>()) {
      view->View = seat.ForceView;
      view->OrbitDistance = seat.ViewDistance;
    }
  }
  if (seat.FixRotation) player->SetRotation(seat.node().Rotation());
  const Ref<CharacterSystem> character = driver->character;
  if (character && character->Motor) character->Motor->grounded = false;
  if (player->Parent() != &seat.node()) player->SetParent(Ref<Node>(seat.node()));
  player->SetPosition(seat.node().Position());
  driver->CurrentVehicle = Ref<Vehicle>(this);
  // The capsule stays off during the ride, so it does not collide with the vehicle around it.
  if (const Ref<CharacterController> capsule = player->Get<CharacterController>()) {
    capsule->SetEnabled(false);
  }
  driver->DrivingSeat = Ref<Seat>(&seat);
  hasDriver = true;
  // A dead rider is still seated in this frame. The freed id makes the next pass call CleanSeat.
  if (character && !character->IsAlive) seat.PassengerID = std::string(kFreeSeat);
}

void Vehicle::OnSeatDataChanged(const std::string& data) {
  SeatsData = data;
  const List<std::string> parts = Split(data, ',');
  // Two seats send "42,none,", so a split may yield an empty part after the last comma, and extra
  // parts are ignored. A list that is too short, such as an empty one, changes no seat.
  if (parts.Count() < Seats.Count()) return;
  for (int i = 0; i < Seats.Count(); ++i) Seats[i]->PassengerID = parts[i];
}

}  // namespace online
