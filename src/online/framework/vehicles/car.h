#pragma once

#include "engine/physics/wheel.h"
#include "online/framework/vehicles/vehicle.h"

namespace online {

class CarControl;

/// The drivable vehicle: the driver's input reaches the server's wheels, and the engine runs
/// exactly while somebody sits in the driver's seat.
class Car : public Vehicle {
 public:
  engine::Ref<CarControl> car;
  engine::Vec2 inputTemp;  ///< The last drive input: steering, throttle.
  bool brakeTemp = false;

  void OnStart() override;
  void OnFrame() override;
  void Drive(engine::Vec2 input, bool brake) override;
};

/// Steadies one axle: it presses down the wheel whose spring is squeezed less.
class AntiRoll : public engine::Component {
 public:
  engine::Ref<engine::Wheel> WheelL;
  engine::Ref<engine::Wheel> WheelR;
  float antiRoll = 5000;  ///< Newtons for a whole travel's difference.

  void OnPhysicsStep() override;

 private:
  static float Travel(const engine::Wheel& wheel);
};

/// Puts a wheel's model where its wheel touches the ground, rolls and steers it, and leaves marks
/// where it slides.
class WheelAlignment : public engine::Component {
 public:
  engine::Ref<engine::Wheel> CorrespondingCollider;
  engine::Ref<engine::Node> SlipPrefab;
  float RotationValue = 0;  ///< Degrees rolled.

  void OnStart() override;
  void OnFrame() override;

 private:
  /// Revolutions a minute: the wheel's own where it is simulated, otherwise as the car moves.
  float Rpm();

  engine::Vec3 lastCentre_;
};

}  // namespace online
