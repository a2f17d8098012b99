#pragma once

#include "engine/physics/rigid_body.h"

namespace engine {

/// What a ray, a cast or a contact met.
struct Touched {
  Ref<Collider> collider;
  Ref<Node> colliderNode;
  Ref<RigidBody> body;  ///< None for a static collider.
  Ref<Node> bodyNode;   ///< The body's node, or the collider's when it has no body.
  Vec3 point;
  Vec3 normal;  ///< Out of the thing that was met.
};

struct RayHit : Touched {
  float distance = 0;
};

struct Collision : Touched {
  Ref<Collider> ownCollider;
  Vec3 relativeVelocity;  ///< The other's minus one's own, before the impact.
};

struct ControllerHit : Touched {
  Vec3 moveDirection;
  float moveLength = 0;
};

}  // namespace engine
