/*
 * Flies the last bullet from the player to the soldier with a camera following it, then finishes
 * the victim and schedules the level-complete screen. `Begin` sets the scene and frees the bullet,
 * and the physics step drives it once `Movenow` is set. A ray hit, a trigger or the flight limit
 * then leads to `Impact`. `begun_` and `Lookcharacternow` are one-way latches, so the set-up and
 * the impact each run once.
 */
#include "offline/battle/killcam/finalbullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "offline/battle/mission/ui_control.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/projectiles/poolmanager.h"
#include "offline/battle/soldiers/soldier_deaths.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/menu/upgradepage.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"

namespace offline::battle {

void Finalbullet::Enabletimescalenow() { engine::Time::SetScale(1); }

void Finalbullet::OnEnable() {
  if (!std::exchange(begun_, true)) Begin();
}

void Finalbullet::Begin() {
  // An empty mask selects no layers, which leaves the scene to the follow camera.
  if (Maincamera) Maincamera->cullingMask = 0;
  if (Weaponcamera) Weaponcamera->cullingMask = 0;
  for (const Ref<Node>& gun : Allweapons) {
    if (gun) gun->SetActive(false);
  }
  // The index comes from the menu, so it is checked against this list; one out of range leaves all
  // guns off.
  const int chosen = menu::Upgradepage::Gunindexvalue;
  if (chosen >= 0 && chosen < Allweapons.Count() && Allweapons[chosen]) {
    Allweapons[chosen]->SetActive(true);
  }
  if (!Allanimators.empty() && Allanimators[0]) Allanimators[0]->node().SetLocalScale(0);
  if (Followcamera) Followcamera->fieldOfView = kStartFieldOfView;
  // The bullet leaves the player and flies free, straight at the soldier.
  const Vec3 target = raycastfire::Finalcharacterpos + aimOffset;
  node().SetParent(nullptr);
  node().LookAt(target);
  node().SkipInterpolation();
  start_ = node().Position();
  // The gun stays where the shot left it.
  for (const Ref<Node>& gun : Allweapons) {
    // A gun under this node would fly along with the bullet; the others keep their parent.
    if (gun && gun->IsWithin(Ref<Node>(node()))) gun->SetParent(nullptr);
  }
  if (Bulletobj) {
    Bulletobj->SetUseGravity(false);
    Bulletobj->SetKinematic(false);
  }
  CallAfter(kMoveDelay, &Finalbullet::Enablemovenow);
  const Vec3 player =
      playercontroller::Obj ? playercontroller::Obj->node().Position() : node().Position();
  // Measured from the player, not the bullet, and without `aimOffset`. It later caps the speed and
  // limits the length of the flight.
  distance = engine::Distance(player, raycastfire::Finalcharacterpos);
  if (Source && !Clips.empty()) Source->PlayOneShot(Clips[0]);
}

void Finalbullet::OnPhysicsStep() {
  if (!Movenow || Lookcharacternow) return;
  // Uses the speed from the previous step; the value worked out below applies from the next one.
  if (Bulletobj) Bulletobj->SetVelocity(node().Forward() * speed);
  speed += kSpeedStep;
  // The lower bound first, so that for a soldier closer than a metre half the distance wins.
  if (speed < kStartSpeed) speed = kStartSpeed;
  // A soldier 30 m away caps the speed at 15.
  if (speed > distance * 0.5f) speed = distance * 0.5f;
  if (Followcamera) {
    Followcamera->fieldOfView = std::clamp(Followcamera->fieldOfView + kFieldOfViewStep,
                                           kStartFieldOfView, kWidestFieldOfView);
  }
  if (Bullettransform) Bullettransform->Rotate({0, 0, kSpinStep});
  // Looks ahead of the bullet, which could otherwise pass through a thin collider between two
  // steps. Triggers are ignored here, and hit boxes that are triggers arrive through
  // `OnTriggerEnter`.
  if (const auto hit = engine::Raycast(node().Position(), node().Forward(), kFeeler,
                                       engine::kRaycastLayers, engine::Triggers::kIgnore)) {
    Impact(hit->colliderNode, hit->point);
    return;
  }
  // A bullet that meets nothing at all, not even the ground, still arrives.
  flown_ += engine::Time::Delta();
  // The time limit covers a bullet that is held up and never flies the full distance.
  if (engine::Distance(node().Position(), start_) > distance + kOvershoot ||
      flown_ > kLongestFlight) {
    Impact(nullptr, node().Position());
  }
}

void Finalbullet::OnTriggerEnter(Ref<engine::Collider> other) {
  if (Lookcharacternow || !other || !other->node().Get<ostrel::HitBox>()) return;
  Impact(Ref<Node>(other->node()), node().Position());
}

void Finalbullet::Impact(Ref<Node> struck, Vec3 point) {
  // The ray and the trigger can both report one contact; only the first gets past this line. The
  // flag also stops the physics step and turns the camera to what was struck.
  if (std::exchange(Lookcharacternow, true)) return;
  if (struck) {
    if (const auto box = struck->Get<ostrel::HitBox>()) {
      box->AddForceVector(node().Forward() * kPush);
      if (box->myScript) box->myScript->DeathCheck(false);
    }
  }
  // Runs whatever was struck, even nothing, so the chosen victim does not depend on the bullet's
  // aim.
  FinishVictim();
  if (Bulletobj) {
    // The velocity is cleared while the body is still dynamic, before it is made kinematic.
    Bulletobj->SetVelocity(engine::kZero);
    Bulletobj->SetKinematic(true);
  }
  Characterobj = struck;
  // With nothing struck, a new child of the bullet gives the camera something to watch.
  if (!Characterobj) Characterobj = node().AddChild("Impact", engine::kZero);
  if (Bullettransform) Bullettransform->SetActive(false);
  if (const Ref<Poolmanager> pool = Poolmanager::Obj) {
    if (const Ref<Node> puff = pool->GetPoolobject(Poolmanager::kHitBoxHit)) {
      puff->SetPosition(point);
      puff->SkipInterpolation();
    }
    if (Source && Clips.Count() > 1) Source->PlayOneShot(Clips[1]);
  }
  if (const Ref<UIcontrol> hud = UIcontrol::Obj) {
    // Queued on the HUD's component, not on the bullet's.
    hud->CallAfter(kCompleteDelay, &UIcontrol::ShowLevelComplete);
  }
}

void Finalbullet::FinishVictim() {
  const Ref<SoldierDeaths> deaths = SoldierDeaths::Obj;
  if (!deaths || !deaths->Finalvictim) return;
  const Ref<ostrel::HealthScript> victim = deaths->Finalvictim;
  // Cleared before `DeathCheck`, so a call made during it finds no victim left. The check below
  // skips a soldier who is already dead.
  deaths->Finalvictim = nullptr;
  if (!victim->Isdead) victim->DeathCheck(false);
}

void Finalbullet::OnLateFrame() {
  if (!Followcamera || !begun_) return;
  // Watches the bullet until the impact and the struck node afterwards; if that node is gone, the
  // camera keeps its last heading.
  const Ref<Node> watched = Lookcharacternow ? Characterobj : Ref<Node>(node());
  if (watched) Followcamera->node().LookAt(watched->Position());
}

}  // namespace offline::battle
