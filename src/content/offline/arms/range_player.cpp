/*
 * Assembles the player of the arms range as a tree of nodes: a walking body, a crouching eye with
 * mouse look, a camera for the world, a second one for the arms, and a holder with one child for
 * each entry of kArmsWeapons. The build works from the body down to the holder, because each
 * weapon's controller is handed the look, camera, walker and grenade hand made before it. Those
 * common parts travel in one struct, while sounds, effects and templates are made for the weapon
 * at hand. The whole tree stays inactive until its last reference is set.
 */
#include "content/offline/arms/range_player.h"

#include "content/art/effects/effects.h"
#include "content/art/effects/firing_effects.h"
#include "content/art/gear/gun_sounds.h"
#include "content/art/gear/view_model.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/arms/arms_animation.h"
#include "content/offline/arms/arms_weapons.h"
#include "content/offline/player/first_person_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "offline/arms/camera_controller.h"
#include "offline/arms/gun_controller.h"
#include "offline/arms/player_movement.h"
#include "offline/arms/thrown_grenade.h"
#include "offline/arms/weapon_selection.h"
#include "offline/battle/projectiles/timed_disable.h"

namespace content {

namespace {

using offline::arms::Gun_Controller;

constexpr float kEyeHeight = 1.6f;
// Measured from the standing eye height, not from the ground: 1.6 - 0.7 leaves the eye 0.9 m up at
// full crouch.
constexpr float kCrouchDrop = -0.7f;  // Metres.
constexpr int kHipFieldOfView = 65;
constexpr float kShockSeconds = 0.3f;
// Everything but the first-person layer, so the main camera leaves the arms to the gun camera and
// they are not drawn twice.
constexpr engine::LayerMask kWorldLayers = engine::kAllLayers & ~engine::Layers(kFirstPersonLayer);

Ref<Node> BlastTemplate() {
  return engine::Template("RangeGrenadeBlast", [](Ref<Node> root) {
    art::AddBlast(root, false);
    // Near cameras shake while it is on.
    const Ref<Node> shock = root->AddChild("Shock");
    shock->SetTag("Explosion");
    // Only the Shock child is timed, so the camera shake ends after 0.3 seconds while the blast's
    // effects and sound on the root carry on.
    shock->Add<offline::battle::TimedDisable>()->seconds = kShockSeconds;
    const auto sound = root->Add<engine::AudioSource>(art::SoundOf(art::Sfx::kBlast));
    sound->playOnEnable = true;
    sound->spatial = true;
    sound->minDistance = 10;
  });
}

Ref<Node> GrenadeTemplate() {
  return engine::Template("RangeGrenade", [](Ref<Node> root) {
    root->Add<engine::MeshRenderer>(art::WeaponMesh(art::Weapon::kGrenade));
    root->Add<engine::RigidBody>(0.4f)->SetDrag(0.1f);
    root->Add<engine::SphereCollider>(0.05f)->SetSurface(0.6f, 0.3f);
    // The blast template is nested here, so whoever holds the grenade template needs no separate
    // reference to the explosion.
    root->Add<offline::arms::LiveGrenade>()->blast = BlastTemplate();
  });
}

// The mark and the impact effect hang from a child turned 90 degrees about X, which lays the
// child's up axis along the root's forward axis. The sound sits on the root, where the turn
// doesn't matter.
Ref<Node> ImpactTemplate() {
  return engine::Template("RangeImpact", [](Ref<Node> root) {
    // The copy looks along the surface's normal, which is the effects' up axis.
    const Ref<Node> surface = root->AddChild("Surface", {}, engine::Euler(90, 0, 0));
    art::AddBulletMark(surface);
    art::AddImpact(surface, art::ImpactSurface::kWood);
    const auto sound = root->Add<engine::AudioSource>(art::NextSoundOf(art::Sfx::kImpactWood));
    sound->playOnEnable = true;
    sound->spatial = true;
    sound->volume = 0.6f;
  });
}

/// Bare hands fire no cartridges: the fire-mode icons that the guns leave on stay hidden while
/// the hands are out.
class HidesWhileOut : public engine::Component {
 public:
  List<Ref<Node>> nodes;

  // Runs late in the frame so that an icon switched on earlier in the same frame is hidden again.
  // It never switches the icons back on; that is left to the controllers. The null check skips
  // entries whose node is gone.
  void OnLateFrame() override {
    for (const Ref<Node>& shown : nodes) {
      if (shown) shown->SetActive(false);
    }
  }
};

// Adds a new source on every call, so each sound keeps its own clip and volume.
Ref<engine::AudioSource> Sound(Ref<Node> gun, engine::SoundPtr sound, float volume = 1) {
  const auto source = gun->Add<engine::AudioSource>(std::move(sound));
  source->volume = volume;
  return source;
}

// Holds the HUD by reference, so it must not outlive the call that builds the player.
struct Shared {
  const ArmsHud& hud;
  Ref<offline::arms::CameraController> look;
  Ref<engine::Camera> camera;
  Ref<offline::arms::PlayerMovement> walker;
  Ref<Node> grenadeHand;
};

void AddSounds(Ref<Node> node, Ref<Gun_Controller> gun, const ArmsWeapon& weapon) {
  gun->RetrieveSound = Sound(node, art::SoundOf(art::Sfx::kDraw), 0.6f);
  // Drawing and putting away share one source, so a change to its clip or volume affects both.
  gun->PutawaySound = gun->RetrieveSound;
  gun->ZoomSound = Sound(node, art::SoundOf(art::Sfx::kAimIn), 0.5f);
  gun->MeleeSound = Sound(node, art::SoundOf(art::Sfx::kMeleeSwing));
  gun->RemovingSafetyPin = Sound(node, art::SoundOf(art::Sfx::kGrenadePin));
  gun->Throw = Sound(node, art::SoundOf(art::Sfx::kGrenadeThrow));
  // Bare hands have no weapon model. The return must stay ahead of the dereference below, and the
  // sounds set above it are the ones that hands need too.
  if (!weapon.holding.weapon) return;
  const art::Weapon model = *weapon.holding.weapon;
  gun->FireSound = Sound(node, art::ShotSoundOf(model));
  gun->DryFireSound = Sound(node, art::SoundOf(art::Sfx::kDryFire));
  gun->ReloadPart1Sound = Sound(node, art::ReloadSoundOf(model));
  gun->ReloadPart2Sound =
      weapon.loadsShells ? Sound(node, art::SoundOf(art::Sfx::kShellInsert)) : nullptr;
  gun->CockSound =
      Sound(node, art::SoundOf(weapon.loadsShells ? art::Sfx::kPump : art::Sfx::kBolt), 0.7f);
  gun->SwitchSound = Sound(node, art::SoundOf(art::Sfx::kClick), 0.7f);
}

// Works from the mount points of the built model; where one is null, the matching controller
// fields are left as they were.
void AddEffects(const art::ViewModel& model, Ref<Gun_Controller> gun) {
  if (model.muzzle) {
    const Ref<Node> flash = model.muzzle->AddChild("MuzzleFlash");
    art::AddMuzzleFlash(flash);
    gun->MuzzleFlash1 = flash;
    const Ref<Node> smoke = model.muzzle->AddChild("Smoke");
    art::AddMuzzleSmoke(smoke);
    // The flash is handed over as a node but the smoke as its particle system, which exists only
    // once AddMuzzleSmoke has filled the new node.
    gun->Smoke = smoke->Get<engine::ParticleSystem>();
  }
  if (model.ejectionPort) {
    const Ref<Node> shell = model.ejectionPort->AddChild("Shell", {}, engine::Euler(-20, 90, 0));
    art::AddShellEjection(shell);
    gun->ShellEjecting = shell;
  }
}

void AddWeapon(const Shared& shared, Ref<Node> holder, const ArmsWeapon& weapon) {
  const Ref<Node> node = holder->AddChild(std::string(weapon.name));
  const art::ViewModel model = art::BuildViewModel(node, weapon.holding);
  // The controller turns it round when it starts.
  node->SetLocalRotation(engine::Euler(0, 180, 0));
  const auto gun = node->Add<Gun_Controller>();
  gun->animator = node->Add<engine::Animator>(ArmsGraph(weapon));
  gun->AmmoQuantity = weapon.magazine;
  gun->AmmoReserve = weapon.reserve;
  gun->damage = weapon.damage;
  gun->range = weapon.range;
  // Push grows with damage: a weapon of damage 30 gets an impact force of 60.
  gun->impactForce = weapon.damage * 2;
  gun->zoom = weapon.zoom;
  gun->normalFOV = kHipFieldOfView;
  gun->zoomSmooth = 12;
  gun->mainCamera = shared.look;
  gun->weaponCamera = shared.camera;
  gun->Player = shared.walker;
  gun->Impact = ImpactTemplate();
  gun->HasAlternateFireMode = weapon.hasAlternateFireMode;
  gun->isUnarmed = !weapon.holding.weapon;
  gun->Crosshair = shared.hud.crosshair;
  if (weapon.hasCollimator) gun->Collimator = shared.hud.dotSight;
  // Every entry has the icons, so that putting the hands away shows the primary mode's again.
  gun->AmmoIcon1 = shared.hud.primaryIcon;
  gun->AmmoIcon2 = shared.hud.alternateIcon;
  if (!weapon.holding.weapon) {
    node->Add<HidesWhileOut>()->nodes = {shared.hud.primaryIcon, shared.hud.alternateIcon};
  }
  gun->Grenade = shared.grenadeHand;
  gun->GrenadeSlot = shared.hud.grenadeSlot;
  AddSounds(node, gun, weapon);
  AddEffects(model, gun);
  // Comes after AddEffects so that the flash, smoke and shell nodes move to the first-person layer
  // along with the model. Nodes added later would keep their own layer and be missed by the gun
  // camera.
  node->SetTreeLayer(kFirstPersonLayer);
  // Each weapon is left off, so that none is out merely because it was built.
  node->SetActive(false);
}

void AddGunCamera(Ref<Node> eye) {
  const auto camera = eye->AddChild("GunCamera")->Add<engine::Camera>();
  camera->fieldOfView = art::kViewModelFieldOfView;
  camera->nearClip = art::kViewModelNearClip;
  camera->farClip = 10;
  camera->depth = 1;
  // Clearing depth alone keeps the world's picture and draws the arms over it, so a gun held close
  // to a wall doesn't sink into it.
  camera->clear = engine::Camera::Clear::kDepthOnly;
  camera->cullingMask = engine::Layers(kFirstPersonLayer);
  camera->drawsFog = false;
}

}  // namespace

void BuildRangePlayer(const ArmsHud& hud, Vec3 position) {
  const Ref<Node> body = engine::CreateNode("Player", position);
  // Built whole before it wakes, so that the look finds what it is to switch on.
  body->SetActive(false);
  body->SetTag("Player");
  // The centre is half the height, 1.8 / 2 = 0.9, which puts the capsule's bottom at the node's
  // origin; the given position is therefore where the feet stand.
  body->Add<engine::CharacterController>(0.4f, 1.8f, Vec3(0, 0.9f, 0));
  const auto walker = body->Add<offline::arms::PlayerMovement>();
  walker->walkSpeed = 4;
  walker->runSpeed = 3;
  walker->crouchSpeed = 1.8f;
  walker->jumpSpeed = 2.5f;
  walker->cameraMaxPosY = kCrouchDrop;
  walker->concreteSurface = art::VariantsOf(art::Sfx::kStepHard);
  walker->grassSurface = art::VariantsOf(art::Sfx::kStep);
  body->Add<engine::AudioSource>()->volume = 0.6f;

  // Two nodes split the height: Eyes holds the fixed 1.6 m, and CameraHeight starts at zero below
  // it, so the crouch drop can be a plain local offset.
  const Ref<Node> crouch = body->AddChild("Eyes", {0, kEyeHeight, 0})->AddChild("CameraHeight");
  walker->cam = crouch;
  const Ref<Node> eye = crouch->AddChild("LookCamera");
  eye->SetTag("MainCamera");
  const auto camera = eye->Add<engine::Camera>();
  camera->nearClip = 0.1f;
  camera->fieldOfView = kHipFieldOfView;
  camera->cullingMask = kWorldLayers;
  eye->Add<engine::AudioListener>();
  const auto look = eye->Add<offline::arms::CameraController>();
  look->playerBody = body;
  look->mouseSensitivity = 1.5f;
  look->shakePower = 0.06f;
  look->shakeDuration = 0.35f;
  look->slowdownAmount = 1;
  look->activeObject = hud.canvas;  // The HUD comes on with the view.
  AddGunCamera(eye);

  const Ref<Node> grenadeHand =
      eye->AddChild("GrenadeHand", {-0.25f, -0.15f, 0.6f}, engine::Euler(-15, 0, 0));
  const auto toss = grenadeHand->Add<offline::arms::GrenadeToss>();
  toss->grenade = GrenadeTemplate();
  toss->throwSpeed = 10;
  grenadeHand->SetActive(false);

  const Ref<Node> holder = eye->AddChild("WeaponHolder");
  holder->Add<offline::arms::WeaponSelection>();
  const Shared shared{
      .hud = hud, .look = look, .camera = camera, .walker = walker, .grenadeHand = grenadeHand};
  // The table's order becomes the order of the holder's children, and so the slot numbers; bare
  // hands must stay first to keep slot 0.
  for (const ArmsWeapon& weapon : kArmsWeapons) AddWeapon(shared, holder, weapon);
  body->SetActive(true);
}

}  // namespace content
