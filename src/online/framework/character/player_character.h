#pragma once

#include "online/framework/character/character_system.h"

namespace online {

/// A character that a person plays: the battle-start gate on damage, pills that heal over time,
/// the death handlers and the body's animation parameters.
class PlayerCharacter : public CharacterSystem {
 public:
  static constexpr float kPillInterval = 1;  ///< Seconds between two heals of a pill.

  engine::Synced<std::uint8_t> Pill = 0;
  std::uint8_t PillMax = 100;
  std::uint8_t RegetRate = 1;  ///< Hit points that a pill gives back each second.

  void Declare(engine::NetSchema& schema) const override;
  void ListMessages(engine::MessageTable& table) const override;
  void OnStart() override;
  void OnFrame() override;

  void DoApplyDamage(std::uint8_t damage, engine::Vec3 direction, int attackerID,
                     std::uint8_t team) override;
  void SetEnable(bool enable) override;
  void OnThisThingDead() override;
  void OnKilled(int killer, int me, const std::string& killtype) override;
  void OnDestroyed() override;
  void OnRespawn(int spawner) override;
  void OnDeadBodySpawned(engine::Ref<engine::Node> body) override;
  void PlayAttackAnimation(bool attacking, int attacktype) override;
  void PlayMoveAnimation(float forward, float side) override;
  void OnEquipChanged(int type);

  void UsePill(std::uint8_t num) { Raise(&PlayerCharacter::CmdUsepill, num); }
  void UseHeal(std::uint8_t num) { Raise(&PlayerCharacter::CmdUseheal, num); }

  void CmdUsepill(std::uint8_t num);
  void CmdUseheal(std::uint8_t num);

 protected:
  /// Whether a dead body of this character is worth watching from the spectator camera.
  virtual bool SpectatesBody() const { return true; }

 private:
  void pillUpdate();
};

/// The player character that the match HUD, the character preview and food look for.
class HumanCharacter : public PlayerCharacter {
 public:
  bool SpectreOnDead = true;

 protected:
  bool SpectatesBody() const override { return SpectreOnDead && IsMine; }
};

}  // namespace online
