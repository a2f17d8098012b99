#include "content/offline/player/first_person_player.h"

#include "content/art/effects/effects.h"
#include "content/art/gear/view_clips.h"
#include "content/art/gear/view_model.h"
#include "content/art/gear/weapons.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/player/camera_rig.h"
#include "content/offline/player/player_guns.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/battle/player/camera_controlles_assaults.h"
#include "offline/battle/player/virtualjoystick.h"
#include "offline/battle/projectiles/grenade.h"
#include "offline/battle/projectiles/projectile_destoy.h"
#include "offline/battle/projectiles/rocket_launcher.h"
#include "offline/battle/projectiles/timed_disable.h"
#include "offline/battle/weapons/raycastfire.h"
#include "offline/menu/gun_table.h"
#include "offline/menu/upgradepage.h"

namespace content {

namespace {

using offline::battle::playercontroller;

constexpr engine::LayerMask kWorldLayers =
    engine::kAllLayers & ~engine::Layers(kFirstPersonLayer, kMapIconLayer);
constexpr float kMapViewHalfHeight = 60;  // Metres of land above and below the player on the map.

Ref<Node> ImpactMarkTemplate() {
  return engine::Template("PlayerBulletMark", [](Ref<Node> root) {
    art::AddBulletMark(root);
    root->Add<offline::battle::TimedDisable>()->seconds = 8;
  });
}

Ref<Node> ImpactPuffTemplate() {
  return engine::Template("PlayerImpactPuff", [](Ref<Node> root) {
    art::AddImpactPuff(root);
    const auto sound = root->Add<engine::AudioSource>(art::NextSoundOf(art::Sfx::kImpactDirt));
    sound->playOnEnable = true;
    sound->spatial = true;
    sound->volume = 0.6f;
    root->Add<offline::battle::TimedDisable>()->seconds = 1;
  });
}

Ref<Node> BloodTemplate() {
  return engine::Template("PlayerHitBlood", [](Ref<Node> root) {
    art::AddBloodSpray(root);
    const auto sound = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kImpactFlesh));
    sound->playOnEnable = true;
    sound->spatial = true;
  });
}

Ref<Node> RocketTemplate() {
  return engine::Template("PlayerRocket", [](Ref<Node> root) {
    root->Add<engine::MeshRenderer>(art::RocketMesh());
    const auto body = root->Add<engine::RigidBody>(2.0f);
    body->SetUseGravity(false);
    root->Add<engine::CapsuleCollider>(0.06f, 0.7f, engine::kZero, engine::Axis::kZ);
    root->Add<offline::battle::ProjectileDestoy>();
    const auto engineSound = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kRocketLoop));
    engineSound->loop = true;
    engineSound->playOnEnable = true;
    engineSound->spatial = true;
    art::AddRocketTrail(root);
  });
}

engine::MeshPtr MapArrowMesh() {
  return art::CachedMesh("Offline/PlayerMapArrow", [] {
    // Drawn upright and pointing up; the player lays it flat, facing its way, for the map.
    art::Shape arrow = art::ExtrudeZ({{0, 1.4f}, {1, -1}, {0, -0.5f}, {-1, -1}}, 0.2f);
    return arrow.Paint(art::palette::kAmber).Glow();
  });
}

Ref<Node> AddCameraRig(Ref<Node> body, Ref<playercontroller> player) {
  const Ref<Node> crouch = body->AddChild("CameraHeight", {0, kEyeHeight, 0});
  player->Playercamanim = crouch->Add<engine::Animator>(CameraHeightGraph());
  const Ref<Node> bob = crouch->AddChild("CameraMotion");
  player->Cameranim = bob->Add<engine::Animator>(CameraMotionGraph());
  return bob->AddChild("LookCamera");
}

void AddGrenadeThrow(Ref<Node> eye, Ref<Node> weaponRoot, Ref<playercontroller> player) {
  const Ref<Node> hand = weaponRoot->AddChild("GrenadeHand");
  art::BuildViewModel(hand, art::Weapon::kGrenade);
  const auto throwing = hand->Add<engine::ClipPlayer>(
      std::vector{art::ViewClip(art::Weapon::kGrenade, art::ViewMotion::kThrow)});
  throwing->playOnEnable = true;
  hand->SetTreeLayer(kFirstPersonLayer);
  hand->SetActive(false);
  player->Grenadeset = hand;

  const Ref<Node> release =
      eye->AddChild("GrenadeRelease", {0.2f, -0.1f, 0.6f}, engine::Euler(-12, 0, 0));
  const Ref<Node> thrower = eye->AddChild("GrenadeThrower");
  const auto throwGrenade = thrower->Add<offline::battle::ThrowGrenade>();
  throwGrenade->startPoint = release;
  thrower->SetActive(false);
  player->Grenadescriptref = thrower;
}

void AddMinimap(Ref<Node> body, Ref<playercontroller> player, engine::TexturePtr map) {
  if (!map) return;
  const Ref<Node> mapCamera = body->AddChild("MapCamera");
  const auto camera = mapCamera->Add<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = kMapViewHalfHeight;
  camera->target = std::move(map);
  camera->cullingMask = engine::kAllLayers & ~engine::Layers(kFirstPersonLayer);
  camera->drawsShadows = false;
  camera->drawsFog = false;
  camera->redrawInterval = 0.1f;
  camera->depth = -10;
  player->MapCamera = mapCamera;

  const Ref<Node> icon = body->AddChild("MapIcon");
  icon->AddChild("Arrow", {0, 0, -20}, {})  // Lying flat, its -z is up: above trees and roofs.
      ->Add<engine::MeshRenderer>(MapArrowMesh())
      ->node()
      .SetLocalScale(5);
  icon->SetTreeLayer(kMapIconLayer);
  player->Mapset = icon;
}

/// The body that walks, with its controller, its sounds and the damage of each gun.
Ref<playercontroller> AddBody(const PlayerOptions& options) {
  const Ref<Node> body = engine::CreateNode("Player", options.position);
  body->SetTag("Player");
  // The soldiers' hit boxes are there to take shots: one that swings into the body as its soldier
  // runs past must not shove it along the ground. The soldiers' own walk keeps them off it.
  body->Add<engine::CharacterController>(0.4f, 1.8f, Vec3(0, 0.9f, 0))->solidLayers =
      engine::kAllLayers & ~engine::Layers(kSoldierLayer);
  body->Add<engine::NavObstacle>()->radius = 0.4f;
  // What soldiers' rays find and tell "DamagePlayer": the controller beside it is off between the
  // player's own steps, and ignores it.
  body->Add<engine::CapsuleCollider>(0.4f, 1.8f, Vec3(0, 0.9f, 0))->SetTrigger(true);

  const auto player = body->Add<playercontroller>();
  player->waitForLanding = options.waitForLanding;
  player->jumpHeight = 6.5f;  // m/s: a jump of about a metre, over a low wall.
  player->Normalfootsounds = art::VariantsOf(art::Sfx::kStep);
  player->Waterfootsounds = art::VariantsOf(art::Sfx::kStepWater);
  player->Jumpsounds = {art::SoundOf(art::Sfx::kLand)};
  player->Hurtsounds = art::VariantsOf(art::Sfx::kCallHurt);
  player->Grenadeclips = {art::SoundOf(art::Sfx::kGrenadePin),
                          art::SoundOf(art::Sfx::kGrenadeThrow)};
  player->myAudioSource = body->Add<engine::AudioSource>();
  player->myAudioSource->volume = 0.7f;
  player->Hurtsoundsource = body->Add<engine::AudioSource>();
  player->Grenadesource = body->Add<engine::AudioSource>();
  for (const offline::menu::GunTuning& gun : offline::menu::kGuns) {
    player->WeaponDamagevalues.push_back(gun.damage);
  }
  return player;
}

/// The look camera, which turns with the finger or the mouse.
Ref<engine::Camera> AddLook(Ref<Node> eye) {
  const auto look = eye->Add<engine::Camera>();
  look->nearClip = 0.1f;
  look->cullingMask = kWorldLayers;
  eye->Add<engine::AudioListener>();
  const auto turning = eye->Add<offline::battle::CameraControllesAssaults>();
  turning->_Camera = look;
  turning->Thiscam = look;
  turning->_minYAngle = -70;
  turning->_maxYAngle = 70;
  turning->turnSmoothing = 18;  // Close behind the finger, yet free of the steps' jitter.
  return look;
}

/// Draws the gun and the arms over the world, on their own layer.
Ref<engine::Camera> AddGunCamera(Ref<Node> eye) {
  const Ref<Node> gunCamera = eye->AddChild("GunCamera");
  const auto weapon = gunCamera->Add<engine::Camera>();
  weapon->fieldOfView = art::kViewModelFieldOfView;
  weapon->nearClip = art::kViewModelNearClip;
  weapon->farClip = 10;
  weapon->depth = 1;
  weapon->clear = engine::Camera::Clear::kDepthOnly;
  weapon->cullingMask = engine::Layers(kFirstPersonLayer);
  weapon->drawsFog = false;
  return weapon;
}

void AddRayGuns(Ref<Node> eye) {
  const auto rays = eye->Add<offline::battle::raycastfire>();
  rays->impactnormal = ImpactMarkTemplate();
  rays->impactnormalparticle = ImpactPuffTemplate();
  rays->BloodPart2 = BloodTemplate();
  // Beside the straight ray, a second one strays a little and marks what it meets.
  eye->Add<offline::battle::RayCastFire_Assault>()->impactnormal = ImpactMarkTemplate();
}

/// The shop's guns under the sway of the weapon root, and the launcher.
void AddGuns(Ref<playercontroller> player, Ref<Node> eye, Ref<engine::Camera> look,
             Ref<engine::Camera> weapon) {
  const Ref<Node> body = Ref<Node>(player->node());
  const Ref<Node> weaponRoot = eye->AddChild("WeaponRoot");
  weaponRoot->Add<engine::Animator>(art::ViewSwayGraph("speed"));
  player->weaponRoot = weaponRoot;
  Ref<Node> launcherMuzzle;
  player->Allguns = AddPlayerGuns(
      {.player = body, .eye = eye, .weaponRoot = weaponRoot, .look = look, .weapon = weapon},
      launcherMuzzle);
  const auto launcher = eye->Add<offline::battle::RocketLauncher>();
  launcher->rocket = RocketTemplate();
  launcher->launchPoint = launcherMuzzle;
}

void TakeMoveStick(Ref<Node> stick, Ref<playercontroller> player) {
  const auto joystick = stick->GetOrAdd<offline::battle::Virtualjoystick>();
  const Ref<Node> knob = stick->Find("Knob");
  if (knob) joystick->Joystickimage = knob->Get<engine::Image>();
  player->_Joystickinput = joystick;
}

}  // namespace

PlayerParts BuildPlayer(const PlayerOptions& options) {
  // A mission scene opened without the menu before it still finds a new player's grenades and
  // launcher shots in the store; stored values are left as they are.
  offline::menu::Upgradepage::Initializedata();
  const Ref<playercontroller> player = AddBody(options);
  const Ref<Node> body = Ref<Node>(player->node());
  const Ref<Node> eye = AddCameraRig(body, player);
  eye->SetTag("MainCamera");
  player->mycamera = eye;
  const Ref<engine::Camera> look = AddLook(eye);
  const Ref<engine::Camera> weapon = AddGunCamera(eye);
  AddRayGuns(eye);
  AddGuns(player, eye, look, weapon);
  AddGrenadeThrow(eye, player->weaponRoot, player);
  AddMinimap(body, player, options.map);
  if (const Ref<Node> stick = options.moveStick) TakeMoveStick(stick, player);

  const Ref<Node> killCam = body->AddChild("KillCamSet");
  killCam->SetActive(false);
  player->Finalset = killCam;
  return {.player = player, .eye = eye, .killCamSet = killCam};
}

}  // namespace content
