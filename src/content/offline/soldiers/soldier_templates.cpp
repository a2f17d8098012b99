/*
 * Turns a table of soldier kinds into complete AI soldiers: a figure with a gun, the scripts that
 * think, aim, shoot and take damage, and the mission's own parts. A build first creates the figure
 * and the scripts, then wires them to each other, so every reference has something to point to.
 * The muzzle node ties much of it together, being where shots, flashes and gun sounds start and
 * what the aim lines up. Templates carry no side; a soldier gets its team and enemies when it is
 * placed.
 */
#include "content/offline/soldiers/soldier_templates.h"

#include <fmt/format.h>

#include "content/art/effects/effects.h"
#include "content/art/gear/gun_sounds.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/people/motions.h"
#include "content/art/people/person.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/player/first_person_player.h"
#include "content/offline/soldiers/sky_divers.h"
#include "content/offline/soldiers/soldier_animator.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/scene.h"
#include "offline/battle/effects/muzzle_flash.h"
#include "offline/battle/soldiers/ai_properties.h"
#include "offline/battle/soldiers/check_map_object.h"
#include "offline/ostrel/animation_script.h"
#include "offline/ostrel/cover_finder_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/object_pool.h"
#include "offline/ostrel/rotate_to_aim_gun_script.h"
#include "offline/ostrel/sound_script.h"
#include "offline/ostrel/target_script.h"

namespace content {
namespace {

using AIType = ostrel::BaseScript::AIType;
using Bullettype = offline::battle::AIproperties::Bullettype;
using art::Outfit;
using art::Weapon;

constexpr float kStoppingDistance = 0.5f;  ///< Metres.
constexpr float kThrowLength = 1.2f;       ///< Seconds of the throwing clip.
/// Any hit above this suppresses; once full again the soldier fires from its cover again.
constexpr float kSuppressionShields = 1;
constexpr float kNameHeight = 2.15f;     ///< Metres above the feet.
constexpr float kNameSize = 0.22f;       ///< Metres of an em.
constexpr float kSuppressedSeconds = 2;  ///< From the last hit to the shields' regrowth.

// The order is the numbering: entry 0 is "Character1" and also the sky-diver "InitialCharacter1",
// so moving a row changes both alike. Fields a row leaves out take the defaults of SoldierKind.
// Damage is set against rate of fire: the Heavy's 6 times 0.7 gives 4.2, the Marksman's 0.8 times
// 3.5 gives 2.8.
constexpr SoldierKind kKinds[] = {
    {.name = "Rifleman",
     .outfit = Outfit::kRifleman,
     .weapon = Weapon::kDrover,
     .type = AIType::Tactical,
     .oddsToThrowGrenade = 0.15f},
    {.name = "Raider",
     .outfit = Outfit::kRaider,
     .weapon = Weapon::kTinker,
     .type = AIType::Berserker,
     .rateOfFire = 4,
     .inaccuracy = 5,
     .oddsToThrowGrenade = 0.2f,
     .runSpeed = 4.5f},
    {.name = "Commando",
     .outfit = Outfit::kCommando,
     .weapon = Weapon::kWarden,
     .type = AIType::Skirmish,
     .rateOfFire = 3,
     .shotsPerBurst = 3,
     .maxRoundsPerVolley = 12,
     .oddsToThrowGrenade = 0.25f},
    {.name = "Heavy",
     .outfit = Outfit::kHeavy,
     .weapon = Weapon::kHarrow,
     .type = AIType::Tactical,
     .health = 80,
     .rateOfFire = 6,
     .maxRoundsPerVolley = 16,
     .inaccuracy = 5,
     .runSpeed = 3.5f,
     .damageToPlayer = 0.7f},
    {.name = "Officer",
     .outfit = Outfit::kOfficer,
     .weapon = Weapon::kStoat,
     .type = AIType::Tactical,
     .oddsToThrowGrenade = 0.25f},
    {.name = "Marksman",
     .outfit = Outfit::kMarksman,
     .weapon = Weapon::kHeron,
     .type = AIType::Tactical,
     .rateOfFire = 0.8f,
     .maxRoundsPerVolley = 3,
     .inaccuracy = 1,
     .damageToPlayer = 3.5f},
    {.name = "Scout",
     .outfit = Outfit::kScout,
     .weapon = Weapon::kMoth,
     .type = AIType::Skirmish,
     .rateOfFire = 4,
     .inaccuracy = 4.5f,
     .runSpeed = 4.5f},
    {.name = "Sapper",
     .outfit = Outfit::kSapper,
     .weapon = Weapon::kThresher,
     .type = AIType::Berserker,
     .rateOfFire = 1,
     .pelletsPerShot = 6,
     .maxRoundsPerVolley = 4,
     .inaccuracy = 6,
     .oddsToThrowGrenade = 0.5f,
     .damageToPlayer = 2},
    {.name = "Militia",
     .outfit = Outfit::kMilitia,
     .weapon = Weapon::kDrover,
     .type = AIType::Skirmish,
     .inaccuracy = 4.5f,
     .oddsToThrowGrenade = 0.25f},
    {.name = "Trooper",
     .outfit = Outfit::kTrooper,
     .weapon = Weapon::kReeve,
     .type = AIType::Tactical,
     .rateOfFire = 2.5f,
     .oddsToThrowGrenade = 0.15f},
};

// Families without a case, shotguns and snipers among them, are held as long guns. The result also
// picks the animator graph.
art::Hold HoldOf(Weapon weapon) {
  switch (art::SpecOf(weapon).family) {
    case art::WeaponFamily::kPistol:
      return art::Hold::kPistol;
    case art::WeaponFamily::kLauncher:
      return art::Hold::kLauncher;
    default:
      return art::Hold::kLongGun;
  }
}

// Pistols and launchers have no case here and count as rifles.
Bullettype BulletOf(Weapon weapon) {
  switch (art::SpecOf(weapon).family) {
    case art::WeaponFamily::kShotgun:
      return Bullettype::Shotgun;
    case art::WeaponFamily::kSubMachineGun:
      return Bullettype::Smg;
    case art::WeaponFamily::kSniper:
      return Bullettype::Sniper;
    default:
      return Bullettype::Rifle;
  }
}

// An eight-cornered disc of radius about 1: a slanting corner at 0.7 and 0.7 lies 0.99 from the
// middle. The icon scales it by 3, so the dot is about 6 metres across on the map. The cache name
// lets all soldiers share one mesh.
engine::MeshPtr MapDotMesh() {
  return art::CachedMesh("Offline/SoldierMapDot", [] {
    art::Shape dot = art::ExtrudeZ({{0, 1},
                                    {0.7f, 0.7f},
                                    {1, 0},
                                    {0.7f, -0.7f},
                                    {0, -1},
                                    {-0.7f, -0.7f},
                                    {-1, 0},
                                    {-0.7f, 0.7f}},
                                   0.2f);
    // White, for the side's colour that the icon gives it.
    return dot.Paint(engine::kWhite).Glow();
  });
}

/// A flame at the muzzle that flickers and turns about the barrel while the soldier fires.
Ref<Node> AddGunFlash(Ref<Node> muzzle) {
  // Its own y axis runs along the barrel, about which it turns.
  const Ref<Node> effects = muzzle->AddChild("Guneffects", engine::kZero, engine::Euler(90, 0, 0));
  // Undoes the parent's quarter turn, so the flame points as if it hung from the muzzle directly
  // while its parent can still spin about the barrel.
  const Ref<Node> flame = effects->AddChild("Flame", engine::kZero, engine::Euler(-90, 0, 0));
  flame->Add<engine::MeshRenderer>(art::MuzzleFlashMesh())->castsShadows = false;
  flame->SetLocalScale(0.3f);
  effects->Add<offline::battle::MuzzzleFlash1>();
  return effects;
}

/// The mission's glue: bullet, gun flash, footsteps and the red dot on the minimap.
void AddMissionParts(Ref<Node> root, const SoldierKind& kind, Ref<engine::Animator> animator,
                     Ref<Node> muzzle) {
  const auto properties = root->Add<offline::battle::AIproperties>();
  // This flame belongs to the soldier and stays on its gun; it is separate from the muzzle flash
  // that the gun script draws from the pool.
  properties->Guneffects = AddGunFlash(muzzle);
  properties->_Currentbullettype = BulletOf(kind.weapon);
  properties->AIanim = animator;
  properties->Damagetoplayer = kind.damageToPlayer;
  properties->Stopingdistance = kStoppingDistance;
  // Footsteps get a source on a child node, apart from the voice on the root and the shots at the
  // muzzle, so that none of them cuts off another.
  properties->BotAudiosource = root->AddChild("Steps")->Add<engine::AudioSource>();
  properties->BotAudiosource->spatial = true;
  for (const engine::SoundPtr& step : art::VariantsOf(art::Sfx::kStep)) {
    properties->Movesounds.push_back(step);
  }
  const Ref<Node> icon = root->AddChild("MapIcon");
  // Above roofs and trees, lying flat under the map camera.
  icon->AddChild("Dot", {0, 25, 0}, engine::Euler(90, 0, 0))
      ->Add<engine::MeshRenderer>(MapDotMesh())
      ->node()
      .SetLocalScale(3);
  // Set after the dot is added, so that the dot is on the map layer along with its parent.
  icon->SetTreeLayer(kMapIconLayer);
  const auto map = root->Add<offline::battle::CheckMapobject>();
  map->Iconobj = icon;
  // The kind's name over the helmet, in the map dot's colour.
  const Ref<Node> name = root->AddChild("Nametext", {0, kNameHeight, 0});
  const auto label = name->Add<engine::TextMesh>(std::string(kind.name), kNameSize);
  label->castsShadows = false;
  map->Nametext = name;
  // Without a mesh there is nothing to measure and both half sizes keep their defaults. Otherwise
  // a name 0.8 metres wide gives a half width of 0.4.
  if (const engine::MeshPtr& mesh = label->GetMesh()) {
    const Vec3 size = mesh->ComputeBounds().Size();
    map->Namehalfwidth = size.x / 2;
    map->Namehalfheight = size.y / 2;
  }
}

List<ostrel::SoundClip> Calls(art::Sfx sfx) {
  List<ostrel::SoundClip> clips;
  for (const engine::SoundPtr& sound : art::VariantsOf(sfx)) clips.push_back({sound, 1});
  return clips;
}

/// Head shots count double, limbs a little less.
float DamageMultiplierOf(std::string_view bone) {
  // The head must match by its whole name, while limbs match by part of theirs, so left and right
  // need no separate cases.
  if (bone == "NeckHead") return 2;
  // The search minds capitals: "Forearm" holds a small "arm", so looking for "Arm" misses it and
  // it needs its own test. With these factors a hit of 20 counts 40 on the head, 15 on a shin and
  // 20 on a bone that matches nothing.
  if (bone.find("Arm") != std::string_view::npos || bone.find("Shin") != std::string_view::npos ||
      bone.find("Forearm") != std::string_view::npos) {
    return 0.75f;
  }
  return 1;
}

/// What a soldier's scripts are wired to: its animated figure and its gun's muzzle.
struct SoldierFigure {
  Ref<Node> bodyNode;
  Ref<engine::Animator> animator;
  art::Person person;
  Ref<Node> muzzle;
  Ref<engine::AudioSource> gunSource;
};

/// The scripts of a soldier's brain, all on its root.
struct SoldierScripts {
  Ref<ostrel::BaseScript> brain;
  Ref<ostrel::HealthScript> health;
  Ref<ostrel::GunScript> gun;
  Ref<ostrel::RotateToAimGunScript> aim;
  Ref<ostrel::SoundScript> voice;
  Ref<ostrel::AnimationScript> body;
  // Null for the other types, so test it before use.
  Ref<ostrel::CoverFinderScript> coverFinder;  ///< Of a tactical soldier only.
  Ref<ostrel::TargetScript> eyes;
};

/// How it walks the navigation mesh, and the voice on its root.
void AddWalking(Ref<Node> root) {
  const auto agent = root->Add<engine::NavAgent>();
  agent->radius = 0.35f;
  agent->height = art::kPersonHeight;
  agent->angularSpeed = 540;
  agent->acceleration = 12;
  // The agent does not cross links by itself, which leaves the low walls to the soldier's scripts
  // and their "Vault" and "Leap" motions.
  agent->autoTraverseLinks = false;
  // The agent, the mission properties and the brain all take this distance from one constant.
  // Change the constant and not a single use, or the brain would restore a different distance on
  // leaving cover than the agent began with.
  agent->stoppingDistance = kStoppingDistance;
  // This must stay the only audio source on the root itself, since WireVoice fetches it by type.
  root->Add<engine::AudioSource>()->spatial = true;
}

SoldierFigure AddFigure(Ref<Node> root, const SoldierKind& kind) {
  const art::Hold hold = HoldOf(kind.weapon);
  const Ref<Node> bodyNode = root->AddChild("Body");
  bodyNode->SetLayer(kSoldierLayer);
  // The run speed is the animator's unit, so a "Forwards" of 1 means 4.5 for a Raider and 3.5 for
  // a Heavy. The brain gets the same figure, which keeps the steps in time with the ground
  // covered.
  const auto animator = bodyNode->Add<engine::Animator>(SoldierAnimator(hold, kind.runSpeed));
  const art::Person person = art::BuildPerson(bodyNode, kind.outfit, art::PersonPhysics::kRagdoll);
  const Ref<Node> gunNode = person.gunSocket->AddChild("Gun");
  art::AddWeaponRenderer(gunNode, kind.weapon);
  // A child of the gun, so it follows the hand and the aim, and whatever starts here leaves from
  // the barrel's end.
  const Ref<Node> muzzle = gunNode->AddChild("Muzzle", art::SpecOf(kind.weapon).muzzle);
  const auto gunSource = muzzle->Add<engine::AudioSource>();
  gunSource->spatial = true;
  gunSource->maxDistance = 250;
  return {bodyNode, animator, person, muzzle, gunSource};
}

// Only creates the scripts; the Wire functions connect them afterwards. Several refer to each
// other, as the brain and the gun do, so all must exist before the first is wired.
SoldierScripts AddScripts(Ref<Node> root, const SoldierKind& kind) {
  const auto brain = root->Add<ostrel::BaseScript>();
  const auto health = root->Add<ostrel::HealthScript>();
  const auto gun = root->Add<ostrel::GunScript>();
  const auto aim = root->Add<ostrel::RotateToAimGunScript>();
  const auto voice = root->Add<ostrel::SoundScript>();
  const auto body = root->Add<ostrel::AnimationScript>();
  Ref<ostrel::CoverFinderScript> coverFinder;
  // The same test switches on advanced cover in WireBrain. Keep the two together, or a soldier
  // would be told to use cover with no script to find it.
  if (kind.type == AIType::Tactical) coverFinder = root->Add<ostrel::CoverFinderScript>();
  // The eyes come last: they register with the controller, which refreshes every brain at once.
  const auto eyes = root->Add<ostrel::TargetScript>();
  return {brain, health, gun, aim, voice, body, coverFinder, eyes};
}

void WireBrain(const SoldierScripts& soldier, const SoldierKind& kind) {
  soldier.brain->gunScript = soldier.gun;
  soldier.brain->audioScript = soldier.voice;
  soldier.brain->headLookScript = soldier.aim;
  soldier.brain->animationScript = soldier.body;
  // Stays null for a soldier that is not tactical.
  soldier.brain->coverFinderScript = soldier.coverFinder;
  soldier.brain->myAIType = kind.type;
  // Those who take cover lean round its corners, or rise over it, to fire.
  soldier.brain->useAdvancedCover = kind.type == AIType::Tactical;
  soldier.brain->myIdleBehaviour = ostrel::BaseScript::IdleBehaviour::Wander;
  soldier.brain->wanderDiameter = 16;
  soldier.brain->runSpeed = kind.runSpeed;
  soldier.brain->sprintSpeed = art::kSprintSpeed;
  soldier.brain->alertSpeed = 3;
  soldier.brain->idleSpeed = art::kWalkSpeed;
  soldier.brain->dodgingSpeed = 5;
  soldier.brain->minDistToTargetIfNotInCover = 12;
  // Names the pool slot from which the grenade comes, and must be one that FillSoldierPool fills
  // with grenades.
  soldier.brain->grenadePoolIndex = ostrel::pool::kFirstGrenade;
  // The grenade leaves the hand where the throwing arm lets go, and the throw ends with its clip.
  soldier.brain->grenadeDelay = art::kThrowReleaseTime;
  // Delay and remainder add up to the 1.2 seconds of the clip, so a later release shortens the
  // rest by as much. The release time must not exceed the clip's length, or the remainder would be
  // negative.
  soldier.brain->remainingAnimDelay = kThrowLength - art::kThrowReleaseTime;
  soldier.brain->origAgentStoppingDist = kStoppingDistance;  // What leaving cover restores.
}

void WireHealth(const SoldierScripts& soldier, const SoldierKind& kind,
                const SoldierFigure& figure) {
  soldier.health->health = kind.health;
  // Shields stop no damage here: they measure suppression. A hit drains them and keeps the
  // soldier down behind its cover until they have grown back, and it then fires from there again.
  soldier.health->shields = kSuppressionShields;
  soldier.health->timeBeforeShieldRegen = kSuppressedSeconds;
  soldier.health->myAIBaseScript = soldier.brain;
  soldier.health->myTargetScript = soldier.eyes;
  soldier.health->rotateToAimGunScript = soldier.aim;
  soldier.health->animator = figure.animator;
  soldier.health->gunScript = soldier.gun;
  soldier.health->staggerThreshhold = 12;
  soldier.health->staggerOdds = 0.3f;
  for (const Ref<engine::RigidBody>& part : figure.person.bodies)
    soldier.health->rigidbodies.push_back(part);
  // Every hit collider of the figure gets a HitBox that points back to the one health script. A
  // hit on any bone thus draws on the same health, scaled by that bone's factor.
  for (const Ref<engine::Collider>& part : figure.person.hitBoxes) {
    soldier.health->collidersToEnable.push_back(part);
    Node& bone = part->node();
    bone.SetTag("HitBox");
    const auto box = bone.Add<ostrel::HitBox>();
    box->myScript = soldier.health;
    // The factor depends on the node's name, so renaming a bone in the figure can quietly turn a
    // head shot into an ordinary hit.
    box->damageMultiplyer = DamageMultiplierOf(bone.Name());
  }
}

void WireGun(Ref<Node> root, const SoldierScripts& soldier, const SoldierKind& kind,
             const SoldierFigure& figure) {
  soldier.gun->myAIBaseScript = soldier.brain;
  soldier.gun->animationScript = soldier.body;
  soldier.gun->audioSource = figure.gunSource;
  soldier.gun->bulletObject = root;  // A switch: the bullets come from the pool.
  // Another mark that is not null: the flash comes from the pool and appears at the muzzle set
  // below.
  soldier.gun->muzzleFlash = root;
  soldier.gun->muzzleFlashSpawn = figure.muzzle;
  soldier.gun->bulletSpawn = figure.muzzle;
  // Grenades leave from the left hand, as the other holds the gun.
  soldier.gun->grenadeSpawn = figure.person.leftHandSocket;
  soldier.gun->bulletSound = art::ShotSoundOf(kind.weapon);
  soldier.gun->reloadSound = art::ReloadSoundOf(kind.weapon);
  soldier.gun->rateOfFire = kind.rateOfFire;
  soldier.gun->shotsPerBurst = kind.shotsPerBurst;
  soldier.gun->pelletsPerShot = kind.pelletsPerShot;
  soldier.gun->maxRoundsPerVolley = kind.maxRoundsPerVolley;
  soldier.gun->inaccuracy = kind.inaccuracy;
  // The same for each kind, whatever its weapon. At full volleys of 16, a Heavy gets through it
  // during its second volley.
  soldier.gun->bulletsUntilReload = 30;
  soldier.gun->soundRadius = 40;
  // With odds of 0 the secondary object stays unset, so the kind has nothing to throw. Where it is
  // set, the root is once more only a mark, and the grenade itself comes from the pool slot given
  // to the brain.
  if (kind.oddsToThrowGrenade > 0) {
    soldier.gun->secondaryFireObject = root;
    soldier.gun->oddsToSecondaryFire = kind.oddsToThrowGrenade;
  }
}

void WireAim(const SoldierScripts& soldier, const SoldierFigure& figure) {
  // Turning the spine carries the arms and the gun along, so the muzzle comes to bear on the
  // target while the legs keep their own motion.
  soldier.aim->spineBone = figure.person[art::Bone::kSpine];
  soldier.aim->bulletSpawnTransform = figure.muzzle;
  soldier.aim->useHighQualityAiming = true;
  soldier.aim->maximumRotationAngles = {70, 90, 30};
}

void WireVoice(Ref<Node> root, const SoldierScripts& soldier) {
  // Finds the source that AddWalking put on the root, so AddWalking must have run before.
  soldier.voice->audioSource = root->Get<engine::AudioSource>();
  soldier.voice->damagedAudio = Calls(art::Sfx::kCallHurt);
  // There is no call of its own for suppression, which borrows the cry of pain, nor for reloading,
  // which borrows the call for cover.
  soldier.voice->suppressedAudio = Calls(art::Sfx::kCallHurt);
  soldier.voice->deathAudio = Calls(art::Sfx::kCallDeath);
  soldier.voice->spottedTargetAudio = Calls(art::Sfx::kCallSpotted);
  soldier.voice->coverAudio = Calls(art::Sfx::kCallCover);
  soldier.voice->reloadAudio = Calls(art::Sfx::kCallCover);
}

void WireBody(const SoldierScripts& soldier, const SoldierFigure& figure) {
  soldier.body->myBaseScript = soldier.brain;
  soldier.body->myAIBodyTransform = figure.bodyNode;
  soldier.body->gunScript = soldier.gun;
  soldier.body->animator = figure.animator;
  soldier.body->rotateGunScript = soldier.aim;
  // Keep these in step with the "Vault" and "Leap" motions of the animator, or the crossing and
  // the movement of the body end at different times.
  soldier.body->vaultAnimationLength = 1.2f;
  soldier.body->leapAnimationLength = 1.2f;
}

void WireCoverFinder(ostrel::CoverFinderScript& coverFinder) {
  // The nearest distance must stay below the farthest, or no cover could satisfy both.
  coverFinder.minCoverDistFromEnemy = 8;
  coverFinder.maxCoverDistFromEnemy = 45;
  coverFinder.defendingDist = 30;
}

void WireEyes(const SoldierScripts& soldier, const SoldierFigure& figure) {
  soldier.eyes->myAIBaseScript = soldier.brain;
  // The soldier sees from its head but offers its chest to others as the point to look for and aim
  // at, the middle of the body being easier to hit than the head.
  soldier.eyes->eyeTransform = figure.person.headSocket;
  soldier.eyes->targetObjectTransform = figure.person.chestSocket;
  soldier.eyes->myLOSTarget = figure.person.chestSocket;
}

// The order matters: walking puts the voice's source on the root, and figure and scripts must both
// exist before the wiring that joins them. Among the Wire functions, each fills in one script and
// its links.
void BuildSoldier(Ref<Node> root, const SoldierKind& kind) {
  AddWalking(root);
  const SoldierFigure figure = AddFigure(root, kind);
  const SoldierScripts scripts = AddScripts(root, kind);
  WireBrain(scripts, kind);
  WireHealth(scripts, kind, figure);
  WireGun(root, scripts, kind, figure);
  WireAim(scripts, figure);
  WireVoice(root, scripts);
  WireBody(scripts, figure);
  if (scripts.coverFinder) WireCoverFinder(*scripts.coverFinder);
  AddMissionParts(root, kind, figure.animator, figure.muzzle);
  WireEyes(scripts, figure);
}

std::string TemplateName(int index) { return fmt::format("Character{}", index); }

}  // namespace

std::span<const SoldierKind> SoldierKinds() { return kKinds; }

// Registers the sky-divers too, so one call makes both forms of every kind known: the one that
// falls and the one that replaces it on the ground.
void RegisterSoldierTemplates() {
  RegisterSkyDiverTemplates();
  for (int index = 1; index <= static_cast<int>(std::size(kKinds)); ++index) {
    // The builder reads the table when it runs, which is sound at any later time because the table
    // is a constant that lasts as long as the program.
    engine::RegisterTemplate(TemplateName(index),
                             [index](Ref<Node> root) { BuildSoldier(root, kKinds[index - 1]); });
  }
}

Ref<Node> SoldierTemplate(int index) {
  // A number out of range gives the nearest kind instead of reading past the table: 0 becomes 1,
  // and 14 becomes 10.
  const int kind = std::clamp(index, 1, static_cast<int>(std::size(kKinds)));
  // Passes the builder along with the name, with the same body as the registered one, so both ways
  // lead to the same soldier.
  return engine::Template(TemplateName(kind),
                          [kind](Ref<Node> root) { BuildSoldier(root, kKinds[kind - 1]); });
}

// Sides are set on the placed copy and not on the template, so one kind can fight for either team.
Ref<Node> PlaceSoldier(int index, Vec3 position, Quat rotation, int team, List<int> enemies) {
  const Ref<Node> soldier = engine::Instantiate(SoldierTemplate(index), position, rotation);
  const auto eyes = soldier->Get<ostrel::TargetScript>();
  // A soldier counts its own team as its allies. Both lists are filled before SetNewTeam is
  // called, so anything that call works out from them sees the new sides.
  eyes->alliedTeamsIDs = {team};
  eyes->enemyTeamsIDs = std::move(enemies);
  eyes->SetNewTeam(team);
  // Each bone has a HitBox of its own, so the flag must go on all of them, and on the gun as well.
  // It is set whatever the team number is.
  for (const auto& box : soldier->GetAllInChildren<ostrel::HitBox>()) box->IsAITeam = true;
  soldier->Get<ostrel::GunScript>()->IsAITeam = true;
  return soldier;
}

}  // namespace content
