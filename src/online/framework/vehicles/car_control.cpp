/*
 * Simulates a car's drive on the server and mirrors its steering and engine pitch on the clients.
 * Controller leaves input that the next server frame uses up: RunWheels works out speed and engine
 * revolutions, picks a gear, then sets steering, torque and brakes. The resulting angle and pitch
 * go into the two synced variables, from which FollowServer sets the front wheels and sound
 * elsewhere, with the body made kinematic.
 */
#include "online/framework/vehicles/car_control.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/time.h"

namespace online {

using namespace engine;

void CarControl::Declare(NetSchema& schema) const {
  schema.Variable(&CarControl::steerAngleTemp);
  schema.Variable(&CarControl::audiopitch);
}

void CarControl::OnStart() {
  body_ = node().GetInParents<RigidBody>();
  if (!engineAudio) engineAudio = node().Get<AudioSource>();
  if (body_ && COM) body_->SetCentreOfMass(COM->LocalPosition() * node().LocalScale());
}

void CarControl::Controller(Vec2 input, bool brake) {
  inputAxis = input;
  inputBrake = brake;
}

void CarControl::OnFrame() {
  if (IsServer()) {
    RunWheels();
  } else {
    FollowServer();
  }
  latestMotorInput = motorInput;
}

void CarControl::FollowServer() {
  if (engineAudio) engineAudio->pitch = audiopitch;
  for (const Ref<Wheel>& wheel : {Wheel_FL, Wheel_FR}) {
    if (wheel) wheel->steerAngle = steerAngleTemp;
  }
  // The server's pose moves it here.
  if (body_) body_->SetKinematic(true);
}

std::array<Ref<Wheel>, 4> CarControl::Wheels() const {
  return {Wheel_FL, Wheel_FR, Wheel_RL, Wheel_RR};
}

// The index is held inside the list, so an out-of-range CurrentGear still gives a ratio; an empty
// list gives 1.
float CarControl::Ratio() const {
  if (GearRatio.empty()) return 1;
  return GearRatio[std::clamp(CurrentGear, 0, GearRatio.Count() - 1)];
}

void CarControl::RunWheels() {
  if (body_) {
    body_->SetKinematic(false);
    const float speed = Length(body_->Velocity());
    Speed = speed * 3.6f;
    // Drag grows with speed: at 20 m/s Speed reads 72 km/h and the drag is 0.2.
    body_->SetDrag(speed / 100);
  }
  const float frontRpm = Wheel_FL && Wheel_FR ? (Wheel_FL->Rpm() + Wheel_FR->Rpm()) / 2 : 0;
  // Front wheels at 300 rpm with a ratio of 4 give 1200. This uses the gear of the last frame;
  // ChooseGear may change it before ApplyTorque reads the ratio again.
  EngineRPM = IsEngineStarted ? frontRpm * Ratio() : 0;
  ChooseGear();
  motorInput = inputAxis.y;
  // The pitch is 1 at rest and 1.5 at half of MaxEngineRPM; SetPitch caps it at kMaxPitch.
  SetPitch(std::abs(EngineRPM / MaxEngineRPM) + 1);

  steerAngleTemp = SteerAngle * inputAxis.x;
  for (const Ref<Wheel>& wheel : {Wheel_FL, Wheel_FR}) {
    if (wheel) wheel->steerAngle = steerAngleTemp;
  }
  ApplyTorque();
  // The rear wheels also brake while the engine is off, which holds a car that nobody drives.
  const float rearBrake = inputBrake || !IsEngineStarted ? kBrakeTorque : 0;
  for (const Ref<Wheel>& wheel : Wheels()) {
    if (wheel) wheel->brakeTorque = wheel == Wheel_RL || wheel == Wheel_RR ? rearBrake : 0;
  }
  if (skidAudio && Wheel_RR) {
    const std::optional<WheelHit> ground = Wheel_RR->GroundHit();
    skidAudio->SetEnabled(ground && std::abs(ground->sidewaysSlip) > kSkidSlip);
  }

  // Input lasts one frame: unless Controller is called again, the throttle drops and the wheels
  // straighten.
  inputAxis = Vec2(0);
  inputBrake = false;
  if (engineAudio) audiopitch = engineAudio->pitch;
  if (Wheel_FL) steerAngleTemp = Wheel_FL->steerAngle;
}

// Shifting up takes the first gear that brings the revolutions below the maximum: with ratios 4,
// 2, 1 and a wheel at 800 rpm, 3200 is too many and 1600 fits, so gear 1 is chosen. Shifting down
// searches from the last gear for one above the minimum: at 300 rpm, 300 and 600 fail and 1200
// fits, so gear 0. When none fits, the gear stays.
void CarControl::ChooseGear() {
  if (GearRatio.empty() || !Wheel_FL) return;
  const float rpm = Wheel_FL->Rpm();
  if (EngineRPM >= MaxEngineRPM) {
    for (int i = 0; i < GearRatio.Count(); ++i) {
      if (rpm * GearRatio[i] < MaxEngineRPM) {
        CurrentGear = i;
        break;
      }
    }
  }
  if (EngineRPM <= MinEngineRPM) {
    for (int i = GearRatio.Count() - 1; i >= 0; --i) {
      if (rpm * GearRatio[i] > MinEngineRPM) {
        CurrentGear = i;
        break;
      }
    }
  }
}

bool CarControl::IsDriven(const Ref<Wheel>& wheel) const {
  const bool front = wheel == Wheel_FL || wheel == Wheel_FR;
  switch (Type) {
    case MortorType::Rear:
      return !front;
    case MortorType::Front:
      return front;
    case MortorType::FourWheel:
      return true;
  }
  return false;
}

void CarControl::ApplyTorque() {
  const bool runs = Speed <= maxSpeed && IsEngineStarted;
  const float torque = runs ? EngineTorque / Ratio() * motorInput : 0;
  for (const Ref<Wheel>& wheel : Wheels()) {
    // Wheels that are not driven are set to 0 as well, so that no torque stays on them after Type
    // changes.
    if (wheel) wheel->motorTorque = IsDriven(wheel) ? torque : 0;
  }
}

void CarControl::SetPitch(float pitch) {
  if (engineAudio) engineAudio->pitch = std::min(pitch, kMaxPitch);
}

}  // namespace online
