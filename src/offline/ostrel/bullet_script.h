#pragma once

#include <functional>

#include "engine/physics/contacts.h"
#include "engine/scene/component.h"

namespace ostrel {
using namespace engine::vocabulary;

/// A pooled soldier bullet or missile. It flies straight, hurts the hit box that it strikes,
/// shows a pooled hit or miss effect, and switches itself off.
class BulletScript : public engine::Component {
 public:
  /// Whether bullets may hurt yet; the game holds them harmless until the player has landed.
  static inline std::function<bool()> fightHasBegun = [] { return true; };

  std::string damageMethodName = "Damage";
  float speed = 1000;  ///< Metres a second.
  engine::LayerMask layerMask = engine::kRaycastLayers;
  float maxLifeTime = 3;  ///< Seconds.
  float damage = 16;
  float bulletForce = 100;  ///< Impulse given to a struck rigid body.
  /// Each must be set for the pooled effect to appear.
  Ref<Node> hitEffect;
  Ref<Node> missEffect;
  float hitEffectDestroyTime = 1;
  float missEffectDestroyTime = 1;
  std::string hitEffectTag = "HitBox";
  float timeToDestroyAfterHitting = 0.5f;
  float homingTrackingSpeed = 3;
  float minDistToDetonate = 0.5f;
  bool IsAITeamFired = false;
  bool IsMissile = false;
  bool IsDualbullet = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void SetAsHoming(Ref<Node> t);
  void SetDistToDetonate(float x) { minDistToDetonateSqr = x * x; }
  void Disableitnow();
  void SetTimeToDestroy();

  engine::RayHit hit;
  Ref<Node> target;
  float minDistToDetonateSqr = 0.25f;
  std::string friendlyTag = "HitBox";
  bool Ishitabot = false;
  Ref<Node> currentHitEffect;
  Ref<Node> currentMissEffect;

 private:
  void Step();
  engine::Routine DealDamage(engine::RayHit struck);
  void ShowHit(const engine::RayHit& struck);
  void ShowMiss(const engine::RayHit& struck);

  bool struck_ = false;
};

}  // namespace ostrel
