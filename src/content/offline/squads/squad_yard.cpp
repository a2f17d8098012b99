#include "content/offline/squads/squad_yard.h"

#include "content/art/effects/effects.h"
#include "content/art/land/daylight.h"
#include "content/art/land/land.h"
#include "content/art/land/land_plan.h"
#include "content/art/modelling/mesh_cache.h"
#include "content/art/modelling/palette.h"
#include "content/art/modelling/solids.h"
#include "content/art/sounds/sounds.h"
#include "content/offline/soldiers/cover_nodes.h"
#include "content/offline/soldiers/soldier_pool.h"
#include "content/offline/soldiers/soldier_templates.h"
#include "content/offline/soldiers/walled_yard.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "offline/battle/soldiers/squad_member_setter.h"
#include "offline/ostrel/command_center.h"
#include "offline/ostrel/controller_script.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/dismemberment_script.h"
#include "offline/ostrel/dynamic_object_script.h"
#include "offline/ostrel/effect_scripts.h"
#include "offline/ostrel/explosion_script.h"
#include "offline/ostrel/explosive_barrel_script.h"
#include "offline/ostrel/gun_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/spawner_script.h"
#include "offline/ostrel/target_script.h"
#include "offline/ostrel/watching_camera.h"

namespace content {
namespace {

using art::PropKind;
using Idle = ostrel::BaseScript::IdleBehaviour;

constexpr int kRaiders = 1;  ///< The waves, from the south.
constexpr int kSquad = 2;    ///< The captain's men, in the north.

constexpr Vec2 kMuster{0, 30};     ///< Where the squad waits.
constexpr Vec2 kHeldGround{0, 6};  ///< What it defends, and what the raiders make for.
constexpr float kHeldRadius = 22;  ///< Metres.
constexpr int kCaptainKind = 4;
constexpr float kCaptainHealth = 18;  ///< He leads from the front, and may well fall.
/// The others outlast a few waves, where a soldier of the missions would fall to the first.
constexpr float kSquadHealth = 100;
constexpr Vec2 kSquadPosts[] = {{-6, 33}, {-3, 35}, {3, 35}, {6, 33}};
constexpr int kSquadKinds[] = {1, 5, 3, 7};
/// Round the low wall at either end and into the raiders' side.
constexpr Vec2 kFlankRoutes[][3] = {{{-24, 8}, {-24, -6}, {-12, -18}},
                                    {{24, 8}, {24, -6}, {12, -18}}};
constexpr Vec2 kSuppressingPositions[] = {{-2, 14}, {4, 14}};
constexpr Vec2 kSpawnPoints[] = {{-16, -32}, {16, -32}};
/// Soldier kinds of each wave.
constexpr int kWaves[][4] = {{2, 6, 8, 10}, {3, 9, 5, 1}};
constexpr Vec2 kBarrels[] = {{-9, -7}, {-7.6f, -7.8f}, {-6.2f, -7}, {-4.8f, -7.8f}};
constexpr Vec2 kExploder{-8, 9};  ///< The charge's handle, north of the wall.
constexpr Vec2 kPushCrate{14, 8};
constexpr float kCrateSlide = 2.5f;  ///< Metres from where the crate stood to the cover behind it.
constexpr std::string_view kSeverableParts[] = {"NeckHead", "LeftForearm", "RightForearm"};

art::Layout YardLayout() {
  art::Layout yard = WalledYardGround();
  // A low wall across the middle, with a gap, that flankers vault.
  yard.AddRun(PropKind::kStoneWall, {-32, 0}, {-6, 0});
  yard.AddRun(PropKind::kStoneWall, {6, 0}, {32, 0});
  yard.AddRun(PropKind::kSandbags, {-4, 12}, {6, 12});
  yard.AddRun(PropKind::kSandbags, {-5, -13}, {3, -13});
  yard.AddNest({-20, -16}, 0);
  yard.AddNest({20, 18}, 180);
  yard.props.push_back({PropKind::kContainer, {-30, 20}, 90});
  yard.props.push_back({PropKind::kContainer, {30, -20}, 90, 1});
  yard.props.push_back({PropKind::kTruckWreck, {-10, 24}, -20});
  yard.props.push_back({PropKind::kCarWreck, {10, -22}, 30});
  yard.props.push_back({PropKind::kCrateStack, {-14, -26}, 15});
  yard.props.push_back({PropKind::kTankTrap, {0, -4}, 45});
  AddYardWalls(yard);
  yard.props.push_back({PropKind::kWatchtower, {40, 35}, 225});
  yard.props.push_back({PropKind::kBunker, {0, 50}, 180});
  return yard;
}

art::Land& YardLand() {
  static art::Land land(WalledYardLand(11, YardLayout()));
  return land;
}

Vec3 Ground(Vec2 at) { return YardLand().Plan().OnGround(at); }

Ref<Node> Marker(const std::string& name, Vec2 at) { return engine::CreateNode(name, Ground(at)); }

/// Takes the body part that it is put on off the body: the part shrinks to nothing, so that the
/// skin bound to it goes with it, and the burst stays where the part was.
class SeveredPart : public engine::Component {
 public:
  static constexpr float kLeftOver = 0.01f;  ///< Scale; none at all would leave no shape.

  /// By then the burst hangs from the part.
  void OnStart() override {
    const Ref<Node> part = node().Parent();
    if (!part) return;
    node().SetParent(nullptr);
    part->SetLocalScale(kLeftOver);
  }
};

/// A burst of blood where a part was blown off, and its sound.
Ref<Node> SeveringTemplate() {
  return engine::Template("SquadYardSevering", [](Ref<Node> root) {
    art::AddBloodSpray(root);
    root->Add<SeveredPart>();
    const auto impact = root->Add<ImpactScript>();
    impact->despawnTimer = 3;
    impact->impactSounds = art::VariantsOf(art::Sfx::kImpactFlesh);
    impact->audioSource = root->Add<engine::AudioSource>();
    impact->audioSource->spatial = true;
  });
}

engine::MaterialPtr MaimedLook() {
  static const engine::MaterialPtr look = engine::Share({.color = engine::Color::Hex(0xC09088)});
  return look;
}

/// The shot or blast that kills a soldier takes off his head or a forearm, where it struck.
void AddDismemberment(Node& soldier) {
  for (const Ref<ostrel::HitBox>& box : soldier.GetAllInChildren<ostrel::HitBox>()) {
    if (std::ranges::find(kSeverableParts, box->node().Name()) == std::end(kSeverableParts)) {
      continue;
    }
    const auto maim = box->node().Add<ostrel::DismembermentScript>();
    maim->myHitBox = box;
    maim->materialSet = MaimedLook();
    maim->myRenderer = soldier.GetInChildren<engine::SkinnedMeshRenderer>();
    maim->effect = SeveringTemplate();
    maim->effectSpawn = box->node();
    maim->shouldParentEffectToSpawn = true;
  }
}

/// A soldier's own setup for a side: its team, its enemies and where it goes while idle.
void Enlist(Node& soldier, int team, int enemy, Ref<Node> goal) {
  const auto eyes = soldier.Get<ostrel::TargetScript>();
  eyes->alliedTeamsIDs = {team};
  eyes->enemyTeamsIDs = {enemy};
  eyes->myTeamID = team;
  for (const auto& box : soldier.GetAllInChildren<ostrel::HitBox>()) box->IsAITeam = true;
  soldier.Get<ostrel::GunScript>()->IsAITeam = true;
  const auto brain = soldier.Get<ostrel::BaseScript>();
  brain->myIdleBehaviour = Idle::MoveToTransform;
  brain->keyTransform = goal;
  AddDismemberment(soldier);
}

/// The raiders of a wave, as templates that carry their team and their goal.
ostrel::SpawnerScript::Wave RaiderWave(std::span<const int> kinds, Ref<Node> goal) {
  const Ref<Node> holder = engine::CreateSceneTemplate("Raiders");
  ostrel::SpawnerScript::Wave wave;
  for (int kind : kinds) {
    const Ref<Node> raider = engine::Instantiate(SoldierTemplate(kind), holder);
    Enlist(*raider, kRaiders, kSquad, goal);
    wave.agents.push_back(raider);
  }
  return wave;
}

void AddSpawner(Ref<Node> goal) {
  const auto spawner = engine::CreateNode("WaveSpawner")->Add<ostrel::SpawnerScript>();
  for (Vec2 at : kSpawnPoints) spawner->spawnPoints.push_back(Marker("SpawnPoint", at));
  for (const auto& kinds : kWaves) spawner->waves.push_back(RaiderWave(kinds, goal));
  spawner->spawnPointDiameter = 8;
  spawner->timeBetweenWaves = 6;
}

Ref<ostrel::CaptainScript> AddSquad(Ref<Node> held) {
  const Quat south = engine::Euler(0, 180, 0);
  const Ref<Node> captain = PlaceSoldier(kCaptainKind, Ground(kMuster), south, kSquad, {kRaiders});
  Enlist(*captain, kSquad, kRaiders, held);
  captain->Get<ostrel::HealthScript>()->health = kCaptainHealth;
  const auto command = captain->Add<ostrel::CaptainScript>();
  const auto squad = engine::CreateNode("Squad")->Add<offline::battle::SquadMemberSetter>();
  squad->captain = command;
  for (int i = 0; i < static_cast<int>(std::size(kSquadPosts)); ++i) {
    const Ref<Node> member =
        PlaceSoldier(kSquadKinds[i], Ground(kSquadPosts[i]), south, kSquad, {kRaiders});
    Enlist(*member, kSquad, kRaiders, Marker("Post", kSquadPosts[i]));
    member->Get<ostrel::HealthScript>()->health = kSquadHealth;
    squad->squadMembers.push_back(member->Add<ostrel::FormationFollower>());
  }
  return command;
}

void AddCommandCenter(Ref<Node> muster, Ref<Node> held) {
  const auto center = engine::CreateNode("CommandCenter")->Add<ostrel::CommandCenter>();
  center->attackingStartingPos = muster;
  center->defendingStartingPos = held;
  center->targetTeams = {kRaiders};
  center->commandTeams = {kSquad};
  center->targetAreaRadius = kHeldRadius;
  for (const auto& route : kFlankRoutes) {
    const auto flank = engine::CreateNode("FlankingRoute")->Add<ostrel::FlankingRoute>();
    for (Vec2 at : route) flank->route.push_back(Marker("FlankNode", at));
    center->flankingRoutes.push_back(flank);
  }
  for (Vec2 at : kSuppressingPositions) {
    center->suppressingPositions.push_back(Marker("SuppressingPosition", at));
  }
}

constexpr int kShards = 5;             ///< Pieces of drum that each blast hurls.
constexpr float kShardSpeed = 58;      ///< Metres a second: they ring on what they strike first.
constexpr float kShardDrop = -0.35f;   ///< Down and out, so the first strike is close by.
constexpr float kShardSeconds = 1.5f;  ///< Then they are lost in the smoke.

/// Hurls its piece of drum outward and down when the blast begins. The pieces draw from a
/// sequence of their own, so the fight's chances stay as they were.
class Flung : public engine::Component {
 public:
  void OnStart() override {
    static engine::Random directions(0x5eed);
    const Ref<engine::RigidBody> body = node().Get<engine::RigidBody>();
    if (!body) return;
    const Vec2 out = engine::Normalize(directions.InsideUnitCircle() + Vec2(0.01f, 0));
    body->SetVelocity(engine::Normalize(Vec3(out.x, kShardDrop, out.y)) * kShardSpeed);
    body->SetAngularVelocity(directions.InsideUnitSphere() * 20.0f);
    node().Destroy(kShardSeconds);
  }
};

engine::MeshPtr ShardMesh() {
  return art::CachedMesh("SquadYard/DrumShard", [] {
    return art::Box({0.32f, 0.04f, 0.22f}).Paint(art::palette::kRust).Mottle(0.2f);
  });
}

/// Torn pieces of the drum, that clang where they strike hard. Shots and blasts pass them by.
void AddShards(Ref<Node> root) {
  for (int i = 0; i < kShards; ++i) {
    const Ref<Node> piece = root->AddChild("DrumShard", {0, 0.6f, 0});
    piece->SetLayer(engine::kIgnoreRaycastLayer);
    piece->Add<engine::MeshRenderer>(ShardMesh());
    piece->Add<engine::BoxCollider>(Vec3(0.32f, 0.04f, 0.22f));
    piece->Add<engine::RigidBody>(1.5f);
    piece->Add<Flung>();
    const auto debris = piece->Add<DebrisScript>();
    debris->debrisSounds = art::VariantsOf(art::Sfx::kImpactMetal);
    debris->audioSource = piece->Add<engine::AudioSource>();
    debris->audioSource->spatial = true;
  }
}

/// A fireball that hurts and shoves what stands in the open round it, with its flash and bang.
Ref<Node> BarrelBlastTemplate() {
  return engine::Template("SquadYardBarrelBlast", [](Ref<Node> root) {
    art::AddBlast(root, true);
    const auto blast = root->Add<ostrel::ExplosionScript>();
    blast->goOnEnable = true;
    blast->explosionRadius = 6;
    blast->damage = 160;
    blast->explosionPower = 14;
    blast->upwardsPower = 4;
    blast->explosionTime = 3.5f;
    const auto flash = root->AddChild("Flash", {0, 1, 0})->Add<engine::Light>();
    flash->color = engine::Color::Hex(0xFFB060);
    flash->intensity = 6;
    flash->range = 18;
    const auto bang = root->Add<::ExplosionScript>();
    bang->lightFlash = flash;
    bang->lightDuration = 0.12f;
    bang->explosionSounds = art::VariantsOf(art::Sfx::kBigBlast);
    bang->audioSource = root->Add<engine::AudioSource>();
    bang->audioSource->spatial = true;
    bang->audioSource->maxDistance = 400;
    AddShards(root);
  });
}

/// A fuel drum that bursts when blasts hurt it enough. It lies outside the layers that shield
/// from blasts, so that a blast reaches the drums beside it.
Ref<ostrel::ExplosiveBarrelScript> AddBarrel(Vec2 at) {
  const Ref<Node> barrel = engine::CreateNode("ExplosiveBarrel", Ground(at) + Vec3(0, 0.45f, 0));
  barrel->SetLayer(kSoldierLayer);
  barrel->AddChild("Drum", {0, -0.45f, 0})
      ->Add<engine::MeshRenderer>(art::GetProp(PropKind::kBarrel, 2).mesh);
  barrel->Add<engine::BoxCollider>(Vec3(0.6f, 0.9f, 0.6f));
  const auto script = barrel->Add<ostrel::ExplosiveBarrelScript>();
  script->explosion = BarrelBlastTemplate();
  return script;
}

/// What a squad soldier uses: the handle of a charge under the first barrel.
class ChargeHandle : public engine::Component {
 public:
  Ref<ostrel::ExplosiveBarrelScript> charge;

  void ListMessages(engine::MessageTable& table) const override {
    table.Add("UseDynamicObject", &ChargeHandle::Fire);
  }
  void Fire() {
    if (charge) charge->Detonate();
  }
};

void AddUsable(Ref<Node> spot, float odds) {
  const auto usable = spot->Add<ostrel::DynamicObjectScript>();
  usable->dynamicObjectTransform = spot;
  usable->teamsToAlert = {kSquad};
  usable->lookForTeamsRadius = 24;
  usable->oddsToLookEachCycle = odds;
  usable->dynamicObjectAnimationClipKey = "Melee";
}

void AddBarrelsAndCharge() {
  List<Ref<ostrel::ExplosiveBarrelScript>> barrels;
  for (Vec2 at : kBarrels) barrels.push_back(AddBarrel(at));
  const Ref<Node> handle = Marker("ChargeHandle", kExploder);
  handle->SetForward({0, 0, -1});
  art::AddProp(handle, art::GetProp(PropKind::kCrate, 1), {0, 0, 0.8f});
  handle->Add<ChargeHandle>()->charge = barrels.front();
  AddUsable(handle, 0.3f);
}

/// A crate that a soldier shoves toward the raiders, and the cover behind it that is then to be
/// had.
void AddPushCrate(Ref<Node> controller) {
  const art::Prop& look = art::GetProp(PropKind::kCrate, 0);
  const Ref<Node> crate = engine::CreateNode("PushCrate", Ground(kPushCrate));
  crate->AddChild("Look")->Add<engine::MeshRenderer>(look.mesh);
  const Vec3 size = look.bounds.Size();
  crate->Add<engine::BoxCollider>(size, Vec3(0, size.y / 2, 0));
  const auto body = crate->Add<engine::RigidBody>(40.0f);
  body->SetKinematic(true);
  const Ref<Node> spot = Marker("PushSpot", kPushCrate + Vec2(0, 1.4f));
  spot->SetForward({0, 0, -1});
  const auto push = spot->Add<ostrel::DynamicObjectAddForceScript>();
  push->rigidBodyToAddForceTo = body;
  push->relativeVectorToAddForceIn = {0, 0.3f, 1};
  const Ref<Node> coverNode =
      controller->AddChild("CoverNode", Ground(kPushCrate - Vec2(0, kCrateSlide)));
  const auto cover = coverNode->Add<ostrel::CoverNodeScript>();
  cover->isActive = false;
  push->coverNodeToActivate = cover;
  AddUsable(spot, 0.15f);
}

void BuildSquadYard() {
  art::AddDaylight(art::Daylight::kMorning, 900);
  art::Land& land = YardLand();
  const Ref<Node> ground = land.AddToScene();
  AddYardNavigation(ground);

  const Ref<Node> controllerNode = AddYardController(land.Plan());
  AddPushCrate(controllerNode);
  controllerNode->Add<ostrel::ControllerScript>()->layerMask =
      engine::Layers(engine::kDefaultLayer);
  for (const art::Crossing& crossing : land.Plan().crossings) {
    if (InWalledYard(crossing.from) && InWalledYard(crossing.to)) {
      AddCrossing(crossing, crossing.kind == art::Crossing::Kind::kLeap);
    }
  }
  FillSoldierPool(*engine::CreateNode("Pool")->Add<ostrel::ObjectPool>());

  const Ref<Node> muster = Marker("MusterPoint", kMuster);
  const Ref<Node> held = Marker("HeldGround", kHeldGround);
  AddCommandCenter(muster, held);
  AddSquad(held);
  AddSpawner(held);
  AddBarrelsAndCharge();

  const Ref<Node> eye = engine::CreateNode("YardCamera", {30, 26, -50});
  eye->SetTag("MainCamera");
  eye->LookAt({0, 0, 0});
  const auto camera = eye->Add<engine::Camera>();
  camera->fieldOfView = 50;
  camera->farClip = 1000;
  eye->Add<ostrel::WatchingCamera>();
}

}  // namespace

engine::SceneDefinition SquadYardScene() {
  return {.name = "SquadYard", .build = BuildSquadYard, .preparations = YardLand().Preparations()};
}

}  // namespace content
