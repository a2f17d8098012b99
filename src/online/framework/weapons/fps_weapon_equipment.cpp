/*
 * Runs a first-person weapon from trigger to shot. Trigger limits the rate and calls Shoot, which
 * lets OnAction fire at once or when the clip's event comes; OnAction spends a round, aims Pointer
 * and hands origin, direction and seed to the character. Reload only starts a load, and
 * ReloadComplete moves the rounds. OnFrame refreshes what these read, such as AmmoHave and
 * spreadmult, and saves Ammo into the collector slot.
 */
#include "online/framework/weapons/fps_weapon_equipment.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/inventory/character_inventory.h"

namespace online {

using namespace engine;

void FPSWeaponEquipment::OnStart() {
  reloading = false;
  FindOwner();
  if (character) {
    character->DamageSound = DamageSound;
    if (character->inventory) Pointer = character->inventory->Pointer;
    character->PrimaryWeaponDistance = Distance;
    character->node().Send("OnEquipChanged", UsingType);
  }
  if (fpsController) {
    // A gun taken in hand starts at the hip, whatever the last one was doing.
    fpsController->zooming = false;
    fpsController->aimPosition = kZero;
  }
  Hide(true);
  shown_ = true;
  timeTemp = Time::Now();
  if (animator) animationSpeedTemp = animator->speed;
}

// Without HoldFire a shot needs OnFire1 to be clear, and a call sets it even when refused for
// coming too soon. With FireRate 0.09, a shot at 10.00 s bars the next until after 10.09 s.
void FPSWeaponEquipment::Trigger() {
  if ((HoldFire || !OnFire1) && character && Time::Now() > timeTemp + FireRate) {
    Shoot();
    timeTemp = Time::Now();
  }
  OnFire1 = true;
}

void FPSWeaponEquipment::Shoot() {
  if (Ammo <= 0 && !InfinityAmmo) return;
  if (animator && animator->IsRunning()) {
    animator->speed = AnimationSpeed;
    animator->SetTrigger("shoot");
  }
  if (!OnAnimationEvent) OnAction();
  if (character) character->AttackAnimation(static_cast<std::uint8_t>(UsingType));
}

void FPSWeaponEquipment::OnAction() {
  if (animator) animator->speed = animationSpeedTemp;
  if (Ammo < 1 && !InfinityAmmo) return;
  if (!InfinityAmmo) --Ammo;
  if (BulletNum == 0) BulletNum = 1;
  // A spreadmult of 0 yields seed 0, the one cast without spread; above 1 the mask wraps the
  // value, 300 becoming 44.
  const auto seed =
      static_cast<std::uint8_t>(static_cast<int>(RandomRange(0.0f, spreadmult * 255)) & 0xFF);

  if (!MuzzlePoint) MuzzlePoint = node();
  if (IsVisible) {
    if (MuzzleFX) {
      Instantiate(MuzzleFX, MuzzlePoint->Position(), MuzzlePoint->Rotation(), MuzzlePoint)
          ->Destroy(kMuzzleLife);
    }
    PlayOnce(SoundFire);
  }
  // Each turn aims and may spawn a tracer, while the damage goes out once below for all pellets.
  // Aiming must come first, as origin and direction are then read from Pointer.
  for (int pellet = 0; pellet < BulletNum && Pointer; ++pellet) {
    AimAtScreenCentre();
    if (ProjectileFX && fpsController) {
      Instantiate(ProjectileFX, Pointer->Position() + Pointer->Forward() * kTracerLead,
                  LookRotation(Pointer->Forward()));
    }
  }
  if (fpsController) fpsController->kickPower = KickPower;
  if (character && Pointer) {
    const Vec3 origin = Pointer->Position();
    const Vec3 direction = Pointer->Forward();
    if (ItemIndex >= 0) {
      character->DoDamageByItemIndex(origin, direction, ItemIndex, seed);
    } else {
      // The bare hands are no entry of the catalogue: the blow is the character's own.
      character->DoDamage(origin, direction, 1, 0, seed, character->Damage, character->DamageLength,
                          character->Penetrate, character->NetID, character->Team);
    }
  }
  panicfire += kPanicPerShot;
}

// Turns Pointer, which must be set, towards what the camera's centre ray meets, so a shot starting
// beside the eye still converges on the point in view. The first hit outside the shooter's body
// wins, which relies on hits coming nearest first.
void FPSWeaponEquipment::AimAtScreenCentre() {
  const Ref<FPSCamera> rig = playerView ? playerView->FPSCamera : nullptr;
  const Ref<Camera> camera = rig ? rig->MainCamera : nullptr;
  if (!camera) return;  // A bot's brain aims its pointer itself.
  const Vec3 eye = camera->node().Position();
  const Vec3 ahead = camera->node().Forward();
  Vec3 target = eye + ahead * kAimReach;
  for (const RayHit& hit : RaycastAll(eye, ahead, kAimReach, kRaycastLayers, Triggers::kIgnore)) {
    // The shooter's own body is not what it aims at.
    if (character && hit.colliderNode->IsWithin(Ref<Node>(character->node()))) continue;
    target = hit.point;
    break;
  }
  targetPoint = target;
  Pointer->LookAt(target);
}

void FPSWeaponEquipment::Trigger2() {
  if (fpsController) fpsController->Zoom(FOVZoom, AimPosition);
  OnFire2 = true;
}

int FPSWeaponEquipment::CountAmmoHave() const {
  if (!ItemUsed || !character || !character->inventory) return 0;
  return character->inventory->GetItemNum(ItemUsed);
}

bool FPSWeaponEquipment::Reload() {
  if (Ammo >= AmmoMax || (Ammo <= 0 && AmmoHave <= 0)) return false;
  if (!reloading) PlayOnce(SoundReload);
  if (ItemUsed && !InfinityAmmo && !HasItem(ItemUsed)) return false;
  if (animator) animator->SetTrigger("reloading");
  reloading = true;
  return true;
}

void FPSWeaponEquipment::ReloadComplete() {
  // With 12 of 30 rounds, a ClipSize of 30 and 10 carried, the need is 18 and the load 10, making
  // 22. Without ItemUsed the inventory is left alone and all 18 go in.
  int rounds = std::min(ClipSize, AmmoMax - Ammo);
  if (character && character->inventory && ItemUsed) {
    if (AmmoHave < 1) {
      reloading = false;
      return;
    }
    rounds = std::min(rounds, AmmoHave);
    character->inventory->RemoveItem(ItemUsed, rounds);
  }
  Ammo += rounds;
  if (Ammo < AmmoMax) Reload();
  reloading = false;
  PlayOnce(SoundReloadComplete);
}

void FPSWeaponEquipment::SetCollectorSlot(const ItemCollectorPtr& collector) {
  CollectorSlot = collector;
  // A tag of -1 leaves the weapon's own Ammo as it is.
  if (collector && collector->NumTag != -1) Ammo = collector->NumTag;
}

void FPSWeaponEquipment::ShowUnlessChanged(bool visible) {
  if (visible == shown_) return;
  // Hide takes true to show the model, as in OnStart.
  Hide(visible);
  shown_ = visible;
}

void FPSWeaponEquipment::OnFrame() {
  if (!reloading && Ammo < 1) Reload();
  bool visible = IsVisible;
  spreadmult = 1;
  const Ref<FPSCamera> rig = playerView ? playerView->FPSCamera : nullptr;
  if (rig) rig->hideWhenScoping = HideWhenZoom;
  if (HideWhenZoom && fpsController && fpsController->zooming) {
    visible = false;
    spreadmult = SpreadZoomMult;
  }
  ShowUnlessChanged(visible);
  // Decays in proportion to itself: 5 after a 0.02 s frame is 4.5. The clamp matters for frames
  // over 0.2 s, which would take it below zero.
  panicfire = panicfire < kPanicFloor
                  ? 0
                  : std::max(0.0f, panicfire - Time::Delta() * kPanicDecay * panicfire);
  // Tests IsVisible, not the local flag, so a model hidden only by its scope still updates its
  // ammunition and slot.
  if (!IsVisible) return;
  if (animator) animator->SetInteger("shoot_type", UsingType);
  AmmoHave = CountAmmoHave();
  if (CollectorSlot) CollectorSlot->NumTag = Ammo;
  Info = InfinityAmmo ? "0/0" : std::to_string(Ammo) + "/" + std::to_string(AmmoHave);
}

}  // namespace online
