/*
 * Makes the guns in the player's hands out of two tables, the shop's and the handling one, and
 * adds the launcher. AddPlayerGuns joins row i of both tables into a GunPlan, from which AddGun
 * builds the model, flash, shooter script and sounds. Clip-driven guns get a genericShooter with
 * whole clips, while the rest and the launcher get a GenericShooter_Assault with an animator whose
 * clips are fitted to the gun's timings. Settings common to both scripts are then made through
 * their base, Shooter.
 */
#include "content/offline/player/player_guns.h"

#include "content/art/effects/effects.h"
#include "content/art/gear/gun_sounds.h"
#include "content/art/gear/view_clips.h"
#include "content/art/gear/view_model.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/player/first_person_player.h"
#include "content/offline/player/gun_handling.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/projectiles/timed_disable.h"
#include "offline/battle/weapons/generic_shooter.h"
#include "offline/battle/weapons/generic_shooter_assault.h"
#include "offline/battle/weapons/weapon_sway.h"
#include "offline/menu/gun_table.h"

namespace content {

namespace {

using art::ViewMotion;
using engine::Condition;
using offline::battle::genericShooter;
using offline::battle::GenericShooter_Assault;
using offline::battle::Shooter;

constexpr float kWeaponFieldOfView = art::kViewModelFieldOfView;
// For the gun camera. The look camera's aiming angle comes from the plan instead, from 50 down to
// 14 for the strongest scope.
constexpr float kWeaponAimFieldOfView = 40;
constexpr float kHipFieldOfView = 65;
constexpr float kMagazineInSeconds = 1;  // From the magazine going in to the gun being ready.
constexpr float kLauncherShotDelay = 1.2f;

/// A spent case that falls, bounces and is gone after a while.
Ref<Node> ShellTemplate() {
  return engine::Template("PlayerShell", [](Ref<Node> root) {
    root->Add<engine::MeshRenderer>(art::ShellCaseMesh());
    root->Add<engine::RigidBody>(0.5f)->SetDrag(0.5f);
    root->Add<engine::CapsuleCollider>(0.006f, 0.022f, engine::kZero, engine::Axis::kZ)
        ->SetSurface(0.6f, 0.3f);
    root->Add<offline::battle::TimedDisable>()->seconds = 1.5f;
  });
}

// The length is part of the cache name, since otherwise a second length of the same motion would
// get the first one's clip. Lengths that agree to a thousandth of a second share a clip.
engine::ClipPtr Stretched(art::Weapon weapon, ViewMotion motion, float seconds) {
  const std::string name =
      fmt::format("Player/{}/{}/{:.3f}", art::SpecOf(weapon).name, art::NameOf(motion), seconds);
  return art::Cached<engine::ClipPtr>(
      name, [&] { return Share(art::MakeViewClip(weapon, motion, {.seconds = seconds})); });
}

/// "AnimCount" 0 idles, 1 fires, 2 takes the magazine out, 3 puts it in.
engine::AnimatorGraphPtr AssaultGraph(art::Weapon weapon, float shotDelay, float magazineOut) {
  const engine::ClipPtr fire = art::ViewClip(weapon, ViewMotion::kFire);
  // Keeps the fire clip shorter than the wait between shots, so it can end before the next one: a
  // delay of 0.1 allows at most 0.095 seconds. A clip that is already shorter keeps its length.
  const float fireSeconds = std::min(fire->length, 0.95f * shotDelay);
  // Fire starts without a fade so that the kick comes with the shot, and it goes back to Idle only
  // once the clip has played through and AnimCount is 0. The count must therefore drop to 0
  // between shots for Fire to be entered again. ReloadIn can be reached only from ReloadOut, so
  // setting 3 without 2 before it does nothing, while 0 breaks off a reload at either stage.
  engine::AnimatorLayer layer{
      .name = "Gun",
      .states = {{.name = "Idle", .clip = art::ViewClip(weapon, ViewMotion::kIdle)},
                 {.name = "Fire", .clip = Stretched(weapon, ViewMotion::kFire, fireSeconds)},
                 {.name = "ReloadOut",
                  .clip = Stretched(weapon, ViewMotion::kReloadOut, magazineOut)},
                 {.name = "ReloadIn",
                  .clip = Stretched(weapon, ViewMotion::kReloadIn, kMagazineInSeconds)}},
      .transitions = {
          {.from = "Idle", .to = "Fire", .when = {Condition::Equals("AnimCount", 1)}, .fade = 0},
          {.from = "Fire",
           .to = "Idle",
           .when = {Condition::Equals("AnimCount", 0)},
           .fade = 0.05f,
           .exitTime = 1},
          {.from = "Idle", .to = "ReloadOut", .when = {Condition::Equals("AnimCount", 2)}},
          {.from = "Fire", .to = "ReloadOut", .when = {Condition::Equals("AnimCount", 2)}},
          {.from = "ReloadOut", .to = "ReloadIn", .when = {Condition::Equals("AnimCount", 3)}},
          {.from = "ReloadOut", .to = "Idle", .when = {Condition::Equals("AnimCount", 0)}},
          {.from = "ReloadIn", .to = "Idle", .when = {Condition::Equals("AnimCount", 0)}}}};
  return Share(engine::AnimatorGraph{{layer}});
}

// All that AddGun is told about one gun. A clip-driven gun makes no use of shotDelay or
// reloadSeconds, as its clips set the pace.
struct GunPlan {
  art::Weapon weapon;
  std::string name;
  bool clipDriven = false;
  bool scoped = false;
  bool launcher = false;
  float shotDelay = 0.12f;
  float aimFieldOfView = 45;
  int rays = 1;
  int clip = 20;
  int reserve = 120;
  float reloadSeconds = 1.35f;
};

Ref<Node> AddGun(const GunMount& mount, Ref<Node> parent, const GunPlan& plan) {
  const Ref<Node> gun = parent->AddChild(plan.name);
  const art::ViewModel model = art::BuildViewModel(gun, plan.weapon);
  const Ref<Node> flash = model.muzzle->AddChild("Flash");
  art::AddMuzzleFlash(flash, plan.launcher ? 2.2f : 1);
  // Less than the shortest shot delay of 0.1, so the flash goes dark between the shots of a burst.
  flash->Add<offline::battle::TimedDisable>()->seconds = 0.06f;
  // Must follow the model and the flash, so that they are in the tree when it gets the layer that
  // the gun camera draws.
  gun->SetTreeLayer(kFirstPersonLayer);

  Ref<Shooter> shooter;
  if (plan.clipDriven) {
    const auto clips =
        gun->Add<engine::ClipPlayer>(std::vector{art::ViewClip(plan.weapon, ViewMotion::kFire),
                                                 art::ViewClip(plan.weapon, ViewMotion::kReload),
                                                 art::ViewClip(plan.weapon, ViewMotion::kDraw)});
    const auto shooting = gun->Add<genericShooter>();
    shooting->clips = clips;
    // The script asks for clips by name, so each motion named here has to be among those given to
    // the ClipPlayer above.
    shooting->fireAnim = art::NameOf(ViewMotion::kFire);
    shooting->reloadAnim = art::NameOf(ViewMotion::kReload);
    shooting->readyAnim = art::NameOf(ViewMotion::kDraw);
    shooting->DelayForShoot = 0.1f;
    shooter = shooting;
  } else {
    const auto shooting = gun->Add<GenericShooter_Assault>();
    // The magazine comes out during the first 55 percent of the reload, but for no less than half
    // a second: 1.35 seconds give about 0.74. The graph and the script get the same value, which
    // keeps the clip and the script's timing together.
    const float magazineOut = std::max(0.5f, plan.reloadSeconds * 0.55f);
    shooting->animator =
        gun->Add<engine::Animator>(AssaultGraph(plan.weapon, plan.shotDelay, magazineOut));
    shooting->Shootdelay = plan.shotDelay;
    // The cap keeps this delay from outlasting the wait between shots. With the present table it
    // comes to 0.1 for each gun.
    shooting->DelayForShoot = std::min(0.1f, plan.shotDelay);
    shooting->reloadtimevalue = plan.reloadSeconds;
    shooting->reloadcliptimeval = magazineOut;
    shooting->IsLauncher = plan.launcher;
    // Follows the scope and not the kind of weapon: the Stoat sets it, the Harrow does not.
    shooting->IsMachinegun = plan.scoped;
    shooter = shooting;
  }
  gun->Add<offline::battle::weaponSway>()->myCamera = mount.eye;

  shooter->normalposition = model.hipPosition;
  shooter->aimposition = model.aimPosition;
  shooter->retractPos = model.retractedPosition;
  shooter->speed = 0.9f;
  shooter->aimFOV = plan.aimFieldOfView;
  shooter->normalFOV = kHipFieldOfView;
  shooter->weaponaimFOV = kWeaponAimFieldOfView;
  shooter->weaponnormalFOV = kWeaponFieldOfView;
  shooter->Cam = mount.look;
  shooter->weaponcamera = mount.weapon;
  shooter->player = mount.player;
  shooter->weaponRoot = mount.weaponRoot;
  shooter->myAudioSource = gun->Add<engine::AudioSource>();
  shooter->fireAudioSource = gun->Add<engine::AudioSource>();
  shooter->emptySound = art::SoundOf(art::Sfx::kDryFire);
  shooter->fireSound = art::ShotSoundOf(plan.weapon);
  shooter->readySound = art::SoundOf(art::Sfx::kDraw);
  shooter->reloadSound = art::ReloadSoundOf(plan.weapon);
  shooter->ammoToReload = plan.clip;
  // The launcher starts empty and its plan has no reserve, so it cannot fire until other code
  // gives it rounds.
  shooter->currentammo = plan.launcher ? 0 : plan.clip;
  shooter->ammo = plan.reserve;
  shooter->projectilecount = plan.rays;
  // This is the flash node, not the model's muzzle, which is its parent.
  shooter->muzzle = flash;
  shooter->clipShell = model.magazine;
  // Shots are cast from the eye and not from the barrel, so they go where the player looks even
  // when the gun is held at the hip.
  shooter->rayfirer = mount.eye;
  // A view model may come without arms, and then Hands stays null.
  shooter->Hands = model.arms ? Ref<Node>(model.arms->node()) : nullptr;
  // Only guns that may have to vanish while aiming hand over their meshes.
  if (plan.clipDriven || plan.scoped || plan.launcher) shooter->GunMesh = model.weaponMeshes;
  if (!plan.launcher) {
    shooter->shell = ShellTemplate();
    shooter->shellPos = model.ejectionPort;
    // A clip-driven gun throws its case late, well into its long fire clip, and the others almost
    // at once.
    shooter->shellejectdelay = plan.clipDriven ? 0.6f : 0.04f;
  }
  gun->SetActive(false);
  return gun;
}

}  // namespace

// The list keeps the order of the shop's table, so a gun's index there is also its index here, and
// the launcher's holder has to be added last.
List<Ref<Node>> AddPlayerGuns(const GunMount& mount, Ref<Node>& launcherMuzzle) {
  List<Ref<Node>> guns;
  for (std::size_t i = 0; i < kGunHandling.size(); ++i) {
    const GunHandling& handling = kGunHandling[i];
    const offline::menu::GunTuning& tuning = offline::menu::kGuns[i];
    // The reserve is raised to the common least: a clip of 30 with 6 spares makes 180 and becomes
    // 200, while a clip of 40 makes 240 and stays.
    guns.push_back(AddGun(mount, mount.weaponRoot,
                          {.weapon = handling.weapon,
                           .name = std::string(tuning.name),
                           .clipDriven = handling.clipDriven,
                           .scoped = handling.scoped,
                           .shotDelay = handling.shotDelay,
                           .aimFieldOfView = handling.aimFieldOfView,
                           .rays = handling.rays,
                           .clip = tuning.clip,
                           .reserve = ReserveOf(tuning.clip, handling.spareClips),
                           .reloadSeconds = handling.reloadSeconds}));
  }
  const Ref<Node> holder = mount.weaponRoot->AddChild("LauncherHolder");
  const Ref<Node> launcher = AddGun(mount, holder,
                                    {.weapon = art::Weapon::kLauncher,
                                     .name = "Launcher",
                                     .launcher = true,
                                     .shotDelay = kLauncherShotDelay,
                                     .aimFieldOfView = 35,
                                     .clip = 1,
                                     .reserve = 0,
                                     .reloadSeconds = 1.6f});
  // AddGun leaves each gun off, which would keep the launcher hidden even with its holder on.
  launcher->SetActive(true);  // The holder switches it.
  holder->SetActive(false);
  // Relies on AddGun hanging a node named "Flash" directly below the muzzle.
  launcherMuzzle = launcher->FindDescendant("Flash")->Parent();
  guns.push_back(holder);
  return guns;
}

}  // namespace content
