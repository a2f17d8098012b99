#pragma once

#include "engine/physics/contacts.h"

namespace engine {

/// An upright capsule that moves by sweeps: it climbs steps and slopes and slides along walls.
/// While it is enabled, rays hit it and triggers notice it.
class CharacterController : public CapsuleCollider {
 public:
  /// Bits of what `Move` returns.
  enum Contact : unsigned { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

  explicit CharacterController(float radius = 0.4f, float height = 1.8f, Vec3 centre = {0, .9f, 0});

  float slopeLimit = 50;    ///< Degrees.
  float stepOffset = 0.4f;  ///< The highest step that it climbs, in metres.
  float skinWidth = 0.03f;  ///< The gap that it keeps from what it touches.
  /// The layers whose colliders stop it; it passes through those of the others.
  LayerMask solidLayers = kAllLayers;

  /// Applies no gravity. Calls `OnControllerHit` on its node for what it runs into.
  unsigned Move(Vec3 offset);

  /// Of the last move; both are kept while the controller is switched off.
  bool IsGrounded() const { return last_->isGrounded; }
  Vec3 Velocity() const { return last_->velocity; }
  /// Of the surface that the last move ended on; zero in the air.
  Vec3 GroundNormal() const { return last_->groundNormal; }

  /// The normal of the ground within `reach` below, or zero. It moves nothing.
  Vec3 FeelGround(float reach) const;

  void OnDisable() override;

 private:
  struct LastMove {
    bool isGrounded = false;
    Vec3 velocity;
    Vec3 groundNormal;
    float footing = 0;  ///< How far above its lowest point it stood, as on the edge of a stair.
  };

  Transient<LastMove> last_;
};

}  // namespace engine
