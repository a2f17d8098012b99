#pragma once

#include "online/framework/damage/armor_slot.h"
#include "online/framework/damage/damage_manager.h"

namespace online {

/// A hit box on a body part or a damageable object, which turns the hits of rays and explosions
/// into damage to the `DamageManager` at the root of its hierarchy.
class HitMark : public engine::Component {
 public:
  static constexpr float kHitEffectLife = 3;  ///< Seconds.

  engine::Ref<DamageManager> DamageManage;
  engine::Ref<ArmorSlot> Armor;     ///< Optional: the slot whose armour protects this part.
  engine::Ref<engine::Node> HitFX;  ///< Optional template, spawned where the hit lands.
  float DamageMult = 1;
  int HitboxPhysicLayer = 8;

  void OnCreate() override;
  void OnStart() override;
  void ListMessages(engine::MessageTable& table) const override;

  /// The damage that a hit of `pack` does here, limited to what the damage path carries.
  std::uint8_t DamageOf(const DamagePackage& pack) const;
  void OnHit(DamagePackage pack);
  /// The shooter's own prediction: the feedback without the damage.
  void OnHitTest(DamagePackage pack);

 private:
  void ShowHit(const DamagePackage& pack);
  /// The hit marker, when this device's own player landed the hit.
  static void MarkOnShootersSight(int attackerID);
};

}  // namespace online
