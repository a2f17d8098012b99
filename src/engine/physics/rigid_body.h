#pragma once

#include "engine/physics/collider.h"

namespace engine {

enum class ForceMode { kForce, kAcceleration, kImpulse, kVelocityChange };

/// Bits for `RigidBody::SetFrozen`; positions along the world's axes.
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

  float Mass() const;
  void SetMass(float kilograms);
  /// Each step multiplies the velocity by 1 - drag × step length.
  float Drag() const;
  void SetDrag(float drag);
  float AngularDrag() const;
  void SetAngularDrag(float drag);
  bool UsesGravity() const;
  void SetUseGravity(bool use);
  /// A kinematic body follows its node and pushes others.
  bool IsKinematic() const;
  void SetKinematic(bool kinematic);
  unsigned Frozen() const;
  void SetFrozen(unsigned freezeBits);
  /// Local to the node. Until it is set, it follows from the colliders.
  Vec3 CentreOfMass() const;
  void SetCentreOfMass(Vec3 local);
  void SetDetectCollisions(bool detect);

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second.
  Vec3 AngularVelocity() const;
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
};

}  // namespace engine
