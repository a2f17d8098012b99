/*
 * Carries attacks from the peer that makes them to all the peers that show them. The `Do` methods
 * raise a command; the command replaces what a remote sender may not decide, then raises the
 * matching Rpc, which does the cast through `rayActive`. Weapon values come from the catalogue,
 * looked up by the index of the item in the character's hand. Without `rayActive` no cast is made,
 * though the model in the hand may still act.
 */
#include "online/framework/character/character_system.h"

#include <algorithm>

#include "engine/net/network.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

using namespace engine;

void CharacterSystem::AttackAnimation(std::uint8_t attacktype) {
  // Remembered for the overload without arguments, which repeats the last type given.
  AttackType = attacktype;
  Raise(&CharacterSystem::CmdAttackAnimation, attacktype);
}

void CharacterSystem::AttackAnimation() {
  Raise(&CharacterSystem::CmdAttackAnimation, static_cast<std::uint8_t>(AttackType));
}

void CharacterSystem::AttackTo(Vec3 direction, std::uint8_t attacktype) {
  Raise(&CharacterSystem::CmdattackTo, direction, attacktype);
}

void CharacterSystem::DoDamage(Vec3 origin, Vec3 direction, std::uint8_t num, std::uint8_t spread,
                               std::uint8_t seed, std::uint8_t damage, float distance,
                               std::uint8_t penetrate, int id, std::uint8_t team) {
  Raise(&CharacterSystem::CmddoDamage, origin, direction, num, spread, seed, damage, distance,
        penetrate, id, team);
}

void CharacterSystem::DoDamage() {
  // One pellet without spread, so the blow goes straight along the node's forward direction from
  // `DamageOffset`, with the character's own damage and reach.
  DoDamage(node().Position() + DamageOffset, node().Forward(), 1, 0, 1, Damage, DamageLength,
           Penetrate, NetID, Team);
}

void CharacterSystem::DoDamageByItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                          std::uint8_t seed) {
  Raise(&CharacterSystem::CmddoDamagebyItemIndex, origin, direction, itemid, seed);
}

void CharacterSystem::DoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                      float distance, float dot, int id, std::uint8_t team) {
  // The caller tests the overlap itself first, so its hit sound doesn't wait for the command to
  // come round.
  if (rayActive && rayActive->OverlapTest(origin, direction, damage, distance, dot, id, team)) {
    PlayDamageSound();
  }
  Raise(&CharacterSystem::CmddoOverlapDamage, origin, direction, damage, distance, dot, id, team);
}

void CharacterSystem::PlayAttackAnimation(bool, int) {}

void CharacterSystem::PlayMoveAnimation(float, float) {}

void CharacterSystem::ClaimAsSender(int& id, std::uint8_t& team) const {
  // Calls that the server makes itself, as for an animal's bite, have no remote sender and keep
  // the id and team they name.
  if (!RemoteSender()) return;
  id = NetID;
  team = Team;
}

void CharacterSystem::CmdAttackAnimation(std::uint8_t attacktype) {
  Raise(&CharacterSystem::RpcAttackAnimation, attacktype);
}

void CharacterSystem::RpcAttackAnimation(std::uint8_t attacktype) {
  PlayAttackAnimation(true, attacktype);
}

void CharacterSystem::CmdattackTo(Vec3, std::uint8_t attacktype) {
  // Unlike `CmdAttackAnimation`, this raises no Rpc: the clip plays just where the command runs,
  // and the direction is not used.
  PlayAttackAnimation(true, attacktype);
}

int CharacterSystem::HeldItemIndex() const {
  if (!inventory) return -1;
  // The first sticker for primary use decides; empty places in the list are skipped.
  for (const Ref<ItemSticker>& point : inventory->itemStickers) {
    if (point && point->equipType == EquipType::PrimaryUse) return point->ItemIndex;
  }
  return -1;
}

// Gives none when there is no catalogue, no such item, or an item that is no weapon, such as a
// tool. Callers hand in `HeldItemIndex()` unchecked, so an index of -1 has to end as none here
// too.
Ref<FPSWeaponEquipment> CharacterSystem::WeaponOf(int itemid) {
  const Ref<ItemManager> catalogue = Corvo::itemManager;
  const Ref<FPSItemEquipment> held = catalogue ? catalogue->GetFPSitem(itemid) : nullptr;
  return held ? held->node().Get<FPSWeaponEquipment>() : nullptr;
}

void CharacterSystem::CmddoDamage(Vec3 origin, Vec3 direction, std::uint8_t num,
                                  std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                  float distance, std::uint8_t penetrate, int id,
                                  std::uint8_t team) {
  ClaimAsSender(id, team);
  // The server's own calls keep the values they were given.
  if (RemoteSender()) {
    // A client could name any damage and range: the server knows what is in its hand.
    if (const Ref<FPSWeaponEquipment> weapon = WeaponOf(HeldItemIndex())) {
      num = weapon->BulletNum;
      spread = weapon->Spread;
      damage = weapon->Damage;
      distance = weapon->Distance;
      penetrate = weapon->MaxPenetrate;
    } else {
      // No weapon in hand means a bare-hand blow, with the values that the server's copy of this
      // character holds.
      num = 1;
      spread = 0;
      damage = Damage;
      distance = DamageLength;
      penetrate = Penetrate;
    }
  }
  Raise(&CharacterSystem::RpcdoDamage, origin, direction, num, spread, seed, damage, distance,
        penetrate, id, team);
}

void CharacterSystem::RpcdoDamage(Vec3 origin, Vec3 direction, std::uint8_t num,
                                  std::uint8_t spread, std::uint8_t seed, std::uint8_t damage,
                                  float distance, std::uint8_t penetrate, int id,
                                  std::uint8_t team) {
  if (rayActive && rayActive->ShootRay(origin, direction, num, spread, seed, damage, distance,
                                       penetrate, id, team)) {
    PlayDamageSound();
  }
  // The shooter sees its own first-person gun fire; the others see the model in its hand.
  if (!IsMine && inventory) inventory->EquipmentOnAction(direction, num, spread, seed);
}

void CharacterSystem::CmddoDamagebyItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                             std::uint8_t seed) {
  // A client may name only the weapon in its hand.
  if (RemoteSender()) itemid = HeldItemIndex();
  // Without a weapon the shot ends here; there is no fall back to a bare hand as in `CmddoDamage`.
  if (!WeaponOf(itemid)) return;
  Raise(&CharacterSystem::RpcdoDamagebyItemIndex, origin, direction, itemid, seed);
}

void CharacterSystem::RpcdoDamagebyItemIndex(Vec3 origin, Vec3 direction, int itemid,
                                             std::uint8_t seed) {
  // Just the index travels, and each peer reads the weapon's values from its own catalogue, so the
  // catalogues must agree between peers.
  const Ref<FPSWeaponEquipment> weapon = WeaponOf(itemid);
  if (!weapon) return;
  // Called directly and not raised, since this already runs on each receiving peer and raising it
  // would send the shot out again. A weapon with a `BulletNum` of 0 still fires one pellet.
  RpcdoDamage(origin, direction, std::max<std::uint8_t>(weapon->BulletNum, 1), weapon->Spread, seed,
              weapon->Damage, weapon->Distance, weapon->MaxPenetrate, NetID, Team);
}

void CharacterSystem::CmddoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                         float distance, float dot, int id, std::uint8_t team) {
  // Done before the Rpc is raised, so that every peer credits the hit to the same attacker and
  // team.
  ClaimAsSender(id, team);
  Raise(&CharacterSystem::RpcdoOverlapDamage, origin, direction, damage, distance, dot, id, team);
}

void CharacterSystem::RpcdoOverlapDamage(Vec3 origin, Vec3 direction, std::uint8_t damage,
                                         float distance, float dot, int id, std::uint8_t team) {
  if (rayActive && rayActive->Overlap(origin, direction, damage, distance, dot, id, team)) {
    PlayDamageSound();
  }
  // An overlap has no pellets or spread, so the model in the hand is told of a single plain
  // action.
  if (!IsMine && inventory) inventory->EquipmentOnAction(direction, 1, 0, 0);
}

}  // namespace online
