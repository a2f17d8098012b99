/*
 * Holds a body's settings, velocities and gathered pushes, and decides when it has a counterpart
 * in the simulation. That SimulatedBody exists only while the component runs and is not kinematic;
 * RefreshSimulated replaces it whenever either changes. The force methods all end in Push, which
 * sums by mode until the pushes are used or dropped. Changes that could set a resting body moving
 * also wake it, which does nothing without a counterpart.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/simulation.h"

namespace engine {
namespace {

constexpr float kLeastMass = 1e-4f;

// Throws before the caller stores the value, so a refused velocity leaves the old one in place.
Vec3 Checked(Vec3 value) {
  if (!IsFinite(value)) throw Fault("a body was given a velocity or a force that is not finite");
  return value;
}

}  // namespace

RigidBody::RigidBody(float mass) : mass_(std::max(mass, kLeastMass)) {}

void RigidBody::SetMass(float kilograms) { mass_ = std::max(kilograms, kLeastMass); }

void RigidBody::SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }

void RigidBody::SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }

void RigidBody::SetUseGravity(bool use) {
  // A sleeping body would otherwise stay hanging or lying as it was. Setting the same value again
  // does not disturb its sleep.
  if (std::exchange(usesGravity_, use) != use) WakeUp();
}

void RigidBody::SetKinematic(bool kinematic) {
  if (std::exchange(isKinematic_, kinematic) == kinematic) return;
  if (kinematic) velocity_ = angularVelocity_ = kZero;
  // Forces that a kinematic body has sat out are not saved up for later.
  if (pushes_->step != Simulation::Instance().StepsDone()) pushes_ = Pushes{};
  if (IsRunning()) RefreshSimulated();
}

void RigidBody::SetFrozen(unsigned freezeBits) {
  if (std::exchange(frozen_, freezeBits) != freezeBits) WakeUp();
}

// A centre set by hand wins. Otherwise the simulated body's figure serves while it is current, and
// failing that the mass is measured anew on each call.
Vec3 RigidBody::CentreOfMass() const {
  if (centreOfMass_) return *centreOfMass_;
  return FromBullet(
      (Simulated() && !massIsStale_ ? Simulated()->spread : MeasureMass(*this)).centre);
}

void RigidBody::SetCentreOfMass(Vec3 local) {
  // The |= keeps an earlier stale mark when the same centre is set again. A first centre counts as
  // a change even if it is zero.
  massIsStale_ |= std::exchange(centreOfMass_, local) != local;
}

Vec3 RigidBody::WorldCentreOfMass() const {
  return node().Position() + node().Rotation() * CentreOfMass();
}

void RigidBody::SetVelocity(Vec3 velocity) {
  velocity_ = Checked(velocity);
  // Zero does not wake the body, so code that stops it every frame still lets it sleep.
  if (velocity != kZero) WakeUp();
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  angularVelocity_ = Checked(velocity);
  if (velocity != kZero) WakeUp();
}

Vec3 RigidBody::PointVelocity(Vec3 worldPoint) const {
  // Without spin every point moves alike, which saves finding the centre of mass.
  if (angularVelocity_ == kZero) return velocity_;
  return velocity_ + Cross(angularVelocity_, worldPoint - WorldCentreOfMass());
}

bool RigidBody::IsSleeping() const { return Simulated() && !Simulated()->isAwake; }

void RigidBody::WakeUp() {
  if (Simulated()) Simulated()->Disturb();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) { Push(force, kZero, mode); }

void RigidBody::AddRelativeForce(Vec3 localForce, ForceMode mode) {
  AddForce(node().Rotation() * localForce, mode);
}

void RigidBody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  // The lever arm yields a true torque only from a true force, so the mass is multiplied in first.
  // For 2 kg, a velocity change of 3 becomes an impulse of 6, which still moves the centre by 3
  // m/s.
  if (mode == ForceMode::kAcceleration || mode == ForceMode::kVelocityChange) {
    force *= mass_;
    mode = mode == ForceMode::kAcceleration ? ForceMode::kForce : ForceMode::kImpulse;
  }
  Push(force, Cross(worldPoint - WorldCentreOfMass(), force), mode);
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode) { Push(kZero, torque, mode); }

void RigidBody::AddRelativeTorque(Vec3 localTorque, ForceMode mode) {
  AddTorque(node().Rotation() * localTorque, mode);
}

void RigidBody::AddExplosionForce(float force, Vec3 centre, float radius, float lift,
                                  ForceMode mode) {
  const Vec3 away = WorldCentreOfMass() - centre;
  // Fades evenly to nothing at the radius: 4 m from the centre of a 10 m blast leaves 0.6. A
  // radius of zero or less means full strength at any distance. Lift tilts the direction but does
  // not alter the strength.
  const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
  const Vec3 direction = Normalize(away + kUp * lift);
  AddForce((direction == kZero ? kUp : direction) * force * strength, mode);
}

void RigidBody::Push(Vec3 linear, Vec3 angular, ForceMode mode) {
  if (Checked(linear) == kZero && Checked(angular) == kZero) return;
  const int step = Simulation::Instance().StepsDone();
  // A kinematic body keeps only the pushes of the current step, while another goes on adding to
  // those it has.
  if (isKinematic_ && pushes_->step != step) pushes_ = Pushes{};
  pushes_->step = step;
  pushes_->linear[static_cast<int>(mode)] += linear;
  pushes_->angular[static_cast<int>(mode)] += angular;
  WakeUp();
}

void RigidBody::OnEnable() { RefreshSimulated(); }

void RigidBody::OnDisable() {
  // Pushes not yet used must not act when the body is enabled again.
  pushes_ = Pushes{};
  RefreshSimulated();
}

void RigidBody::RefreshSimulated() {
  Simulation& simulation = Simulation::Instance();
  // Others may still share the old object, so it is marked as dead before it is let go.
  if (Simulated()) Simulated()->isLive = false;
  simulated_ = IsRunning() && !isKinematic_ ? std::make_shared<SimulatedBody>(*this) : nullptr;
  if (Simulated()) simulation.Add(Simulated());
  simulation.joints.NoteBodiesChanged();
  TellColliders();
}

void RigidBody::TellColliders() {
  for (const Ref<Collider>& collider : node().GetAllInChildren<Collider>()) {
    collider->OnHierarchyChanged();
  }
}

}  // namespace engine
