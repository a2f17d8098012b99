/*
 * Lets the clip player pace the gun: while a clip plays, fire() and reload() turn back, and
 * Shooter::Frame() asks again on later frames. Each frame also notes how far the reload clip has
 * got, which reload() uses to resume after a switch-off. A bullet camera can take over through
 * CreateBullet(), which holds reloading back until OnShootDone() runs.
 */
#include "offline/battle/weapons/generic_shooter.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"

namespace offline::battle {

void genericShooter::OnEnable() {
  StopAnimation();
  onstart();
  if (muzzle) muzzle->SetActive(false);
  if (player) playerscript = player->Get<playercontroller>();
}

void genericShooter::StopAnimation() {
  if (clips) clips->Stop();
}

void genericShooter::onstart() {
  // A reload cut short by the switch-off goes on, unless its clip still plays.
  if (isreloading && clips && !reloadAnim.empty() && clips->IsPlaying(reloadAnim)) return;
  Shooter::onstart();
  if (!isreloading && clips && !readyAnim.empty()) clips->Play(readyAnim);
}

void genericShooter::OnFrame() {
  if (Ignorenow || Weapondeselected) return;
  if (clips && !reloadAnim.empty()) {
    const float length = clips->Length(reloadAnim);
    frame = clips->IsPlaying(reloadAnim) && length > 0 ? clips->ClipTime(reloadAnim) / length : 0;
  }
  Frame(2, 1, isBulletMoving);
}

void genericShooter::fire() {
  if (clips && clips->IsPlaying()) return;
  Is_ReadyShoot = false;
  CallAfter(DelayForShoot, &genericShooter::OnShootDone);
  SendFire();
  PlayFireSound();
  if (clips && !fireAnim.empty()) {
    clips->SetSpeed(fireAnim, fireAnimSpeed);
    clips->Stop(fireAnim);
    clips->Play(fireAnim);
  }
  --currentammo;
  Run(Shell(shellejectdelay));
  if (currentammo <= 0) {
    Is_Fire = false;
    // If a fire clip has just started, this reload() turns back at once; Frame() repeats it until
    // the clip is over.
    reload();
  }
}

void genericShooter::OnShootDone() {
  OnShoot();
  isBulletMoving = false;
}

void genericShooter::reload() {
  if ((clips && clips->IsPlaying()) || !canreload) return;
  const float length = clips && !reloadAnim.empty() ? clips->Length(reloadAnim) : 1.5f;
  // A 2 s clip that had got to 0.25 has 0.5 s done: 1.5 s of reloading are left, and the magazine
  // shows again after 0.5 s.
  const float done = length * frame;
  Run(ReloadState(length - done, false));
  Run(Magazine(length * 0.5f - done));
  PlayReloadSound();
  if (clips && !reloadAnim.empty()) {
    clips->Stop(reloadAnim);
    clips->SetClipTime(reloadAnim, done);
    clips->Play(reloadAnim);
  }
  currentammo += TakeRefill();
  SetScopeShown(false);
}

void genericShooter::ShowMeshes(bool shown) {
  SetMeshesShown(shown);
  SetHandsShown(shown);
  if (UIcontrol::Obj) SetScopeShown(!shown);
}

void genericShooter::CreateBullet(Vec3) {
  isBulletMoving = true;
  // OnShootDone() would otherwise clear isBulletMoving while the bullet is still in flight.
  CancelCall(&genericShooter::OnShootDone);
  // Drawing index 0, or having no positions at all, gives false.
  isRightplace = !CameraPosition.empty() &&
                 engine::RandomRange(0, static_cast<int>(CameraPosition.size())) != 0;
  CallAfter(0.75f, &genericShooter::SetToMoveCamera);
}

void genericShooter::SetToMoveCamera() {
  if (obj_BullettoFollow) obj_BullettoFollow->SetParent(nullptr);
}

}  // namespace offline::battle
