/*
 * Moves the first-person player, takes its damage and switches between gun, launcher and grenade.
 * Each physics step turns stick or key input into a direction relative to the camera's yaw, picks
 * a speed from the shooting, aiming and crouching flags, and hands moveDirection to the character
 * controller; its vertical part carries over between steps. Weapon changes hide every entry with
 * Hidegun before ShowGun brings one back. A grenade throw is a chain of delayed calls guarded by
 * IsThrowingGrenade, and once the kill-cam sets Finalbulletnow, damage is ignored.
 */
#include "offline/battle/player/playercontroller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics/contacts.h"
#include "engine/scene/message.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/camera_controlles_assaults.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/weapons/generic_shooter.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/menu/gun_table.h"
#include "offline/menu/upgradepage.h"

namespace offline::battle {

namespace {

constexpr int kLauncherScope = 22;
constexpr float kMapCameraHeight = 70;
constexpr float kSlowSpeed = 4;  // m/s while shooting, aiming or crouching.

/// The gun components of a gun entry: on the entry itself and on its first child.
List<Ref<Shooter>> ShootersOf(Ref<Node> entry) {
  List<Ref<Shooter>> shooters;
  if (!entry) return shooters;
  for (const Ref<Shooter>& shooter : entry->GetAll<Shooter>()) shooters.push_back(shooter);
  if (entry->ChildCount() > 0) {
    for (const Ref<Shooter>& shooter : entry->Child(0)->GetAll<Shooter>()) {
      shooters.push_back(shooter);
    }
  }
  return shooters;
}

// The gun's node stays active either way, so this flag and the muting are what put a hidden gun
// out of use.
void Select(Ref<Shooter> shooter, bool selected) {
  shooter->Weapondeselected = !selected;
  shooter->Muteallsounds(!selected);
  if (selected) shooter->Checkweaponrootanimtype();
}

void ShowScope(int index) {
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  if (!hud || !hud->Sniperscope) return;
  // An index without a sprite leaves the present scope in place.
  if (index < 0 || index >= static_cast<int>(hud->Allsniperscopes.size())) return;
  hud->Sniperscope->sprite = hud->Allsniperscopes[index];
  hud->Sniperscope->SetNativeSize();
}

template <class T>
T PickFrom(const std::vector<T>& clips) {
  if (clips.empty()) return nullptr;
  // Relies on RandomRange leaving out its upper bound, since an index equal to the size would be
  // past the end.
  return clips[engine::RandomRange(0, static_cast<int>(clips.size()))];
}

}  // namespace

void playercontroller::OnCreate() {
  reference = engine::CreateNode("PlayerYaw");
  controller = node().Get<engine::CharacterController>();
  Obj = this;
  // A new mission starts with none of the last one's actions under way.
  IsReloading = false;
  Isshootingstopped = false;
  CameraControllesAssaults::IsThrowinggrenade = false;
  raycastfire::IsShooting = false;

  const int gun = ShownGun();
  // Only the shop's gun is switched on here; the launcher's entry waits for EnableLauncher.
  if (gun >= 0) Allguns[gun]->SetActive(true);
  if (gun >= 0 && gun < static_cast<int>(WeaponDamagevalues.size())) {
    Assignweapondamagevalue = WeaponDamagevalues[gun];
  }
  footSounds = Normalfootsounds;
  // Comes last, so that Obj and the gun are already set up when the node goes off and others can
  // find the player before the landing.
  if (waitForLanding) node().SetActive(false);
}

void playercontroller::OnStart() {
  // Detached so that they do not turn with the player; OnLateFrame places them instead.
  if (MapCamera) MapCamera->SetParent(nullptr);
  if (Mapset) Mapset->SetParent(nullptr);
}

void playercontroller::OnDestroy() {
  if (reference) reference->Destroy();
  if (Obj == this) Obj = nullptr;
}

// Gives -1 for an index outside the list or an empty slot, so callers can index Allguns with any
// result of 0 or more.
int playercontroller::ShownGun() const {
  const int gun = menu::Upgradepage::Gunindexvalue;
  if (gun < 0 || gun >= static_cast<int>(Allguns.size()) || !Allguns[gun]) return -1;
  return gun;
}

void playercontroller::OnPhysicsStep() {
  if (!mycamera) return;
  // Only the yaw is copied, so looking up or down does not shorten the walking direction.
  reference->SetEulerAngles({0, mycamera->EulerAngles().y, 0});
  forward = reference->Forward();
  // The forward direction turned a quarter: (0, 0, 1) gives (1, 0, 0).
  right = {forward.z, 0, -forward.x};
  hor = _Joystickinput ? _Joystickinput->Horizontal() : engine::Input::Axis("Horizontal");
  ver = _Joystickinput ? _Joystickinput->Vertical() : engine::Input::Axis("Vertical");
  animator = weaponRoot ? weaponRoot->Get<engine::Animator>() : nullptr;
  targetDirection = hor * right + ver * forward;
  const float dt = engine::Time::Delta();
  const float now = engine::Time::Now();

  if (isenabled && controller) {
    controller->SetEnabled(true);
    const Vec3 velocity = controller->Velocity();
    // Taken from the controller's velocity rather than the input, with falling and jumping left
    // out, so the animations and footsteps follow the movement over the ground.
    const float planar = engine::Length(Vec3(velocity.x, 0, velocity.z));
    if (animator) animator->SetBool("grounded", controller->IsGrounded());
    stepinterval = 0.3f;

    // Any of the three slows the player, but only shooting holds the camera's "Speed" at 0; aiming
    // or crouching alone passes on the real speed.
    if (raycastfire::IsShooting || UIcontrol::Enablezoom || UIcontrol::CheckCrouch) {
      if (animator) animator->SetFloat("speed", 0, dampTime, 1);
      speed = kSlowSpeed;
      if (Cameranim) {
        if (raycastfire::IsShooting) {
          Cameranim->SetFloat("Speed", 0);
          Cameranim->SetBool("Shoot", !Isshootingstopped);
        } else {
          Cameranim->SetFloat("Speed", planar);
        }
      }
    } else {
      if (animator) animator->SetFloat("speed", planar, dampTime, 0.2f);
      speed = runspeed;
      if (Cameranim) {
        Cameranim->SetFloat("Speed", planar);
        Cameranim->SetBool("Shoot", false);
      }
    }
    // Must follow the branches above, which may just have set "Shoot" to true; a reload ends the
    // animation even with the fire button held.
    if ((IsReloading || Isshootingstopped) && Cameranim) Cameranim->SetBool("Shoot", false);

    if (controller->IsGrounded()) {
      // With a HUD the jump key presses its jump button, which stands a crouching player up
      // instead and is out of reach under a page; the key itself counts only without one.
      const bool jumpKey = !UIcontrol::Obj && engine::Input::IsButtonHeld("Jump");
      const bool jumpHeld = jumpKey || UIcontrol::CheckJump;
      if (jumpHeld && now > nextjump) {
        nextjump = now + jumpinterval;
        // Despite its name this is the upward speed at take-off, as Move receives moveDirection *
        // dt and gravity wears it down in the air.
        moveDirection.y = jumpHeight;
        if (animator) animator->SetBool("jump", true);
      } else {
        // The animator's "jump" flag doubles as the memory of a jump, so the sound plays once and
        // the flag is then cleared.
        if (animator && animator->GetBool("jump") && Hurtsoundsource && !Jumpsounds.empty()) {
          Hurtsoundsource->PlayOneShot(Jumpsounds[0]);
        }
        if (animator) animator->SetBool("jump", false);
        if (planar >= 0.25f && myAudioSource && !myAudioSource->IsPlaying() && now > nextstep) {
          PlayFootstep();
        }
      }
    } else {
      moveDirection.y -= gravity * dt;
      // Pushed on at each step in the air, so the wait before the next jump counts from the
      // landing and not from the take-off.
      nextjump = now + jumpinterval;
    }
    moveDirection.x = targetDirection.x * speed;
    moveDirection.z = targetDirection.z * speed;
    if (controller->IsEnabled()) controller->Move(moveDirection * dt);
  }

  if (!mb_AutoMove) {
    // Without automatic walking the controller is left off between steps; the next step with
    // isenabled switches it on again before reading its velocity.
    if (controller) controller->SetEnabled(false);
    return;
  }
  // Gains 4.5 a second up to about 8, which from a standstill takes some 1.8 s.
  if (_walkspeed < 8) _walkspeed += 4.5f * dt;
  if (animator) animator->SetFloat("speed", _walkspeed, dampTime, 0.4f);
  if (_walkspeed >= 0.5f && myAudioSource && !myAudioSource->IsPlaying() && now > nextstep) {
    // Set before PlayFootstep, which reads it: at a walk speed of 6 the steps are at least 0.5 s
    // apart.
    stepinterval = 3 / _walkspeed;
    PlayFootstep();
  }
}

void playercontroller::PlayFootstep() {
  // Set before the clip is picked, so a surface without sounds waits out the interval too.
  nextstep = engine::Time::Now() + stepinterval;
  const engine::SoundPtr clip = PickFrom(footSounds);
  if (!clip) return;
  myAudioSource->pitch = 0.98f + 0.1f * engine::RandomValue();
  myAudioSource->Play(clip);
}

// OnGround here means ground that is not water. It is compared first so that the sound list
// changes only when the surface does, not at every contact.
void playercontroller::OnControllerHit(const engine::ControllerHit& hit) {
  const bool water = hit.colliderNode && hit.colliderNode->HasTag("Water");
  if (!water && !OnGround) {
    OnGround = true;
    footSounds = Normalfootsounds;
  } else if (water && OnGround) {
    OnGround = false;
    footSounds = Waterfootsounds;
  }
}

void playercontroller::OnLateFrame() {
  if (!mycamera) return;
  const Vec3 at = node().Position();
  const float yaw = mycamera->EulerAngles().y;
  // The height is a fixed world height, not one above the player; the pitch of 90 and the camera's
  // yaw turn the map with the view.
  if (MapCamera) MapCamera->SetPose({at.x, kMapCameraHeight, at.z}, engine::Euler(90, yaw, 0));
  if (Mapset) Mapset->SetPose(at, engine::Euler(90, yaw, 0));
}

void playercontroller::DamagePlayer(float damage) {
  // The IsDead test keeps further hits on a dead player from counting as more deaths and using up
  // the resume offers.
  if (IsDead || Finalbulletnow || Unhurtable) return;
  hitpoints -= damage;
  const Ref<UIcontrol> hud = UIcontrol::Obj;
  if (hitpoints <= 0) {
    IsDead = true;
    engine::Log("Dead now...");
    if (hud) {
      ++hud->Resumecount;
      // The first two deaths ask for the resume offer; the third asks for level failed.
      if (hud->Resumecount < 3) {
        hud->ShowResuemPage();
      } else {
        hud->ShowLevelFail();
      }
    }
  }
  if (hud) {
    if (hud->Healthvalue) hud->Healthvalue->SetFillAmount(hitpoints / 100);
    if (hud->Hiteffect) {
      // Hit points of 70 show the first picture, exactly 60 the second and exactly 30 the third.
      hud->Hiteffect->sprite = hitpoints > 60   ? hud->Bloodlevel1
                               : hitpoints > 30 ? hud->Bloodlevel2
                                                : hud->Bloodlevel3;
      hud->Hiteffect->node().SetActive(true);
    }
  }
  // A cry still playing is not cut short, so rapid hits do not restart it.
  if (Hurtsoundsource && !Hurtsoundsource->IsPlaying()) {
    if (const engine::SoundPtr clip = PickFrom(Hurtsounds)) Hurtsoundsource->Play(clip);
  }
}

void playercontroller::Hidegun() {
  for (const Ref<Node>& entry : Allguns) {
    if (!entry) continue;
    // Scaling to 0 only hides the model while its components keep running, hence the deselecting
    // of each shooter.
    entry->SetLocalScale(0);
    for (const Ref<Shooter>& shooter : ShootersOf(entry)) Select(shooter, false);
  }
}

// Brings back the weapon that IsLauncherenabled names, so a grenade thrown with the launcher in
// hand returns to the launcher.
void playercontroller::Showguns() {
  if (IsLauncherenabled) {
    ShowGun(menu::kLauncherIndex);
  } else if (const int gun = ShownGun(); gun >= 0) {
    ShowGun(gun);
    if (Allguns[gun]->Get<genericShooter>()) engine::Log("222222222222............");
    ShowScope(gun);
  }
  if (Grenadeset) Grenadeset->SetActive(false);
}

// Does not hide the other entries; a caller that changes weapons runs Hidegun first.
void playercontroller::ShowGun(int index) {
  if (index < 0 || index >= static_cast<int>(Allguns.size()) || !Allguns[index]) return;
  const Ref<Node> entry = Allguns[index];
  entry->SetLocalScale(1);
  for (const Ref<Shooter>& shooter : ShootersOf(entry)) Select(shooter, true);
}

void playercontroller::EnableLauncher() {
  // Tested before Hidegun, so a player without a launcher entry keeps the gun in hand.
  if (menu::kLauncherIndex >= static_cast<int>(Allguns.size()) || !Allguns[menu::kLauncherIndex])
    return;
  Hidegun();
  Allguns[menu::kLauncherIndex]->SetActive(true);
  ShowGun(menu::kLauncherIndex);
  IsLauncherenabled = true;
  if (const Ref<raycastfire> rays = mycamera ? mycamera->Get<raycastfire>() : nullptr) {
    rays->CheckIsLauncher = true;
  }
  ShowScope(kLauncherScope);  // Or, on a HUD with a scope per weapon, the launcher's own.
  // With 22 sprites or fewer the call above changed nothing, and the launcher's weapon index is
  // used instead.
  if (UIcontrol::Obj &&
      static_cast<int>(UIcontrol::Obj->Allsniperscopes.size()) <= kLauncherScope) {
    ShowScope(menu::kLauncherIndex);
  }
}

void playercontroller::DisableLauncher() {
  // Cleared before Showguns, which would otherwise bring the launcher straight back.
  IsLauncherenabled = false;
  if (const Ref<raycastfire> rays = mycamera ? mycamera->Get<raycastfire>() : nullptr) {
    rays->CheckIsLauncher = false;
  }
  Hidegun();
  Showguns();
}

// The throw runs on timers: the hand and first sound at once, the throwing sound at 0.5 s, the
// grenade at 1 s, and the guns and field of view at 1.5 s.
void playercontroller::EnableGrenadeset() {
  if (IsThrowingGrenade) return;
  IsThrowingGrenade = true;
  Hidegun();
  if (Grenadeset) Grenadeset->SetActive(true);
  CallAfter(1.5f, &playercontroller::Showguns);
  // This call also clears IsThrowingGrenade; if it were dropped, this player could throw no second
  // grenade.
  CallAfter(1.5f, &playercontroller::ResetcamerFieldofview);
  const Ref<CameraControllesAssaults> look = CameraControllesAssaults::myScript;
  if (UIcontrol::Enablezoom && look && look->_Camera) {
    // Stops the look camera from copying its own field of view over the 60 set below. The old
    // value has to be saved before that write.
    CameraControllesAssaults::IsThrowinggrenade = true;
    prevfovvalue = look->_Camera->fieldOfView;
    look->_Camera->fieldOfView = 60;
    // The look camera eases toward this while the hidden guns no longer write it.
    CameraControllesAssaults::_targetFieldOfView = 60;
    if (UIcontrol::Obj && UIcontrol::Obj->Sniperscope) {
      UIcontrol::Obj->Sniperscope->node().SetActive(false);
    }
  }
  if (Grenadesource && !Grenadeclips.empty()) Grenadesource->PlayOneShot(Grenadeclips[0]);
  CallAfter(0.5f, &playercontroller::PlayThrowsound);
  CancelCall(&playercontroller::Thrownow);
  CallAfter(1.0f, &playercontroller::Thrownow);
}

void playercontroller::Thrownow() {
  if (Grenadescriptref) Grenadescriptref->SetActive(true);
}

void playercontroller::PlayThrowsound() {
  if (Grenadesource && Grenadeclips.size() > 1) Grenadesource->PlayOneShot(Grenadeclips[1]);
}

void playercontroller::ResetcamerFieldofview() {
  // The held field of view is let go even when aiming ended during the throw; otherwise the
  // camera would keep it for the rest of the mission.
  if (std::exchange(CameraControllesAssaults::IsThrowinggrenade, false) && UIcontrol::Enablezoom) {
    const Ref<CameraControllesAssaults> look = CameraControllesAssaults::myScript;
    if (look && look->_Camera) look->_Camera->fieldOfView = prevfovvalue;
    if (UIcontrol::Obj && UIcontrol::Obj->Sniperscope) {
      UIcontrol::Obj->Sniperscope->node().SetActive(true);
    }
  }
  IsThrowingGrenade = false;
}

void playercontroller::Enablefinalbulletnow() {
  // The kill-cam starts once; later calls change nothing.
  if (Finalbulletnow) return;
  if (const Ref<CameraControllesAssaults> look = CameraControllesAssaults::myScript) {
    look->Ignorenow = true;
  }
  if (mycamera) {
    if (const auto look = mycamera->Get<CameraControllesAssaults>()) look->SetEnabled(false);
  }
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    // Scaled to 0 rather than switched off, so the group stays active while it is out of sight.
    if (hud->Allcontrols) hud->Allcontrols->SetLocalScale(0);
    if (hud->Mapset) hud->Mapset->SetActive(false);
  }
  // Set before Finalset goes on, so the player is already beyond harm when the kill-cam wakes.
  Finalbulletnow = true;
  if (Finalset) Finalset->SetActive(true);
}

void playercontroller::ListMessages(engine::MessageTable& table) const {
  // Senders reach these methods by the text, so a method can be renamed here but its string must
  // stay the same.
  table.Add("Showguns", &playercontroller::Showguns);
  table.Add("DamagePlayer", &playercontroller::DamagePlayer);
}

}  // namespace offline::battle
