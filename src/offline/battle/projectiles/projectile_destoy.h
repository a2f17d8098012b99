#pragma once

#include "engine/scene/component.h"

namespace offline::battle {

using namespace engine::vocabulary;

/// The launcher's rocket: bursts on its first contact or after `delay` seconds, as a pooled
/// explosion that hurts within 15 m; a direct hit on a soldier adds the same again.
class ProjectileDestoy : public engine::Component {
 public:
  static constexpr float kDamage = 100;
  static constexpr float kReach = 15;  ///< Metres.

  float delay = 2;  ///< Seconds of flight at most.
  float radius = 5;
  float force = 500;
  float countdown = 0;
  bool hasExploded = false;
  float dist = 0;

  void Explode();
  void Disableit();

  void OnEnable() override;
  void OnFrame() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  Ref<Node> Explosionobj;
};

/// Flies straight along its forward axis, and goes after `lifeTime`.
class ProjectileMove : public engine::Component {
 public:
  float Speed = 100;   ///< m/s.
  float lifeTime = 1;  ///< Seconds.

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace offline::battle
