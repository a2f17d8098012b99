#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

class SimulatedBody;

enum class ForceMode { kForce, kAcceleration, kImpulse, kVelocityChange };

/// Bits for `RigidBody::SetFrozen`; positions along the world's axes, rotations about its own.
enum Freeze : unsigned {
  kFreezeNothing = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePositionZ = 4,
  kFreezeRotationX = 8,
  kFreezeRotationY = 16,
  kFreezeRotationZ = 32,
  kFreezePosition = 7,
  kFreezeRotation = 56,
  kFreezeAll = 63,
};

/// Lets the simulation move its node, with the colliders on and below it; it needs none. Moving
/// the node, or a parent, moves the body. Fast bodies do not tunnel. Everything here may be called
/// at any time, also before creation and on an inactive node.
class RigidBody : public Component {
 public:
  explicit RigidBody(float mass = 1);

  float Mass() const { return mass_; }
  void SetMass(float kilograms);
  /// Each step multiplies the velocity by 1 - drag × step length.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool UsesGravity() const { return usesGravity_; }
  void SetUseGravity(bool use);
  /// A kinematic body follows its node and pushes others.
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  unsigned Frozen() const { return frozen_; }
  void SetFrozen(unsigned freezeBits);
  /// Local to the node. Until it is set, it follows from the colliders.
  Vec3 CentreOfMass() const;
  void SetCentreOfMass(Vec3 local);
  Vec3 WorldCentreOfMass() const;

  Vec3 Velocity() const { return velocity_; }
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(Vec3 velocity);
  Vec3 PointVelocity(Vec3 worldPoint) const;
  bool IsSleeping() const;
  void WakeUp();

  /// Forces act during the next step.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::kForce);
  /// Away from `centre` lowered by `lift`, fading to nothing at `radius`.
  void AddExplosionForce(float force, Vec3 centre, float radius, float lift = 0,
                         ForceMode mode = ForceMode::kForce);

  void OnEnable() override;
  void OnDisable() override;

  /// For the physics library's own use. Null unless the body is running and not kinematic.
  const std::shared_ptr<SimulatedBody>& Simulated() const { return *simulated_; }

 private:
  friend class ColliderIndex;
  friend class SimulatedBody;

  /// What waits for the next step, by `ForceMode`.
  struct Pushes {
    std::array<Vec3, 4> linear;
    std::array<Vec3, 4> angular;
    int step = 0;  ///< The number of steps simulated when the last was added.
  };

  void Push(Vec3 linear, Vec3 angular, ForceMode mode);
  void RefreshSimulated();
  void TellColliders();

  float mass_;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool usesGravity_ = true;
  bool isKinematic_ = false;
  bool massIsStale_ = true;  ///< The colliders, or how the mass is spread over them, have changed.
  unsigned frozen_ = kFreezeNothing;
  std::optional<Vec3> centreOfMass_;
  Vec3 velocity_;
  Vec3 angularVelocity_;
  Transient<Pushes> pushes_;
  Transient<std::shared_ptr<SimulatedBody>> simulated_;
};

}  // namespace engine
