#pragma once

#include "online/framework/character/character_system.h"

namespace online {

/// A wild animal that the server moves: it bites what stands before it, and its hunter scores
/// when it dies.
class AnimalCharacter : public CharacterSystem {
 public:
  static constexpr float kWalkThreshold = 0.4f;  ///< Metres a second above which it walks.

  float DamageDirection = 0.5f;  ///< The bite's cone, against a direction `Force` long.
  float Force = 70;
  float StandAttackDuration = 0.5f;  ///< Seconds it stands still for each attack.
  float timeTmp = -1e9f;             ///< When the last attack began.

  void ListMessages(engine::MessageTable& table) const override;
  void OnFrame() override;

  /// The bite, at the moment the attack clip strikes.
  void DoAttack();
  void PlayMoveAnimation(float magnitude, float side) override;
  void PlayAttackAnimation(bool attacking, int attacktype) override;
  void SetEnable(bool enable) override;
  void OnThisThingDead() override;
};

}  // namespace online
