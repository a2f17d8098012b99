/*
 * Runs what the guns share. Each gun's OnFrame() calls Frame(), which zooms the cameras, moves the
 * gun to or from the sights, then looks after ammunition and at last the trigger. The subclasses
 * supply fire() and reload(), and these call back to SendFire(), TakeRefill() and the timed
 * routines here. onstart() has to run whenever a gun is switched on, since it restores canfire or
 * resumes a broken-off reload. Flags tie the parts together: canfire and isreloading gate the held
 * trigger, canaim the sights.
 */
#include "offline/battle/weapons/shooter.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/camera_controlles_assaults.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/battle/weapons/weapon_sway.h"

namespace offline::battle {

namespace {

constexpr int kMostShells = 10;
constexpr Vec3 kShellForce{20, 80, 0};
constexpr Vec3 kShellTorque{35, 45, 0};

void Toss(Ref<Node> shell) {
  const Ref<engine::RigidBody> body = shell->Get<engine::RigidBody>();
  if (!body) return;
  body->AddRelativeForce(kShellForce);
  body->AddRelativeTorque(kShellTorque);
}

}  // namespace

Ref<engine::Animator> Shooter::RootAnimator() const {
  return weaponRoot ? weaponRoot->Get<engine::Animator>() : nullptr;
}

void Shooter::CheckFire(bool value) {
  // A value that comes while the gun cannot fire or is reloading is dropped, not kept for later.
  if (canfire && !isreloading) Is_Fire = value;
}

void Shooter::doNormal() {
  retract = false;
  onstart();
}

void Shooter::Muteallsounds(bool mute) {
  if (myAudioSource) myAudioSource->mute = mute;
  if (fireAudioSource) fireAudioSource->mute = mute;
}

void Shooter::Checkweaponrootanimtype() {
  if (const Ref<engine::Animator> animator = RootAnimator())
    animator->SetBool("twohanded", twohanded);
}

void Shooter::OnShoot() { Is_ReadyShoot = true; }

bool Shooter::IsAiming() const {
  // canaim is off during a reload, so the sights come down by themselves.
  return (engine::Input::IsHeld(engine::Key::kZ) || UIcontrol::Enablezoom) && canaim;
}

void Shooter::onstart() {
  if (myAudioSource) myAudioSource->Stop();
  if (fireAudioSource) fireAudioSource->Stop();
  retract = false;
  Checkweaponrootanimtype();
  if (rayfirer) {
    if (const Ref<raycastfire> rays = rayfirer->Get<raycastfire>()) {
      // Copied only here, so a later change of projectilecount waits for the next onstart().
      rays->projectilecount = projectilecount;
    }
  }
  StopAnimation();
  // A gun switched off during a reload finishes it when it comes back.
  if (isreloading) {
    reload();
    return;
  }
  if (clipShell) clipShell->SetActive(true);
  if (myAudioSource && readySound) {
    myAudioSource->loop = false;
    myAudioSource->volume = 1;
    myAudioSource->Play(readySound);
  }
  canfire = true;
}

void Shooter::Frame(float weaponFieldRate, float aimRate, bool aimMeshesShown) {
  const float dt = engine::Time::Delta();
  if (myAudioSource) audioTime = myAudioSource->ClipTime();
  if (Cam) {
    // At a dt of 0.02 this closes a tenth of the gap, such as 60 to 58 on the way to 40. nextField
    // is set further down, so a change of aim shows one frame later.
    Cam->fieldOfView = engine::Lerp(Cam->fieldOfView, nextField, 5 * dt);
    CameraControllesAssaults::_targetFieldOfView = Cam->fieldOfView;
  }
  if (weaponcamera) {
    weaponcamera->fieldOfView =
        engine::Lerp(weaponcamera->fieldOfView, weaponnextfield, weaponFieldRate * dt);
  }
  if (retract) {
    canfire = false;
    node().SetLocalPosition(engine::MoveTowards(node().LocalPosition(), retractPos, 5 * dt));
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
  }
  const Ref<weaponSway> sway = node().Get<weaponSway>();
  if (IsAiming()) {
    if (sway) sway->doaim = true;
    // aimRate sets how much faster the gun comes up than it goes back: twice as fast for
    // GenericShooter_Assault, equally fast for genericShooter.
    node().SetLocalPosition(
        engine::MoveTowards(node().LocalPosition(), aimposition, aimRate * speed * dt));
    Run(Meshes(aimMeshesShown));
    nextField = aimFOV;
    weaponnextfield = weaponaimFOV;
  } else {
    if (sway) sway->doaim = false;
    node().SetLocalPosition(
        engine::MoveTowards(node().LocalPosition(), normalposition, speed * dt));
    Run(Meshes(true));
    nextField = normalFOV;
    weaponnextfield = weaponnormalFOV;
  }

  if (currentammo <= 0) {
    if (ammo <= 0) {
      canfire = false;
      canreload = false;
      // wasShooting_ still has the last frame's value here, so a held fire button clicks once and
      // not on every frame.
      const bool triggered =
          engine::Input::WasButtonPressed("Fire1") || (UIcontrol::Enableshoot && !wasShooting_);
      if (triggered && myAudioSource && emptySound) myAudioSource->PlayOneShot(emptySound);
    } else {
      canreload = true;
      if (MayReload()) reload();
    }
  }
  wasShooting_ = UIcontrol::Enableshoot;
  const bool triggerHeld = engine::Input::IsHeld(engine::Key::kF) || UIcontrol::Enableshoot;
  if (triggerHeld && canfire && !isreloading) fire();
  // A shot on the line above has cleared Is_ReadyShoot, which prevents a second one in the same
  // frame.
  if (Is_Fire && Is_ReadyShoot) fire();
}

int Shooter::TakeRefill() {
  // With ammoToReload 30 and ammo 70, three calls return 30, 30 and 10 and leave ammo at 0.
  const int refill = std::min(ammoToReload, ammo);
  ammoToReload = refill;  // A short last refill makes the clip that small for good.
  ammo -= refill;
  return refill;
}

void Shooter::SendFire() {
  if (muzzle && !muzzle->IsActiveSelf()) muzzle->SetActive(true);
  if (rayfirer) rayfirer->Send("fire");
}

void Shooter::PlayFireSound() {
  if (!fireAudioSource || !fireSound) return;
  // Between 0.98 and 1.08, so that repeated shots do not sound identical.
  fireAudioSource->pitch = 0.98f + 0.1f * engine::RandomValue();
  fireAudioSource->PlayOneShot(fireSound);
}

void Shooter::PlayReloadSound() {
  if (!myAudioSource || !reloadSound) return;
  myAudioSource->loop = false;
  myAudioSource->volume = 1;
  myAudioSource->Stop();
  myAudioSource->clip = reloadSound;
  // audioTime is the position noted by the last Frame(), so a resumed reload sounds on from there;
  // a position past the clip's end starts over.
  myAudioSource->SetClipTime(audioTime < reloadSound->Length() ? audioTime : 0);
  myAudioSource->Play();
}

engine::Routine Shooter::ReloadState(float wait, bool shared) {
  // Stays true if a switch-off cuts the wait short, which tells onstart() to resume the reload.
  isreloading = true;
  canaim = false;
  if (shared) playercontroller::IsReloading = true;
  co_await engine::Seconds(wait);
  isreloading = false;
  canaim = true;
  if (shared) playercontroller::IsReloading = false;
}

engine::Routine Shooter::Magazine(float wait) {
  if (clipShell) clipShell->SetActive(false);
  co_await engine::Seconds(wait);
  if (clipShell) clipShell->SetActive(true);
}

engine::Routine Shooter::Shell(float wait) {
  co_await engine::Seconds(wait);
  if (!shell || !shellPos) co_return;
  // The first ten shells are created; after that an inactive one is used again, and while all ten
  // are active no shell is thrown.
  if (static_cast<int>(Bulletshells.size()) < kMostShells) {
    const Ref<Node> thrown = engine::Instantiate(shell, shellPos->Position(), shellPos->Rotation());
    thrown->SetActive(true);
    Toss(thrown);
    Bulletshells.push_back(thrown);
    co_return;
  }
  for (const Ref<Node>& spent : Bulletshells) {
    if (!spent || spent->IsActiveSelf()) continue;
    if (const Ref<engine::RigidBody> body = spent->Get<engine::RigidBody>()) {
      // Speed left from its last flight would add to the new toss.
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
    spent->SetActive(true);
    spent->SetPose(shellPos->Position(), shellPos->Rotation());
    Toss(spent);
    co_return;
  }
}

engine::Routine Shooter::Meshes(bool shown) {
  // Frame() starts one of these on each call, so the meshes follow the aim 0.05 s behind.
  co_await engine::Seconds(0.05f);
  ShowMeshes(shown);
}

void Shooter::SetMeshesShown(bool shown) const {
  for (const Ref<Node>& part : GunMesh) {
    if (!part) continue;
    for (const Ref<engine::MeshRenderer>& renderer : part->GetAll<engine::MeshRenderer>()) {
      renderer->SetEnabled(shown);
    }
  }
}

void Shooter::SetHandsShown(bool shown) const {
  if (!Hands) return;
  if (const auto skin = Hands->Get<engine::SkinnedMeshRenderer>()) skin->SetEnabled(shown);
}

void Shooter::SetScopeShown(bool shown) {
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  if (!hud || !hud->Sniperscope) return;
  // Hiding turns off the picture alone; its object stays as it is.
  hud->Sniperscope->SetEnabled(shown);
  // The mission starts with the scope's object off; showing the picture means showing it.
  if (shown) hud->Sniperscope->node().SetActive(true);
}

}  // namespace offline::battle
