/*
 * Puts computer-controlled characters through spawning, patrolling, choosing targets, arming and
 * walking in a simulated yard. Free functions build the bodies and brains as node templates; the
 * fixture's constructor registers them, lays the navigation mesh and publishes the item catalogue
 * through Corvo::itemManager. Its static helpers then place bots, targets and spawners, and run a
 * few frames where components need time to start. Tests mostly set fields on the live components,
 * advance game time and read the same fields back, so the order of setting, advancing and checking
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/navigation/nav_mesh.h"
#include "online/character/yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_equipment.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/players/players_manager.h"
#include "online/framework/sandbox/objects_spawner.h"
#include "online/framework/score/score_manager.h"
#include "online/framework/weapons/fps_ray_active.h"
#include "online/framework/weapons/fps_weapon_equipment.h"
#include "online/modes/ai_character_controller_nav.h"
#include "online/modes/ai_character_shooter_nav.h"
#include "online/modes/ai_item_starter.h"
#include "online/modes/ai_weapon.h"
#include "online/modes/battle_royale_game_play.h"
#include "online/modes/enemy_spawner.h"

namespace online {
namespace {

using namespace engine;

constexpr float kBotSpeed = 3;
constexpr Vec3 kWall{-20, 0, 0};  ///< Its middle; it runs six metres each way along z.

/// A bot's body: a capsule and a chest hit box, the hand and view sockets, the agent and the aim.
/// Without an agent of its own it walks with a motor.
Ref<HumanCharacter> BuildBotBody(Ref<Node> root, bool ownAgent = true) {
  // The same tag that Target puts on a fighter, so a bot is itself a candidate in a search for
  // players.
  root->SetTag("Player");
  root->Add<CharacterController>(0.3f, 1.8f);
  root->Add<NetIdentity>();
  const Ref<HumanCharacter> character = root->Add<HumanCharacter>();
  // One preset in the list, so MovementPreset[0] is the entry to change when a test wants a slower
  // bot.
  character->MovementPreset = {BodyStatePreset{.MoveSpeed = kBotSpeed}};
  character->DestroyOnDead = false;
  character->DeadReplacement = LoadTemplate("Corpse");
  const Ref<Node> chest = root->AddChild("Chest", {0, 1.3f, 0});
  chest->Add<SphereCollider>(0.3f);
  chest->Add<HitMark>();
  root->AddChild("Hand", {0.3f, 1.2f, 0.3f})->Add<ItemSticker>()->equipType = EquipType::PrimaryUse;
  root->AddChild("View", {0, 1.5f, 0})->Add<ItemSticker>()->equipType = EquipType::FPSItemView;
  root->Add<CharacterInventory>()->Pointer = root->AddChild("Pointer", {0, 1.5f, 0});
  if (ownAgent) {
    // Leaves turning the body to the brain, which has to face a target while it stands or moves
    // some other way.
    root->Add<engine::NavAgent>()->updateRotation = false;
  } else {
    root->Add<CharacterMotor>();
  }
  root->Add<FPSRayActive>();
  // Looked up by name, so the View child has to exist before this line.
  root->Find("View")->Add<AIWeapon>();
  return character;
}

// The body comes first because the brain's Pointer is the child that BuildBotBody adds. The item
// starter gets no sets here; Arm or the test fills them in.
void BuildShooter(Ref<Node> root) {
  BuildBotBody(root);
  const Ref<AICharacterShooterNav> brain = root->Add<AICharacterShooterNav>();
  brain->Pointer = root->Find("Pointer");
  root->Add<AIItemStarter>();
}

// Has no AIItemStarter and no AICharacterShooterNav, so Arm and Brain are of no use with this
// kind.
void BuildBrawler(Ref<Node> root) {
  BuildBotBody(root);
  root->Add<AICharacterControllerNav>();
}

// Two classes share the name NavAgent: the engine's, and the one of this namespace, which a bare
// NavAgent would mean here. Both sit on the same node, so both are spelled out in full.
void BuildTrail(Ref<Node> root) {
  root->Add<engine::NavAgent>()->radius = 0.3f;
  root->Add<online::NavAgent>()->DistanceLimit = 2;
}

/// A brawler that walks on its own feet after a follower that finds the way.
void BuildTrailingBrawler(Ref<Node> root) {
  BuildBotBody(root, false);
  root->Add<AICharacterControllerNav>()->Follower = LoadTemplate("Trail");
}

/// The yard with a navigation mesh over its middle, a catalogue of one gun and the bot templates.
class Bots : public Yard {
 protected:
  // Gun's builder loads GunModel and GunView, and the catalogue loads Gun, so the templates are
  // registered before the item manager is filled. The yard's boxes are likewise in place before
  // the surface that is laid over them.
  Bots() {
    RegisterTemplate("Shooter", BuildShooter);
    RegisterTemplate("Brawler", BuildBrawler);
    RegisterTemplate("Trail", BuildTrail);
    RegisterTemplate("TrailingBrawler", BuildTrailingBrawler);
    RegisterTemplate("GunModel", [](Ref<Node> root) {
      root->Add<ItemEquipment>()->itemType = EquipType::PrimaryGun;
    });
    RegisterTemplate("GunView", [](Ref<Node> root) {
      // The renderer and the audio source are here so that a test can see them switched off once a
      // bot holds the gun.
      root->AddChild("Barrel")->Add<MeshRenderer>();
      root->Add<AudioSource>();
      const Ref<FPSWeaponEquipment> gun = root->Add<FPSWeaponEquipment>();
      gun->Damage = 20;
      gun->Distance = 50;
      gun->FireRate = 0.2f;
      gun->Spread = 0;
      // Fewer rounds than a kill takes: at 20 a hit, three rounds take 60 of a fighter's 100
      // health. A bot that kills with this gun must therefore be getting its ammunition from
      // somewhere else.
      gun->Ammo = gun->AmmoMax = 3;
    });
    RegisterTemplate("Gun", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      const Ref<ItemData> gun = root->Add<ItemData>();
      gun->ItemName = "Gun";
      gun->Stack = false;
      gun->ItemEquip = LoadTemplate("GunModel")->Get<ItemEquipment>();
      gun->ItemFPS = LoadTemplate("GunView");
    });
    // The kinds that Bot can spawn on the network. Trail is left out: it has no NetIdentity and is
    // not spawned by itself.
    for (const char* name : {"Shooter", "Brawler", "TrailingBrawler"}) {
      Network::RegisterSpawnable(name);
    }
    const Ref<Node> walkable = CreateNode("Walkable");
    // One metre thick and centred half a metre down, so the top of the floor is at height 0, which
    // the height checks rely on.
    walkable->AddChild("Floor", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(80, 1, 80));
    // Raised by half its height to stand on the floor; it fills x from -20.5 to -19.5 and z from
    // -6 to 6.
    walkable->AddChild("Wall", kWall + Vec3(0, 1.5f, 0))->Add<BoxCollider>(Vec3(1, 3, 12));
    NavMeshSettings settings;
    settings.cellSize = 0.3f;
    // Sits on the parent of both boxes, so that the floor and the wall shape the mesh together.
    walkable->Add<NavSurface>("", settings);
    const Ref<ItemManager> items = CreateNode("Items")->Add<ItemManager>();
    items->ItemsList = {LoadTemplate("Gun")->Get<ItemData>()};
    // Called by hand after the list is filled, so that its set-up finds the gun there.
    items->OnCreate();
    // Arm and the item tests take the gun from this shared pointer, so it must be set before they
    // run.
    Corvo::itemManager = items;
    test::RunFrames(2);
  }

  // The kind must be one of the names registered as spawnable. Two frames pass before the node is
  // returned, so a test that reads the start position reads it after the bot has settled.
  static Ref<Node> Bot(Vec3 at, const char* kind = "Shooter") {
    const Ref<Node> bot = Instantiate(LoadTemplate(kind), at, Quat());
    Network::Spawn(bot);
    test::RunFrames(2);
    return bot;
  }

  static Ref<AICharacterShooterNav> Brain(const Ref<Node>& bot) {
    return bot->Get<AICharacterShooterNav>();
  }

  /// A fighter that bots take for a player.
  static Ref<HumanCharacter> Target(Vec3 at) {
    const Ref<HumanCharacter> target = Spawn("them", 2, at);
    target->node().SetTag("Player");
    return target;
  }

  /// Hands the bot the catalogue's gun at once.
  static void Arm(const Ref<Node>& bot) {
    // A wait of zero makes the set due at once, and the two frames let the starter hand it over
    // and the gun be equipped. Without them the caller would find no FPSEquipment yet.
    const Ref<AIItemStarter> starter = bot->Get<AIItemStarter>();
    starter->ItemSets = {ItemSet{
        .Items = {Corvo::itemManager->ItemsList[0]}, .RandomEquipOne = false, .NextTime = 5}};
    starter->TimeWait = 0;
    test::RunFrames(2);
  }

  /// A spawner with areas of 4 m by 4 m, 10 m apart and 10 m up.
  static Ref<EnemySpawner> Spawner(int areas) {
    const Ref<Node> node = CreateNode("EnemySpawner");
    node->Add<NetIdentity>();
    const Ref<EnemySpawner> spawner = node->Add<EnemySpawner>();
    spawner->ObjectSpawn = {LoadTemplate("Shooter")};
    for (int i = 0; i < areas; ++i) {
      // Three areas land at x = -10, 0 and 10, all at z = 20. They hang ten metres up, so a bot at
      // height 0 shows that the spawner looked for the ground.
      const Ref<Node> area = node->AddChild("SubSpawner", {i * 10.0f - 10, 10, 20});
      area->SetLocalScale({4, 1, 4});
      area->Add<SubSpawner>();
      spawner->SubSpawner.push_back(area);
    }
    test::RunFrames();
    return spawner;
  }

  static float FlatDistance(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }
};

// Five are asked for and three areas exist, so the list keeps its length of five with the last two
// entries null. Callers therefore have to test an entry before using it.
TEST_F(Bots, OneCallPlacesAtMostOneBotOnTheGroundOfEachAreaAndUsedAreasServeNoMore) {
  const Ref<EnemySpawner> spawner = Spawner(3);
  const List<Ref<Node>> made = spawner->Spawn(5);
  ASSERT_EQ(made.Count(), 5);
  EXPECT_TRUE(made[0] && made[1] && made[2]);
  EXPECT_FALSE(made[3] || made[4]) << "two more than there are areas stay empty";
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(made[i]->Position().y, 0, 0.05f) << "found the ground under the area";
    const bool inAnArea = std::ranges::any_of(spawner->SubSpawner, [&](const Ref<Node>& area) {
      // Two metres is half of the area's scale of 4, measured from its centre.
      return std::abs(made[i]->Position().x - area->Position().x) <= 2 &&
             std::abs(made[i]->Position().z - area->Position().z) <= 2;
    });
    EXPECT_TRUE(inAnArea);
  }
  EXPECT_EQ(spawner->ObjectSpawnedCount(), 3);
  EXPECT_FALSE(spawner->Spawn()) << "every area is used: nothing, and no endless search";
  // Minus one stands for no unused area, the state that made the Spawn above return nothing.
  EXPECT_EQ(spawner->GetUniqueIndex(), -1);
}

// With no areas the spawner's own place is used again and again, so here MaxObject sets the limit
// and not the number of areas.
TEST_F(Bots, AFullSpawnerOrOneWithoutTemplatesSpawnsNothing) {
  const Ref<EnemySpawner> spawner = Spawner(0);
  spawner->MaxObject = 2;
  const Ref<Node> first = spawner->Spawn();
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->Position().y, 0, 0.05f) << "its own place is the area without others";
  ASSERT_TRUE(spawner->Spawn());
  EXPECT_FALSE(spawner->Spawn()) << "two bots are its most";
  first->Destroy();
  // The frame lets the destruction take effect before the spawner counts its bots again.
  test::RunFrames();
  EXPECT_TRUE(spawner->Spawn()) << "a bot gone frees its place";
  spawner->ObjectSpawn = {nullptr};
  // Raised well above the bots now alive, so that the refusal below comes from the null template
  // and not from the limit.
  spawner->MaxObject = 10;
  EXPECT_FALSE(spawner->Spawn());
}

TEST_F(Bots, AnAutomaticSpawnerWaitsForAPlayerWithinItsScale) {
  const Ref<EnemySpawner> spawner = Spawner(0);
  spawner->AutoSpawn = true;
  // With one spawn a second, 2.5 seconds have room for two, at one second and at two; hence the
  // lower bound of 2 further down.
  spawner->TimeSpawn = 1;
  spawner->node().SetLocalScale({15, 1, 15});
  test::Advance(2.5f);
  EXPECT_EQ(spawner->ObjectSpawnedCount(), 0) << "nobody near";
  // Ten metres away is inside the scale of 15 but outside half of it, so the scale works as a
  // distance from the centre and not as a full width.
  Target({10, 0, 0});
  test::Advance(2.5f);
  EXPECT_GE(spawner->ObjectSpawnedCount(), 2) << "every second while a player is near";
}

TEST_F(Bots, TheBattleSpawnsTheLobbysBotsOutOfTheFightUntilTheyAreEquipped) {
  // Has to stand in the scene before the rules start, since the battle takes its bots from it.
  Spawner(3);
  game->BotNumber = 2;
  RegisterTemplate("Rules", [](Ref<Node> root) {
    root->Add<NetIdentity>();
    root->Add<PlayersManager>();
    root->Add<ScoreManager>();
    const Ref<BattleRoyaleGamePlay> rules = root->Add<BattleRoyaleGamePlay>();
    // No countdown, so the battle begins within the three frames run below.
    rules->CountdownToPlane = 0;
    // The first dead area is due after 100 seconds, long after this test has ended.
    rules->DeadAreas = {{.Time = 100, .EscapeTime = 10, .Radius = 20}};
  });
  Network::RegisterSpawnable("Rules");
  const Ref<Node> node = Instantiate(LoadTemplate("Rules"), kZero, Quat());
  Network::Spawn(node);
  test::RunFrames(3);
  const Ref<BattleRoyaleGamePlay> rules = node->Get<BattleRoyaleGamePlay>();
  ASSERT_TRUE(rules->IsBattleStart);
  ASSERT_EQ(rules->AIs.Count(), 2);
  for (const Ref<Node>& bot : rules->AIs) {
    ASSERT_TRUE(bot);
    EXPECT_FALSE(Brain(bot)->Fighting);
  }
  EXPECT_EQ(rules->PlayersAlive, 2) << "bots count among those alive";
  rules->EquipItemAI();
  EXPECT_TRUE(Brain(rules->AIs[0])->Fighting);
  // Put back by hand so that a second round of equipping would show; the flag staying false proves
  // that the call did nothing.
  Brain(rules->AIs[0])->Fighting = false;
  rules->EquipItemAI();
  EXPECT_FALSE(Brain(rules->AIs[0])->Fighting) << "only the first call equips";
}

TEST_F(Bots, ABotWithNothingToFightPatrolsOverTheMeshAroundItsStart) {
  const Ref<Node> bot = Bot({5, 0, 5});
  Brain(bot)->Fighting = false;
  const Vec3 start = bot->Position();
  float furthest = 0;
  // Forty steps of a quarter second make ten seconds, enough for 30 metres at the bot's speed. The
  // range is checked at every step, so a bot that strays and comes back still fails.
  for (int i = 0; i < 40; ++i) {
    test::Advance(0.25f);
    furthest = std::max(furthest, FlatDistance(bot->Position(), start));
    ASSERT_LE(FlatDistance(bot->Position(), start), Brain(bot)->PatrolRange * 1.5f);
  }
  EXPECT_GT(furthest, 1) << "it walked";
  EXPECT_EQ(Brain(bot)->aiState, 1);
  EXPECT_EQ(bot->Get<HumanCharacter>()->NetID, -1) << "nobody's, so never ranked";
}

// The targets stand on opposite sides, 8 and 14 metres off, so that a wall on one side hides the
// nearer without touching the view of the other.
TEST_F(Bots, ABotTakesTheNearestTargetItSeesButNotItselfNorTheDeadNorTheHidden) {
  const Ref<Node> bot = Bot({0, 0, 0});
  const Ref<HumanCharacter> near = Target({8, 0, 0});
  const Ref<HumanCharacter> far = Target({-14, 0, 0});
  const Ref<Node> wall = CreateNode("Wall", {4, 1, 0});
  // Reaches from below the floor to 2.5 metres, higher than the bot's view at 1.5, so it cannot be
  // seen over.
  wall->Add<BoxCollider>(Vec3(0.5f, 3, 3));
  test::Advance(0.6f);
  EXPECT_EQ(Brain(bot)->ObjectTarget, Ref<Node>(far->node())) << "the nearer one is behind a wall";

  wall->Destroy();
  // More than a fighter's full health, so a single call kills.
  far->ApplyDamage(255, kUp, -1, 0);
  test::Advance(0.6f);
  EXPECT_EQ(Brain(bot)->ObjectTarget, Ref<Node>(near->node())) << "the dead one was dropped";
  near->ApplyDamage(255, kUp, -1, 0);
  test::Advance(0.6f);
  EXPECT_FALSE(Brain(bot)->ObjectTarget);
}

TEST_F(Bots, InReachOfItsWeaponABotStandsAndFiresOrMovesAboutWithoutFiring) {
  const Ref<Node> bot = Bot({0, 0, 0});
  const Ref<AICharacterShooterNav> brain = Brain(bot);
  // The bot carries no gun here, so its reach is given by hand, far beyond the 15 metres to the
  // target.
  bot->Get<HumanCharacter>()->PrimaryWeaponDistance = 300;
  Target({15, 0, 0});
  ASSERT_TRUE(test::AdvanceUntil([&] { return static_cast<bool>(brain->ObjectTarget); }, 1));
  // State 0 is the standing one. The long aiTime keeps the brain from choosing another state while
  // the test looks.
  brain->aiState = 0;
  brain->aiTime = 100;
  test::Advance(0.5f);
  EXPECT_TRUE(brain->isShooting);
  EXPECT_FALSE(brain->navAgent->HasPath()) << "it stands";
  // A dot product above 0.9 means within about 26 degrees of the target's direction.
  EXPECT_GT(Dot(bot->Forward(), kRight), 0.9f) << "facing the target";

  brain->aiState = 2;
  // State 2 walks to this point, which lies away from the target. At 3 metres a second, 1.5
  // seconds allow 4.5 metres, so passing -2 leaves time for turning and starting.
  brain->positionMoveTmp = {-10, 0, 0};
  test::Advance(1.5f);
  EXPECT_FALSE(brain->isShooting);
  EXPECT_LT(bot->Position().x, -2) << "on its way to the patrol point";
}

TEST_F(Bots, ATargetThatStaysHiddenLongerThanTheBotWaitsIsDropped) {
  const Ref<Node> bot = Bot({0, 0, 0});
  const Ref<AICharacterShooterNav> brain = Brain(bot);
  brain->TimeLoseTarget = 1;
  // So slow that in the 1.7 seconds below it covers about a third of a metre and cannot walk round
  // the cover to see the target again.
  bot->Get<HumanCharacter>()->MovementPreset[0].MoveSpeed = 0.2f;
  bot->Get<HumanCharacter>()->PrimaryWeaponDistance = 300;
  Target({15, 0, 0});
  ASSERT_TRUE(test::AdvanceUntil([&] { return static_cast<bool>(brain->ObjectTarget); }, 1));
  brain->aiState = 1;
  brain->aiTime = 100;
  // Centred on the target and two metres wide, so it closes off the view from x = 14 to 16.
  const Ref<Node> cover = CreateNode("Cover", {15, 1, 0});
  cover->Add<BoxCollider>(Vec3(2, 3, 2));
  // After 0.7 seconds the limit of one second has not run out; the further second brings the total
  // to 1.7 and the target is let go.
  test::Advance(0.7f);
  EXPECT_TRUE(brain->ObjectTarget) << "held a while, sought where last seen";
  EXPECT_FALSE(brain->isShooting);
  test::Advance(1);
  EXPECT_FALSE(brain->ObjectTarget);
}

TEST_F(Bots, TheFirstItemSetArmsTheBotAndLetsItFight) {
  const Ref<Node> bot = Bot({0, 0, 0});
  const Ref<AIItemStarter> starter = bot->Get<AIItemStarter>();
  Brain(bot)->Fighting = false;
  starter->ItemSets = {
      ItemSet{.Items = {Corvo::itemManager->ItemsList[0]}, .RandomEquipOne = false, .NextTime = 5}};
  starter->TimeWait = 1;
  test::Advance(1.1f);
  const Ref<CharacterInventory> inventory = bot->Get<CharacterInventory>();
  ASSERT_EQ(inventory->Items.Count(), 1);
  EXPECT_TRUE(Brain(bot)->Fighting);
  // Counts on to the next set, so with one set in the list a value of 1 means that none remain.
  EXPECT_EQ(starter->CurrentSet, 1);
  EXPECT_TRUE(inventory->Items[0]->InUse) << "the gun is in its hand";
  EXPECT_TRUE(inventory->FPSEquipment) << "with the view that it fires from";
  // The next wait starts from the set's NextTime of 5 and may be up to ten seconds longer, hence a
  // range and not one value.
  EXPECT_GE(starter->TimeWait, 5);
  EXPECT_LT(starter->TimeWait, 15);
  test::Advance(1);
  EXPECT_EQ(inventory->Items.Count(), 1) << "no set is left";
}

TEST_F(Bots, AnArmedBotShootsItsTargetDeadWithAGunThatNeverRunsDryNorShowsNorSounds) {
  const Ref<Node> bot = Bot({0, 0, 0});
  const Ref<AICharacterShooterNav> brain = Brain(bot);
  // Set before the gun is handed over, so that no shot is fired with the template's own accuracy.
  brain->Accuracy = 1;
  Arm(bot);
  const Ref<FPSWeaponEquipment> gun =
      bot->Get<CharacterInventory>()->FPSEquipment->node().Get<FPSWeaponEquipment>();
  ASSERT_TRUE(gun);
  EXPECT_EQ(bot->Get<HumanCharacter>()->PrimaryWeaponDistance, 50) << "its reach is the gun's";
  EXPECT_TRUE(gun->InfinityAmmo);
  EXPECT_FALSE(gun->node().GetInChildren<MeshRenderer>()->IsEnabled());
  EXPECT_FALSE(gun->node().Get<AudioSource>()->IsEnabled());

  const Ref<HumanCharacter> target = Target({12, 0, 4});
  // A box from the ground up to one metre with a hit mark of its own, so that low shots count as
  // hits too.
  const Ref<Node> legs = target->node().AddChild("Legs", {0, 0.5f, 0});
  legs->Add<BoxCollider>(Vec3(0.5f, 1, 0.5f));
  legs->Add<HitMark>();
  ASSERT_TRUE(test::AdvanceUntil([&] { return !target->IsAlive; }, 20)) << "hit " << *target->HP;
  EXPECT_EQ(target->LastHitByID, -1) << "a bot's shots are nobody's";
  EXPECT_GT(gun->Ammo, 0);
  test::Advance(0.5f);
  EXPECT_FALSE(brain->ObjectTarget);
  EXPECT_FALSE(brain->isShooting);
}

TEST_F(Bots, ABrawlerWalksUpToTheNearestLivingTarget) {
  const Ref<Node> bot = Bot({0, 0, 0}, "Brawler");
  const Ref<HumanCharacter> target = Target({12, 0, 3});
  // The target is about 12.4 metres off; coming within 1.5 of it takes some 3.6 seconds at 3
  // metres a second, less than half of the time allowed.
  ASSERT_TRUE(test::AdvanceUntil(
      [&] { return FlatDistance(bot->Position(), target->node().Position()) < 1.5f; }, 8));
  EXPECT_EQ(bot->Get<AICharacterControllerNav>()->ObjectTarget, Ref<Node>(target->node()));
  target->ApplyDamage(255, kUp, -1, 0);
  test::Advance(0.3f);
  EXPECT_FALSE(bot->Get<AICharacterControllerNav>()->ObjectTarget);
}

TEST_F(Bots, ABrawlerOnItsOwnFeetFollowsItsWayFinderRoundAWallUpToItsTarget) {
  // Bot and target stand six metres either side of the wall's middle. Round an end the way is
  // about 17 metres, or nearly six seconds of the fourteen below.
  const Ref<Node> bot = Bot(kWall + Vec3(-6, 0, 0), "TrailingBrawler");
  const Ref<HumanCharacter> target = Target(kWall + Vec3(6, 0, 0));
  bool throughTheWall = false;
  float nearest = kInfinity;
  for (float waited = 0; waited < 14; waited += 0.1f) {
    test::Advance(0.1f);
    const Vec3 at = bot->Position();
    // Half the wall's thickness plus the body's radius is 0.5 + 0.3 = 0.8, so a body pressed
    // against the face is not counted. Stopping at 5.5 along z leaves out a bot that rounds the
    // end at 6.
    throughTheWall = throughTheWall || (std::abs(at.x - kWall.x) < 0.8f && std::abs(at.z) < 5.5f);
    nearest = std::min(nearest, FlatDistance(at, target->node().Position()));
  }
  EXPECT_FALSE(throughTheWall);
  EXPECT_LT(nearest, 1.5f) << "it came up to its target";
  EXPECT_GT(nearest, 0.5f) << "and was stopped by its body";
  EXPECT_NEAR(bot->Position().y, 0, 0.1f) << "on the ground";

  const List<Ref<online::NavAgent>> followers = FindAll<online::NavAgent>();
  ASSERT_EQ(followers.Count(), 1);
  // The follower's DistanceLimit is 2; the tenth above it allows for movement within a frame.
  EXPECT_LT(FlatDistance(followers[0]->node().Position(), bot->Position()), 2.1f)
      << "the way-finder keeps near";
  bot->Destroy();
  test::RunFrames(3);
  EXPECT_TRUE(FindAll<online::NavAgent>().empty()) << "and goes with it";
}

}  // namespace
}  // namespace online
