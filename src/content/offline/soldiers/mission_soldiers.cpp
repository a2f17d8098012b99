#include "content/offline/soldiers/mission_soldiers.h"

#include <fmt/format.h>

#include "content/art/effects/effects.h"
#include "content/art/gear/weapons.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/player/camera_rig.h"
#include "content/offline/player/first_person_player.h"
#include "content/offline/player/gun_handling.h"
#include "content/offline/soldiers/cover_nodes.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "offline/battle/effects/shell_eject.h"
#include "offline/battle/killcam/finalbullet.h"
#include "offline/battle/player/playercontroller.h"
#include "offline/battle/soldiers/ai_player_fly_controller.h"
#include "offline/battle/soldiers/dropzone_follower.h"
#include "offline/battle/soldiers/soldier_deaths.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/target_script.h"

namespace content {
namespace {

using offline::battle::AIplayerflycontroller;
using offline::battle::playercontroller;
using offline::battle::ShellEject;

constexpr int kFirstCount = 10;  ///< Soldiers of the first mission.
constexpr int kLastCount = 40;
constexpr int kFirstTarget = 2;
constexpr float kTargetShare = 0.3f;  ///< Of the soldiers beyond the first mission's.
/// Three body hits of the first gun; the health rises evenly to the last mission's.
constexpr int kFirstHealth = 84;
constexpr int kLastHealth = 150;

/// Divers come down within this of the fight's centre, in x and z: near enough for the first
/// shots to come soon after the landing.
constexpr float kDropRadius = 70;
/// The navigation mesh reaches this far round the fight's centre, and to the sides of the
/// helicopter's line; cover is used within it.
constexpr float kFightReach = 140;
constexpr float kNavigationBelow = 30;  ///< Metres under the fight's centre.
/// The mesh reaches north along the helicopter's line, over which a player who jumps early lands,
/// and where the soldiers then come down too.
constexpr float kHelicopterLine = 1650;
constexpr float kNavigationAbove = 150;
/// Team of the player for the soldiers' eyes, who fight teams 1 and 2.
constexpr int kPlayerTeam = 0;
constexpr Vec3 kPlayerAimPoint{0, 1.2f, 0};  ///< Where soldiers look for the player.

/// The kill-cam bullet leaves from just ahead of the eyes, the gun's muzzle at its back.
constexpr Vec3 kBulletStart{0, kEyeHeight - 0.1f, 0.6f};
constexpr Vec3 kFollowCamera{0.3f, 0.12f, -1.1f};  ///< From the bullet, behind and to the right.

MissionSoldierTables MakeTables() {
  MissionSoldierTables tables;
  for (int mission = 1; mission <= kBattlefieldMissions; ++mission) {
    const float rise = static_cast<float>(mission - 1) / (kBattlefieldMissions - 1);
    const int count =
        kFirstCount + static_cast<int>(std::lround(rise * (kLastCount - kFirstCount)));
    tables.enemyCounts.push_back(count);
    tables.targets.push_back(kFirstTarget +
                             static_cast<int>(std::lround((count - kFirstCount) * kTargetShare)));
    tables.health.push_back(kFirstHealth +
                            static_cast<int>(std::lround(rise * (kLastHealth - kFirstHealth))));
  }
  return tables;
}

bool WithinReach(Vec3 point, Vec3 centre, float reach) {
  return std::abs(point.x - centre.x) < reach && std::abs(point.z - centre.z) < reach;
}

/// Round the fight, as far as the divers may go.
engine::Rect DropzoneRound(Vec3 centre) {
  const engine::Rect& held = AIplayerflycontroller::kHeldArea;
  const Vec2 low = glm::max(Vec2(centre.x, centre.z) - kDropRadius, held.Min());
  const Vec2 high = glm::min(Vec2(centre.x, centre.z) + kDropRadius, held.Max());
  return engine::Rect::Between(low, high);
}

/// The controller comes before every soldier, which registers with it.
void AddController(const Battlefield& field, Vec3 centre) {
  const Ref<Node> node = engine::CreateNode("AI Controller");
  node->SetTag("AI Controller");
  for (const art::CoverSpot& spot : field.cover) {
    if (WithinReach(spot.position, centre, kFightReach)) AddCoverNode(node, spot);
  }
  // Fighters' own colliders are on the soldier layer, which sight looks past.
  node->Add<ostrel::ControllerScript>()->layerMask = engine::Layers(engine::kDefaultLayer);
  node->Add<offline::battle::SoldierDeaths>();
  node->Add<offline::battle::DropzoneFollower>();
  // After the controller, with which the links register; the mesh joins them up across walls.
  AddCrossingsByTurns(field.crossings, [centre](const art::Crossing& crossing) {
    return WithinReach(crossing.from, centre, kFightReach) &&
           WithinReach(crossing.to, centre, kFightReach);
  });
}

void AddNavigation(const Battlefield& field, Vec3 centre, int mission) {
  engine::NavMeshSettings navigation;
  navigation.area = {centre - Vec3(kFightReach, kNavigationBelow, kFightReach),
                     centre + Vec3(kFightReach, kNavigationAbove, kHelicopterLine)};
  navigation.agentRadius = 0.35f;
  navigation.cellSize = 0.3f;
  const std::string name = fmt::format("Ingame1-{}", GroundOfMission(mission).placeName);
  field.root->Add<engine::NavSurface>(name, navigation);
}

/// The soldiers' eyes see the player at its chest, from its landing on.
void MakePlayerATarget(const Ref<playercontroller>& player) {
  const Ref<Node> aim = player->node().AddChild("SoldierAimPoint", kPlayerAimPoint);
  const auto target = aim->Add<ostrel::TargetScript>();
  target->myTeamID = kPlayerTeam;
  target->alliedTeamsIDs = {kPlayerTeam};
  target->enemyTeamsIDs = {1, 2};
}

void AddKillCam(const Ref<playercontroller>& player) {
  const Ref<Node> set = player->Finalset;
  if (!set) return;
  const Ref<Node> bullet = set->AddChild("Finalbullet", kBulletStart);
  const auto cam = bullet->Add<offline::battle::Finalbullet>();
  cam->Bulletobj = bullet->Add<engine::RigidBody>(0.01f);
  cam->Bulletobj->SetKinematic(true);
  cam->Bulletobj->SetUseGravity(false);
  bullet->Add<engine::SphereCollider>(0.15f)->SetTrigger(true);
  const Ref<Node> round = bullet->AddChild("Round");
  round->Add<engine::MeshRenderer>(art::ShellCaseMesh());
  round->SetLocalScale(2);
  cam->Bullettransform = round;

  const Ref<Node> eye = bullet->AddChild("Followcamera", kFollowCamera);
  const auto follow = eye->Add<engine::Camera>();
  follow->depth = 5;
  follow->nearClip = 0.05f;
  follow->farClip = 1500;
  follow->cullingMask = engine::kAllLayers & ~engine::Layers(kFirstPersonLayer, kMapIconLayer);
  cam->Followcamera = follow;
  if (const Ref<Node> look = player->mycamera) {
    cam->Maincamera = look->Get<engine::Camera>();
    if (const Ref<Node> gun = look->Find("GunCamera"))
      cam->Weaponcamera = gun->Get<engine::Camera>();
  }
  if (player->weaponRoot) cam->Allanimators.push_back(player->weaponRoot->Get<engine::Animator>());

  // The shop's gun as the bullet leaves it, its muzzle just behind the round.
  for (const GunHandling& gun : kGunHandling) {
    const Ref<Node> model = bullet->AddChild(std::string(art::SpecOf(gun.weapon).name));
    model->SetLocalPosition(-art::SpecOf(gun.weapon).muzzle + Vec3(0, -0.04f, -0.05f));
    art::AddWeaponRenderer(model, gun.weapon);
    model->SetActive(false);
    cam->Allweapons.push_back(model);
  }
  cam->Source = bullet->Add<engine::AudioSource>();
  cam->Clips = {art::SoundOf(art::Sfx::kWhizz), art::SoundOf(art::Sfx::kImpactFlesh)};
}

/// A spent case in flight, seen by the gun camera alone, like the gun that throws it.
Ref<Node> ShellCaseTemplate() {
  return engine::Template("MissionShellCase", [](Ref<Node> root) {
    root->Add<engine::MeshRenderer>(art::ShellCaseMesh())->castsShadows = false;
    root->Add<engine::RigidBody>(0.01f)->SetAngularVelocity({0, 20, 12});
    root->SetTreeLayer(kFirstPersonLayer);
  });
}

/// Every gun in the hands throws its cases from its ejection port, outwards.
void AddShellEjects(const Ref<playercontroller>& player) {
  for (const Ref<Node>& gun : player->Allguns) {
    const Ref<Node> port = gun ? gun->FindDescendant("EjectionPort") : nullptr;
    if (!port) continue;
    // The thrower casts along its own -x, the port's outward side is its +x.
    const auto eject =
        port->AddChild("ShellEject", engine::kZero, engine::Euler(0, 180, 0))->Add<ShellEject>();
    eject->bulletCasing = ShellCaseTemplate();
  }
}

}  // namespace

const MissionSoldierTables& SoldierTablesOfMissions() {
  static const MissionSoldierTables tables = MakeTables();
  return tables;
}

void AddMissionSoldiers(const Battlefield& field, int mission) {
  const Vec3 centre = GroundOfMission(mission).fightCentre;
  AddController(field, centre);
  AddNavigation(field, centre, mission);
  AIplayerflycontroller::Dropzone = DropzoneRound(centre);
  if (const Ref<playercontroller> player = engine::FindFirst<playercontroller>()) {
    MakePlayerATarget(player);
    AddKillCam(player);
    AddShellEjects(player);
  }
}

}  // namespace content
