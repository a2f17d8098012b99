/*
 * Answers the `OnAttached` message by keeping the attached weapon and changing its ammunition,
 * visibility and sound.
 */
#include "online/modes/ai_weapon.h"

#include "engine/audio/audio_source.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

using namespace engine;

void AIWeapon::ListMessages(MessageTable& table) const {
  table.Add("OnAttached", &AIWeapon::OnAttached);
}

void AIWeapon::OnAttached(Ref<Node> item) {
  // A null item, or one without `FPSWeaponEquipment`, clears the weapon held before and changes
  // nothing else.
  EquippedWeapon = item ? item->Get<FPSWeaponEquipment>() : nullptr;
  if (!EquippedWeapon) return;
  EquippedWeapon->InfinityAmmo = true;
  EquippedWeapon->IsVisible = false;
  EquippedWeapon->Hide(false);
  if (const Ref<AudioSource> sound = item->Get<AudioSource>()) sound->SetEnabled(false);
}

}  // namespace online
