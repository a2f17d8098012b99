/*
 * Drives squads, waves, exploding barrels, pushable objects, death effects and loose debris
 * through a simulated yard, checking what each script leaves behind after a stretch of game time.
 * A test places its soldiers and nodes, sets script fields, calls Begin, then steps time with
 * RunFrames, Advance or AdvanceUntil and reads the public state. Fields that a script reads as it
 * starts must therefore be set before Begin. Small builders supply what several tests need: orders
 * as text, barrels that share one blast template, and falling pieces with a sound source for each
 * script. Timing checks come in pairs, one just before an event is due and one just after.
 */
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "offline/ostrel/action_behaviours.h"
#include "offline/ostrel/adjust_priority_script.h"
#include "offline/ostrel/command_center.h"
#include "offline/ostrel/cover_node_script.h"
#include "offline/ostrel/dismemberment_script.h"
#include "offline/ostrel/dynamic_object_script.h"
#include "offline/ostrel/effect_scripts.h"
#include "offline/ostrel/explosion_script.h"
#include "offline/ostrel/explosive_barrel_script.h"
#include "offline/ostrel/health_script.h"
#include "offline/ostrel/hit_box.h"
#include "offline/ostrel/spawner_script.h"
#include "offline/ostrel/yard.h"

namespace ostrel::test {
namespace {

using Squads = Yard;

/// What each member was told: 'F' flank, 'S' then the suppressing position's index, '-' nothing.
std::string OrdersOf(const List<Ref<FormationFollower>>& members,
                     const List<Ref<Node>>& positions) {
  std::string orders;
  for (const Ref<FormationFollower>& member : members) {
    // Flanking is looked at first, so a member that held both orders would read as 'F' and its
    // suppressing position would not show.
    if (member->flankBehave) {
      orders += 'F';
    } else if (member->suppressBehave) {
      orders += 'S';
      orders += std::to_string(positions.IndexOf(member->suppressBehave->suppressPos));
    } else {
      orders += '-';
    }
    orders += ' ';
  }
  return orders;
}

// One row of the squad table. The orders text must match OrdersOf exactly, with a space after each
// member, the last one included.
struct SquadCase {
  int members;
  int positions;
  bool canSuppress;
  std::string orders;
};

class SquadOrders : public Squads, public testing::WithParamInterface<SquadCase> {};

// The captain is asked directly, with no command center involved, so the result depends only on
// the member count, the positions and whether the members can suppress.
TEST_P(SquadOrders, FlankersAndSuppressorsAlternateAndSuppressorsNeverOutnumber) {
  const SquadCase& squad = GetParam();
  const Soldier captain = AddSoldier({0, 0, 0}, 1, {2});
  List<Ref<FormationFollower>> members;
  for (int i = 0; i < squad.members; ++i) {
    const Soldier member = AddSoldier({2.0f * (i + 1), 0, 0}, 1, {2});
    members.push_back(member.root->Add<FormationFollower>());
    // The flag is the same for the whole squad, so a case has either all members able to suppress
    // or none.
    members.back()->canSuppress = squad.canSuppress;
  }
  const auto command = captain.root->Add<CaptainScript>();
  command->squadMembers = members;
  const auto route = engine::CreateNode("Route")->Add<FlankingRoute>();
  route->route = {engine::CreateNode("A", {0, 0, 20}), engine::CreateNode("B", {10, 0, 20})};
  List<Ref<Node>> positions;
  for (int i = 0; i < squad.positions; ++i) {
    // Positions stand 5 m apart in a row, and their place in the list is the number that follows
    // 'S' in the expected text.
    positions.push_back(engine::CreateNode("Position", {-5.0f * i, 0, 10}));
  }
  Begin();
  ASSERT_TRUE(command->AskForCaptain(nullptr, {route}, positions));
  EXPECT_EQ(OrdersOf(members, positions), squad.orders);
  // Being engaged is checked for flankers and suppressors alike: any order given must also put the
  // soldier into the fight.
  for (const Ref<FormationFollower>& member : members) {
    EXPECT_TRUE(member->baseScript->engaging);
  }
}

// With four members and two positions the orders go flank, position 0, flank, position 1. With one
// position the fourth member finds none left and flanks instead. With no positions, or with
// members who can't suppress, everyone flanks.
INSTANTIATE_TEST_SUITE_P(Cases, SquadOrders,
                         testing::Values(SquadCase{4, 2, true, "F S0 F S1 "},
                                         SquadCase{4, 2, false, "F F F F "},
                                         SquadCase{4, 1, true, "F S0 F F "},
                                         SquadCase{3, 0, true, "F F F "}));

// Follows one engagement from idle, through the captain's death, to the area being clear. The
// captain keeps the default for cancelling orders on death; the next test turns that on.
TEST_F(Squads, TheSquadCarriesOnWhenItsCaptainFallsAndStopsWhenTheAreaIsClear) {
  const Soldier captain = AddSoldier({0, 0, 0}, 1, {2});
  const Soldier member = AddSoldier({3, 0, 0}, 1, {2});
  const Soldier second = AddSoldier({-3, 0, 0}, 1, {2});
  const auto command = captain.root->Add<CaptainScript>();
  const auto flanker = member.root->Add<FormationFollower>();
  const auto suppressor = second.root->Add<FormationFollower>();
  command->squadMembers = {flanker, suppressor};
  const auto center = engine::CreateNode("CommandCenter")->Add<CommandCenter>();
  center->attackingStartingPos = engine::CreateNode("Muster", {0, 0, 0});
  center->defendingStartingPos = engine::CreateNode("Held", {0, 0, 30});
  center->targetTeams = {2};
  center->commandTeams = {1};
  center->suppressingPositions = {engine::CreateNode("Position", {4, 0, 10})};
  const auto route = engine::CreateNode("Route")->Add<FlankingRoute>();
  route->route = {engine::CreateNode("A", {-20, 0, 10}), engine::CreateNode("B", {-20, 0, 40})};
  center->flankingRoutes = {route};
  Begin();
  // Nobody of team 2 is in the yard yet, so the center must still be idle after this wait.
  Advance(1.5f);
  EXPECT_FALSE(center->currentlyCommanding);

  // The raider belongs to a target team and stands 5 m from the Held node, which is what brings
  // the center to life.
  const Soldier raider = AddSoldier({0, 0, 35}, 2, {1});
  ASSERT_TRUE(AdvanceUntil([&] { return center->currentlyCommanding; }, 1.5f));
  EXPECT_EQ(center->currentCaptain, command);
  // Members are served in list order, so the first gets the flanking route and the second the only
  // suppressing position. Both are asserted because the checks below depend on these orders being
  // there.
  ASSERT_TRUE(flanker->flankBehave);
  ASSERT_TRUE(suppressor->suppressBehave);

  captain.brain->KillAI();
  Advance(1.5f);
  // Only the captain is forgotten. The center goes on commanding, and the orders handed out
  // earlier stay in force.
  EXPECT_FALSE(center->currentCaptain);
  EXPECT_TRUE(center->currentlyCommanding);
  EXPECT_TRUE(suppressor->suppressBehave);
  EXPECT_EQ(member.brain->currentBehaviour, flanker->flankBehave);

  // The raider is the only enemy, so its death clears the area and the center must stand down
  // without a captain to tell it.
  raider.brain->KillAI();
  ASSERT_TRUE(AdvanceUntil([&] { return !center->currentlyCommanding; }, 1.5f));
}

// The counterpart of the test above: with shouldCancelOrdersOnDeath set, the captain's death takes
// the orders with it.
TEST_F(Squads, AFallenCaptainWhoCancelsOnDeathEndsEveryOrder) {
  const Soldier captain = AddSoldier({0, 0, 0}, 1, {2});
  const Soldier member = AddSoldier({3, 0, 0}, 1, {2});
  const auto command = captain.root->Add<CaptainScript>();
  command->shouldCancelOrdersOnDeath = true;
  command->squadMembers = {member.root->Add<FormationFollower>()};
  Begin();
  // The squad is given nothing to work with here; the order under test is the direct Suppress call
  // on the next line, so the test needs no route or command center.
  command->DistributeOrders({}, {});
  command->squadMembers[0]->Suppress(engine::CreateNode("Position", {0, 0, 10}));
  ASSERT_EQ(member.brain->tacticalBehaviour, command->squadMembers[0]->suppressBehave);
  captain.brain->KillAI();
  // The references are cleared within KillAI itself, with no frame in between. The behaviour
  // component is looked for only after half a second more.
  EXPECT_FALSE(command->squadMembers[0]->suppressBehave);
  EXPECT_FALSE(member.brain->tacticalBehaviour);
  Advance(0.5f);
  EXPECT_FALSE(member.root->Get<SuppressBehaviour>());
}

// Deaths are reported by hand through AgentDied, because these raiders are bare nodes with no
// brain to die. The list of spawned soldiers keeps the dead, so its count is a running total: 2
// after the first wave, 3 after the second.
TEST_F(Squads, TheNextWaveComesOnlyWhenEveryoneOfTheLastHasDied) {
  const Ref<Node> holder = engine::CreateSceneTemplate("Raiders");
  const Ref<Node> raider = holder->AddChild("Raider");
  SpawnerScript* spawner = nullptr;
  engine::BuildWhole([&] {
    spawner = engine::CreateNode("Spawner")->Add<SpawnerScript>().Get();
    spawner->spawnPoints = {engine::CreateNode("Point", {10, 0, 10})};
    // Two raiders in the first wave and one in the second, so that a wave half dead can be told
    // from a wave wholly dead.
    spawner->waves = {{{raider, raider}}, {{raider}}};
  });
  Begin();
  Advance(1.1f);
  ASSERT_EQ(spawner->spawned.Count(), 2);
  for (const Ref<Node>& soldier : spawner->spawned) {
    // Soldiers are scattered about the spawn point by up to 5 m on each axis, so with the point at
    // 10 both x and z lie between 5 and 15.
    EXPECT_LE(std::abs(soldier->Position().x - 10), 5);
    EXPECT_LE(std::abs(soldier->Position().z - 10), 5);
  }
  // One of two is down. Four seconds is longer than the pause between waves seen below, so a wave
  // started too early would show here.
  spawner->AgentDied();
  Advance(4);
  EXPECT_EQ(spawner->spawned.Count(), 2);
  spawner->AgentDied();
  // The wave index moves on at the last death, but the soldiers follow later: none after 2.5 s,
  // and one by 3.5 s.
  EXPECT_EQ(spawner->currentWave, 1);
  Advance(2.5f);
  EXPECT_EQ(spawner->spawned.Count(), 2);
  Advance(1);
  EXPECT_EQ(spawner->spawned.Count(), 3);
  spawner->AgentDied();
  Advance(5);
  // The index now equals the number of waves, and the spawner must stop there instead of reading
  // past the end of the list.
  EXPECT_EQ(spawner->currentWave, 2);
  EXPECT_EQ(spawner->spawned.Count(), 3);
}

// Here the spawned soldier has a real brain, so its death reaches the spawner by itself. Counted
// twice, it would leave enemiesLeft at -1.
TEST_F(Squads, AWaveSoldiersDeathIsCountedOnce) {
  const Soldier template_ = AddSoldier({0, 0, -40}, 1, {2});
  Begin();
  const auto spawner = engine::CreateNode("Spawner")->Add<SpawnerScript>();
  spawner->spawnPoints = {engine::CreateNode("Point", {10, 0, 10})};
  spawner->waves = {{{template_.root}}, {{template_.root}}};
  // Long enough that the second wave cannot arrive during the test and raise enemiesLeft again.
  // The first wave does not wait for it, as it is there within 1.5 s.
  spawner->timeBetweenWaves = 100;
  Advance(1.5f);
  ASSERT_EQ(spawner->spawned.Count(), 1);
  ASSERT_EQ(spawner->enemiesLeft, 1);
  spawner->spawned[0]->Get<BaseScript>()->KillAI();
  EXPECT_EQ(spawner->enemiesLeft, 0);
  EXPECT_EQ(spawner->currentWave, 1);
}

// Builds a barrel on the fighters' layer with a collider of its own size. The explosion template
// is passed in, so barrels in a chain can share one.
Ref<ExplosiveBarrelScript> AddBarrel(Vec3 at, Ref<Node> explosion) {
  const Ref<Node> barrel = engine::CreateNode("Barrel", at);
  barrel->SetLayer(kFighterLayer);
  barrel->Add<engine::BoxCollider>(Vec3(0.6f, 0.9f, 0.6f));
  const auto script = barrel->Add<ExplosiveBarrelScript>();
  script->explosion = explosion;
  return script;
}

// A blast of 100 damage that falls off evenly to nothing at 5 m, so 2.5 m away it deals 50, which
// a fresh barrel just survives. It goes off as soon as a copy is enabled.
Ref<Node> BlastTemplate() {
  const Ref<Node> blast = engine::CreateSceneTemplate("Blast");
  const auto script = blast->Add<ExplosionScript>();
  script->goOnEnable = true;
  script->damage = 100;
  script->explosionRadius = 5;
  return blast;
}

TEST_F(Squads, ABarrelHitForExactlyItsHealthHoldsAndOneMoreBlowSetsItOff) {
  const auto barrel = AddBarrel({0, 0.5f, 0}, BlastTemplate());
  Begin();
  // Both messages draw on the same health of 50. The first leaves exactly 0, which holds; the half
  // point after it takes the barrel below 0 and sets it off.
  barrel->node().Send("Damage", 50.0f);
  EXPECT_FALSE(barrel->exploded);
  barrel->node().Send("SingleHitBoxDamage", 0.5f);
  EXPECT_TRUE(barrel->exploded);
  RunFrames();
  // The flag is set at once, but the barrel goes only with the next frame, after which the
  // reference reads as empty. Exactly one blast is left in its place.
  EXPECT_FALSE(barrel);
  EXPECT_EQ(engine::FindAll<ExplosionScript>().Count(), 1);
}

// The chain has to pass through the middle barrel: the first blast gives the one at 3.5 m only 100
// x (1 - 3.5 / 5) = 30, too little alone. The last barrel is 6 m from its nearest neighbour,
// outside the radius of 5.
TEST_F(Squads, ABarrelsBlastSetsOffTheBarrelsCloseByButNotTheFarOnes) {
  const Ref<Node> blast = BlastTemplate();
  const auto first = AddBarrel({0, 0.5f, 0}, blast);
  const auto near = AddBarrel({2, 0.5f, 0}, blast);    // 100 x (1 - 2 / 5) = 60 > 50.
  const auto far = AddBarrel({3.5f, 0.5f, 0}, blast);  // 100 x (1 - 1.5 / 5) = 70 from `near`.
  const auto beyond = AddBarrel({9.5f, 0.5f, 0}, blast);
  Begin();
  first->Detonate();
  RunFrames(3);
  EXPECT_FALSE(first);
  EXPECT_FALSE(near);
  EXPECT_FALSE(far);
  // Asserted first, because the next line reads through the reference.
  ASSERT_TRUE(beyond);
  EXPECT_FALSE(beyond->exploded);
}

TEST_F(Squads, APushedObjectTipsOverAndOpensItsCoverASecondLater) {
  const Ref<Node> crate = engine::CreateNode("Crate", {0, 0.5f, 0});
  crate->Add<engine::BoxCollider>(Vec3(1));
  const auto body = crate->Add<engine::RigidBody>(10.0f);
  // The crate is held still until it is used, so any movement seen later comes from the push.
  body->SetKinematic(true);
  const auto cover = controllerNode->AddChild("CoverNode", {0, 0.5f, -2})->Add<CoverNodeScript>();
  cover->isActive = false;
  // The spot is on the negative z side of the crate, so the push should carry the crate towards
  // positive z.
  const Ref<Node> spot = engine::CreateNode("Spot", {0, 0.5f, -1.2f});
  engine::BuildWhole([&] {
    const auto push = spot->Add<DynamicObjectAddForceScript>();
    push->rigidBodyToAddForceTo = body;
    push->coverNodeToActivate = cover;
    push->shouldResetKinematic = true;
  });
  Begin();
  // The cover node was made as a child of the controller node, and by now it has been taken out
  // from under it.
  EXPECT_FALSE(cover->node().Parent());
  spot->Send("UseDynamicObject");
  EXPECT_FALSE(body->IsKinematic());
  Advance(0.9f);
  EXPECT_GT(crate->Position().z, 0.3f);
  // The crate is already tipping, yet the cover stays shut: it opens between 0.9 s and 1.1 s after
  // use. The body is made kinematic again later, within the next two seconds.
  EXPECT_FALSE(cover->isActive);
  Advance(0.2f);
  EXPECT_TRUE(cover->isActive);
  Advance(2);
  EXPECT_TRUE(body->IsKinematic());
}

TEST_F(Squads, AnEngagedSoldierNearbyWalksToTheObjectAndUsesIt) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  AddSoldier({0, 0, 30}, 2, {1});
  const Ref<Node> spot = engine::CreateNode("Spot", {6, 0, 0});
  int uses = 0;
  const auto usable = spot->Add<DynamicObjectScript>();
  usable->dynamicObjectTransform = spot;
  usable->teamsToAlert = {1};
  // Odds of 1 take chance out of the test, so the soldier looks for the object at every cycle.
  usable->oddsToLookEachCycle = 1;
  // Stands in for a usable object's own script: it registers for the same message by name and
  // counts how often it arrives. The count lives in the test, so it can be read without holding on
  // to the component.
  struct Counter : engine::Component {
    int* uses = nullptr;
    void ListMessages(engine::MessageTable& table) const override {
      table.Add("UseDynamicObject", &Counter::Use);
    }
    void Use() { ++*uses; }
  };
  spot->Add<Counter>()->uses = &uses;
  Begin();
  // The soldier has to be aware of the enemy 30 m away before it takes an interest in the object;
  // this makes the look happen now.
  soldier.eyes->CheckForLOSAwareness(true);
  ASSERT_TRUE(AdvanceUntil([&] { return uses > 0; }, 10));
  EXPECT_LT(engine::Distance(soldier.root->Position(), spot->Position()), 1.5f);
  // One use switches the object off, which is why five more seconds beside it leave the count at
  // 1.
  EXPECT_FALSE(usable->currentlyEnabled);
  Advance(5);
  EXPECT_EQ(uses, 1);
}

TEST_F(Squads, AFighterAmongAlliesStandsOutAsATarget) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  AddSoldier({2, 0, 0}, 1, {2});
  AddSoldier({0, 0, 3}, 1, {2});
  // This ally is beyond the 5 m reach. Counting it, or the soldier itself, would give -1 + 2 * 3 =
  // 5 instead of 3.
  AddSoldier({8, 0, 0}, 1, {2});
  const auto adjust = soldier.root->Add<AdjustPriorityScript>();
  Begin();
  // No team was set, so the script has filled in the soldier's own.
  EXPECT_EQ(adjust->teamNumbersToLookFor, List<int>{1});
  // The two within 5 m; it hides itself while it counts.
  EXPECT_FLOAT_EQ(soldier.eyes->targetPriority, -1 + 2 * 2);
}

TEST_F(Squads, AHeavyBlowAtDeathChangesTheBodyAndBurstsAtThePart) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2}, [](Soldier& s) {
    const Ref<Node> part = s.spine->Find("HitBox");
    const auto health = s.root->Add<HealthScript>();
    health->myAIBaseScript = s.brain;
    // Without shields the whole blow goes to health, so 500 is sure to kill and to exceed the
    // minimum of 30 set below.
    health->shields = 0;
    part->Add<HitBox>()->myScript = health;
  });
  const Ref<Node> part = soldier.spine->Find("HitBox");
  const auto look = soldier.bodyNode->AddChild("Skin")->Add<engine::MeshRenderer>();
  const auto maim = part->Add<DismembermentScript>();
  maim->damageMinimum = 30;
  maim->materialSet = engine::Share(engine::Material{});
  maim->myRenderer = look;
  // The effect is made as a template, so the search for ImpactScript below finds the spawned copy
  // alone and the count is 1.
  maim->effect = engine::CreateSceneTemplate("Burst");
  maim->effect->Add<ImpactScript>();
  maim->effectSpawn = part;
  maim->shouldParentEffectToSpawn = true;
  Begin();
  part->Get<HitBox>()->ApplyDamage(500);
  EXPECT_EQ(look->material, maim->materialSet);
  const auto bursts = engine::FindAll<ImpactScript>();
  ASSERT_EQ(bursts.Count(), 1);
  EXPECT_EQ(bursts[0]->node().Parent(), part);
}

TEST_F(Squads, ALightBlowAtDeathLeavesTheBodyWhole) {
  const Soldier soldier = AddSoldier({0, 0, 0}, 1, {2});
  const auto look = soldier.bodyNode->AddChild("Skin")->Add<engine::MeshRenderer>();
  const auto box = soldier.spine->Find("HitBox")->Add<HitBox>();
  const auto maim = box->node().Add<DismembermentScript>();
  maim->materialSet = engine::Share(engine::Material{});
  maim->myRenderer = look;
  Begin();
  // The hit box has no health script here. The damage of the frame is written by hand and the
  // death called directly, which makes it a death from a blow of half a point.
  box->damageTakenThisFrame = 0.5f;
  soldier.brain->KillAI();
  EXPECT_FALSE(look->material);
}

// BloodAmount is static and shared by every instance, while prevBloodAmount is the instance's
// smoothed copy that trails behind it.
TEST_F(Squads, TheBleedFadesByItselfAndTheOverlayFollows) {
  const Ref<Node> eye = engine::CreateNode("Eye");
  eye->Add<engine::Camera>();
  const auto bleed = eye->Add<BleedBehavior>();
  Begin();
  BleedBehavior::BloodAmount = 1;
  RunFrames(30);
  EXPECT_GT(bleed->prevBloodAmount, 0.5f);
  const float half = BleedBehavior::BloodAmount;
  EXPECT_LT(half, 1);
  Advance(30);
  // The amount itself must reach exactly 0, while the trailing value only has to come close.
  EXPECT_EQ(BleedBehavior::BloodAmount, 0);
  EXPECT_LT(bleed->prevBloodAmount, 0.01f);
  EXPECT_TRUE(eye->Get<engine::Camera>()->screenMaterial);
  // Switched off and on again, the overlay comes back.
  bleed->SetEnabled(false);
  EXPECT_FALSE(eye->Get<engine::Camera>()->screenMaterial);
  bleed->SetEnabled(true);
  EXPECT_TRUE(eye->Get<engine::Camera>()->screenMaterial);
}

// A half-second square wave made in code, so no sound asset is needed: samples 0 to 24 are 0.3, 25
// to 49 are -0.3, and so on.
engine::SoundPtr Clatter() {
  return std::make_shared<engine::Sound>("Clatter", 0.5f, [](std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i % 50 < 25) ? 0.3f : -0.3f;
  });
}

/// A loose piece dropped onto the yard's floor at `speed`, with a sound on each script.
struct Piece {
  Ref<engine::AudioSource> debrisSource;
  Ref<engine::AudioSource> shellSource;
};

// Both scripts sit on one body and meet the same impact, but each plays through its own source, so
// the test can tell which of them sounded. A positive speed means downwards.
Piece Drop(Vec3 at, float speed) {
  const Ref<Node> piece = engine::CreateNode("Piece", at);
  piece->Add<engine::BoxCollider>(Vec3(0.2f));
  piece->Add<engine::RigidBody>(1.0f)->SetVelocity({0, -speed, 0});
  Piece dropped;
  dropped.debrisSource = piece->Add<engine::AudioSource>();
  const auto debris = piece->Add<DebrisScript>();
  debris->debrisSounds = {Clatter()};
  debris->audioSource = dropped.debrisSource;
  dropped.shellSource = piece->Add<engine::AudioSource>();
  const auto case_ = piece->Add<shell>();
  case_->shellsounds = {Clatter()};
  case_->myAudioSource = dropped.shellSource;
  return dropped;
}

TEST_F(Squads, DebrisIsHeardOnlyWhenItLandsHardWhileAShellTinklesOnAnyKnock) {
  Begin();
  const Piece slow = Drop({0, 1, 0}, 5);
  const Piece fast = Drop({4, 3, 0}, 60);
  // The shell's sound proves that the slow piece has landed. Only then does silence from its
  // debris source mean anything.
  ASSERT_TRUE(AdvanceUntil([&] { return slow.shellSource->IsPlaying(); }, 1));
  EXPECT_FALSE(slow.debrisSource->IsPlaying());
  ASSERT_TRUE(AdvanceUntil([&] { return fast.debrisSource->IsPlaying(); }, 1));
}

}  // namespace
}  // namespace ostrel::test
