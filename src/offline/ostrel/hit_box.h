#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/scene/message.h"

namespace ostrel {
using namespace engine::vocabulary;

class HealthScript;

/// One body part's collider that passes damage to its soldier's health, multiplied for the part.
class HitBox : public engine::Component {
 public:
  float damageMultiplyer = 1;
  Ref<HealthScript> myScript;
  bool canDoSingleHealthBoxDamage = true;
  bool IsAITeam = false;  ///< The part belongs to a soldier of an AI team.

  void OnCreate() override;
  void ListMessages(engine::MessageTable& table) const override;

  /// `force` pushes the part along `dir` a frame later.
  void ApplyDamage(float damage, float force, Vec3 dir, bool ShotbyMainplayer,
                   bool Damagecausedbymainplayer);
  void ApplyDamage(float damage);
  void Damage(float damage, float force, Vec3 dir, bool ShotbyMainplayer,
              bool Damagecausedbymainplayer) {
    ApplyDamage(damage, force, dir, ShotbyMainplayer, Damagecausedbymainplayer);
  }
  void Damage(float damage) { ApplyDamage(damage); }
  void SingleHitBoxDamage(float damage);
  void AddForceVector(Vec3 force) { Run(PushNextFrame(force)); }

  Vec3 addForceVector;
  Ref<engine::RigidBody> myRigidBody;
  float damageTakenThisFrame = 0;

 private:
  engine::Routine PushNextFrame(Vec3 force);
  engine::Routine StoreDamageTakenRecently(float damage);
};

}  // namespace ostrel
