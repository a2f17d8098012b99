#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

/// Ties the body of its node to another. The limits count from the two bodies' poses at the
/// joint's creation, and joined bodies do not collide with each other.
class Joint : public Component {
 public:
  Ref<RigidBody> connectedBody;  ///< None ties it to the world.
  Vec3 anchor;                   ///< Local to this node, like `axis`.
  Vec3 axis = kRight;
  /// When set, the limits count from this rotation of the node relative to the connected body's.
  std::optional<Quat> restRotation;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  friend class JointLink;

  /// This node's pose as the connected body, or the world, saw it at the joint's creation.
  struct RestPose {
    Ref<RigidBody> body;
    bool isTiedToWorld = true;
    Vec3 position;
    Quat rotation;
  };

  void TakeRestPose();

  RestPose rest_;
};

class FixedJoint : public Joint {};

/// Turns about `axis`, like a knee or a door. Angles count as in `AngleAxis`.
class HingeJoint : public Joint {
 public:
  float minAngle = -180;
  float maxAngle = 180;
};

/// Swings within a cone around `axis` and twists about it, like a shoulder.
class BallJoint : public Joint {
 public:
  float swingLimit = 45;
  float twistLimit = 20;
};

}  // namespace engine
