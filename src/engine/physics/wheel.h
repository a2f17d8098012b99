#pragma once

#include <optional>

#include "engine/physics/contacts.h"

namespace engine {

/// Grip against slip: it rises to the extremum, then falls to the asymptote.
struct FrictionCurve {
  float extremumSlip = 0.3f;
  float extremumValue = 1;
  float asymptoteSlip = 0.8f;
  float asymptoteValue = 0.7f;
  float stiffness = 1;
};

struct WheelHit : Touched {
  float force = 0;  ///< The suspension's, in newtons.
  float forwardSlip = 0;
  float sidewaysSlip = 0;
  Vec3 forward;
  Vec3 sideways;
};

/// A sprung wheel of the nearest body above. It hangs down from its node, which it never moves.
class Wheel : public Component {
 public:
  float radius = 0.4f;
  float mass = 20;
  float suspensionDistance = 0.3f;
  float spring = 35000;  ///< Newtons a metre.
  float damper = 4500;
  FrictionCurve forwardFriction;
  FrictionCurve sidewaysFriction;

  float motorTorque = 0;  ///< Newton metres.
  float brakeTorque = 0;
  float steerAngle = 0;  ///< Degrees.

  float Rpm() const;
  bool IsGrounded() const;
  std::optional<WheelHit> GroundHit() const;
  /// Where to draw the wheel.
  Vec3 HubPosition() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Tyre;

  struct State {
    float spin = 0;         ///< Radians a second.
    float roll = 0;         ///< Degrees turned so far.
    float compression = 0;  ///< Metres up from hanging freely.
    float brake = 0;        ///< The torque in its last step.
    std::optional<Vec3> lastPosition;
    std::optional<WheelHit> hit;
  };

  Transient<State> state_;
};

}  // namespace engine
