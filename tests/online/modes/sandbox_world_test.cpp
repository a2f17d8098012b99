/*
 * Runs a small sandbox world on a solo host within the test's own process and checks the state it
 * keeps: placed objects, their stock and the felled trees. The fixture registers templates and
 * loads a scene that its own builder makes; a restart builds that scene again, so placed objects
 * found afterwards have come back through the preferences. Tests act by messages and direct calls,
 * and the frames run after them let the components respond before the checks. Spawners and
 * followers are tried in the same scene.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/text.h"
#include "engine/platform/preferences.h"
#include "engine/render/terrain.h"
#include "online/character/yard.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/rules/network_gameplay_manager.h"
#include "online/framework/sandbox/environment_manager.h"
#include "online/framework/sandbox/object_placing.h"
#include "online/framework/sandbox/objects_spawner.h"
#include "online/framework/sandbox/scene_save.h"
#include "online/framework/sandbox/trees_manager.h"
#include "online/framework/weapons/fps_item_placing.h"

namespace online {
namespace {

using namespace engine;

constexpr int kTrees = 6;
constexpr float kTreeSpacing = 3;  ///< Metres along x between the trees, at z 10.

/// The x of tree i as the terrain first holds it.
float TreeX(int i) { return i * kTreeSpacing; }

/// What a placed template's own script learns when its identity is known.
class PlacingListener : public Component {
 public:
  // Makes the method reachable by its name, which is how a message finds it; without the entry the
  // list below would stay empty.
  void ListMessages(MessageTable& table) const override {
    table.Add("OnPlacingReady", &PlacingListener::OnPlacingReady);
  }
  void OnPlacingReady() {
    const Ref<ObjectPlacing> placing = node().Get<ObjectPlacing>();
    heard.push_back(*placing->ItemID + "/" + *placing->ItemUID);
  }

  // One entry for each message, so the length shows a repeated message and the text shows an
  // identity that was not yet complete.
  List<std::string> heard;
};

// Read by the scene's builder at each load, so a change takes effect at the next Start or Restart,
// not in the scene already running.
struct Options {
  bool catalogue = true;  ///< The scene has an item manager.
  bool clearEveryplay = false;
};

/// A solo host on a small sandbox map: a terrain with a row of trees, a catalogue whose second
/// entry places a box, and rules with the world's environment and the scene's save.
class Sandbox : public testing::Test {
 protected:
  Sandbox() {
    // Saves lie in the preferences under fixed keys, so what one test stored could otherwise be
    // placed in the scene of the next.
    Preferences::DeleteAll();
    RegisterTemplate("Plank", [](Ref<Node> root) { Item(root, "Plank"); });
    // This builder needs PlacedBox, which is registered further down, so it must not run before
    // the constructor has got that far.
    RegisterTemplate("BoxInHand", [](Ref<Node> root) {
      root->Add<FPSItemPlacing>()->Item = LoadTemplate("PlacedBox");
    });
    RegisterTemplate("Box", [](Ref<Node> root) {
      Item(root, "Box");
      root->Get<ItemData>()->ItemFPS = LoadTemplate("BoxInHand");
    });
    RegisterTemplate("PlacedBox", [](Ref<Node> root) {
      root->Add<NetIdentity>();
      root->Add<ObjectPlacing>();
      root->Add<CharacterInventory>();
      root->Add<ItemStocker>();
      root->Add<PlacingListener>();
    });
    RegisterTemplate("Fighter", BuildFighter);
    RegisterTemplate("Corpse", [](Ref<Node>) {});
    for (const char* name : {"Plank", "Box", "PlacedBox", "Fighter"}) {
      Network::RegisterSpawnable(name);
    }
    SetSceneList({{"Sandbox", [this] { BuildScene(); }}});
    // The manager and the game outlive each scene load, so the same two objects serve the host
    // before and after a restart.
    manager->node().KeepAlive();
    Corvo::gameManager = game;
    game->UserID = "me";
    Start();
  }
  ~Sandbox() override { manager->Stop(); }

  static void Item(Ref<Node> root, std::string name) {
    root->Add<NetIdentity>();
    root->Add<ItemData>()->ItemName = std::move(name);
  }

  void BuildScene() {
    CreateNode("Ground", {0, -0.5f, 0})->Add<BoxCollider>(Vec3(200, 1, 200));
    if (options.catalogue) {
      const Ref<ItemManager> items = CreateNode("Items")->Add<ItemManager>();
      // The place in this list gives the identifier: CV0 is the plank, CV1 is the box, and CV9
      // names no entry.
      items->ItemsList = {LoadTemplate("Plank")->Get<ItemData>(),
                          LoadTemplate("Box")->Get<ItemData>()};
    }
    auto field = std::make_shared<HeightField>(9, 9, 4);
    const Ref<Node> ground = CreateNode("Terrain", {-8, 0, 0});
    const Ref<Terrain> terrain = ground->Add<Terrain>(field);
    List<TreeInstance> trees;
    // Positions count from the terrain's node at x -8: tree 2 is held at 8 + 6 = 14 and stands at
    // 14 - 8 = 6 in the world. Kinds alternate, 0 for even trees and 1 for odd ones.
    for (int i = 0; i < kTrees; ++i)
      trees.push_back({.kind = i % 2, .position = {8 + TreeX(i), 0, 10}});
    terrain->SetTrees(trees);
    const Ref<TreesManager> felling = CreateNode("Trunks")->Add<TreesManager>();
    felling->DropNum = 0;
    const Ref<Node> rules = CreateNode("Rules");
    rules->Add<NetIdentity>();
    rules->Add<NetworkGameplayManager>()->environment = rules->Add<EnvironmentManager>();
    rules->Add<SceneSave>()->ClearEveryplay = options.clearEveryplay;
  }

  /// The scene loaded afresh on a new host, as when the hosting device starts the map again.
  void Start() {
    LoadScene("Sandbox");
    test::RunFrames();
    EXPECT_TRUE(manager->StartSoloHost());
    test::RunFrames(3);
  }
  // The old host stops and a frame runs before the scene loads again. The preferences are not
  // touched here, so they carry the saves across.
  void Restart() {
    manager->Stop();
    test::RunFrames();
    Start();
  }

  // Places the catalogue's box under a fresh identifier, straight through the item manager and
  // without a player's request.
  static Ref<Node> Place(Vec3 at, Quat rotation = Quat()) {
    return Corvo::itemManager->DirectPlacingObject("CV1", ObjectPlacing::GetUniqueID(), at,
                                                   rotation);
  }
  static List<Ref<ObjectPlacing>> Placed() { return FindAll<ObjectPlacing>(); }
  static Ref<TreesManager> Trees() { return FindFirst<TreesManager>(); }
  // Gives the x of each tree still held, in list order, with the terrain's offset taken off so
  // that it compares with TreeX.
  static List<float> TreesStanding() {
    List<float> xs;
    for (const TreeInstance& tree : FindFirst<Terrain>()->Trees())
      xs.push_back(tree.position.x - 8);
    return xs;
  }
  // Strikes 0.3 metres beside a trunk, well inside the 1.5 that is halfway to the next tree, so
  // the hit falls to the tree meant. The damage must fit a byte, 255 at most. The frame run
  // afterwards matters, because a second hit in the same frame does not count.
  static void Hit(float x, int damage) {
    Trees()->node().Send("OnHit", DamagePackage{.Position = {x + 0.3f, 1, 10},
                                                .Damage = static_cast<std::uint8_t>(damage)});
    test::RunFrames();
  }

  Options options;
  Ref<NetManager> manager = CreateNode("Network")->Add<NetManager>();
  Ref<GameManager> game = [] {
    const Ref<Node> node = CreateNode("Game");
    node->KeepAlive();
    return node->Add<GameManager>();
  }();
};

TEST_F(Sandbox, PlacedObjectsAreSavedAsFourTextsAndPlacedAgainNextTime) {
  const Ref<Node> first = Place({1, 2, 3});
  const Ref<Node> second = Place({4, 5, 6});
  test::RunFrames(2);
  // Every entry ends with its separator, the last one too, so two objects give two commas.
  const std::string uids =
      *first->Get<ObjectPlacing>()->ItemUID + "," + *second->Get<ObjectPlacing>()->ItemUID + ",";
  test::Advance(3.5f);  // One autosave.
  EXPECT_EQ(Preferences::GetString("SandboxOBJID"), "CV1,CV1,");
  EXPECT_EQ(Preferences::GetString("SandboxOBJUID"), uids);
  EXPECT_EQ(Preferences::GetString("SandboxOBJPOS"), "1,2,3|4,5,6|");
  EXPECT_EQ(Preferences::GetString("SandboxOBJROT"), "0,0,0,1|0,0,0,1|");

  Restart();
  ASSERT_EQ(Placed().Count(), 2);
  std::string reloaded;
  // Joining the identifiers in the order found also checks that the objects come back in the order
  // they were saved.
  for (const Ref<ObjectPlacing>& each : Placed()) reloaded += *each->ItemUID + ",";
  EXPECT_EQ(reloaded, uids) << "each keeps its identifier";
  EXPECT_TRUE(test::IsNear(Placed()[1]->node().Position(), {4, 5, 6}));
  EXPECT_EQ(*Placed()[0]->ItemID, "CV1");
}

TEST_F(Sandbox, ATurnedObjectComesBackTurnedAndBadEntriesAreSkippedOrZeroed) {
  Place({2, 0, 2}, Euler(0, 90, 0));
  test::Advance(3.5f);
  Restart();
  ASSERT_EQ(Placed().Count(), 1);
  EXPECT_TRUE(test::IsNear(Placed()[0]->node().Forward(), Euler(0, 90, 0) * kForward));

  // By hand: an empty id, a position that is not all there, and one that does not parse.
  manager->Stop();
  // The four texts are read side by side. A has no item; B has two numbers of three and lands at
  // zero; C loses only its x and lands at (0, 5, 6); D names no catalogue entry. Objects 0 and 1
  // below are therefore B and C.
  Preferences::SetString("SandboxOBJID", ",CV1,CV1,CV9,");
  Preferences::SetString("SandboxOBJUID", "A,B,C,D,");
  Preferences::SetString("SandboxOBJPOS", "9,9,9|1,2|x,5,6|1,1,1|");
  Preferences::SetString("SandboxOBJROT", "0,0,0,1|0,0,0,1|0,0,0,1|0,0,0,1|");
  test::RunFrames();
  Start();
  ASSERT_EQ(Placed().Count(), 2) << "the empty id and the unknown item place nothing";
  EXPECT_TRUE(test::IsNear(Placed()[0]->node().Position(), kZero));
  EXPECT_TRUE(test::IsNear(Placed()[1]->node().Position(), {0, 5, 6}));

  // Coordinates beyond what peers can be sent read as zero, and the objects after them are placed.
  manager->Stop();
  Preferences::SetString("SandboxOBJID", "CV1,CV1,");
  Preferences::SetString("SandboxOBJUID", "A,B,");
  // The limit works on each number by itself: 3e38 still fits a float but becomes 0, the 1 stays,
  // and -2e9 becomes 0.
  Preferences::SetString("SandboxOBJPOS", "3e38,1,-2e9|4,5,6|");
  test::RunFrames();
  Start();
  ASSERT_EQ(Placed().Count(), 2);
  EXPECT_TRUE(test::IsNear(Placed()[0]->node().Position(), {0, 1, 0}));
  EXPECT_TRUE(test::IsNear(Placed()[1]->node().Position(), {4, 5, 6}));
}

TEST_F(Sandbox, WithoutACatalogueNothingIsPlacedAndTheSavedObjectsAreNotOverwritten) {
  Place({1, 0, 1});
  test::Advance(3.5f);
  const std::string saved = Preferences::GetString("SandboxOBJID");
  ASSERT_EQ(saved, "CV1,");
  manager->Stop();
  options.catalogue = false;
  test::RunFrames();
  // Cleared by hand so that the last scene's catalogue cannot serve the new scene, which makes
  // none.
  Corvo::itemManager = nullptr;
  Start();
  EXPECT_EQ(Placed().Count(), 0);
  // Longer than the 3.5 seconds in which the save above was made, so an autosave would have had
  // its turn.
  test::Advance(4);
  EXPECT_EQ(Preferences::GetString("SandboxOBJID"), saved) << "an autosave would have erased it";
}

TEST_F(Sandbox, ClearingAtEachStartForgetsThePlacedObjectsButNotTheirIdentifiers) {
  Place({1, 0, 1});
  test::Advance(3.5f);
  const std::string uids = Preferences::GetString("SandboxOBJUID");
  options.clearEveryplay = true;
  Restart();
  EXPECT_EQ(Placed().Count(), 0);
  EXPECT_EQ(Preferences::GetString("SandboxOBJID"), "");
  EXPECT_EQ(Preferences::GetString("SandboxOBJPOS"), "");
  EXPECT_EQ(Preferences::GetString("SandboxOBJUID"), uids);
}

TEST_F(Sandbox, APlacedBoxKeepsItsStockUnderItsIdentifierFromOneRunToTheNext) {
  const Ref<Node> box = Place({3, 0, 3});
  test::RunFrames(2);
  const std::string uid = box->Get<ObjectPlacing>()->ItemUID;
  const Ref<CharacterInventory> stock = box->Get<CharacterInventory>();
  stock->AddItemByItemData(Corvo::itemManager->GetItem(0), 7, -1, -1);
  test::RunFrames(2);
  // The identifier doubles as the preferences key of the stock, which is written within two frames
  // of a change, ahead of the scene's autosave.
  EXPECT_EQ(box->Get<ItemStocker>()->StockID, uid);
  const std::string stored = Preferences::GetString(uid);
  EXPECT_EQ(stored, stock->GetItemDataText());
  // The stock is stored by now, but the next host learns of the box itself from the scene's save,
  // so that has to happen too.
  test::Advance(3.5f);

  Restart();
  ASSERT_EQ(Placed().Count(), 1);
  const Ref<CharacterInventory> again = Placed()[0]->node().Get<CharacterInventory>();
  ASSERT_EQ(again->Items.Count(), 1);
  EXPECT_EQ(again->Items[0]->Num, 7);
  EXPECT_EQ(again->Items[0]->Item, Corvo::itemManager->GetItem(0));
}

TEST_F(Sandbox, APlacedBoxGetsItsKitOnlyWhenNothingWasStoredForIt) {
  // The template itself is changed, before anything is placed, so both the first box and the one
  // made after the restart ask for the kit.
  const Ref<Node> kitBox = LoadTemplate("PlacedBox");
  kitBox->Get<ItemStocker>()->AddStarterItem = true;
  kitBox->Get<CharacterInventory>()->StarterItems = {{Corvo::itemManager->GetItem(0), 2}};
  const Ref<Node> box = Place({3, 0, 3});
  test::RunFrames(2);
  const Ref<CharacterInventory> stock = box->Get<CharacterInventory>();
  EXPECT_EQ(stock->GetItemNum(Corvo::itemManager->GetItem(0)), 2) << "new: the kit";
  stock->RemoveAllItem();
  // A different item from the kit's, so that the checks after the restart can tell stored stock
  // from a kit given again.
  stock->AddItemByItemData(Corvo::itemManager->GetItem(1), 1, -1, -1);
  test::RunFrames(2);
  test::Advance(3.5f);

  Restart();
  ASSERT_EQ(Placed().Count(), 1);
  const Ref<CharacterInventory> again = Placed()[0]->node().Get<CharacterInventory>();
  ASSERT_EQ(again->Items.Count(), 1) << "what was stored, not the kit over it";
  EXPECT_EQ(again->Items[0]->Item, Corvo::itemManager->GetItem(1));
  EXPECT_EQ(Preferences::GetString(*Placed()[0]->ItemUID), again->GetItemDataText());
}

TEST_F(Sandbox, APlayersPlacingIsMadeOnTheServerWithAnIdentifierOfItsOwn) {
  // The path runs from Box to its ItemFPS, BoxInHand, and from there to the Item it places,
  // PlacedBox. The plank is given no ItemFPS, so CV0 leads to nothing.
  EXPECT_EQ(Corvo::itemManager->GetPlacedObject("CV1"), LoadTemplate("PlacedBox"))
      << "the catalogue takes it from what the box in hand places";
  EXPECT_FALSE(Corvo::itemManager->GetPlacedObject("CV0"));
  const Ref<Node> fighter = Instantiate(LoadTemplate("Fighter"), kZero, Quat());
  Network::Spawn(fighter);
  test::RunFrames(2);
  const Ref<HumanCharacter> character = fighter->Get<HumanCharacter>();
  // Three requests make two objects, since the one for CV0 ends without any. The last argument
  // arrives as the object's ItemData.
  character->CmdRequestSpawnObject({2, 0, 3}, Euler(0, 30, 0), "CV0", "");
  character->CmdRequestSpawnObject({2, 0, 3}, Euler(0, 30, 0), "CV1", "note");
  character->CmdRequestSpawnObject({5, 0, 3}, Quat(), "CV1", "");
  test::RunFrames(2);
  ASSERT_EQ(Placed().Count(), 2) << "a plank places nothing";
  EXPECT_EQ(*Placed()[0]->ItemID, "CV1");
  EXPECT_EQ(*Placed()[0]->ItemData, "note");
  EXPECT_FALSE(Placed()[0]->ItemUID->empty());
  EXPECT_NE(*Placed()[0]->ItemUID, *Placed()[1]->ItemUID);
  EXPECT_TRUE(test::IsNear(Placed()[0]->node().Forward(), Euler(0, 30, 0) * kForward));
}

TEST_F(Sandbox, APlacedObjectIsAnnouncedWithItsWholeIdentityAndAPlaceholderLeavesATaggedCopy) {
  const std::string uid = ObjectPlacing::GetUniqueID();
  const Ref<Node> placed = Corvo::itemManager->DirectPlacingObject("CV1", uid, {1, 0, 1}, Quat());
  test::RunFrames(3);
  EXPECT_EQ(placed->Get<PlacingListener>()->heard, List<std::string>{"CV1/" + uid})
      << "told once, and only once the item and the identifier are both set";

  const Ref<Node> stand = CreateNode("Placeholder", {3, 0, 4});
  stand->SetRotation(Euler(0, 45, 0));
  const Ref<ObjectSpawn> spawn = stand->Add<ObjectSpawn>();
  spawn->Item = LoadTemplate("PlacedBox");
  spawn->SetItemID("CV1");
  spawn->GenItemUID();
  // Copied into a string of its own, since the placeholder and its component are gone after the
  // next frames.
  const std::string spawnedUid = spawn->ItemUID;
  const Ref<Node> empty = CreateNode("EmptyPlaceholder");
  empty->Add<ObjectSpawn>();
  test::RunFrames(2);
  EXPECT_FALSE(stand) << "a placeholder goes once it has made its copy";
  EXPECT_FALSE(empty) << "and also without anything to make";
  ASSERT_EQ(Placed().Count(), 2);
  // The object placed directly comes first in the list, so the placeholder's copy is at 1.
  const Ref<ObjectPlacing> copy = Placed()[1];
  EXPECT_TRUE(test::IsNear(copy->node().Position(), {3, 0, 4}));
  EXPECT_TRUE(test::IsNear(copy->node().Forward(), Euler(0, 45, 0) * kForward));
  EXPECT_EQ(*copy->ItemID, "CV1");
  EXPECT_EQ(*copy->ItemUID, spawnedUid);
  EXPECT_NE(spawnedUid, uid);
}

TEST_F(Sandbox, IdentifiersAreThreeHexadecimalPartsAndNeverRepeat) {
  std::set<std::string> seen;
  for (int i = 0; i < 500; ++i) {
    const std::string id = ObjectPlacing::GetUniqueID();
    const List<std::string> parts = Split(id, '-');
    ASSERT_EQ(parts.Count(), 3) << id;
    for (const std::string& part : parts) {
      EXPECT_EQ(part.find_first_not_of("0123456789ABCDEF"), std::string::npos) << id;
    }
    EXPECT_TRUE(seen.insert(id).second) << id;
  }
}

TEST_F(Sandbox, ATreeFallsToItsSecondHeavyHitAndOnlyOneHitAFrameCounts) {
  Hit(TreeX(2), 250);
  EXPECT_EQ(TreesStanding().Count(), kTrees) << "the first hit only marks the tree";
  Hit(TreeX(2), 250);
  EXPECT_EQ(TreesStanding(), (List<float>{TreeX(0), TreeX(1), TreeX(3), TreeX(4), TreeX(5)}));
  // The text holds the index that the tree had when it fell, followed by a comma, and the
  // environment carries the same text.
  EXPECT_EQ(Trees()->GetRemovedTrees(), "2,");
  EXPECT_EQ(*FindFirst<EnvironmentManager>()->TreesCutData, "2,");

  // Tree 0 is marked here, then struck twice with no frame between. Had the second of those marked
  // tree 1, the single hit on tree 1 further down would fell it and leave three trees instead of
  // four.
  Hit(TreeX(0), 250);
  for (int i = 0; i < 2; ++i) {
    Trees()->node().Send("OnHit", DamagePackage{.Position = {TreeX(0), 1, 10}, .Damage = 250});
  }
  test::RunFrames();
  EXPECT_EQ(TreesStanding().Count(), kTrees - 2) << "two hits in one frame felled it once";
  Hit(TreeX(1), 250);
  EXPECT_EQ(TreesStanding().Count(), kTrees - 2) << "the tree now first in the list was untouched";
}

TEST_F(Sandbox, FellingATreeMovesTheRecordsOfTheTreesAfterIt) {
  Hit(TreeX(4), 150);
  Hit(TreeX(4), 150);  // Marked, then 150 of its 200 gone.
  Hit(TreeX(3), 200);
  Hit(TreeX(3), 200);  // Felled: tree 4 is now the fourth.
  ASSERT_EQ(TreesStanding().Count(), kTrees - 1);
  ASSERT_EQ(Trees()->Loggers.Count(), 1);
  // The record of tree 3 went with the tree, and the record of tree 4 moved from index 4 to 3 with
  // its 50 points kept. Left at 4, it would now belong to tree 5.
  EXPECT_EQ(Trees()->Loggers[0].index, 3);
  EXPECT_EQ(Trees()->Loggers[0].HP, 50);
  Hit(TreeX(5), 1);
  EXPECT_EQ(TreesStanding().Count(), kTrees - 1) << "the tree after the gap only gets marked";
  // Fifty is just what tree 4 has left, and reaching zero is enough to fell it. It stands at index
  // 3 by now, as tree 3 did before it, hence the 3 twice in the text.
  Hit(TreeX(4), 50);
  EXPECT_EQ(TreesStanding(), (List<float>{TreeX(0), TreeX(1), TreeX(2), TreeX(5)}));
  EXPECT_EQ(Trees()->GetRemovedTrees(), "3,3,");
}

TEST_F(Sandbox, APeerRebuildsItsTreesFromTheWholeSetWhateverItShowedBefore) {
  const Ref<TreesManager> trees = Trees();
  trees->UpdateRemovedTrees("1,x,3,40,");
  // An entry that is not a number is dropped, while 40 stays in the list though no tree has that
  // index.
  EXPECT_EQ(trees->RemovedIndexList, (List<int>{1, 3, 40}));
  // Each index applies to the list as the removal before it left it: with tree 1 gone, index 3 is
  // tree 4, so trees 1 and 4 are missing.
  const List<float> expected{TreeX(0), TreeX(2), TreeX(3), TreeX(5)};
  EXPECT_EQ(TreesStanding(), expected);
  trees->UpdateRemovedTrees("1,x,3,40,");  // The same list again, as a host's hook gives it.
  EXPECT_EQ(TreesStanding(), expected);
  trees->UpdateRemovedTrees("");
  EXPECT_EQ(TreesStanding().Count(), kTrees) << "grown back";
}

TEST_F(Sandbox, EveryTreeGrowsBackAfterTheResetTimeAndTheEmptyListIsPublished) {
  Trees()->ResetTime = 5;
  // Counts the interval from this moment, so the reset cannot come between the two hits below.
  Trees()->timeTemp = Time::Now();
  Hit(TreeX(1), 250);
  Hit(TreeX(1), 250);
  ASSERT_EQ(TreesStanding().Count(), kTrees - 1);
  test::Advance(5.5f);
  EXPECT_EQ(TreesStanding().Count(), kTrees);
  EXPECT_EQ(*FindFirst<EnvironmentManager>()->TreesCutData, "");
  EXPECT_TRUE(Trees()->Loggers.empty());
}

TEST_F(Sandbox, OnlyTheTreeKindsFall) {
  // Tree 2 is of kind 0 and tree 3 of kind 1, so the same pair of hits ends differently for them.
  Trees()->TreeKinds = {1};
  Hit(TreeX(2), 250);
  Hit(TreeX(2), 250);
  EXPECT_EQ(TreesStanding().Count(), kTrees) << "kind 0 is a rock";
  Hit(TreeX(3), 250);
  Hit(TreeX(3), 250);
  EXPECT_EQ(TreesStanding().Count(), kTrees - 1);
}

/// A spawner of wood planks at (20, 3, 20), three at most, a second apart.
Ref<ObjectsSpawner> AddSpawner(Vec3 scale) {
  RegisterTemplate("Spawner", [](Ref<Node> root) {
    root->Add<NetIdentity>();
    const Ref<ObjectsSpawner> spawner = root->Add<ObjectsSpawner>();
    spawner->timeSpawn = 1;
    spawner->Obj = {LoadTemplate("Plank")};
  });
  Network::RegisterSpawnable("Spawner");
  const Ref<Node> node = Instantiate(LoadTemplate("Spawner"), {20, 3, 20}, Quat());
  // The scale sets the box that objects scatter over, so it is given before the spawner goes on
  // the network and runs its first frames.
  node->SetLocalScale(scale);
  const Ref<ObjectsSpawner> spawner = node->Get<ObjectsSpawner>();
  Network::Spawn(node);
  test::RunFrames(2);
  return spawner;
}

TEST_F(Sandbox, ASpawnerOfUnitScalePutsEachObjectOnTheGroundStraightBelowIt) {
  const Ref<ObjectsSpawner> spawner = AddSpawner({1, 1, 1});
  test::Advance(3.5f);
  ASSERT_EQ(spawner->itemList.Count(), 3);
  for (const Ref<Node>& each : spawner->itemList) {
    // The spawner hangs at a height of 3 and the top of the ground is at 0; an object is set 0.1
    // above the ground.
    EXPECT_TRUE(test::IsNear(each->Position(), {20, 0.1f, 20}));
  }
}

TEST_F(Sandbox, AWideSpawnerScattersOverWholeMetresOfItsBox) {
  const Ref<ObjectsSpawner> spawner = AddSpawner({10, 1, 10});
  // No interval and a high limit keep it spawning through the run, which gives enough draws to
  // reach both ends of the range.
  spawner->ObjMax = 200;
  spawner->timeSpawn = 0;
  test::RunFrames(150);
  std::set<int> xs;
  for (const Ref<Node>& each : spawner->itemList) {
    const Vec3 offset = each->Position() - Vec3(20, 0.1f, 20);
    EXPECT_EQ(offset.x, std::round(offset.x));
    // A side of 10 gives the ten whole offsets from -5 to 4; the upper end, 5, is left out.
    EXPECT_GE(offset.z, -5);
    EXPECT_LE(offset.z, 4);
    xs.insert(static_cast<int>(offset.x));
  }
  EXPECT_EQ(*xs.begin(), -5);
  EXPECT_EQ(*xs.rbegin(), 4);
}

TEST_F(Sandbox, AFullSpawnerWaitsAndRefillsTheFrameAfterOneIsTaken) {
  const Ref<ObjectsSpawner> spawner = AddSpawner({1, 1, 1});
  test::Advance(3.5f);
  ASSERT_EQ(spawner->itemList.Count(), 3);
  test::Advance(3);
  EXPECT_EQ(spawner->itemList.Count(), 3) << "full";
  spawner->itemList[1]->Destroy();
  test::RunFrames(2);
  // The list keeps the entry of the destroyed object, so its length is 3 + 1 = 4 while three
  // objects stand. ObjectsNumber has the living ones from before the spawn, 3 - 1 = 2.
  EXPECT_EQ(spawner->itemList.Count(), 4) << "the interval had long passed";
  EXPECT_EQ(spawner->ObjectsNumber, 2) << "counted before the new one";
}

TEST_F(Sandbox, AFollowerGoesWhenItsOwnerShrinksToNothingOrIsGone) {
  const Ref<Node> owner = CreateNode("Owner", {5, 0, 5});
  const Ref<Node> follower = CreateNode("Follower");
  follower->Add<NavAgent>()->Owner = owner;
  test::RunFrames(2);
  EXPECT_TRUE(test::IsNear(follower->Position(), {5, 0, 5})) << "it keeps up";
  // A scale of a millionth is not zero, yet it already counts as nothing.
  owner->SetLocalScale(Vec3(0.000001f));
  test::RunFrames(2);
  EXPECT_FALSE(follower);
  const Ref<Node> orphan = CreateNode("Orphan");
  orphan->Add<NavAgent>()->Owner = CreateNode("Short-lived");
  // Destroyed before the follower has run a frame, so the follower meets an owner that is already
  // gone.
  orphan->Get<NavAgent>()->Owner->Destroy();
  test::RunFrames(2);
  EXPECT_FALSE(orphan);
}

}  // namespace
}  // namespace online
