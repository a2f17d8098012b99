#pragma once

#include "engine/physics/rigid_body.h"

namespace ostrel {
using namespace engine::vocabulary;

class ControllerScript;

/// A pooled soldier grenade. Sent "SetTarget", it flies a 45-degree arc to the point, warns the
/// fighters near where it first lands, and explodes through the pool.
class GrenadeScript : public engine::Component {
 public:
  float timeTilExplode = 3;  ///< Seconds from the launch.
  /// Must be set for the grenade to explode; the explosion comes from the pool.
  Ref<Node> explosion;
  float warningRadius = 7;               ///< Metres; squared at the first warning.
  float timeUntilWarningCanBeGiven = 1;  ///< Seconds.
  engine::LayerMask layerMask = engine::Layers(engine::kDefaultLayer);  ///< Blocks warnings.
  float runAwayBuffer = 3;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { CancelCalls(); }
  void OnCollisionEnter(const engine::Collision& collision) override;
  void ListMessages(engine::MessageTable& table) const override;

  void SetTarget(Vec3 position);
  void DropGrenade();

  Vec3 target;
  bool hasTarget = false;
  bool warned = false;
  bool canBeWarnedYet = false;
  Ref<engine::RigidBody> myRigidBody;
  Ref<Node> Explosionobj;

 private:
  void Launch();
  void AllowWarning() { canBeWarnedYet = true; }
  void Detonate();

  float authoredWarningRadius_ = 7;
};

}  // namespace ostrel
