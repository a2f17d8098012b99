#pragma once

#include "engine/physics/internal/simulated_body.h"
#include "engine/physics/wheel.h"

namespace engine {

/// One wheel during one step. The tyres of a step are solved in turn, several times over, so that
/// together they hold a braked car still and never push it back and forth.
class Tyre {
 public:
  /// Feels for the ground. `body` is null under a body that is not simulated.
  Tyre(Wheel& wheel, SimulatedBody* body, double seconds);

  /// Whether its motor beats its brake, or its brake has been eased since its last step.
  static bool IsUrgedOn(const Wheel& wheel);

  void Solve();
  /// Hands the results to the wheel.
  void Finish();

 private:
  /// A direction in which the ground pushes the body.
  struct Push {
    btVector3 direction = Splat(0);
    btVector3 lever = Splat(0);  ///< From the centre of mass.
    double inverseMass = 0;
    double impulse = 0;  ///< So far in this step.
  };

  void FindGround();
  Push Along(Vec3 direction, const btVector3& lever) const;
  double Speed(const Push& push) const;
  /// As it would be without this push.
  double FreeSpeed(const Push& push) const { return Speed(push) - push.impulse * push.inverseMass; }
  void SetImpulse(Push& push, double impulse);
  double BrakeImpulse() const;
  void SolveSuspension();
  void SolveRolling();

  Wheel& wheel_;
  Wheel::State& state_;
  SimulatedBody* body_;
  double seconds_;
  double rimMass_;      ///< The wheel's inertia as a mass at its rim.
  double drivenSpeed_;  ///< Of the rim, after the motor and before brake and ground.
  double rimSpeed_;
  double squeeze_ = 0;  ///< The compression, also beyond the suspension's travel.
  double forwardGrip_ = 0;
  double sidewaysGrip_ = 0;
  btVector3 groundVelocity_ = Splat(0);
  Push support_;
  Push forward_;
  Push sideways_;
};

}  // namespace engine
