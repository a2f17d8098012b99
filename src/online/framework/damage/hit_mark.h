#pragma once

#include <span>

#include "online/framework/damage/armor_slot.h"
#include "online/framework/damage/damage_manager.h"

namespace online {

/// A hit box on a body part or a damageable object, which turns the hits of rays and explosions
/// into damage to the `DamageManager` at the root of its hierarchy.
class HitMark : public engine::Component {
 public:
  static constexpr float kHitEffectLife = 3;  ///< Seconds.
  /// Metres from the foot of an animated body to the farthest of its hit boxes, with room.
  static constexpr float kBodyReach = 2.5f;
  /// Metres of a shot's line that are looked along for bodies, for a shot without an end.
  static constexpr float kLongestLine = 10000;

  /// Before a shot or a blast is judged from `from` to `to`, or within `reach` of them: the hit
  /// boxes of the bodies near it stand as in the last frame, wherever the bodies' animation runs
  /// at a stride.
  static void PoseBodiesNear(engine::Vec3 from, engine::Vec3 to, float reach = 0);
  /// The same for the lines from `from` to each of `ends`, such as the pellets of one shot.
  static void PoseBodiesNear(engine::Vec3 from, std::span<const engine::Vec3> ends);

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
