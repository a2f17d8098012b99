/*
 * Lays out the yard and assembles soldiers whole, with their scripts wired to one another. The
 * controller is made before the first soldier, and a soldier's fields are set within BuildWhole,
 * so its components start with their references in place.
 */
#include "yard.h"

#include "engine/scene/scene.h"

namespace ostrel::test {

Yard::Yard() {
  // The box is 1 m thick and centred 0.5 m down, so its top, the ground level, is y = 0; it
  // reaches 60 m each way.
  ground->AddChild("Floor", {0, -0.5f, 0})->Add<engine::BoxCollider>(Vec3(120, 1, 120));
  ground->Add<engine::NavSurface>();
  controllerNode->SetTag("AI Controller");
}

void Yard::MakeController() {
  // Later calls change nothing, so cover nodes must be children of the node before the first call.
  if (!controller) controller = controllerNode->Add<ControllerScript>();
}

void Yard::AddWall(Vec3 centre, Vec3 size) {
  ground->AddChild("Wall", centre)->Add<engine::BoxCollider>(size);
}

Soldier Yard::AddSoldier(Vec3 at, int team, List<int> enemies, const SoldierSetup& setup) {
  MakeController();
  Soldier soldier;
  engine::BuildWhole([&] {
    soldier.root = engine::CreateNode("Soldier", at);
    Node& root = *soldier.root;
    root.Add<engine::NavAgent>()->autoTraverseLinks = false;
    soldier.bodyNode = root.AddChild("Body");
    soldier.animator = soldier.bodyNode->Add<engine::Animator>();
    // Offsets add up along the chain: head 1.1 + 0.5 = 1.6 m, chest 1.3 m, muzzle 1.4 m. The
    // muzzle is a child of the spine, so turning the spine turns the barrel.
    soldier.spine = soldier.bodyNode->AddChild("Spine", {0, 1.1f, 0});
    const Ref<Node> head = soldier.spine->AddChild("NeckHead", {0, 0.5f, 0});
    const Ref<Node> chest = soldier.spine->AddChild("Chest", {0, 0.2f, 0});
    soldier.muzzle = soldier.spine->AddChild("Muzzle", {0.2f, 0.3f, 0.7f});
    const Ref<Node> hitBox = soldier.spine->AddChild("HitBox", {0, -0.2f, 0});
    hitBox->SetLayer(kFighterLayer);
    hitBox->Add<engine::CapsuleCollider>(0.3f, 1.8f);

    soldier.brain = root.Add<BaseScript>();
    soldier.gun = root.Add<GunScript>();
    soldier.aim = root.Add<RotateToAimGunScript>();
    soldier.body = root.Add<AnimationScript>();
    soldier.eyes = root.Add<TargetScript>();

    BaseScript& brain = *soldier.brain;
    brain.gunScript = soldier.gun;
    brain.headLookScript = soldier.aim;
    brain.animationScript = soldier.body;
    brain.myIdleBehaviour = BaseScript::IdleBehaviour::Custom;
    brain.myAIType = BaseScript::AIType::Custom;
    brain.shouldTryAndDodge = false;
    soldier.gun->myAIBaseScript = soldier.brain;
    soldier.gun->animationScript = soldier.body;
    soldier.gun->bulletSpawn = soldier.muzzle;
    soldier.aim->spineBone = soldier.spine;
    soldier.aim->bulletSpawnTransform = soldier.muzzle;
    soldier.body->myBaseScript = soldier.brain;
    soldier.body->myAIBodyTransform = soldier.bodyNode;
    soldier.body->gunScript = soldier.gun;
    soldier.body->animator = soldier.animator;
    soldier.body->rotateGunScript = soldier.aim;
    TargetScript& eyes = *soldier.eyes;
    eyes.myAIBaseScript = soldier.brain;
    eyes.eyeTransform = head;
    eyes.targetObjectTransform = chest;
    eyes.myTeamID = team;
    eyes.alliedTeamsIDs = {team};
    eyes.enemyTeamsIDs = std::move(enemies);
    // Last, so a test's values replace those above, yet still before the components start.
    if (setup) setup(soldier);
  });
  return soldier;
}

}  // namespace ostrel::test
