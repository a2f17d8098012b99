/*
 * Turns the engine's joints into Bullet constraints and hands them to the solver. Adding or
 * removing a joint, or a change in which bodies are simulated, marks the set as stale, and Refresh
 * then relinks the joints and numbers the groups of bodies they connect. After that SpreadWaking
 * has to run before Submit, which moves the fixed ends whose old poses SpreadWaking compares. A
 * link builds its constraint in Submit, and again once one of its bodies has been reshaped.
 */
#include "engine/physics/internal/joint_links.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>

namespace engine {
namespace {

/// Degrees. Bullet treats a narrower cone as a different kind of joint.
constexpr float kNarrowestCone = 3;
/// The share of a limit's violation that one step corrects.
constexpr double kLimitFirmness = 0.2;

btTransform PoseOf(const Node& node) { return ToBullet(node.Position(), node.Rotation()); }

// Bullet measures a constraint's frame from the body's centre of mass, while the joint's frames
// start at the node's origin. A fixed end has no body and stands at its node's pose, so its frame
// stays as it is.
btTransform AboutCentreOfMass(const btTransform& frame, const BodyPtr& body) {
  return body ? Shifted(frame, -body->spread.centre) : frame;
}

/// The frames have the joint's axis along x.
std::unique_ptr<btTypedConstraint> MakeConstraint(const Joint& joint, btRigidBody& a,
                                                  btRigidBody& b, const btTransform& inA,
                                                  const btTransform& inB) {
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    // Bullet's hinge turns about the z axis of its frames, so a quarter turn about y lays that
    // axis on the joint's x.
    const btTransform alongZ = ToBullet(kZero, AngleAxis(90, kUp));
    auto constraint = std::make_unique<btHingeConstraint>(a, b, inA * alongZ, inB * alongZ);
    // A span of a full turn sets no limit, which leaves the hinge free: -180 to 180 is 360 and
    // skips this.
    if (hinge->maxAngle - hinge->minAngle < 360) {
      constraint->setLimit(Radians(hinge->minAngle), Radians(hinge->maxAngle), 1, kLimitFirmness,
                           0);
    }
    return constraint;
  }
  if (const auto* ball = dynamic_cast<const BallJoint*>(&joint)) {
    // The far body comes first here, unlike in the other two constraints, and its frame has to
    // move with it.
    auto constraint = std::make_unique<btConeTwistConstraint>(b, a, inB, inA);
    const float swing = Radians(std::max(ball->swingLimit, kNarrowestCone));
    constraint->setLimit(swing, swing, Radians(ball->twistLimit), 1, kLimitFirmness, 1);
    return constraint;
  }
  return std::make_unique<btFixedConstraint>(a, b, inA, inB);
}

}  // namespace

JointLink::JointLink(Joint& joint, RigidBody& ownBody)
    : own(ownBody.Simulated()),
      connected(joint.connectedBody ? joint.connectedBody->Simulated() : nullptr),
      joint_(joint) {
  // A rest pose taken against another connected body says nothing about this one.
  if (joint.rest_.body != joint.connectedBody) joint.TakeRestPose();
  // Placed at once, so that the first SpreadWaking finds no difference and wakes nobody.
  fixedEnd_.setWorldTransform(FixedEndPose());
}

// A sleeping body would otherwise stay hanging where the joint had held it.
JointLink::~JointLink() {
  if (own) own->Wake();
  if (connected) connected->Wake();
}

bool JointLink::HasFarEnd(const Joint& joint) {
  return joint.connectedBody ? joint.connectedBody->IsRunning() : joint.rest_.isTiedToWorld;
}

// With both ends simulated, or the far one tied to the world, this is the identity; the rest pose
// then serves directly as a world pose.
btTransform JointLink::FixedEndPose() const {
  if (!own) return PoseOf(joint_->node());
  if (!connected && joint_->connectedBody) return PoseOf(joint_->connectedBody->node());
  return btTransform::getIdentity();
}

void JointLink::SpreadWaking() {
  // With one simulated end, the fixed end still has the pose of the last Submit, so any difference
  // means that its node has moved since.
  const bool stirs = own && connected ? own->isAwake || connected->isAwake
                                      : !(FixedEndPose() == fixedEnd_.getWorldTransform());
  if (stirs && own) own->Wake();
  if (stirs && connected) connected->Wake();
}

void JointLink::BuildConstraint() {
  const Joint& joint = *joint_;
  const Vec3 farScale = joint.connectedBody ? joint.connectedBody->node().WorldScale() : kOne;
  const btTransform frame =
      ToBullet(joint.anchor * joint.node().WorldScale(), FromToRotation(kRight, joint.axis));
  // The same frame seen from the far end, by way of the pose that the joint's node had there at
  // rest. A given rest rotation replaces the turn but keeps the position.
  btTransform farFrame = ToBullet(joint.rest_.position * farScale, joint.rest_.rotation) * frame;
  if (joint.restRotation) farFrame.setRotation(ToBullet(*joint.restRotation) * frame.getRotation());
  constraint_ =
      MakeConstraint(joint, own ? own->rigid : fixedEnd_, connected ? connected->rigid : fixedEnd_,
                     AboutCentreOfMass(frame, own), AboutCentreOfMass(farFrame, connected));
}

void JointLink::Submit(double seconds, SolverInput& input) {
  if (!(own ? own : connected)->isAwake) return;
  // Reshape moves the centre of mass, on which the frames depend. It raises its body's count by
  // one, so a sum going from 3 to 4 brings a new constraint.
  const int shapings = (own ? own->shapings : 0) + (connected ? connected->shapings : 0);
  if (std::exchange(shapings_, shapings) != shapings) BuildConstraint();
  if (own && connected) {
    input.neighbours.emplace_back(own.get(), connected.get());
  } else {
    // The fixed end gets the velocity of its node's move, so the solver pulls the body along with
    // it.
    fixedEnd_.MoveTo(FixedEndPose(), btTransform(fixedEnd_.getWorldTransform()), seconds);
    input.immovables.push_back(&fixedEnd_);
  }
  input.constraints.push_back(constraint_.get());
}

void JointLinks::Add(Joint& joint) {
  joints_[joint.Id()] = joint;
  isStale_ = true;
}

// The link goes at once, which wakes its bodies; the joined pairs and the assembly numbers wait
// for Refresh.
void JointLinks::Remove(const Joint& joint) {
  joints_.erase(joint.Id());
  links_.erase(joint.Id());
  isStale_ = true;
}

void JointLinks::Refresh(const std::vector<BodyPtr>& bodies) {
  if (!std::exchange(isStale_, false)) return;
  joinedBodies_.clear();
  for (const auto& [id, joint] : joints_) Relink(*joint);
  NumberAssemblies(bodies);
}

void JointLinks::Relink(Joint& joint) {
  const Ref<RigidBody> own = joint.node().Get<RigidBody>();
  const Ref<RigidBody> far = joint.connectedBody;
  const BodyPtr farBody = far ? far->Simulated() : nullptr;
  // A joint from a body to itself is left out. The last condition guarantees one simulated end,
  // which Submit and NumberAssemblies dereference without a check.
  const bool acts = own && own != far && own->IsRunning() && JointLink::HasFarEnd(joint) &&
                    (own->Simulated() || farBody);
  const auto known = links_.find(joint.Id());
  if (known != links_.end() &&
      (!acts || known->second.own != own->Simulated() || known->second.connected != farBody)) {
    links_.erase(known);
  }
  if (!acts) return;
  // Leaves a link that is already there untouched, and so keeps its constraint.
  links_.try_emplace(joint.Id(), joint, *own);
  // Sorted, so that AreJoined finds the pair in either order: 9 and 4 are kept as 4 and 9.
  if (far) joinedBodies_.insert(std::minmax(own->Id(), far->Id()));
}

// Gives all bodies that hang together the highest id among them, and zero to those without a link.
// With links 3-5 and 5-9, the first pass ends with 5, 9, 9, the second lifts body 3 to 9, and a
// third finds nothing to change and ends the loop.
void JointLinks::NumberAssemblies(const std::vector<BodyPtr>& bodies) {
  for (const BodyPtr& body : bodies) body->assembly = 0;
  for (bool isSpreading = true; std::exchange(isSpreading, false);) {
    for (const auto& [id, link] : links_) {
      SimulatedBody& a = link.own ? *link.own : *link.connected;
      SimulatedBody& b = link.connected ? *link.connected : a;
      const std::uint64_t number = std::max({a.id, b.id, a.assembly, b.assembly});
      isSpreading |= a.assembly != number || b.assembly != number;
      a.assembly = b.assembly = number;
    }
  }
}

void JointLinks::SpreadWaking() {
  for (auto& [id, link] : links_) link.SpreadWaking();
}

void JointLinks::Submit(double seconds, SolverInput& input) {
  for (auto& [id, link] : links_) link.Submit(seconds, input);
}

bool JointLinks::AreJoined(const ColliderProxy& a, const ColliderProxy& b) const {
  return a.body && b.body && joinedBodies_.contains(std::minmax(a.body->Id(), b.body->Id()));
}

}  // namespace engine
