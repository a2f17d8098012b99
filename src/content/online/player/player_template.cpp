#include "content/online/player/player_template.h"

#include "content/art/gear/scope_overlay.h"
#include "content/art/gear/vehicles.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "content/art/theme/hud.h"
#include "content/art/theme/pictures.h"
#include "content/online/items/held_items.h"
#include "content/online/items/item_catalogue.h"
#include "engine/input/input.h"
#include "engine/net/net_identity.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/character/player_character.h"
#include "online/framework/control/character_foot_step.h"
#include "online/framework/control/fps_controller.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/damage/ragdoll_replace.h"
#include "online/framework/hud/crosshair.h"
#include "online/framework/items/world_items.h"
#include "online/framework/survival/character_animation.h"
#include "online/framework/survival/character_living.h"
#include "online/framework/vehicles/character_driver.h"
#include "online/framework/vehicles/character_sky_driving.h"
#include "online/framework/weapons/fps_ray_active.h"

namespace content::online {

using namespace engine;
using ::online::BodyStatePreset;

namespace {

constexpr int kHitboxLayer = 8;
constexpr float kFreeCameraPitch = 18;  ///< Degrees down.
/// The look's turn for a tenth of the pixels that a quick mouse moves, in degrees: 0.15 degrees
/// a pixel, as in the missions. A finger on the touch screen keeps the default, ten times more.
constexpr float kMouseLookSensitivity = 1.5f;
/// The free camera's turn about the car, in degrees for a tenth of a pixel and a metre away: 0.24
/// degrees a pixel at 10 m, as much as it pitches.
constexpr float kMouseOrbitSpeed = 12;
/// Metres within which another fighter counts as near, so that the pose goes out at the full
/// rate: as far as one sees another's steps and jumps, not just arm's length.
constexpr float kNearFighters = 150;
constexpr Vec3 kShoulders{0, 1.45f, -0.1f};  ///< Where the parachute's lines meet.
constexpr float kParachuteUpForce = 48;      ///< Leaves about 7 m/s of a 55 m/s fall.

struct BodyState {
  const char* name;
  MotorPreset motor;
  BodyStatePreset moving;
  art::Stance stance;
};

/// Standing, crouching and prone, in the order that crouching cycles through them.
const BodyState kBodyStates[] = {
    {"Stand",
     {.Center = {0, 0.9f, 0}, .Height = 1.8f, .Redius = 0.3f, .FPSCamOffset = {0, 1.6f, 0}},
     {.MoveSpeed = art::kRunSpeed,
      .MoveSpeedMax = art::kSprintSpeed,
      .FPSCameraMinY = -80,
      .FPSCameraMaxY = 80},
     art::Stance::kStanding},
    {"Crouch",
     {.Center = {0, 0.6f, 0}, .Height = 1.2f, .Redius = 0.3f, .FPSCamOffset = {0, 1.05f, 0}},
     {.MoveSpeed = art::kCrouchWalkSpeed,
      .MoveSpeedMax = 2.2f,
      .FPSCameraMinY = -70,
      .FPSCameraMaxY = 70},
     art::Stance::kCrouching},
    {"Prone",
     {.Center = {0, 0.3f, 0}, .Height = 0.6f, .Redius = 0.3f, .FPSCamOffset = {0, 0.4f, 0.5f}},
     {.MoveSpeed = art::kCrawlSpeed,
      .MoveSpeedMax = 0.9f,
      .FPSCameraMinY = -30,
      .FPSCameraMaxY = 35},
     art::Stance::kProne},
};

/// Walking in each body state by the character's "Velocity" and "SideVelocity", with
/// "BodyState" choosing between them, a jump on "Jump", and a fall while not "Grounded".
AnimatorGraphPtr PlayerGraph() {
  static const AnimatorGraphPtr graph = [] {
    AnimatorLayer body{.name = "Body"};
    for (const BodyState& state : kBodyStates) {
      body.states.push_back(art::MoveState(state.name, {.side = "SideVelocity",
                                                        .forward = "Velocity",
                                                        .stance = state.stance,
                                                        .hold = art::Hold::kBareHands,
                                                        .carry = art::Carry::kLowered}));
      body.transitions.push_back(
          {.from = state.name, .to = "Jump", .when = {Condition::Trigger("Jump")}, .fade = 0.1f});
    }
    body.states.push_back(art::MotionState("Jump", art::Motion::kJump, art::Hold::kBareHands));
    body.states.push_back(art::MotionState("Fall", art::Motion::kFall, art::Hold::kBareHands));
    body.transitions.push_back({.from = "Jump", .to = "Fall", .exitTime = 0.9f});
    body.transitions.push_back(
        {.from = "Fall", .to = "Stand", .when = {Condition::IsTrue("Grounded")}, .fade = 0.1f});
    for (const BodyState& state : kBodyStates) {
      body.transitions.push_back({.from = state.name,
                                  .to = "Fall",
                                  .when = {Condition::IsFalse("Grounded")},
                                  .fade = 0.2f});
    }
    for (int index = 0; index < std::ssize(kBodyStates); ++index) {
      for (int other = 0; other < std::ssize(kBodyStates); ++other) {
        if (other == index) continue;
        body.transitions.push_back({.from = kBodyStates[other].name,
                                    .to = kBodyStates[index].name,
                                    .when = {Condition::Equals("BodyState", index)},
                                    .fade = 0.25f});
      }
    }
    return Share(AnimatorGraph{.layers = {body}});
  }();
  return graph;
}

std::string BodyTemplateName(art::Outfit outfit) {
  const auto place = std::ranges::find(art::kPlayerOutfits, outfit) - art::kPlayerOutfits.begin();
  return std::string(kPlayerBodyTemplate) + std::to_string(place);
}

void AddHitMarks(const art::Person& person) {
  for (const Ref<Collider>& box : person.hitBoxes) {
    box->node().SetLayer(kHitboxLayer);
    const Ref<::online::HitMark> mark = box->node().Add<::online::HitMark>();
    mark->HitboxPhysicLayer = kHitboxLayer;
    mark->HitFX = LoadTemplate(kBloodTemplate);
    // A shot to the head is worth two to the body.
    if (box->node().Name() == "NeckHead") mark->DamageMult = 2;
  }
}

Ref<::online::FPSCamera> AddCameraRig(Ref<Node> root) {
  const Ref<Node> rig = root->AddChild("FPSCamera", kBodyStates[0].motor.FPSCamOffset);
  const Ref<::online::FPSCamera> camera = rig->Add<::online::FPSCamera>();
  const Ref<Node> eye = rig->AddChild("MainCamera");
  eye->SetTag("MainCamera");
  camera->MainCamera = eye->Add<Camera>();
  camera->MainCamera->fieldOfView = 60;
  camera->MainCamera->nearClip = 0.05f;
  camera->MainCamera->cullingMask = kAllLayers & ~Layers(kHeldItemLayer);
  camera->ItemCamera = AddHeldItemCamera(eye);
  eye->Add<AudioListener>();
  camera->FPSItemView = eye->AddChild("FPSItemView");
  camera->RayPointer = rig->AddChild("RayPointer");
  return camera;
}

/// What a character needs to ride and to come down from the plane: its driver, its sky-diving
/// and a folded parachute over the shoulders.
void AddRiding(Ref<Node> root) {
  root->Add<::online::CharacterDriver>();
  const auto diving = root->Add<::online::CharacterSkyDriving>();
  diving->UpForce = kParachuteUpForce;
  const Ref<Node> canopy = root->AddChild("Parachute", kShoulders);
  canopy->Add<MeshRenderer>(art::ParachuteMesh(0));
  canopy->SetActive(false);
  diving->Parachute = canopy;
}

}  // namespace

Figure BuildFigure(Ref<Node> root, art::Outfit outfit, Steering steering) {
  root->SetTag("Player");
  root->Add<NetIdentity>();
  const MotorPreset& standing = kBodyStates[0].motor;
  root->Add<CharacterController>(standing.Redius, standing.Height, standing.Center);
  const Ref<AudioSource> voice = root->Add<AudioSource>();
  voice->spatial = true;
  root->Add<Animator>(PlayerGraph());

  const Ref<Node> body = root->AddChild("Body");
  Figure figure{.person = art::BuildPerson(body, outfit, art::PersonPhysics::kHitBoxes)};
  AddHitMarks(figure.person);

  const Ref<::online::PlayerCharacter> character =
      steering == Steering::kByPlayer
          ? Ref<::online::PlayerCharacter>(root->Add<::online::HumanCharacter>())
          : root->Add<::online::PlayerCharacter>();
  character->MovementPreset.clear();
  for (const BodyState& state : kBodyStates) character->MovementPreset.push_back(state.moving);
  character->Damage = 15;  // A punch.
  character->DamageLength = 1.6f;
  character->DeadReplacement = LoadTemplate(BodyTemplateName(outfit));
  character->DestroyOnDead = false;
  character->SyncDistance = kNearFighters;
  for (const SoundPtr& pain : art::VariantsOf(art::Sfx::kCallHurt)) {
    character->SoundPain.push_back(pain);
  }
  figure.character = character;

  root->Add<::online::FPSRayActive>();
  const Ref<::online::CharacterFootStep> steps = root->Add<::online::CharacterFootStep>();
  steps->audios = voice;
  for (const SoundPtr& step : art::VariantsOf(art::Sfx::kStep)) steps->FoodSteps.push_back(step);
  steps->Delay = 1.6f;
  return figure;
}

void BuildPlayer(Ref<Node> root, art::Outfit outfit) {
  const Figure figure = BuildFigure(root, outfit, Steering::kByPlayer);
  const art::Person& person = figure.person;
  const Ref<CharacterMotor> motor = root->Add<CharacterMotor>();
  motor->presets.clear();
  for (const BodyState& state : kBodyStates) motor->presets.push_back(state.motor);
  const Ref<::online::FPSController> control = root->Add<::online::FPSController>();
  if (!Input::IsTouchDevice())
    control->sensitivityX = control->sensitivityY = kMouseLookSensitivity;
  const Ref<::online::Crosshair> sight = root->Add<::online::Crosshair>();
  sight->CrosshairImg = ui::ReticleSprite(ui::Reticle::kCross);
  sight->CrosshairHit = ui::ReticleSprite(ui::Reticle::kHitMarker);
  sight->CrosshairZoomImg = ui::SpriteOf(art::ScopeOverlay(art::Reticle::kCrosshair));
  const Ref<::online::PlayerView> view = root->Add<::online::PlayerView>();
  view->FreeCamera = LoadTemplate(kFreeCameraTemplate);
  view->PlayerObjects = {person.renderer->node()};
  const Ref<::online::FPSCamera> rig = AddCameraRig(root);
  AddRiding(root);
  AddInventory(root, person, rig->FPSItemView);
  root->Add<::online::CharacterItemDroper>();
  root->Add<::online::CharacterLiving>();
  root->Add<::online::CharacterAnimation>();
}

void BuildPlayerBody(Ref<Node> root, art::Outfit outfit) {
  const Ref<Node> body = root->AddChild("Body");
  const art::Person person = art::BuildPerson(body, outfit, art::PersonPhysics::kRagdoll);
  art::GoLimp(person);
  root->Add<::online::RagdollReplace>();
}

void BuildFreeCamera(Ref<Node> root) {
  // It starts looking down a little, so that what it circles stands out against the ground.
  root->SetRotation(Euler(kFreeCameraPitch, 0, 0));
  root->Add<Camera>()->fieldOfView = 60;
  root->Add<AudioListener>();
  const Ref<::online::OrbitCamera> orbit = root->Add<::online::OrbitCamera>();
  if (!Input::IsTouchDevice()) orbit->xSpeed = kMouseOrbitSpeed;
}

std::string PlayerTemplateName(int outfit) {
  return std::string(kPlayerTemplate) + std::to_string(outfit);
}

void RegisterPlayerTemplates() {
  const auto player = [](art::Outfit outfit) {
    return [outfit](Ref<Node> root) { BuildPlayer(root, outfit); };
  };
  RegisterTemplate(std::string(kPlayerTemplate), player(art::kPlayerOutfits[0]));
  for (int place = 0; place < std::ssize(art::kPlayerOutfits); ++place) {
    const art::Outfit outfit = art::kPlayerOutfits[place];
    RegisterTemplate(PlayerTemplateName(place), player(outfit));
    RegisterTemplate(BodyTemplateName(outfit),
                     [outfit](Ref<Node> root) { BuildPlayerBody(root, outfit); });
  }
  RegisterTemplate(std::string(kFreeCameraTemplate), BuildFreeCamera);
}

}  // namespace content::online
