/*
 * Times the gun by delayed calls instead of clip lengths, with animCount_ as both the animator's
 * state and a lock: fire() works only from idle. A shot returns to idle and readiness by itself,
 * except the last round, which leaves the gun locked for the reload to release. A launcher's stock
 * lives in the preferences; it is read at every switch-on and lowered by fire(), so ammo is only a
 * working copy.
 */
#include "offline/battle/weapons/generic_shooter_assault.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/weapons/weapon_sway.h"
#include "offline/menu/upgradepage.h"

namespace offline::battle {

namespace {

enum AnimCountValue : int { kIdle = 0, kShot = 1, kReload = 2, kMagazineIn = 3 };

constexpr float kMagazineWait = 1.5f;
constexpr float kKickSeconds = 0.15f;

}  // namespace

void GenericShooter_Assault::OnCreate() { myScript = this; }

void GenericShooter_Assault::OnEnable() {
  SetAnimCount(kIdle);
  onstart();
  if (muzzle) muzzle->SetActive(false);
  if (player) playerscript = player->Get<playercontroller>();
  Is_ReadyToFire = true;
  swayer = node().Get<weaponSway>();
  if (IsLauncher) {
    ammo = engine::Preferences::GetInt(menu::Upgradepage::Launchersavailable);
    // The empty clip makes the next Frame() load from that stock: with 3 stored and ammoToReload
    // 1, one is loaded and ammo drops to 2, while 3 stay stored until the shot.
    currentammo = 0;
  }
}

void GenericShooter_Assault::StopAnimation() { SetAnimCount(kIdle); }

void GenericShooter_Assault::SetAnimCount(int value) {
  animCount_ = value;
  if (animator) animator->SetInteger("AnimCount", value);
}

void GenericShooter_Assault::OnFrame() {
  if (Ignorenow || Weapondeselected) return;
  Frame(5, 2, false);
}

void GenericShooter_Assault::fire() {
  if (animCount_ != kIdle || !Is_ReadyToFire) return;
  Is_ReadyShoot = false;
  Is_ReadyToFire = false;
  CallAfter(DelayForShoot, &GenericShooter_Assault::OnShoot);
  SendFire();
  PlayFireSound();
  SetAnimCount(kShot);
  if (IsLauncher) {
    if (playercontroller::Obj && playercontroller::Obj->Cameranim) {
      playercontroller::Obj->Cameranim->SetBool("Kickback", true);
      CallAfter(kKickSeconds, &GenericShooter_Assault::Stopkickback);
    }
    const std::string& key = menu::Upgradepage::Launchersavailable;
    if (const int stored = engine::Preferences::GetInt(key); stored > 0) {
      engine::Preferences::SetInt(key, stored - 1);
    }
  }
  --currentammo;
  if (!IsLauncher) Run(Shell(shellejectdelay));
  if (currentammo > 0) {
    CallAfter(0.1f, &GenericShooter_Assault::AnimExit);
    CallAfter(Shootdelay, &GenericShooter_Assault::MakeReady);
  } else {
    Is_Fire = false;  // The next frame reloads; the gun stays in its shot until then.
  }
}

void GenericShooter_Assault::reload() {
  // With the default times isreloading ends after 1.35 s, the magazine shows at 1.5 s, and
  // MakeReady() allows the next shot at 0.75 + 1 = 1.75 s.
  Run(ReloadState(reloadtimevalue, true));
  Run(Magazine(kMagazineWait));
  PlayReloadSound();
  SetAnimCount(kReload);
  CallAfter(reloadcliptimeval, &GenericShooter_Assault::ReloadClip);
  // Filled at the start of the reload, or Frame() would find the clip empty and reload again on
  // the next frame.
  currentammo = TakeRefill();
}

void GenericShooter_Assault::ReloadClip() {
  SetAnimCount(kMagazineIn);
  CallAfter(1.0f, &GenericShooter_Assault::AnimExit);
  CallAfter(1.0f, &GenericShooter_Assault::MakeReady);
}

void GenericShooter_Assault::AnimExit() { SetAnimCount(kIdle); }

void GenericShooter_Assault::Stopkickback() {
  if (playercontroller::Obj && playercontroller::Obj->Cameranim) {
    playercontroller::Obj->Cameranim->SetBool("Kickback", false);
  }
}

void GenericShooter_Assault::CheckZoom() {
  SetScopeShown(false);
  engine::Log("exists...");
}

void GenericShooter_Assault::Checkweaponrootanimtype() {
  Shooter::Checkweaponrootanimtype();
  // Shooter::onstart() comes through here, so a gun taken up while aiming loses the scope picture
  // shortly after.
  if (IsAiming() && !IsLauncher) CallAfter(0.06f, &GenericShooter_Assault::CheckZoom);
}

void GenericShooter_Assault::ShowMeshes(bool shown) {
  SetMeshesShown(shown);  // Skinned parts too.
  if (!IsLauncher && !IsMachinegun) return;
  SetHandsShown(shown);
  // `shown` was settled 0.05 s ago in Frame(); if the zoom switch has changed since, neither
  // branch below fits and the scope stays as it is.
  const bool aiming = UIcontrol::Enablezoom;
  if (isreloading) {
    SetScopeShown(false);
  } else if (shown && UIcontrol::Obj && !aiming) {
    SetScopeShown(false);
  } else if (!shown && UIcontrol::Obj && aiming) {
    SetScopeShown(true);
  }
}

}  // namespace offline::battle
