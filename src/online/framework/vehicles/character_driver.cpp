#include "online/framework/vehicles/character_driver.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "online/framework/character/character_system.h"
#include "online/framework/log/debuger.h"
#include "online/framework/vehicles/seat.h"
#include "online/framework/vehicles/vehicle.h"

namespace online {

using namespace engine;

namespace {

/// Metres kept between the capsule of a character that gets out and the vehicle's body, beyond
/// the capsule's skin.
constexpr float kExitClearance = 0.05f;
constexpr float kExitStep = 0.05f;  ///< Metres between the places tried, going out from the seat.
constexpr int kAxisPoints = 8;      ///< Spans of the capsule's axis along which its reach is felt.

/// The solid colliders of the vehicle's own body: none for a vehicle without one.
List<Ref<Collider>> BodySolids(const Node& vehicle) {
  List<Ref<Collider>> solids;
  const Ref<RigidBody> body = vehicle.Get<RigidBody>();
  if (!body) return solids;
  for (const Ref<Collider>& collider : vehicle.GetAllInChildren<Collider>()) {
    if (collider->IsEnabled() && !collider->IsTrigger() && collider->Body() == body) {
      solids.push_back(collider);
    }
  }
  return solids;
}

bool Reaches(const List<Ref<Collider>>& solids, Vec3 bottom, Vec3 top, float reach) {
  for (int i = 0; i <= kAxisPoints; ++i) {
    const Vec3 point = bottom + (top - bottom) * (static_cast<float>(i) / kAxisPoints);
    for (const Ref<Collider>& solid : solids) {
      if (Distance(solid->ClosestPoint(point), point) < reach) return true;
    }
  }
  return false;
}

/// Whether the node is that one or lies under it.
bool IsWithin(const Node& node, const Node& root) {
  for (const Node* at = &node; at; at = at->Parent().Get()) {
    if (at == &root) return true;
  }
  return false;
}

/// Whether the capsule's axis from `bottom` to `top`, of that radius, would stand in something
/// solid besides the vehicle and the character itself: a wall, a tree or another car beside the
/// door. The ground it stands on is not counted: only what stands above the highest step it climbs.
bool MeetsOthers(const CharacterController& capsule, const Node& vehicle, Vec3 bottom, Vec3 top,
                 float radius) {
  const Node& character = capsule.node();
  const Vec3 low = bottom.y + capsule.stepOffset < top.y ? bottom + kUp * capsule.stepOffset : top;
  for (int i = 0; i <= kAxisPoints; ++i) {
    const Vec3 point = low + (top - low) * (static_cast<float>(i) / kAxisPoints);
    for (const Ref<Collider>& other :
         OverlapSphere(point, radius, capsule.solidLayers, Triggers::kIgnore)) {
      if (!IsWithin(other->node(), character) && !IsWithin(other->node(), vehicle)) return true;
    }
  }
  return false;
}

/// The level way out from the seat to the nearest place beside the vehicle where the capsule is
/// clear of the vehicle's body and of what stands there: on the seat's side, or else on the
/// other. A capsule switched on inside a body stands in its way as a wall would: the body would be
/// thrown off it, and with a rider leaving on each side, tipped over. Zero when the capsule is
/// clear where it sits, or no place near is; where both sides are blocked, the place clear of the
/// body on the seat's side, which the capsule then pushes itself out of.
Vec3 WayOut(const Node& vehicle, const CharacterController& capsule) {
  const List<Ref<Collider>> solids = BodySolids(vehicle);
  if (solids.empty()) return kZero;
  const Node& character = capsule.node();
  const Vec3 scale = character.LocalScale();
  const float size = std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
  const float radius = capsule.Radius() * size;
  const float reach = radius + capsule.skinWidth + kExitClearance;
  const Vec3 ends = kUp * std::max(capsule.Height() / 2 - capsule.Radius(), 0.0f);
  const Vec3 bottom = character.TransformPoint(capsule.Centre() - ends);
  const Vec3 top = character.TransformPoint(capsule.Centre() + ends);
  const float seatSide = vehicle.InverseTransformPoint(character.Position()).x < 0 ? -1.0f : 1.0f;
  float farthest = reach;
  for (const Ref<Collider>& solid : solids) farthest += Length(solid->WorldBounds().Size());
  std::optional<Vec3> blocked;
  for (const float side : {seatSide, -seatSide}) {
    const Vec3 level = Flat(vehicle.Right() * side);
    const Vec3 out = level == kZero ? kRight * side : Normalize(level);
    for (float gone = 0; gone <= farthest; gone += kExitStep) {
      const Vec3 way = out * gone;
      if (Reaches(solids, bottom + way, top + way, reach)) continue;
      if (!MeetsOthers(capsule, vehicle, bottom + way, top + way, radius)) return way;
      if (!blocked) blocked = way;
      break;
    }
  }
  return blocked.value_or(kZero);
}

}  // namespace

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

void CharacterDriver::OutVehicle() {
  leaving_ = CurrentVehicle != nullptr;
  Raise(&CharacterDriver::CmdOutVehicle);
}

void CharacterDriver::NoVehicle() {
  leaving_ = false;
  node().SetParent(nullptr);
  if (const Ref<CharacterController> capsule = node().Get<CharacterController>()) {
    // Set down beside the vehicle before the capsule is on. Every peer does so with its own copy,
    // and the copies keep the place until the owner's next report.
    const Vec3 out = CurrentVehicle ? WayOut(CurrentVehicle->node(), *capsule) : kZero;
    if (out != kZero && character) {
      character->PlaceAt(node().Position() + out);
    } else if (out != kZero) {
      node().Move(out);
    }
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

bool CharacterDriver::WasLetOutOf(const Vehicle& vehicle) const {
  return letOutOf_.Get() == &vehicle;
}

void CharacterDriver::GetsIn(const Vehicle& vehicle) {
  leaving_ = false;
  if (WasLetOutOf(vehicle)) letOutOf_ = nullptr;
}

void CharacterDriver::RpcOutVehicle() {
  if (CurrentVehicle) letOutOf_ = CurrentVehicle;
  NoVehicle();
}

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
