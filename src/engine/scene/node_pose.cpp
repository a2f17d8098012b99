/*
 * Sets a node's pose and works out its world pose on demand. World setters convert into the
 * parent's space and end in the local setters, which drop equal values and throw on non-finite
 * ones before changing anything. A real change runs `MarkMoved` down the tree, and the next world
 * read has `RefreshWorld` rebuild what is stale.
 */
#include "engine/core/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/step_interpolation.h"

namespace engine {

void Node::SetLocalPosition(Vec3 position) {
  if (position == localPosition_) return;
  if (!IsFinite(position)) throw Fault("the position given to " + name_ + " is not finite");
  StepInterpolation::BeforeWrite(*this, StepInterpolation::kPosition);
  localPosition_ = position;
  MarkMoved();
}

void Node::SetLocalRotation(Quat rotation) {
  if (rotation == localRotation_) return;
  if (!IsFinite(rotation)) throw Fault("the rotation given to " + name_ + " is not finite");
  StepInterpolation::BeforeWrite(*this, StepInterpolation::kRotation);
  // The dot product is the squared length: a length of 1.00001 is off by about 0.00002 and gets
  // normalized, while 1.000001 is kept as given.
  const bool hasDrifted = std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f;
  localRotation_ = hasDrifted ? glm::normalize(rotation) : rotation;
  MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
  if (scale == localScale_) return;
  if (!IsFinite(scale)) throw Fault("the scale given to " + name_ + " is not finite");
  localScale_ = scale;
  MarkMoved();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
  SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Node::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalize(point - Position());
  if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Node::SkipInterpolation() { StepInterpolation::Skip(*this); }

// Undoes the ancestors' poses from the root down, then this node's own offset, rotation and scale.
// On an unrotated top-level node with position 1 and scale 2 on an axis, world 5 gives (5 - 1) / 2
// = 2.
Vec3 Node::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 local = Inverse(localRotation_) * (inParent - localPosition_);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = std::abs(localScale_[axis]) > 1e-9f ? local[axis] / localScale_[axis] : 0;
  }
  return local;
}

void Node::RefreshWorld() const {
  world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
  if (parent_) {
    const WorldPose& above = parent_->World();
    world_ = {above.matrix * world_.matrix, above.rotation * world_.rotation,
              above.scale * world_.scale};
  }
  worldIsStale_ = false;
}

void Node::MarkMoved() {
  // A stale node's descendants are stale already, so the walk can end here. `OnMoved` is therefore
  // not repeated until a world read has cleared the flag.
  if (std::exchange(worldIsStale_, true)) return;
  // The walk waits on memory at each node; asking for all the children first lets them come in
  // together.
  for (const Node* child : children_) child->PrefetchPose();
  if (Wants(Hook::kMoved)) {
    for (Component* component : components_) {
      if (component->IsRunning() && component->Wants(Hook::kMoved)) component->OnMoved();
    }
  }
  for (Node* child : children_) child->MarkMoved();
}

}  // namespace engine
