#include "engine/physics/joint.h"

#include "engine/physics/internal/simulation.h"

namespace engine {

void Joint::OnCreate() {
  // A copy of a whole live ragdoll keeps the rest pose of its source, whatever pose that is in.
  const bool isInherited =
      connectedBody && rest_.body == connectedBody && connectedBody->node().Root() == node().Root();
  if (!isInherited) TakeRestPose();
}

void Joint::OnEnable() { Simulation::Instance().joints.Add(*this); }

void Joint::OnStart() {
  // Added to a live node, a joint is created before it is told its body.
  if (connectedBody && rest_.body != connectedBody) TakeRestPose();
}

void Joint::OnDisable() { Simulation::Instance().joints.Remove(*this); }

void Joint::TakeRestPose() {
  rest_ = {connectedBody, !connectedBody, node().Position(), node().Rotation()};
  if (!connectedBody) return;
  const Node& far = connectedBody->node();
  rest_.position = far.InverseTransformPoint(rest_.position);
  rest_.rotation = Inverse(far.Rotation()) * rest_.rotation;
}

}  // namespace engine
