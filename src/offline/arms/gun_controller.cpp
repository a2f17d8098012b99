/*
 * Turns keys, mouse buttons and the touch flag into state flags once a frame, then copies the
 * raised flags to the animator through one ordered table. The reading steps run in a fixed order,
 * and later ones overwrite what earlier ones decided. Animation clips call back by name through
 * the message table; those calls lower flags, spend or refill cartridges and start timed routines
 * for flashes, hits and grenades. The frame code reads the cartridge counters to choose between
 * firing, reloading and dry firing, while the callbacks and the refill routine change them.
 */
#include "offline/arms/gun_controller.h"

#include <fmt/format.h>

#include <array>

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/arms/camera_controller.h"
#include "offline/arms/destructible_object.h"
#include "offline/arms/grenade_slot.h"
#include "offline/arms/movement_keys.h"
#include "offline/arms/player_movement.h"
#include "offline/arms/weapon_selection.h"
#include "offline/battle/mission/ui_control.h"

namespace offline::arms {

namespace {

using engine::Input;
using engine::Key;

constexpr Key kFireKey = Key::kMouseLeft;
constexpr Key kAimKey = Key::kMouseRight;
constexpr float kRefillSeconds = 1;  // From the reload event to the counters changing.
constexpr float kFlashSeconds = 0.05f;
constexpr float kImpactSeconds = 2;
constexpr float kSlowedAnimation = 0.5f;  // While crouching or jumping.

/// What a raised flag writes to the animator: its own parameter true, then these false.
struct FlagWrite {
  // A pointer to member lets one table serve both WriteAnimator, which reads the flags, and
  // Deactivation, which clears them.
  bool Gun_Controller::*flag;
  const char* name;
  std::vector<const char*> lowers;
};

using G = Gun_Controller;
// Row order is priority: WriteAnimator goes from top to bottom, so a later raised flag overwrites
// an earlier one. With Idle and Fire both up, the Idle row writes Idle true and Fire false, then
// the Fire row writes Fire true and Idle false, and the animator ends in Fire. Moving a row can
// change which state wins.
const std::array kFlagWrites = std::to_array<FlagWrite>({
    {&G::Idle,
     "Idle",
     {"AltToAndFrom", "AlternateTo", "AlternateFrom", "Move", "DryFire", "FastMove", "Reload",
      "ReloadLoop", "EndReload", "Fire", "AltFire", "EmptyReload", "ZoomIdle", "MeleeAttack",
      "GrenadeThrow", "Select"}},
    {&G::Move,
     "Move",
     {"Idle", "FastMove", "Reload", "Fire", "EmptyReload", "MeleeAttack", "GrenadeThrow",
      "ZoomMove", "ZoomIdle", "DryFire"}},
    {&G::Reload,
     "Reload",
     {"Move", "FastMove", "Idle", "Fire", "EndReload", "ReloadLoop", "EmptyReload", "MeleeAttack",
      "GrenadeThrow"}},
    {&G::Fire,
     "Fire",
     {"Move", "Idle", "Select", "FastMove", "Reload", "EmptyReload", "MeleeAttack",
      "GrenadeThrow"}},
    {&G::EmptyReload,
     "EmptyReload",
     {"Move", "Idle", "FastMove", "EndReload", "ReloadLoop", "ZoomMove", "ZoomIdle", "Fire",
      "Reload", "MeleeAttack", "GrenadeThrow"}},
    {&G::FastMove,
     "FastMove",
     {"EmptyReload", "Move", "Idle", "Fire", "Reload", "MeleeAttack", "GrenadeThrow"}},
    {&G::ZoomIdle, "ZoomIdle", {"FastMove", "Idle", "ZoomFire", "ZoomMove", "AltZoomFire"}},
    {&G::ZoomFire, "ZoomFire", {"AltZoomFire", "ZoomIdle", "Idle", "ZoomMove"}},
    {&G::ZoomMove, "ZoomMove", {"ZoomFire", "AltZoomFire", "ZoomIdle", "Idle", "Move"}},
    {&G::MeleeAttack, "MeleeAttack", {"Idle"}},
    {&G::GrenadeThrow, "GrenadeThrow", {"Idle"}},
    {&G::Select, "Select", {"PutAway"}},
    {&G::PutAway, "PutAway", {"Fire", "Idle", "Select", "FastMove"}},
    {&G::DryFire, "DryFire", {"Fire", "ZoomFire", "Idle", "EmptyReload"}},
    {&G::AlternateTo, "AlternateTo", {"Idle"}},
    {&G::AlternateFrom, "AlternateFrom", {"AlternateTo", "Idle"}},
    {&G::AltToAndFrom, "AltToAndFrom", {"Idle"}},
    {&G::ReloadLoop, "ReloadLoop", {"EndReload", "Reload", "Idle", "Fire", "Move"}},
    {&G::EndReload,
     "EndReload",
     {"Reload", "Move", "FastMove", "Idle", "Fire", "ReloadLoop", "EmptyReload", "MeleeAttack",
      "GrenadeThrow"}},
    {&G::AltFire,
     "AltFire",
     {"Fire", "Move", "Idle", "Select", "FastMove", "Reload", "EmptyReload", "MeleeAttack",
      "GrenadeThrow"}},
    {&G::AltZoomFire, "AltZoomFire", {"ZoomFire", "ZoomIdle", "Idle", "ZoomMove"}},
});

// Accepts an unset node, so a weapon without a given part needs no check at the call.
void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Stops first so that a sound still playing starts again from its beginning, as rapid shots need.
void Restart(const Ref<engine::AudioSource>& sound) {
  if (!sound) return;
  sound->Stop();
  sound->Play();
}

void Stop(const Ref<engine::AudioSource>& sound) {
  if (sound) sound->Stop();
}

}  // namespace

// The clips reach these methods by string, so a method renamed in C++ must keep its string here or
// its clip event no longer finds it.
void Gun_Controller::ListMessages(engine::MessageTable& table) const {
  table.Add("PlayFireSound", &G::PlayFireSound);
  table.Add("PlayReloadPart1Sound", &G::PlayReloadPart1Sound);
  table.Add("PlayReloadPart2Sound", &G::PlayReloadPart2Sound);
  table.Add("PlayReloadPart3Sound", &G::PlayReloadPart3Sound);
  table.Add("PlayReloadPart4Sound", &G::PlayReloadPart4Sound);
  table.Add("PlayReloadPart5Sound", &G::PlayReloadPart5Sound);
  table.Add("PlayReloadPart6Sound", &G::PlayReloadPart6Sound);
  table.Add("PlayReloadPart7Sound", &G::PlayReloadPart7Sound);
  table.Add("PlayReloadPart8Sound", &G::PlayReloadPart8Sound);
  table.Add("PlayCockSound", &G::PlayCockSound);
  table.Add("PlayMeleeSound", &G::PlayMeleeSound);
  table.Add("PlayPutawaySound", &G::PlayPutawaySound);
  table.Add("PlayRetrieveSound", &G::PlayRetrieveSound);
  table.Add("PlaySwitchSound", &G::PlaySwitchSound);
  table.Add("PlayBoltPart1Sound", &G::PlayBoltPart1Sound);
  table.Add("PlayBoltPart2Sound", &G::PlayBoltPart2Sound);
  table.Add("PlayFlapPart1Sound", &G::PlayFlapPart1Sound);
  table.Add("PlayFlapPart2Sound", &G::PlayFlapPart2Sound);
  table.Add("PlaySlideSound", &G::PlaySlideSound);
  table.Add("PlayRemovingSafetyPin", &G::PlayRemovingSafetyPin);
  table.Add("PlayThrow", &G::PlayThrow);
  table.Add("PlayFootsteps", &G::PlayFootsteps);
  table.Add("ShowCollimator", &G::ShowCollimator);
  table.Add("HideCollimator", &G::HideCollimator);
  table.Add("DisableSelectAnim", &G::DisableSelectAnim);
  table.Add("AltFireToIdle", &G::AltFireToIdle);
  table.Add("AltZoomFireToIdle", &G::AltZoomFireToIdle);
  table.Add("ReloadToIdle", &G::ReloadToIdle);
  table.Add("PlayReloadLoop", &G::PlayReloadLoop);
  table.Add("EndReloadToIdle", &G::EndReloadToIdle);
  table.Add("AltToChangeLayerWeight", &G::AltToChangeLayerWeight);
  table.Add("AltFromChangeLayerWeight", &G::AltFromChangeLayerWeight);
  table.Add("AutoFireAmmoCounter", &G::AutoFireAmmoCounter);
  table.Add("SingleFireAmmoCounter", &G::SingleFireAmmoCounter);
  table.Add("AddAmmo", &G::AddAmmo);
  table.Add("AddShotgunAmmo", &G::AddShotgunAmmo);
  table.Add("AddSingleFireEffects", &G::AddSingleFireEffects);
  table.Add("ThrowGrenade", &G::ThrowGrenade);
  table.Add("AddProjectile", &G::AddProjectile);
  table.Add("HitTargetWhenZoomed", &G::HitTargetWhenZoomed);
}

void Gun_Controller::OnStart() {
  node().Rotate({0, -180, 0});
  Input::SetCursorLocked(true);
  Show(Collimator, false);
  Show(MuzzleFlash1, true);
  Show(MuzzleFlash2, true);
  Show(heatDistortion, true);
  Show(AmmoIcon1, true);
  Show(AmmoIcon2, false);
  Show(ShellEjecting, false);
  Show(Grenade, false);
  Show(Projectile, false);
  mystyle.size = 20;
  mystyle.color = engine::kWhite;
  // The first magazine is full and is not drawn from the reserve: with the default values the
  // label starts at 30/90.
  clip = AmmoQuantity;
}

bool Gun_Controller::IsFireHeld() const {
  return Input::IsHeld(kFireKey) || battle::UIcontrol::Enableshoot;
}

// ReadInput comes first because the firing and aiming steps use the fire edges it computes.
// WriteAnimator follows all the readers, so that the animator sees the frame's final flags and not
// a state that a later reader has overruled.
void Gun_Controller::OnFrame() {
  ReadInput();
  SwitchAlternateMode();
  ReadWalkingAndReloading();
  ReadFiring();
  ReadAiming();
  ReadMeleeAndGrenade();
  WriteAnimator();
  FollowZoomAndSpeed();
}

void Gun_Controller::ReadInput() {
  // The touch fire flag is a second fire button, with edges of its own.
  const bool touch = battle::UIcontrol::Enableshoot;
  // The flag has no edges of its own, so they come from comparing it with the last frame's value.
  // That value may be replaced only after both edges are taken.
  const bool touchPressed = touch && !touchFireWasHeld_;
  const bool touchReleased = !touch && touchFireWasHeld_;
  touchFireWasHeld_ = touch;
  fire_.held = IsFireHeld();
  fire_.pressed = Input::WasPressed(kFireKey) || touchPressed;
  // A release counts only when neither source still holds fire. Letting go of the mouse while the
  // touch flag is up is therefore no release.
  fire_.released = !fire_.held && (Input::WasReleased(kFireKey) || touchReleased);
}

// Toggles the fire mode on X in one of two ways. Ordinary weapons flip SwitchToAlt1, which the
// firing and aiming steps read. Shotguns use SwitchToAlt2 with AlternateTo and AlternateFrom, and
// AltToChangeLayerWeight and AltFromChangeLayerWeight then set the weight of animator layer 1.
void Gun_Controller::SwitchAlternateMode() {
  if (!HasAlternateFireMode || !Input::WasPressed(Key::kX)) return;
  if (!IsShotgun) {
    AltToAndFrom = true;
    // The routine lowers AltToAndFrom after 0.2 seconds; until then WriteAnimator keeps writing it
    // as true.
    Run(AltToAndFromDelay());
    Idle = true;
    Select = false;
    SwitchToAlt1 = !SwitchToAlt1;
    Show(AmmoIcon1, !SwitchToAlt1);
    Show(AmmoIcon2, SwitchToAlt1);
    return;
  }
  // A shotgun refuses the switch while it walks, runs, reloads or fires, and the key press is
  // dropped, not remembered.
  if (Move || Reload || EmptyReload || Fire || FastMove) return;
  Run(AltToAndFromDelay());
  Idle = true;
  Select = false;
  if (SwitchToAlt2) {
    SwitchToAlt2 = false;
    AlternateTo = false;
    AlternateFrom = true;
  } else {
    AlternateTo = true;
    AlternateFrom = false;
    SwitchToAlt2 = true;
  }
  // The icons are set after the flip, so they show the mode just chosen.
  Show(AmmoIcon1, !SwitchToAlt2);
  Show(AmmoIcon2, SwitchToAlt2);
}

void Gun_Controller::ReadWalkingAndReloading() {
  // PutAway stays up across frames until DisableSelectAnim or Deactivation lowers it.
  if (IsHandsKeyPressed()) {
    Idle = Select = Fire = AltFire = false;
    PutAway = true;
  }
  // A held key is tested before a released one, so letting go of A while W is still down keeps the
  // weapon in Move.
  if (AnyHeld(kMovementKeys)) {
    Fire = AltFire = FastMove = Idle = Select = false;
    Move = true;
  } else if (AnyReleased(kMovementKeys)) {
    Fire = AltFire = Move = FastMove = false;
    Idle = true;
  }
  const bool reloadPressed = Input::WasPressed(Key::kR);
  // A full magazine turns the reload down and also cancels one that is flagged.
  if (reloadPressed && clip == AmmoQuantity) {
    Reload = EmptyReload = false;
    Idle = true;
  } else if (AmmoReserve == 0) {
    Reload = EmptyReload = false;
    // A partly used magazine reloads on R. At clip 0 this branch does not apply; ReadFiring raises
    // EmptyReload when fire is held.
    Idle = true;
  } else if (reloadPressed && clip > 0) {
    Idle = Fire = AltFire = false;
    Reload = true;
  }
}

// Chooses between firing, empty reload, dry fire and running. The blocks run from weak to strong:
// each may undo the flags of those above it, and running, tested last, cancels a shot or a reload.
void Gun_Controller::ReadFiring() {
  if (fire_.released) {
    DryFire = Fire = Move = AltFire = false;
    Idle = true;
    // Releasing fire normally leads to Idle, but with W still down the weapon goes straight back
    // to Move.
    if (Input::IsHeld(Key::kW)) {
      Fire = Idle = AltFire = false;
      Move = true;
    }
  }
  // Starting to walk during fire keeps the fire state, undoing the Move that
  // ReadWalkingAndReloading has just set.
  if (fire_.held && Input::WasPressed(Key::kW)) {
    Idle = Move = false;
    (SwitchToAlt1 ? AltFire : Fire) = true;
    Select = false;
  }
  // Firing on an empty magazine with spares left starts the reload by itself and also ends the
  // zoom.
  if (fire_.held && clip == 0 && AmmoReserve > 0) {
    StartStopFireSound();
    Move = Fire = AltFire = isZoomed = Idle = Select = false;
    EmptyReload = true;
  }
  // The primary mode raises Fire on every frame the button is held. The alternate mode raises
  // AltFire only on the frame of the press, so holding the button does not raise it again after
  // AltFireToIdle has lowered it.
  if (fire_.held && clip > 0) {
    if (!SwitchToAlt1) {
      Fire = true;
      EmptyReload = Select = false;
    } else if (fire_.pressed) {
      EmptyReload = Select = false;
      AltFire = true;
    }
  }
  const bool spent = clip == 0 && AmmoReserve == 0;
  if (fire_.held && spent) {
    StartStopFireSound();
    AltFire = Fire = EmptyReload = Idle = Move = false;
    DryFire = true;
  } else if (fire_.released) {
    EmptyReload = false;
    Idle = true;
  }
  // Tied to the press and not to the hold, so the click sounds once per pull.
  if (fire_.pressed && spent) PlayDryFire();

  // Without a Player the weapon counts as standing, so running stays possible.
  const bool crouchingOrJumping = Player && (Player->isCrouching || Player->isJumping);
  if (Input::IsHeld(Key::kLeftShift) && AnyHeld(kMovementKeys) && !crouchingOrJumping) {
    Idle = Move = Reload = Fire = AltFire = Select = false;
    FastMove = true;
  } else if (Input::WasReleased(Key::kLeftShift) && AnyHeld(kMovementKeys)) {
    Idle = false;
    Move = true;
    FastMove = false;
  }
}

// Refines the flags of the earlier steps for aiming. The blocks overlap on purpose of order: a
// later one may restore what an earlier one lowered, so they cannot be reordered freely.
void Gun_Controller::ReadAiming() {
  // FastMove and the reload flags were settled earlier in this frame, while MeleeAttack still has
  // the value of the previous frame, because ReadMeleeAndGrenade runs later.
  const bool mayAim = !FastMove && !MeleeAttack && !Reload && !EmptyReload;
  if (Input::WasPressed(kAimKey) && mayAim) {
    ZoomIdle = isZoomed = true;
    Idle = Select = false;
    Show(Crosshair, false);
    Restart(ZoomSound);
  } else if (Input::WasReleased(kAimKey) && mayAim) {
    ZoomIdle = isZoomed = false;
    Idle = true;
    Show(Crosshair, true);
    Restart(ZoomSound);
  }

  const bool aimHeld = Input::IsHeld(kAimKey);
  if (fire_.held && aimHeld && clip > 0) {
    if (!SwitchToAlt1) {
      AltZoomFire = false;
      ZoomFire = true;
    } else if (fire_.pressed) {
      ZoomFire = false;
      AltZoomFire = true;
    }
    // In the alternate mode the other flags are lowered only on the frame of the press. While the
    // button stays down afterwards, the ZoomIdle set by AltZoomFireToIdle can remain.
    if (!SwitchToAlt1 || fire_.pressed) {
      Fire = AltFire = ZoomIdle = ZoomMove = Idle = Move = Select = false;
      Show(Crosshair, false);
    }
  } else if (fire_.released && aimHeld) {
    ZoomFire = AltZoomFire = Idle = false;
    ZoomIdle = true;
    Show(Crosshair, false);
  }
  // Leaving the aim during fire raises Idle beside the Fire that ReadFiring may have set. The Fire
  // row comes after the Idle row in the table, so the animator still shows firing.
  if (Input::WasReleased(kAimKey) && fire_.held) {
    ZoomFire = AltZoomFire = ZoomIdle = false;
    Idle = true;
    Show(Crosshair, false);
  }
  const bool spent = clip == 0 && AmmoReserve == 0;
  if (fire_.held && aimHeld && spent) {
    StartStopFireSound();
    Move = ZoomFire = AltZoomFire = EmptyReload = false;
    ZoomIdle = true;
    if (fire_.pressed) PlayDryFire();
  }

  // Aimed walking lowers every fire and reload flag listed here, which is why the two blocks after
  // it exist.
  const bool walking = AnyHeld(kWalkKeys);
  if (aimHeld && walking) {
    Fire = AltFire = ZoomFire = AltZoomFire = ZoomIdle = Idle = Move = Reload = EmptyReload = false;
    ZoomMove = true;
    Show(Crosshair, false);
  } else if (aimHeld && AnyReleased(kWalkKeys)) {
    ZoomMove = ZoomFire = AltZoomFire = Idle = Move = false;
    ZoomIdle = true;
    Show(Crosshair, false);
  } else if (Input::WasReleased(kAimKey) && walking) {
    ZoomMove = ZoomFire = AltZoomFire = ZoomIdle = Idle = false;
    Move = true;
    Show(Crosshair, false);
  }
  // Puts aimed fire back above aimed walking. With aim, fire and W held in the primary mode,
  // ZoomFire is raised, then cleared by the walking block in favour of ZoomMove, then raised again
  // here while ZoomMove falls.
  if (aimHeld && fire_.held && walking) {
    ZoomMove = ZoomIdle = Idle = Move = false;
    ZoomFire = true;
    if (SwitchToAlt1) AltZoomFire = true;
    Show(Crosshair, false);
  }
  // Must stay after the walking block, which clears the EmptyReload that ReadFiring set under the
  // same ammunition test.
  if (fire_.held && aimHeld && clip == 0 && AmmoReserve > 0) {
    StartStopFireSound();
    ZoomFire = AltZoomFire = Idle = Move = false;
    EmptyReload = true;
  }
}

void Gun_Controller::ReadMeleeAndGrenade() {
  if (Input::WasPressed(Key::kLeftAlt)) {
    Idle = Select = false;
    MeleeAttack = true;
  } else if (Input::WasReleased(Key::kLeftAlt)) {
    MeleeAttack = false;
    Idle = true;
  }
  // The member GrenadeSlot is a node and hides the class of the same name, hence the arms::
  // qualifier. Without the node or its component a throw cannot start.
  const Ref<arms::GrenadeSlot> grenades =
      GrenadeSlot ? GrenadeSlot->Get<arms::GrenadeSlot>() : nullptr;
  // Only checks the count; ThrowGrenadeRoutine takes the grenade when the clip calls ThrowGrenade.
  if (Input::WasPressed(Key::kG) && grenades && grenades->grenadeQuantity > 0) {
    Idle = Select = false;
    GrenadeThrow = true;
  } else if (Input::WasReleased(Key::kG)) {
    GrenadeThrow = false;
    Idle = true;
  }
}

// Writes only raised flags. A lowered flag leaves its parameter as it was until a raised flag's
// row lists that parameter among its lowers, so a new state must be named in the rows of the
// states that follow it.
void Gun_Controller::WriteAnimator() {
  for (const FlagWrite& write : kFlagWrites) {
    if (!(this->*write.flag)) continue;
    if (animator) {
      animator->SetBool(write.name, true);
      for (const char* lowered : write.lowers) animator->SetBool(lowered, false);
    }
    // Runs after ReadAiming, so while Move is up the crosshair returns even if the aiming step hid
    // it in this frame.
    if (write.flag == &G::Move) {
      Show(Crosshair, true);
      Show(Collimator, false);
    } else if (write.flag == &G::Select) {
      Show(GrenadeSlot, true);
    } else if (write.flag == &G::AlternateTo && animator) {
      animator->SetBool("AlternateFrom", true);
    }
  }
}

void Gun_Controller::FollowZoomAndSpeed() {
  Show(GrenadeSlot, node().IsActive());
  if (weaponCamera) {
    const float target = static_cast<float>(isZoomed ? zoom : normalFOV);
    // Covers a share of the remaining distance each frame, so the zoom starts fast and settles
    // gently. With zoomSmooth 10 and a frame of 0.02 seconds the share is 0.2: from 65 towards 40
    // the view goes to 60, then to 56.
    weaponCamera->fieldOfView =
        engine::Lerp(weaponCamera->fieldOfView, target, engine::Time::Delta() * zoomSmooth);
  }
  const bool slowed = Player && (Player->isCrouching || Player->isJumping);
  if (animator) animator->SetFloat("Speed", slowed ? kSlowedAnimation : 1);
}

void Gun_Controller::OnGui() {
  if (isUnarmed) return;
  const float top = static_cast<float>(engine::Screen::height) - 40;
  engine::Gui::Label({20, top, 100, 50}, fmt::format("{}/{}", clip, AmmoReserve), mystyle);
}

void Gun_Controller::Deactivation() {
  Show(AmmoIcon1, true);
  Show(AmmoIcon2, false);
  Show(Collimator, false);
  // The table covers the flags that have an animator parameter; isZoomed and the two SwitchToAlt
  // flags are not in it and need the next line.
  for (const FlagWrite& write : kFlagWrites) this->*write.flag = false;
  isZoomed = SwitchToAlt1 = SwitchToAlt2 = false;
  Show(Crosshair, false);
  node().SetActive(false);
  Show(GrenadeSlot, false);
}

void Gun_Controller::HitATarget() {
  if (!mainCamera) return;
  const Node& eye = mainCamera->node();
  // The ray starts at the look camera, not at the muzzle, so a shot lands where the view points.
  const auto hit = engine::Raycast(eye.Position(), eye.Forward(), range);
  if (!hit) return;
  // The collider may sit on a child node of the target, so the search climbs through its parents.
  if (const Ref<DestructibleObject> target =
          hit->colliderNode->GetInParents<DestructibleObject>()) {
    target->TakeDamage(damage);
  }
  // A kinematic body does not respond to forces. The others are pushed against the surface normal,
  // that is, into the face that was hit.
  if (hit->body && !hit->body->IsKinematic()) {
    hit->body->AddForce(-hit->normal * impactForce, engine::ForceMode::kImpulse);
  }
  if (Impact) {
    // The mark is turned to face out of the surface and removed after two seconds, so marks do not
    // pile up.
    const Ref<Node> mark =
        engine::Instantiate(Impact, hit->point, engine::LookRotation(hit->normal));
    mark->Destroy(kImpactSeconds);
  }
}

void Gun_Controller::StartStopFireSound() { Run(StopFireSound()); }

void Gun_Controller::PlayDryFire() {
  Stop(FireSound);
  Restart(DryFireSound);
}

void Gun_Controller::PlayFireSound() { Restart(FireSound); }
void Gun_Controller::PlayReloadPart1Sound() { Restart(ReloadPart1Sound); }
void Gun_Controller::PlayReloadPart2Sound() { Restart(ReloadPart2Sound); }
void Gun_Controller::PlayReloadPart3Sound() { Restart(ReloadPart3Sound); }
void Gun_Controller::PlayReloadPart4Sound() { Restart(ReloadPart4Sound); }
void Gun_Controller::PlayReloadPart5Sound() { Restart(ReloadPart5Sound); }
void Gun_Controller::PlayReloadPart6Sound() { Restart(ReloadPart6Sound); }
void Gun_Controller::PlayReloadPart7Sound() { Restart(ReloadPart7Sound); }
void Gun_Controller::PlayReloadPart8Sound() { Restart(ReloadPart8Sound); }
void Gun_Controller::PlayCockSound() { Restart(CockSound); }
void Gun_Controller::PlayMeleeSound() { Restart(MeleeSound); }
void Gun_Controller::PlayPutawaySound() { Restart(PutawaySound); }
void Gun_Controller::PlayRetrieveSound() { Restart(RetrieveSound); }
void Gun_Controller::PlaySwitchSound() { Restart(SwitchSound); }
void Gun_Controller::PlayBoltPart1Sound() { Restart(BoltPart1Sound); }
void Gun_Controller::PlayBoltPart2Sound() { Restart(BoltPart2Sound); }
void Gun_Controller::PlayFlapPart1Sound() { Restart(FlapPart1Sound); }
void Gun_Controller::PlayFlapPart2Sound() { Restart(FlapPart2Sound); }
void Gun_Controller::PlaySlideSound() { Restart(SlideSound); }
void Gun_Controller::PlayRemovingSafetyPin() { Restart(RemovingSafetyPin); }
void Gun_Controller::PlayThrow() { Restart(Throw); }

void Gun_Controller::PlayFootsteps() {
  if (Player) Player->Footsteps();
}

void Gun_Controller::ShowCollimator() { Show(Collimator, true); }
void Gun_Controller::HideCollimator() { Show(Collimator, false); }

// Ends both drawing and putting away: one callback lowers both flags and brings the crosshair
// back.
void Gun_Controller::DisableSelectAnim() {
  Select = PutAway = false;
  Idle = true;
  Show(Crosshair, true);
}

void Gun_Controller::AltFireToIdle() {
  AltFire = Fire = false;
  Idle = true;
}

void Gun_Controller::AltZoomFireToIdle() {
  AltZoomFire = false;
  ZoomIdle = true;
}

void Gun_Controller::ReloadToIdle() {
  Reload = false;
  Idle = true;
}

// Hands over from the opening of the reload to its repeating part, which lasts until
// AddShotgunAmmo raises EndReload.
void Gun_Controller::PlayReloadLoop() {
  Reload = false;
  ReloadLoop = true;
}

void Gun_Controller::EndReloadToIdle() {
  EndReload = false;
  Idle = true;
}

void Gun_Controller::AltToChangeLayerWeight() {
  if (animator) animator->SetLayerWeight(1, 1);
  Idle = true;
  AlternateTo = false;
}

void Gun_Controller::AltFromChangeLayerWeight() {
  if (animator) animator->SetLayerWeight(1, 0);
  Idle = true;
  AlternateFrom = false;
}

// The event spends a cartridge only if fire is still held when it arrives; the clip test keeps the
// count from going below zero.
void Gun_Controller::SingleFireAmmoCounter() {
  if (IsFireHeld() && clip > 0) --clip;
}

// Spends one cartridge for every second event. From 2 the counter falls to 1, then to 0, where a
// clip of 30 becomes 29 and the counter returns to 2. The test for exactly zero needs CounterSpeed
// to hold a positive whole number.
void Gun_Controller::AutoFireAmmoCounter() {
  if (!IsFireHeld() || clip < 1) return;
  CounterSpeed -= 1;
  if (CounterSpeed == 0) {
    --clip;
    CounterSpeed = 2;
  }
}

// Works out the new clip and the amount taken before the wait. With a magazine of 30, clip 12 and
// reserve 90, the clip becomes 30 and 18 are taken, leaving 72. With a reserve of only 10, the
// clip becomes 22 and the reserve 0.
void Gun_Controller::AddAmmo() {
  if (AmmoQuantity < clip + AmmoReserve) {
    Run(RefillAfterReload(AmmoQuantity, AmmoQuantity - clip));
  } else {
    Run(RefillAfterReload(clip + AmmoReserve, AmmoReserve));
  }
}

// Moves one cartridge per event, without the wait of AddAmmo. The limits are tested after the
// move, so the caller needs at least one spare cartridge and room for it.
void Gun_Controller::AddShotgunAmmo() {
  ++clip;
  --AmmoReserve;
  if (AmmoReserve <= 0 || clip >= AmmoQuantity) {
    ReloadLoop = false;
    EndReload = true;
  }
}

void Gun_Controller::AddSingleFireEffects() { Run(SingleFireEffects()); }
void Gun_Controller::ThrowGrenade() { Run(ThrowGrenadeRoutine()); }
void Gun_Controller::AddProjectile() { Run(ProjectileRoutine()); }
void Gun_Controller::HitTargetWhenZoomed() { Run(ZoomedHit()); }

engine::Routine Gun_Controller::AltToAndFromDelay() {
  co_await engine::Seconds(0.2f);
  // Also ends AlternateTo, so the shotgun's switch does not depend on its clip event alone.
  AltToAndFrom = AlternateTo = false;
}

engine::Routine Gun_Controller::StopFireSound() {
  co_await engine::Seconds(1);
  Stop(FireSound);
}

engine::Routine Gun_Controller::SingleFireEffects() {
  // The array holds its own references, so the nodes switched off after the wait are the ones
  // switched on before it, even if a member is reassigned meanwhile.
  const std::array effects = {MuzzleFlash1, MuzzleFlash2, heatDistortion, MuzzleFlashLight,
                              ShellEjecting};
  for (const Ref<Node>& effect : effects) Show(effect, true);
  co_await engine::Seconds(kFlashSeconds);
  for (const Ref<Node>& effect : effects) Show(effect, false);
  if (Smoke) Smoke->Emit(1);
  // The hit is tested after the flash, so the shot follows the camera's direction at that later
  // moment.
  HitATarget();
}

engine::Routine Gun_Controller::ThrowGrenadeRoutine() {
  Show(Grenade, true);
  if (const Ref<arms::GrenadeSlot> grenades =
          GrenadeSlot ? GrenadeSlot->Get<arms::GrenadeSlot>() : nullptr) {
    // Counted before the wait, so the label changes as soon as the throw begins.
    --grenades->grenadeQuantity;
  }
  co_await engine::Seconds(0.01f);
  Show(Grenade, false);
}

engine::Routine Gun_Controller::ProjectileRoutine() {
  Show(Projectile, true);
  co_await engine::Seconds(0.01f);
  Show(Projectile, false);
}

// The aimed counterpart of SingleFireEffects: the camera may shake for 0.05 seconds in place of
// the muzzle effects, and then the same hit test runs.
engine::Routine Gun_Controller::ZoomedHit() {
  if (mainCamera) mainCamera->canShake = true;
  co_await engine::Seconds(kFlashSeconds);
  // Tested again because the reference may have been cleared during the wait.
  if (mainCamera) mainCamera->canShake = false;
  HitATarget();
}

// Sets the clip to the value fixed by AddAmmo but subtracts from the reserve as it stands now,
// with zero as the floor.
engine::Routine Gun_Controller::RefillAfterReload(int newClip, int taken) {
  co_await engine::Seconds(kRefillSeconds);
  clip = newClip;
  AmmoReserve = std::max(0, AmmoReserve - taken);
}

}  // namespace offline::arms
