/*
 * Carries a body's state between its engine node and Bullet around each step. ReadNode takes in a
 * moved node or changed colliders, Accelerate turns pushes, gravity and drag into velocities,
 * Advance moves the pose and returns the velocities to the owner, and WriteNode puts the result on
 * the node. The node's pose is remembered after each exchange, so that a later difference shows
 * that something else has moved it. The rigid body stands at the centre of mass and the node at
 * its own origin, so each crossing applies the offset between them. Immovable gives ends that
 * aren't simulated a pose and velocity for the solver.
 */
#include "engine/physics/internal/simulated_body.h"

#include <LinearMath/btTransformUtil.h>

namespace engine {
namespace {

constexpr double kFastestSpin = 30;  ///< Radians a second.
constexpr double kFastestPush = 80;  ///< Metres a second; a faster move is a jump.

/// A body that strays no farther than this for so long may sleep.
constexpr double kRestDistance = 0.02;
constexpr double kRestAngle = Radians(4);
constexpr double kRestSeconds = 0.7;

/// Light, thin limbs make a chain of joints shake; these give it the weight and give of flesh.
constexpr double kLimbInertiaFactor = 3;
constexpr double kLeastLimbInertia = 0.02;  ///< For each kilogram.
constexpr double kLimbAngularDrag = 2.5;
constexpr double kRollingDrag = 2;

// One for a free axis and zero for a frozen one: bits 1 and 4 together give (0, 1, 0).
btVector3 FreeAxes(unsigned frozenBits) {
  return btVector3(!(frozenBits & 1), !(frozenBits & 2), !(frozenBits & 4));
}

btVector3 FreeRotations(const RigidBody& body) {
  // The division brings the rotation bits down to the lowest three, which are the ones FreeAxes
  // reads.
  return FreeAxes(body.Frozen() / kFreezeRotationX);
}

/// The diagonal for a unit mass at that offset.
btVector3 PointInertia(const btVector3& squares) {
  // Each axis gets the sum of the other two squares: (1, 4, 9) gives (13, 10, 5).
  return Splat(squares.x() + squares.y() + squares.z()) - squares;
}

// Strong drag stops a body but doesn't reverse it: 100 over 0.02 seconds would give -1 and is held
// at 0.
double DragFactor(double drag, double seconds) { return std::max(1 - drag * seconds, 0.0); }

}  // namespace

// Spreads one kilogram evenly over the volume of the body's solid colliders. Only the diagonal of
// the inertia is kept, along the node's axes.
MassSpread MeasureMass(const RigidBody& body) {
  const Node& node = body.node();
  const btTransform frame = ToBullet(node.Position(), node.Rotation());
  double volume = 0;
  btVector3 moment = Splat(0);
  btVector3 squares = Splat(0);
  for (const Ref<Collider>& collider : node.GetAllInChildren<Collider>()) {
    // Compared with the body's own state, so that an inactive body can still be measured.
    const bool isOn = collider->IsEnabled() && collider->node().IsActive() == node.IsActive();
    if (!isOn || collider->IsTrigger() || collider->Body() != body) continue;
    const PlacedShape shape(*collider);
    if (shape.IsEmpty()) continue;
    // Each collider counts as its box, or as the ball that fills that.
    const btTransform pose = frame.inverseTimes(shape.Pose());
    btVector3 half = shape.LocalBounds().HalfSize();
    // Gives a flat mesh some thickness, without which it would have no volume and no weight in the
    // sums.
    half.setMax(Splat(shape.InnerRadius()));
    // A ball fills pi / 6 of its box. The factor 8 from half sizes to full ones is left out
    // because it cancels in the division by the volume.
    const double share = half.x() * half.y() * half.z() * (shape.IsRound() ? kPi / 6 : 1);
    const btVector3 centre = pose * shape.LocalBounds().Centre();
    const btMatrix3x3 axes = pose.getBasis().scaled(half);
    const btVector3 extent(axes[0].length2(), axes[1].length2(), axes[2].length2());
    volume += share;
    moment += centre * share;
    // The mean square along an axis is a third of the squared half size for a box and a fifth for
    // a ball. A unit cube has 0.25 / 3 on each axis, which gives an inertia of 1/6 for each
    // kilogram.
    squares += (centre * centre + extent / (shape.IsRound() ? 5 : 3)) * share;
  }
  if (volume == 0) return {};
  const btVector3 centre = moment / volume;
  // Mean squares less the squared mean move the inertia from the node's origin to the centre of
  // mass.
  return {centre, PointInertia(squares / volume - centre * centre)};
}

SimulatedBody::SimulatedBody(RigidBody& owner)
    : owner(owner), id(owner.Id()), rigid(1, nullptr, nullptr) {
  rigid.setFlags(0);  // No gyroscopic forces.
  // Makes the first ReadNode measure and place the body; the mass of 1 above holds until
  // Accelerate sets the real one.
  owner.massIsStale_ = true;
}

void SimulatedBody::ReadNode() {
  const bool isReshaped = std::exchange(owner->massIsStale_, false);
  const bool isMoved = WasNodeMoved();
  // An undisturbed body keeps Bullet's own pose and its rest clock.
  if (!isReshaped && !isMoved) return;
  if (isReshaped) Reshape();
  strike.reset();
  RememberNode();
  const btTransform frame = ToBullet(nodePosition_, nodeRotation_);
  rigid.setWorldTransform(btTransform(frame.getBasis(), frame * spread.centre));
  Disturb();
}

void SimulatedBody::Reshape() {
  spread = MeasureMass(*owner);
  // A centre set by hand replaces the measured one, but the inertia stays as measured.
  if (owner->centreOfMass_) spread.centre = ToBullet(*owner->centreOfMass_);
  // Tells the joint links to rebuild their constraints, whose frames depend on the centre.
  ++shapings;
  solids.clear();
  for (const Ref<Collider>& collider : owner->node().GetAllInChildren<Collider>()) {
    const ProxyPtr& proxy = collider->Proxy();
    if (proxy && proxy->IsSolid() && proxy->isSimulated && proxy->body == owner) {
      solids.push_back(proxy);
    }
  }
}

void SimulatedBody::SetInertia() {
  btVector3 inertia = spread.inertiaPerKilogram;
  if (assembly) {
    inertia *= kLimbInertiaFactor;
    inertia.setMax(Splat(kLeastLimbInertia));
  }
  // Bullet takes an inertia of zero for one that is infinite.
  rigid.setMassProps(owner->Mass(), inertia * owner->Mass() * FreeRotations(*owner));
  rigid.setLinearFactor(FreeAxes(owner->Frozen()));
  rigid.updateInertiaTensor();
}

void SimulatedBody::Accelerate(const btVector3& gravity, double seconds) {
  // Has to come first, as the pushes below are divided by the mass and inertia it sets.
  SetInertia();
  RigidBody& body = *owner;
  // Taken out and cleared, so that each push acts in one step.
  const RigidBody::Pushes pushes = std::exchange(*body.pushes_, {});
  const auto total = [&](const std::array<Vec3, 4>& byMode, const btMatrix3x3& inverseMass) {
    const auto of = [&](ForceMode mode) { return ToBullet(byMode[static_cast<int>(mode)]); };
    // Forces and accelerations act over the step, impulses and velocity changes at once, and the
    // first of each pair is divided by the mass: 10 newtons on 2 kilograms for 0.02 seconds add
    // 0.1 metres a second.
    return inverseMass * (of(ForceMode::kForce) * seconds + of(ForceMode::kImpulse)) +
           of(ForceMode::kAcceleration) * seconds + of(ForceMode::kVelocityChange);
  };
  btVector3 velocity = ToBullet(body.velocity_);
  velocity += total(pushes.linear, btMatrix3x3::getIdentity() * rigid.getInvMass());
  if (body.UsesGravity()) velocity += gravity * seconds;
  rigid.setLinearVelocity(velocity * DragFactor(body.Drag(), seconds));

  const btVector3 spin =
      ToBullet(body.angularVelocity_) + total(pushes.angular, rigid.getInvInertiaTensorWorld());
  const double drag = body.AngularDrag() + (assembly ? kLimbAngularDrag : 0) +
                      (std::exchange(isRolling, false) ? kRollingDrag : 0);
  rigid.setAngularVelocity(spin * DragFactor(drag, seconds));
  LimitVelocity();
}

void SimulatedBody::LimitVelocity() {
  const btMatrix3x3& axes = rigid.getWorldTransform().getBasis();
  // Rotations are frozen about the body's own axes, so the spin is turned into them and back.
  // Movement is frozen along the world's axes and needs no turning.
  btVector3 spin = axes * (rigid.getAngularVelocity() * axes * FreeRotations(*owner));
  if (spin.length() > kFastestSpin) spin *= kFastestSpin / spin.length();
  rigid.setAngularVelocity(spin);
  rigid.setLinearVelocity(rigid.getLinearVelocity() * rigid.getLinearFactor());
}

void SimulatedBody::Advance(double seconds) {
  btTransform pose;
  // Integrates the rotation alone; the position moves by `travel` instead of by the velocity.
  btTransformUtil::integrateTransform(rigid.getWorldTransform(), Splat(0),
                                      rigid.getAngularVelocity(), seconds, pose);
  pose.getOrigin() += travel;
  rigid.setWorldTransform(pose);
  owner->velocity_ = FromBullet(rigid.getLinearVelocity());
  owner->angularVelocity_ = FromBullet(rigid.getAngularVelocity());

  restTime_ += seconds;
  // The rest pose moves only when the body has strayed from it, so slow creep adds up: at a
  // millimetre a step the clock restarts after some 20 steps.
  if (pose.getOrigin().distance(restPose_.getOrigin()) > kRestDistance ||
      pose.getRotation().angleShortestPath(restPose_.getRotation()) > kRestAngle) {
    restPose_ = pose;
    restTime_ = 0;
  }
}

void SimulatedBody::WriteNode() {
  Node& node = owner->node();
  const bool wasCarried = WasNodeMoved();
  if (!isAwake && !wasCarried) return;
  // Under a simulated parent, a body with weight or joints goes its own way; any other rides.
  if (wasCarried && !assembly && !owner->UsesGravity()) {
    // The move that took the node from its remembered pose to the present one, applied to the body
    // as well. A body that doesn't ride keeps its pose, which is then written over the node's.
    const btTransform carry = ToBullet(node.Position(), node.Rotation()) *
                              ToBullet(nodePosition_, nodeRotation_).inverse();
    rigid.setWorldTransform(carry * rigid.getWorldTransform());
  }
  const btTransform& pose = rigid.getWorldTransform();
  owner->Guard("the physics step", [&] {
    node.SetPosition(FromBullet(pose * -spread.centre));
    // A frozen rotation is left to the scripts, which keeps their turns free of interpolation.
    if (!FreeRotations(*owner).isZero()) node.SetRotation(FromBullet(pose.getRotation()));
  });
  RememberNode();
}

bool SimulatedBody::WasNodeMoved() const {
  // An exact comparison, which works because RememberNode reads the pose back from the node,
  // rounding included.
  return owner->node().Position() != nodePosition_ || owner->node().Rotation() != nodeRotation_;
}

void SimulatedBody::RememberNode() {
  nodePosition_ = owner->node().Position();
  nodeRotation_ = owner->node().Rotation();
}

// Leaves the rest clock of an awake body running, so that neighbours waking each other can still
// come to rest together. Disturb restarts it in any case.
void SimulatedBody::Wake() {
  if (!std::exchange(isAwake, true)) restTime_ = 0;
}

void SimulatedBody::Disturb() {
  isAwake = true;
  restTime_ = 0;
}

bool SimulatedBody::IsReadyToSleep() const { return restTime_ >= kRestSeconds; }

void SimulatedBody::RestartRest() {
  restPose_ = rigid.getWorldTransform();
  restTime_ = 0;
}

void SimulatedBody::Sleep() {
  isAwake = false;
  // Accelerate starts from the owner's velocities, so the body wakes from a standstill.
  owner->velocity_ = owner->angularVelocity_ = kZero;
}

// Bullet takes a mass of zero for an infinite one, so the solver can't push this body.
Immovable::Immovable() : btRigidBody(0, nullptr, nullptr) {
  setCollisionFlags(CF_KINEMATIC_OBJECT);
}

void Immovable::MoveTo(const btTransform& pose, const btTransform& previous, double seconds) {
  btVector3 velocity = Splat(0);
  btVector3 spin = Splat(0);
  // A jump gives no velocity, which would otherwise fling whatever is attached: in a step of 0.02
  // seconds, that is a move of 1.6 metres or more. Too fast a spin is likewise dropped, not
  // capped.
  if (!(pose == previous) &&
      pose.getOrigin().distance(previous.getOrigin()) < kFastestPush * seconds) {
    btTransformUtil::calculateVelocity(previous, pose, seconds, velocity, spin);
  }
  setWorldTransform(pose);
  setLinearVelocity(velocity);
  setAngularVelocity(spin.length() < kFastestSpin ? spin : Splat(0));
}

}  // namespace engine
