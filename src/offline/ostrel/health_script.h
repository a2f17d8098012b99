#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

class BaseScript;
class GunScript;
class RotateToAimGunScript;
class SoundScript;
class TargetScript;

/// A soldier's health and shields. Damage arrives through its hit boxes; heavy hits may stagger
/// it; at 0 the body goes limp as a ragdoll and the brain dies.
class HealthScript : public engine::Component {
 public:
  /// The game's say in a soldier's death; the soldier AI alone only dies. Either may be empty.
  struct DeathRules {
    /// A hit has taken the health to 0. True holds the death check back: the soldier is left
    /// standing, deaf to damage, until the game runs `DeathCheck` itself.
    std::function<bool(HealthScript&, bool Isshot)> fatalHit;
    /// At the end of every death check, once the soldier is dead.
    std::function<void(HealthScript&, bool Deathbygrenades)> afterDeath;
  };
  static inline DeathRules rules;

  float health = 100;
  float shields = 25;
  float maxShields = 10;  ///< Set to the starting `shields` when created.
  bool shieldsBlockDamage = false;
  float timeBeforeShieldRegen = 5;  ///< Seconds.
  float shieldRegenRate = 10;       ///< A second.
  Ref<TargetScript> myTargetScript;
  Ref<BaseScript> myAIBaseScript;
  List<Ref<engine::RigidBody>> rigidbodies;  ///< The body's ragdoll.
  List<Ref<engine::Collider>> collidersToEnable;
  Ref<RotateToAimGunScript> rotateToAimGunScript;
  Ref<engine::Animator> animator;
  Ref<GunScript> gunScript;
  bool CheckIsAIteam = true;
  float staggerThreshhold = 1;
  bool canStagger = true;
  float staggerOdds = 0.5f;
  float timeBetweenNextStaggers = 1;  ///< Seconds.
  bool useDeathAnimation = false;

  void OnCreate() override;
  void OnFrame() override;
  /// "Damage" and "SingleHitBoxDamage" with an amount, as a melee blow or a blast sends them.
  void ListMessages(engine::MessageTable& table) const override;

  void Damage(float damage, bool Isshot, bool Isdamagecausebygrenades);
  void Damage(float damage) { Damage(damage, false, false); }
  void ReduceHealthAndShields(float damage);
  void SingleHitBoxDamage(float damage) { Run(SingleHit(damage)); }
  void DeathCheck(bool Deathbygrenades);
  void KillAI();

  Ref<SoundScript> soundScript;
  float currentTimeBeforeShieldRegen = 0;
  float timeTillNextStagger = 1;
  bool beenHitYetThisFrame = false;
  bool Isdead = false;
  bool deathHeld = false;  ///< Held back by `DeathRules::fatalHit`.

 private:
  engine::Routine SingleHit(float damage);
  void BecomeAware();
};

}  // namespace ostrel
