#include "content/art/gear/animal.h"
#include "content/art/gear/vehicles.h"
#include "content/art/modelling/modelling.h"
#include "content/art/modelling/palette.h"
#include "content/art/sounds/sounds.h"
#include "content/online/items/item_catalogue.h"
#include "content/online/wilds/wilds.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/net/network.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "online/framework/character/animal_character.h"
#include "online/framework/damage/hit_mark.h"
#include "online/framework/items/world_items.h"
#include "online/framework/sandbox/objects_spawner.h"
#include "online/framework/vehicles/car.h"
#include "online/framework/vehicles/car_control.h"
#include "online/framework/vehicles/car_damage.h"
#include "online/framework/vehicles/seat.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/world/scene_markers.h"
#include "online/framework/world/world_sounds.h"
#include "online/modes/ai_character_controller_nav.h"

namespace content {

using namespace engine;

namespace {

constexpr int kHitboxLayer = 8;
constexpr float kCarMass = 1100;
constexpr float kSuspension = 0.25f;  ///< Metres of wheel travel.
/// A seated rider stands this low in the car, so that only the upper body shows.
constexpr float kRiderDepth = 0.35f;
constexpr Vec3 kCarCentreOfMass{0, 0.45f, 0.1f};
constexpr float kCabinTop = 2;  ///< Metres above the ground, of the roll cage.
constexpr float kRideView = 7;  ///< Metres from a rider to the free camera.
constexpr std::string_view kBoarBodyTemplate = "OnlineBoarBody";
constexpr std::string_view kBoarTrailTemplate = "OnlineBoarTrail";
constexpr float kBoarTrot = 3;  ///< Metres a second while roaming and charging.
constexpr float kBoarRadius = 0.45f;
constexpr float kBoarHeight = 1.1f;
/// Metres that the way-finder may go ahead of its boar before it waits for it where it stands:
/// far enough that a boar trots after it at full pace.
constexpr float kBoarLead = 2;

void AddWheels(Ref<Node> root, const art::Car& look, ::online::CarControl& control) {
  Ref<Wheel>* wheels[] = {&control.Wheel_FL, &control.Wheel_FR, &control.Wheel_RL,
                          &control.Wheel_RR};
  for (int i = 0; i < 4; ++i) {
    const Vec3 hub = art::kCarHubs[static_cast<std::size_t>(i)];
    const Ref<Node> mount = root->AddChild("WheelMount", hub + Vec3(0, kSuspension * 0.6f, 0));
    const Ref<Wheel> wheel = mount->Add<Wheel>();
    wheel->radius = art::kCarWheelRadius;
    wheel->suspensionDistance = kSuspension;
    wheel->mass = 25;
    *wheels[i] = wheel;
    const Ref<::online::WheelAlignment> model =
        look.wheels[static_cast<std::size_t>(i)]->Add<::online::WheelAlignment>();
    model->CorrespondingCollider = wheel;
  }
  for (const auto& [left, right] : {std::pair{control.Wheel_FL, control.Wheel_FR},
                                    std::pair{control.Wheel_RL, control.Wheel_RR}}) {
    const Ref<::online::AntiRoll> bar = root->Add<::online::AntiRoll>();
    bar->WheelL = left;
    bar->WheelR = right;
  }
}

void AddSeats(Ref<Node> root) {
  for (std::size_t i = 0; i < art::kCarSeats.size(); ++i) {
    const Vec3 floor = art::kCarSeats[i];
    const Ref<Node> place =
        root->AddChild("Seat" + std::to_string(i + 1), {floor.x, floor.y - kRiderDepth, floor.z});
    const Ref<::online::Seat> seat = place->Add<::online::Seat>();
    seat->SeatID = "S" + std::to_string(i + 1);
    seat->IsDriver = i == 0;
    seat->FixRotation = true;
    // Seen from behind and above, the car and the road ahead show best.
    seat->ForceView = ::online::PlayerViewType::FreeView;
    seat->ViewDistance = kRideView;
  }
}

void BuildCar(Ref<Node> root, int colour) {
  root->Add<NetIdentity>();
  root->Add<RigidBody>(kCarMass)->SetAngularDrag(0.5f);
  root->Add<BoxCollider>(art::kCarBody.Size(), art::kCarBody.Centre());
  // Up to the roll cage, where a player standing by the car looks to get in.
  root->Add<BoxCollider>(Vec3(art::kCarBody.Size().x, kCabinTop - art::kCarBody.max.y, 3.2f),
                         Vec3(0, (kCabinTop + art::kCarBody.max.y) / 2, 0))
      ->SetTrigger(true);
  const Ref<AudioSource> engine = root->Add<AudioSource>(art::SoundOf(art::Sfx::kCarEngineLoop));
  engine->loop = true;
  engine->spatial = true;
  engine->playOnEnable = true;
  engine->mute = true;
  const art::Car look = art::AddCar(root, colour);
  const Ref<::online::BoundFX> knocks = root->Add<::online::BoundFX>();
  // Heard also when the engine is off and its own sound silent.
  knocks->Audiosource = root->AddChild("Knocks")->Add<AudioSource>();
  knocks->Audiosource->spatial = true;
  knocks->Sounds = {art::SoundOf(art::Sfx::kImpactMetal)};

  const Ref<::online::Car> car = root->Add<::online::Car>();
  car->VehicleName = "Car";
  car->HPmax = 255;
  car->HP = std::uint8_t{255};
  car->DestroyOnDead = false;
  const Ref<::online::CarControl> control = root->Add<::online::CarControl>();
  control->GearRatio = {2.5f, 2.0f, 1.6f, 1.3f};
  control->EngineTorque = 1500;
  control->SteerAngle = 30;
  control->COM = root->AddChild("CentreOfMass", kCarCentreOfMass);
  control->engineAudio = engine;
  AddWheels(root, look, *control);
  AddSeats(root);

  const Ref<Node> bumper = root->AddChild("Bumper", {0, 0.85f, art::kCarBody.max.z + 0.1f});
  bumper->Add<BoxCollider>(Vec3(art::kCarBody.Size().x + 0.2f, 0.7f, 0.5f))->SetTrigger(true);
  bumper->Add<::online::ColliderGizmo>()->color = Color::Hex(0xe0623c);
  const Ref<::online::CarDamage> clash = bumper->Add<::online::CarDamage>();
  clash->ClashSound = art::SoundOf(art::Sfx::kCarCrash);
  clash->ClashDamage = 4;
}

/// Roaming, trotting while it moves, and a charge with its tusks on "Attacking".
AnimatorGraphPtr BoarGraph() {
  static const AnimatorGraphPtr graph = [] {
    AnimatorLayer body{.name = "Body"};
    body.states = {
        {.name = "Idle", .clip = art::AnimalClip(art::AnimalMotion::kIdle)},
        {.name = "Trot",
         .clip = art::AnimalClip(art::AnimalMotion::kRun),
         .speed = kBoarTrot / art::kAnimalRunSpeed},
        {.name = "Attack", .clip = art::AnimalClip(art::AnimalMotion::kAttack)},
    };
    body.transitions = {
        {.to = "Attack", .when = {Condition::Trigger("Attacking")}, .fade = 0.1f},
        {.from = "Attack", .to = "Idle", .fade = 0.2f, .exitTime = 0.95f},
        {.from = "Idle", .to = "Trot", .when = {Condition::Equals("StateAnimation", 1)}},
        {.from = "Trot", .to = "Idle", .when = {Condition::Equals("StateAnimation", 0)}},
    };
    return Share(AnimatorGraph{.layers = {body}});
  }();
  return graph;
}

void AddBoarHitBoxes(const art::Animal& animal) {
  for (const auto& [bone, box] :
       {std::pair{animal.body, art::kAnimalBodyBox}, std::pair{animal.head, art::kAnimalHeadBox}}) {
    const Ref<Node> hit = bone->AddChild("HitBox");
    hit->SetLayer(kHitboxLayer);
    hit->Add<BoxCollider>(box.Size(), box.Centre());
    const Ref<::online::HitMark> mark = hit->Add<::online::HitMark>();
    mark->HitboxPhysicLayer = kHitboxLayer;
  }
  animal.head->Find("HitBox")->Get<::online::HitMark>()->DamageMult = 2;
}

/// What finds a boar's way over the navigation mesh, a little ahead of it; seen only when shown.
void BuildBoarTrail(Ref<Node> root) {
  const Ref<NavAgent> agent = root->Add<NavAgent>();
  agent->radius = kBoarRadius;
  const Ref<::online::NavAgent> follower = root->Add<::online::NavAgent>();
  follower->DistanceLimit = kBoarLead;
  root->Add<MeshRenderer>(art::BevelBox({0.15f, 0.6f, 0.15f}, 0.03f)
                              .Paint(art::palette::kAmber)
                              .At(0, 0.3f, 0)
                              .Share());
}

void BuildBoar(Ref<Node> root) {
  root->Add<NetIdentity>();
  const Vec3 middle(0, kBoarHeight / 2, 0);
  root->Add<CharacterController>(kBoarRadius, kBoarHeight, middle);
  // It walks and falls as a body of its own, and stands still while it bites.
  root->Add<CharacterMotor>()->presets = {
      {.Center = middle, .Height = kBoarHeight, .Redius = kBoarRadius}};
  const Ref<AudioSource> voice = root->Add<AudioSource>();
  voice->spatial = true;
  const art::Animal animal = art::AddAnimal(root);
  AddBoarHitBoxes(animal);
  root->Add<Animator>(BoarGraph());

  const Ref<::online::AnimalCharacter> boar = root->Add<::online::AnimalCharacter>();
  boar->HPmax = 60;
  boar->HP = std::uint8_t{60};
  // A bite reaches every hit box of a body within its reach, a dozen on a player: each bite takes
  // about a tenth of a player's health, not half.
  boar->Damage = 1;
  boar->DamageLength = 1.6f;
  // It closes in to bite from there, its snout at its prey's side rather than shoving into it.
  boar->PrimaryWeaponDistance = boar->DamageLength;
  boar->DamageOffset = {0, 0.6f, 0};
  boar->MovementPreset = {{.MoveSpeed = kBoarTrot, .MoveSpeedMax = art::kAnimalRunSpeed}};
  boar->DeadReplacement = LoadTemplate(kBoarBodyTemplate);
  for (const SoundPtr& cry : art::VariantsOf(art::Sfx::kAnimalCall)) boar->SoundPain.push_back(cry);
  for (const SoundPtr& call : art::VariantsOf(art::Sfx::kAnimalCall)) {
    boar->SoundIdle.push_back(call);
  }
  for (const SoundPtr& bite : art::VariantsOf(art::Sfx::kAnimalAttack)) {
    boar->DamageSound.push_back(bite);
  }
  root->Add<::online::FPSRayActive>();

  const Ref<::online::AICharacterControllerNav> brain =
      root->Add<::online::AICharacterControllerNav>();
  brain->Follower = LoadTemplate(kBoarTrailTemplate);
  brain->DistanceMoveTo = 12;
  brain->PatrolRange = 14;
  brain->AttackDelay = 1.2f;

  const Ref<::online::ItemDropAfterDead> meat = root->Add<::online::ItemDropAfterDead>();
  meat->Item = {LoadTemplate(online::ItemTemplateName(online::ItemIndexByName("Raw meat")))
                    ->Get<::online::ItemData>()};
  meat->DropNum = {2};
}

/// A boar that has fallen: it plays its death and stays a while.
void BuildBoarBody(Ref<Node> root) {
  art::AddAnimal(root);
  const Ref<ClipPlayer> fall =
      root->Add<ClipPlayer>(std::vector<ClipPtr>{art::AnimalClip(art::AnimalMotion::kDie)});
  fall->playOnEnable = true;
}

std::string CarTemplateName(int colour) {
  return std::string(kCarTemplate) + std::to_string(colour % art::kCarColourCount);
}

}  // namespace

void RegisterWildTemplates() {
  for (int colour = 0; colour < art::kCarColourCount; ++colour) {
    RegisterTemplate(CarTemplateName(colour), [colour](Ref<Node> root) { BuildCar(root, colour); });
  }
  RegisterTemplate(std::string(kBoarBodyTemplate), BuildBoarBody);
  RegisterTemplate(std::string(kBoarTrailTemplate), BuildBoarTrail);
  RegisterTemplate(std::string(kBoarTemplate), BuildBoar);
  Network::RegisterSpawnable(std::string(kBoarTemplate));
}

Ref<Node> AddCar(Vec3 at, float yaw, int colour) {
  return Instantiate(LoadTemplate(CarTemplateName(colour)), at, Euler(0, yaw, 0));
}

void AddBoarSpawner(Vec3 at, float size, int count) {
  const Ref<Node> spawner = CreateNode("BoarSpawner", at + Vec3(0, 2, 0));
  spawner->SetLocalScale({size, 1, size});
  spawner->Add<NetIdentity>();
  const Ref<::online::ObjectsSpawner> spawn = spawner->Add<::online::ObjectsSpawner>();
  spawn->Obj = {LoadTemplate(kBoarTemplate)};
  spawn->ObjMax = count;
  spawn->timeSpawn = 45;
}

}  // namespace content
