#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/internal/collider_index.h"

class btPersistentManifold;

namespace engine {

/// How a body's mass is spread, along its node's axes.
struct MassSpread {
  btVector3 centre = Splat(0);
  btVector3 inertiaPerKilogram = Splat(1);
};

MassSpread MeasureMass(const RigidBody& body);

/// A collider of a fast body that was stopped at what it ran into. It touches in the next step.
struct Strike {
  ProxyPtr own;
  ProxyPtr other;
  Gap gap;
};

/// The simulation's side of a running body that is not kinematic. The node is read and written
/// inside steps only, so in-between poses never reach it.
class SimulatedBody {
 public:
  explicit SimulatedBody(RigidBody& owner);

  /// Takes over the node's pose if another hand has changed it, and any change of colliders.
  void ReadNode();
  /// Takes the owner's velocity, and adds gravity, forces and drag.
  void Accelerate(const btVector3& gravity, double seconds);
  /// Tidies what the solver made of the velocity.
  void LimitVelocity();
  /// Moves by `travel`, and turns for that long.
  void Advance(double seconds);
  void WriteNode();

  void Wake();
  /// Wakes it and has it stay awake for a while.
  void Disturb();
  bool IsReadyToSleep() const;
  /// True when the last step took it out of the bounds it rested within.
  bool HasStirred() const { return restTime_ == 0; }
  /// Starts its time at rest over, from where it is now.
  void RestartRest();
  void Sleep();

  const Ref<RigidBody> owner;
  const std::uint64_t id;
  btRigidBody rigid;  ///< At the centre of mass, turned like the node.
  MassSpread spread;
  std::vector<ProxyPtr> solids;

  bool isLive = true;
  bool isAwake = true;
  bool isRolling = false;       ///< A round collider of it touched something in the last step.
  std::uint64_t assembly = 0;   ///< Shared by bodies that joints connect; 0 without joints.
  int shapings = 0;             ///< Rises when the centre of mass may have moved.
  btVector3 travel = Splat(0);  ///< In this step.
  std::optional<Strike> strike;

 private:
  void Reshape();
  void SetInertia();
  bool WasNodeMoved() const;
  void RememberNode();

  Vec3 nodePosition_;
  Quat nodeRotation_;
  btTransform restPose_ = btTransform::getIdentity();
  double restTime_ = 0;
};

using BodyPtr = std::shared_ptr<SimulatedBody>;

/// Null for a collider that the simulation does not move.
inline BodyPtr SimulatedBodyOf(const ColliderProxy& proxy) {
  return proxy.isSimulated && proxy.body ? proxy.body->Simulated() : nullptr;
}

/// Stands for something that the solver cannot move.
class Immovable : public btRigidBody {
 public:
  Immovable();

  /// With the velocity that took it there from `previous`, unless that was a jump.
  void MoveTo(const btTransform& pose, const btTransform& previous, double seconds);
};

/// What one step hands to the solver.
struct SolverInput {
  std::vector<btPersistentManifold*> manifolds;
  std::vector<btTypedConstraint*> constraints;
  std::vector<Immovable*> immovables;
  /// Bodies that touch or are joined, and so fall asleep together.
  std::vector<std::pair<SimulatedBody*, SimulatedBody*>> neighbours;
};

}  // namespace engine
