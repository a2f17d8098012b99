#include "online/framework/hud/crosshair.h"

#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_camera.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/weapons/fps_item_throw.h"
#include "online/framework/weapons/fps_weapon_equipment.h"

namespace online {

using namespace engine;

namespace {

void Show(const Ref<Image>& image, bool shown) {
  if (image && image->node().IsActiveSelf() != shown) image->node().SetActive(shown);
}

/// Whether what the character holds is pointed where the cross is: a weapon, the bare hands or
/// something to throw, and the character on the ground or in a seat, not in a plane or in the air
/// under its parachute.
bool Aims(CharacterSystem& character) {
  if (PlayerHUDCanvas::IsAboveTheGround(character.node())) return false;
  const Ref<FPSItemEquipment> held =
      character.inventory ? character.inventory->FPSEquipment : nullptr;
  // An empty view is the bare hands', which the inventory puts there at the end of the frame.
  if (!held) return true;
  return dynamic_cast<FPSWeaponEquipment*>(held.Get()) || dynamic_cast<FPSItemThrow*>(held.Get());
}

}  // namespace

// Seated, a character hangs under its vehicle: its own parts are found from it, not from the root.

void Crosshair::OnStart() {
  const Ref<CharacterSystem> character = node().GetInParents<CharacterSystem>();
  fpsController = character ? character->node().Get<FPSController>() : nullptr;
}

void Crosshair::OnGui() {
  const Ref<CharacterSystem> character = node().GetInParents<CharacterSystem>();
  const Ref<PlayerHUDCanvas> hud = Corvo::Hud;
  if (!character || !character->IsMine || !character->IsAlive || !hud) return;
  const bool zooming = fpsController && fpsController->zooming;
  // Only a gun that leaves the view while aiming is looked at through its scope.
  const Ref<FPSCamera> rig = character->node().GetInChildren<FPSCamera>();
  const bool scoping = zooming && rig && rig->hideWhenScoping;
  if (hud->Crosshair && CrosshairImg) hud->Crosshair->sprite = CrosshairImg;
  bool crossShown = CrosshairImg != nullptr && Aims(*character);
  if (CrosshairZoomImg) {
    if (hud->CrosshairScope) hud->CrosshairScope->sprite = CrosshairZoomImg;
    Show(hud->CrosshairScope, scoping);
    crossShown = crossShown && !zooming;
  } else {
    Show(hud->CrosshairScope, false);
  }
  Show(hud->Crosshair, crossShown);
  const bool hitShown = CrosshairHit && Time::Now() - timeTemp <= HitDuration;
  if (hitShown && hud->CrosshairHit) hud->CrosshairHit->sprite = CrosshairHit;
  Show(hud->CrosshairHit, hitShown);
}

}  // namespace online
