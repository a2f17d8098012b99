/*
 * Carries the driver's input to the wheels, steadies the axles and poses the visible wheels. Car
 * stores the last input and, on the server, passes it to CarControl frame by frame; AntiRoll
 * pushes on the body in the physics step; WheelAlignment then reads the wheel's steering, contact
 * and speed to place, turn and roll its model. The wheel models follow on every peer, simulated or
 * not.
 */
#include "online/framework/vehicles/car.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/vehicles/car_control.h"

namespace online {

using namespace engine;

void Car::OnStart() {
  Vehicle::OnStart();
  car = node().Get<CarControl>();
}

void Car::OnFrame() {
  if (IsServer() && car) {
    // CarControl clears its input after each server frame, so a held key has to be handed over
    // again every time. Idle input needs no call, as cleared input means the same.
    if (incontrol) car->Controller(inputTemp, brakeTemp);
    car->StartEngine(hasDriver);
  }
  // Every peer hears the engine while somebody drives.
  if (car && car->engineAudio) car->engineAudio->mute = !hasDriver || !IsAudioOn();
  Vehicle::OnFrame();
}

void Car::Drive(Vec2 input, bool brake) {
  inputTemp = input;
  brakeTemp = brake;
  incontrol = input != Vec2(0) || brake;
  Vehicle::Drive(input, brake);
}

// The share of the spring's travel that is extended: about 0 when fully squeezed, 1 when hanging
// free. With radius 0.4 and travel 0.2, a contact 0.5 below the hub gives (0.5 - 0.4) / 0.2 = 0.5.
// A wheel in the air counts as 1, and so does one without travel, which avoids dividing by zero.
float AntiRoll::Travel(const Wheel& wheel) {
  const std::optional<WheelHit> ground = wheel.GroundHit();
  if (!ground || wheel.suspensionDistance <= 0) return 1;
  const float below = -wheel.node().InverseTransformPoint(ground->point).y;
  return (below - wheel.radius) / wheel.suspensionDistance;
}

void AntiRoll::OnPhysicsStep() {
  if (!WheelL || !WheelR) return;
  const Ref<RigidBody> body = node().GetInParents<RigidBody>();
  if (!body || body->IsKinematic()) return;
  const float force = (Travel(*WheelL) - Travel(*WheelR)) * antiRoll;
  // With left 0.8 and right 0.3 at 5000, the force is 2500: the left side is pressed down and the
  // right lifted by as much. A wheel off the ground gets no push, yet its travel of 1 still counts
  // in the difference.
  if (WheelL->IsGrounded()) {
    body->AddForceAtPosition(WheelL->node().Up() * -force, WheelL->node().Position());
  }
  if (WheelR->IsGrounded()) {
    body->AddForceAtPosition(WheelR->node().Up() * force, WheelR->node().Position());
  }
}

void WheelAlignment::OnStart() {
  // Without this the first Rpm() could take the distance from the world's origin for one frame's
  // movement.
  if (CorrespondingCollider) lastCentre_ = CorrespondingCollider->node().Position();
}

float WheelAlignment::Rpm() {
  const Wheel& wheel = *CorrespondingCollider;
  const Vec3 centre = wheel.node().Position();
  // The centre is stored even when the simulated speed is returned below, so that a body turning
  // kinematic does not start from an old place. A second call in the same frame would measure no
  // movement.
  const Vec3 moved = centre - std::exchange(lastCentre_, centre);
  const Ref<RigidBody> body = wheel.node().GetInParents<RigidBody>();
  if ((body && !body->IsKinematic()) || Time::Delta() <= 0 || wheel.radius <= 0) {
    return wheel.Rpm();
  }
  // A client's car is moved by the server's word: its wheels roll with the ground it covers.
  const Vec3 heading = wheel.node().Rotation() * AngleAxis(wheel.steerAngle, kUp) * kForward;
  const float speed = Dot(moved, heading) / Time::Delta();
  // At 10 m/s a wheel of radius 0.4 turns about 239 times a minute; rolling backwards gives a
  // negative figure.
  return speed / (2 * kPi * wheel.radius) * 60;
}

void WheelAlignment::OnFrame() {
  if (!CorrespondingCollider) return;
  Wheel& wheel = *CorrespondingCollider;
  Node& hub = wheel.node();
  const Vec3 centre = hub.Position();
  const Ref<Node> car = hub.Root();
  std::optional<RayHit> ground;
  for (const RayHit& hit : RaycastAll(centre, -hub.Up(), wheel.suspensionDistance + wheel.radius)) {
    // Triggers and the car's own colliders are passed over, or the wheel would come to rest on its
    // own car.
    if (hit.collider->IsTrigger() || hit.colliderNode->IsWithin(car)) continue;
    ground = hit;
    break;
  }
  node().SetPosition(ground ? ground->point + hub.Up() * wheel.radius
                            : centre - hub.Up() * wheel.suspensionDistance);
  node().SetRotation(hub.Rotation() * Euler(RotationValue, wheel.steerAngle, 0));
  // One revolution a minute is 6 degrees a second, so 100 rpm over 0.02 s adds 12 degrees. The
  // remainder keeps its sign when reversing and stops the angle from growing without end.
  RotationValue = std::fmod(RotationValue + Rpm() * 6 * Time::Delta(), 360.0f);

  const std::optional<WheelHit> slide = wheel.GroundHit();
  if (SlipPrefab && slide && std::abs(slide->sidewaysSlip) > CarControl::kSkidSlip) {
    Instantiate(SlipPrefab, slide->point, Quat());
  }
}

}  // namespace online
