/*
 * Follows items on their way into and out of inventories: dropped at a death, spawned, picked up,
 * bagged, left by a chest, crafted and traded. The tests act as the server on the fixture's yard:
 * they spawn or give something, trigger the action, run frames for it to take effect, and then
 * count what lies around and what is held. Trades are counted on both sides, so that nothing is
 * doubled or lost on the way.
 */
#include <gtest/gtest.h>

#include "engine/platform/phone/phone.h"
#include "online/framework/character/player_character.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/crafting.h"
#include "online/framework/log/debuger.h"
#include "online/items/item_yard.h"
#include "support/log_capture.h"

namespace online {
namespace {

using namespace engine;

// A roll r goes from 0 to 99. Counting the rolls that drop gives the chance in percent: all 100 at
// rate 1, 50 at 0.5, and at 0 still one, the roll of 99.
TEST(DeathDrop, ARateOfNothingStillDropsOneTimeInAHundred) {
  struct Case {
    float rate;
    int dropping;
  };
  for (const Case& each : {Case{1, 100}, Case{0.5f, 50}, Case{0, 1}}) {
    int dropping = 0;
    for (int r = 0; r < 100; ++r) dropping += ItemDropAfterDead::Drops(r, each.rate);
    EXPECT_EQ(dropping, each.dropping) << "at the rate " << each.rate;
  }
  EXPECT_TRUE(ItemDropAfterDead::Drops(99, 0));
}

class WorldItems : public ItemYard {
 protected:
  // A bag counts as one too, whatever it holds; templates and items held in slots do not count.
  static int LyingAround() { return static_cast<int>(FindAll<ItemData>().Count()); }
};

TEST_F(WorldItems, ADeathDropWithTooFewCountsDropsOneOfEach) {
  const Ref<Node> body = CreateNode("Body");
  BuildWhole([&] {
    const Ref<ItemDropAfterDead> drop = body->Add<ItemDropAfterDead>();
    drop->Item = {Entry(kAmmo), Entry(kFood)};
    // Two items but one count: the list is replaced by a 1 for each item, and the 30 is not kept
    // for the first. Which of the two then drops does not matter, as either has a quantity of 1.
    drop->DropNum = {30};
  });
  test::RunFrames();
  const Ref<ItemDropAfterDead> drop = body->Get<ItemDropAfterDead>();
  EXPECT_EQ(drop->DropNum, (List<int>{1, 1}));
  drop->DropItem();
  test::RunFrames(2);
  ASSERT_EQ(LyingAround(), 1);
  EXPECT_EQ(*FindFirst<ItemData>()->Quantity, 1);
  EXPECT_NEAR(FindFirst<ItemData>()->node().Position().y, 0.1f, 0.01f) << "on the ground";
}

TEST_F(WorldItems, AOnceSpawnerPutsDownOneToThreeWhenAPlayerComesNear) {
  test::RunFrames(3);
  EXPECT_EQ(LyingAround(), 0) << "nobody is near";
  SpawnCarrier("me", 1, {19, 0, 0});
  test::RunFrames(3);
  const int spawned = LyingAround();
  EXPECT_GE(spawned, 1);
  EXPECT_LE(spawned, 3);
  for (const Ref<ItemData>& each : FindAll<ItemData>()) {
    // The loot node is scaled to 4 by 4, so a corner is 2 along each side from the middle, about
    // 2.83 away.
    EXPECT_LE(Distance(Flat(each->node().Position()), kLootPlace), 2.9f) << "within its area";
  }
  test::RunFrames(10);
  EXPECT_EQ(LyingAround(), spawned) << "and never again";
}

TEST_F(WorldItems, APlayerPicksUpWhatItLooksAt) {
  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  ItemManager::RequestSpawnItem(Entry(kGun), 25, 1, {0, 0, 2}, Quat());
  test::RunFrames(2);
  const Ref<CharacterSystem> character = mine->character;
  // The look starts at 1.5 up and goes 1.4 down over 2 forward, which ends at (0, 0.1, 2), in the
  // trigger of the gun lying there.
  character->Interactive(Vec3(0, 1.5f, 0), Normalize(Vec3(0, -1.4f, 2)));
  test::RunFrames(3);
  EXPECT_EQ(LyingAround(), 0);
  ASSERT_EQ(mine->Items.Count(), 1);
  EXPECT_EQ(mine->Items[0]->Item, Entry(kGun));
  EXPECT_EQ(mine->Items[0]->NumTag, 25) << "with the rounds it had";
}

TEST_F(WorldItems, AThingTakenTwiceInOneFrameIsHadOnce) {
  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  const Ref<CharacterInventory> other = SpawnCarrier("me", 3, {1, 0, 0});
  const Ref<ItemData> ammo = ItemManager::RequestSpawnItem(Entry(kAmmo), -1, 20, {0, 0, 1}, Quat());
  test::RunFrames(2);
  // All three calls come before a frame can take the ammo away. If each of them paid out, 60
  // rounds would be held in place of 20.
  ammo->Pickup(Ref<Node>(mine->node()));
  ammo->Pickup(Ref<Node>(mine->node()));
  ammo->Pickup(Ref<Node>(other->node()));
  test::RunFrames(3);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)) + other->GetItemNum(Entry(kAmmo)), 20);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 20) << "the first hand has it";
}

TEST_F(WorldItems, WhatDoesNotFitIsPutBackOnTheGround) {
  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  mine->Limited = true;
  mine->LimitedSlot = 1;
  // The ammo takes the single slot, and food cannot stack on it. The pick-up therefore has to be
  // undone with its full count of 3, not with one.
  mine->AddItemByItemData(Entry(kAmmo), 5, -1, -1);
  const Ref<ItemData> food = ItemManager::RequestSpawnItem(Entry(kFood), -1, 3, {0, 0, 1}, Quat());
  test::RunFrames(2);
  mine->character->Interactive(Ref<Node>(food->node()));
  test::RunFrames(3);
  EXPECT_EQ(mine->Items.Count(), 1);
  ASSERT_EQ(LyingAround(), 1);
  EXPECT_EQ(*FindFirst<ItemData>()->Quantity, 3);
}

TEST_F(WorldItems, ADeadPlayersThingsAreLeftWhereItFell) {
  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1, {5, 0, 5});
  mine->node().Add<CharacterItemDroper>();
  test::RunFrames();
  mine->AddItemByItemData(Entry(kGun), 1, 7, 0);
  mine->AddItemByItemData(Entry(kAmmo), 40, -1, -1);
  mine->node().Get<CharacterItemDroper>()->DropItem();
  test::RunFrames(2);
  EXPECT_EQ(LyingAround(), 2);
  for (const Ref<ItemData>& each : FindAll<ItemData>()) {
    EXPECT_LT(Distance(each->node().Position(), Vec3(5, 0, 5)), 0.5f);
  }
  mine->RemoveAllItem();
  for (const Ref<ItemData>& each : FindAll<ItemData>()) each->node().Destroy();
  test::RunFrames();
  mine->node().Get<CharacterItemDroper>()->DropItem();
  test::RunFrames(2);
  EXPECT_EQ(LyingAround(), 0) << "an empty inventory leaves nothing";
}

TEST_F(WorldItems, ADeadPlayersBagHoldsEverythingAndGivesItAllToWhoeverTakesIt) {
  const Ref<CharacterInventory> dead = SpawnCarrier("bot", -1, {5, 0, 5});
  const Ref<CharacterItemDroper> droper = dead->node().Add<CharacterItemDroper>();
  // With DropSplit off the whole inventory goes into one Bag, which counts as a single lying
  // thing. Taking it must unpack each slot with its own numbers: 40 rounds of ammo, and the gun
  // with a NumTag of 7.
  droper->DropSplit = false;
  droper->Backpack = LoadTemplate("Bag");
  test::RunFrames();
  dead->AddItemByItemData(Entry(kGun), 1, 7, 0);
  dead->AddItemByItemData(Entry(kAmmo), 40, -1, -1);
  droper->DropItem();
  test::RunFrames(2);
  ASSERT_EQ(LyingAround(), 1) << "one bag";
  const Ref<ItemBackpack> bag = FindFirst<ItemBackpack>();
  EXPECT_LT(Distance(bag->node().Position(), Vec3(5, 0, 5)), 0.5f) << "where it fell";

  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1, {5, 0, 4});
  mine->character->Interactive(Ref<Node>(bag->node()));
  test::RunFrames(3);
  EXPECT_EQ(LyingAround(), 0);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 40);
  ASSERT_EQ(mine->GetItemNum(Entry(kGun)), 1);
  EXPECT_EQ(mine->GetItemCollectorByItemIndex(kGun)->NumTag, 7) << "with its magazine";
}

TEST_F(WorldItems, AChestBrokenOpenLeavesOneOfItsThingsAndThenGoes) {
  const Ref<Node> chest = Instantiate(LoadTemplate("Chest"), {4, 0, 4}, Quat());
  const Ref<TreasureBox> box = chest->Get<TreasureBox>();
  Network::Spawn(chest);
  test::RunFrames(2);
  box->DirectDamage({.Damage = 60});
  test::RunFrames(2);
  EXPECT_EQ(LyingAround(), 0) << "still whole";
  // The first 60 leaves the chest whole and the second, 120 together, breaks it. The node may
  // outlast the break by the destroy delay, which is why time is advanced before the reference is
  // tested for null.
  box->DirectDamage({.Damage = 60});
  test::RunFrames(2);
  ASSERT_EQ(LyingAround(), 1);
  const Ref<ItemData> left = FindFirst<ItemData>();
  EXPECT_EQ(left->ItemName, "Ammo");
  EXPECT_LT(Distance(left->node().Position(), Vec3(4, 0.1f, 4)), 0.01f) << "on the ground";
  test::Advance(DamageManager::kDestroyDelay + 0.5f);
  EXPECT_FALSE(chest);
}

/// Counts the pages that this device is asked to open, in place of the desktop's browser.
class Browser : public Device {
 public:
  // Takes the place of the phone's device and remembers the former one, which the destructor gives
  // back. Nesting works as long as the last one made goes first, as it does for locals.
  Browser() : before_(std::exchange(ThePhone().device, this)) {}
  ~Browser() override { ThePhone().device = before_; }

  bool IsOnline() const override { return true; }
  std::string ApplicationId() const override { return {}; }
  void OpenUrl(const std::string& url) override { opened.push_back(url); }

  List<std::string> opened;

 private:
  Device* before_;
};

TEST_F(WorldItems, ALinkOpensOnlyOnTheDeviceOfWhoeverPicksItUp) {
  Browser browser;
  const Ref<CharacterInventory> other = SpawnCarrier("other", 2, {3, 0, 0});
  const Ref<ItemData> theirs =
      ItemManager::RequestSpawnItem(Entry(kFlyer), -1, 1, {3, 0, 1}, Quat());
  test::RunFrames(2);
  // The server handles this pick-up for connection 2 and must remove the flyer without opening its
  // page here. The same steps for the host's own carrier open it once.
  other->character->Interactive(Ref<Node>(theirs->node()));
  test::RunFrames(3);
  EXPECT_FALSE(theirs) << "picked up";
  EXPECT_TRUE(browser.opened.empty()) << "another's pick-up opens nothing on the server";

  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  const Ref<ItemData> own = ItemManager::RequestSpawnItem(Entry(kFlyer), -1, 1, {0, 0, 1}, Quat());
  test::RunFrames(2);
  mine->character->Interactive(Ref<Node>(own->node()));
  test::RunFrames(3);
  EXPECT_EQ(browser.opened, List<std::string>{kFlyerLink});
}

TEST_F(WorldItems, ASeatedCharactersThingsAreItsOwnAndNotAnotherPassengers) {
  const Ref<Node> car = CreateNode("Car");
  const Ref<CharacterInventory> driver = SpawnCarrier("other", 2);
  const Ref<CharacterInventory> mine = SpawnCarrier("me", 1, {1, 0, 0});
  // Both characters sit under one parent, so a search that climbs to the car and comes down again
  // could reach the driver. The gun, the worn model and the meal must each find the character they
  // are under: the eater goes from 50 to 60, the driver stays at 50.
  driver->node().SetParent(car);
  mine->node().SetParent(car);
  test::RunFrames();

  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, -1, -1);
  mine->ToggleUseEquipped(gun);
  const Ref<Node> worn = mine->node().AddChild("WornRifle");
  const Ref<ItemWeaponEquipment> model = worn->Add<ItemWeaponEquipment>();
  test::RunFrames(2);
  ASSERT_NE(mine->FPSEquipment, nullptr);
  EXPECT_EQ(mine->FPSEquipment->character, mine->character) << "held in first person";
  EXPECT_EQ(model->character, mine->character) << "shown on the body";

  const Ref<PlayerCharacter> eater = mine->node().Get<PlayerCharacter>();
  const Ref<PlayerCharacter> other = driver->node().Get<PlayerCharacter>();
  eater->HP = 50;
  other->HP = 50;
  const Ref<Node> meal = mine->node().AddChild("Meal");
  meal->Add<ApplyFood>()->HealthPlus = 10;
  test::RunFrames(3);
  EXPECT_EQ(*eater->HP, 60);
  EXPECT_EQ(*other->HP, 50);
}

class Crafting : public ItemYard {
 protected:
  /// Two food make a gun; one food and one ammo make a pistol.
  static ItemCrafter Recipe(int result, List<ItemNeeded> needs) {
    return {.ItemResult = Entry(result), .ItemNeeds = std::move(needs), .CraftTime = 0.2f};
  }

  Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
};

TEST_F(Crafting, AStationCooksOnlyWhatItStillHasTheIngredientsFor) {
  const Ref<Node> fire = CreateNode("Fire");
  BuildWhole([&] {
    fire->Add<NetIdentity>();
    fire->Add<CharacterInventory>();
    const Ref<ItemCooker> cooker = fire->Add<ItemCooker>();
    // The station cooks from the inventory on its own node, and what one recipe uses up is gone
    // for the next. The gun takes the one food, so the pistol and the helmet find none.
    cooker->ItemMixes = {Recipe(kGun, {{Entry(kFood), 1}}), Recipe(kPistol, {{Entry(kFood), 1}}),
                         Recipe(kHelmet, {{Entry(kFood), 1}, {Entry(kAmmo), 1}})};
  });
  test::RunFrames();
  const Ref<CharacterInventory> stock = fire->Get<CharacterInventory>();
  stock->AddItemByItemData(Entry(kFood), 1, -1, -1);
  fire->Get<ItemCooker>()->Cook();
  EXPECT_EQ(stock->GetItemNum(Entry(kGun)), 1);
  EXPECT_EQ(stock->GetItemNum(Entry(kPistol)), 0) << "the one food went to the first recipe";
  EXPECT_EQ(stock->GetItemNum(Entry(kHelmet)), 0) << "one of two ingredients does not cook";
  EXPECT_EQ(stock->GetItemNum(Entry(kFood)), 0);
  fire->Destroy();
}

TEST_F(Crafting, ACraftTakesItsTimeAndIsRefusedWithoutRoomForTheResult) {
  const Ref<ItemCrafterManager> crafter = CreateNode("Crafter")->Add<ItemCrafterManager>();
  const ItemCrafter recipe = Recipe(kGun, {{Entry(kFood), 2}});
  crafter->CraftSelected(&recipe);
  EXPECT_FALSE(crafter->Craft(mine)) << "nothing to craft it from";
  mine->AddItemByItemData(Entry(kFood), 2, -1, -1);
  EXPECT_TRUE(crafter->Craft(mine));
  test::RunFrames(3);
  EXPECT_EQ(mine->GetItemNum(Entry(kGun)), 0) << "not yet";
  EXPECT_TRUE(test::AdvanceUntil([&] { return !crafter->crafting; }, 2));
  EXPECT_EQ(mine->GetItemNum(Entry(kGun)), 1);
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 0);

  mine->Limited = true;
  // The gun made before and the food fill both slots. Craft still returns true, as the ingredients
  // are there, so its answer does not promise a result: for want of room no second gun comes and
  // the 2 food stay.
  mine->LimitedSlot = 2;
  mine->AddItemByItemData(Entry(kFood), 2, -1, -1);
  crafter->CraftSelected(&recipe);
  EXPECT_TRUE(crafter->Craft(mine));
  EXPECT_TRUE(test::AdvanceUntil([&] { return !crafter->crafting; }, 2));
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 2) << "a full inventory keeps its ingredients";
  EXPECT_EQ(mine->GetItemNum(Entry(kGun)), 1);
  crafter->node().Destroy();
}

class Trading : public ItemYard {
 protected:
  // Member initialisers have run by now, so both inventories exist and can be set as each other's
  // PeerTrade. The box's limit of two slots lets two unlike items fill it.
  Trading() {
    box->Limited = true;
    box->LimitedSlot = 2;
    mine->PeerTrade = box;
    box->PeerTrade = mine;
  }

  /// Moves `num` of the slot, which lives in `from`, onto the grid of `to`.
  void Move(const ItemCollectorPtr& slot, Ref<CharacterInventory> from, Ref<CharacterInventory> to,
            const std::string& type, int num) {
    // Stands in for a slot dragged onto the other grid: a drop area is given the dragged slot, the
    // grid's inventory and both Type names, and Trade gets the number that the count dialog would
    // have passed.
    const Ref<Node> node = CreateNode("Area");
    const Ref<GUIItemLoader> grid = node->Add<GUIItemLoader>();
    grid->currentInventory = to;
    const Ref<GUIItemCollector> dragged = node->Add<GUIItemCollector>();
    dragged->Item = slot;
    dragged->currentInventory = from;
    dragged->Type = from == box ? "Stock" : "Inventory";
    const Ref<DropStockArea> area = node->Add<DropStockArea>();
    area->loader = grid;
    area->inventory = to;
    area->Type = type;
    area->itemDrop = dragged;
    area->Trade(num);
    node->Destroy();
  }

  Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  Ref<CharacterInventory> box = [] {
    const Ref<Node> node = CreateNode("Box");
    BuildWhole([&] {
      node->Add<NetIdentity>();
      node->Add<CharacterInventory>();
    });
    return node->Get<CharacterInventory>();
  }();
};

TEST_F(Trading, MovesWhatTheCountDialogSaysAndNoMoreThanThereIs) {
  const ItemCollectorPtr food = mine->AddItemByItemData(Entry(kFood), 10, -1, -1);
  // A count of 0 is raised to 1, so 10 becomes 9 and 1. Later 5 are asked back of a box with 1,
  // and that 1 alone moves: 9 + 1 = 10.
  Move(food, mine, box, "Stock", 0);
  EXPECT_EQ(box->GetItemNum(Entry(kFood)), 1) << "a count of 0 moves one";
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 9);
  const ItemCollectorPtr stocked = box->Items[0];
  Move(stocked, box, mine, "Inventory", 5);
  test::RunFrames(2);
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 10) << "five asked, one there";
  EXPECT_TRUE(box->Items.empty());
}

TEST_F(Trading, AGunTakenOutOfTheBoxArrivesOnce) {
  box->AddItemByItemData(Entry(kGun), 1, 12, -1);
  Move(box->Items[0], box, mine, "Inventory", 1);
  test::RunFrames(2);
  ASSERT_EQ(mine->Items.Count(), 1);
  EXPECT_EQ(mine->Items[0]->Item, Entry(kGun));
  EXPECT_EQ(mine->Items[0]->NumTag, 12) << "with the rounds it had";
  EXPECT_TRUE(box->Items.empty());
}

TEST_F(Trading, TheSenderGetsWhatTheServerTookAndWhatTheBoxRefuses) {
  // What a client asks of a box that has changed since its copy of it was sent.
  box->AddItemByItemData(Entry(kFood), 3, -1, -1);
  // What arrives is what the box could give: 2 of its 3 food for the first command, and nothing
  // for the second, whose position 1 is past the box's one slot.
  mine->CmdRemoveItemSync(0, 2);
  mine->CmdRemoveItemSync(1, 1);  // There is no second slot any more.
  test::RunFrames(2);
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 2);
  EXPECT_EQ(box->GetItemNum(Entry(kFood)), 1);
  EXPECT_EQ(mine->Items.Count(), 1);

  box->AddItemByItemData(Entry(kGun), 1, -1, -1);
  // Food and gun fill the box's two slots, so these 5 rounds must come back to the sender. They
  // were not taken from mine beforehand, which is why it ends up with 5; with no PeerTrade the 4
  // food come back likewise, 2 + 4 = 6.
  mine->CmdAddItemSync(Corvo::itemManager->GetItem(kAmmo)->ItemID, 5, -1, -1);
  test::RunFrames(2);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 5) << "a full box gives the deposit back";
  EXPECT_EQ(box->GetItemNum(Entry(kAmmo)), 0);
  mine->PeerTrade = nullptr;  // The box closed while the command travelled.
  mine->CmdAddItemSync(Corvo::itemManager->GetItem(kFood)->ItemID, 4, -1, -1);
  test::RunFrames(2);
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 6);
  EXPECT_EQ(box->GetItemNum(Entry(kFood)), 1);
}

TEST_F(Trading, ABoxGridFollowsContentsRebuiltFromTheServersText) {
  box->AddItemByItemData(Entry(kFood), 3, -1, -1);
  box->AddItemByItemData(Entry(kAmmo), 9, -1, -1);
  const Ref<Node> node = CreateNode("Grid");
  const Ref<GUIItemLoader> grid = node->Add<GUIItemLoader>();
  grid->Canvas = node->AddChild("Canvas");
  RegisterTemplate("Slot", [](Ref<Node> root) { root->Add<GUIItemCollector>(); });
  grid->Item = LoadTemplate("Slot");
  grid->currentInventory = box;
  test::RunFrames(2);
  const auto shown = [&] {
    List<ItemCollectorPtr> slots;
    for (const Ref<Node>& each : grid->Canvas->Children()) {
      // A destroyed slot can still be among the children for a while, so doomed nodes are passed
      // over. The lists compare slot pointers, hence an equal slot that is not the box's own would
      // fail.
      if (!each->IsDoomed()) slots.push_back(each->Get<GUIItemCollector>()->Item);
    }
    return slots;
  };
  EXPECT_EQ(shown(), box->Items);
  // As a client's copy: new slots from the server's text, and the server's count with them.
  const int drawn = box->UpdateCount;
  box->SetItemsFromText(std::string("|||"));
  box->AddItemByItemData(Entry(kAmmo), 9, -1, -1);
  // With the count put back to the one last drawn, the number alone tells the grid nothing. It has
  // to notice that the slots themselves are new.
  box->UpdateCount = drawn;
  test::RunFrames(2);
  EXPECT_EQ(shown(), box->Items);
  node->Destroy();
}

TEST_F(Trading, AFullDestinationKeepsTheItemsWhereTheyWere) {
  box->AddItemByItemData(Entry(kGun), 1, -1, -1);
  box->AddItemByItemData(Entry(kPistol), 1, -1, -1);
  const ItemCollectorPtr ammo = mine->AddItemByItemData(Entry(kAmmo), 5, -1, -1);
  Move(ammo, mine, box, "Stock", 5);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 5) << "a full box refuses the deposit";
  EXPECT_EQ(box->Items.Count(), 2);

  mine->Limited = true;
  mine->LimitedSlot = 1;
  test::LogCapture log;
  // The log switch is shared by the program, so it is on just for the move whose message is
  // counted.
  Debuger::EnableLog = true;
  Move(box->Items[0], box, mine, "Inventory", 1);
  Debuger::EnableLog = false;
  EXPECT_EQ(log.Count("Inventory is full"), 1);
  EXPECT_EQ(box->Items.Count(), 2);
  EXPECT_EQ(mine->Items.Count(), 1);
}

}  // namespace
}  // namespace online
