#include "engine/net/peers.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/crafting.h"
#include "online/weapons/armoury.h"
#include "support/log_capture.h"

namespace online {
namespace {

using namespace engine;

/// Two processes over the loopback, with the armoury's catalogue in the scene.
class TwoShooters : public TwoPeers {
 protected:
  TwoShooters()
      : TwoPeers("Shooter", &Armoury::RegisterArmoury, [] {
          Armoury::FillCatalogue(*CreateNode("Items")->Add<ItemManager>());
          AddBox();
        }) {}

  /// A storage box beside the joiner, which starts with ten rounds.
  static void AddBox() {
    const Ref<Node> box = CreateNode("Box", {4, 0, 1.5f});
    box->Add<BoxCollider>(Vec3(0.6f));
    box->Add<NetIdentity>();
    box->Add<CharacterInventory>()->StarterItems = {{LoadTemplate("Rounds")->Get<ItemData>(), 10}};
    box->Add<ItemStocker>()->AddStarterItem = true;
    // Two rounds make a rifle.
    CreateNode("Crafts")->Add<ItemCrafterManager>()->ItemCraftList = {
        {.ItemResult = LoadTemplate("Rifle")->Get<ItemData>(),
         .ItemNeeds = {{LoadTemplate("Rounds")->Get<ItemData>(), 2}}}};
  }

  static std::string Id(int entry) { return "CV" + std::to_string(entry); }

  /// The box's inventory, as this process sees it.
  static Ref<CharacterInventory> Box() { return FindFirst<ItemStocker>()->inventory; }

  /// The box's inventory text before anybody has traded with it.
  static std::string FullBox() { return Id(Armoury::kRounds) + ",|10,|-1,|0,"; }

  /// In the joiner: its character once it has joined, opened the box and sees what the box
  /// holds; none when any of it failed.
  Ref<HumanCharacter> JoinAndOpenTheBox() {
    if (!Join()) return nullptr;
    const Ref<HumanCharacter> mine = Find(true);
    mine->Interactive(Ref<Node>(FindFirst<ItemStocker>()->node()));
    const bool open = Eventually([&] {
      return mine->inventory->PeerTrade == Box() && Box()->GetItemDataText() == FullBox();
    });
    return open ? mine : nullptr;
  }
  static Ref<ItemData> Entry(int entry) { return Corvo::itemManager->GetItem(entry); }

  static int Lying() { return static_cast<int>(FindAll<ItemData>().Count()); }

  /// Puts one of the catalogue's entries on the ground by the joiner, as loot would lie.
  static void PutDownByTheJoiner(int entry, int num) {
    ItemManager::RequestSpawnItem(Corvo::itemManager->GetItem(entry), -1, num,
                                  Find(false)->node().Position() + Vec3(0.5f, 0, 0), Quat());
  }

  /// The joiner picks up the things that come to lie on the ground, through the server.
  static void PickUpAll(const Ref<HumanCharacter>& mine, int things) {
    ASSERT_TRUE(Eventually([things] { return Lying() == things; }));
    for (const Ref<ItemData>& each : FindAll<ItemData>())
      mine->Interactive(Ref<Node>(each->node()));
    ASSERT_TRUE(Eventually([] { return Lying() == 0; }));
  }
};

TEST_F(TwoShooters, TheServerShootsWithTheWeaponInTheSendersHandWhateverItNames) {
  OtherProcess joiner([&] {
    ASSERT_TRUE(Join());
    const auto mine = Find(true);
    const auto host = Find(false);
    const Vec3 from = mine->node().Position() + Vec3(0, 1.3f, 0);
    const Vec3 at = host->node().Position() + Vec3(0, 1.3f, 0) - from;

    // Bare hands reach a metre, whatever damage and range the shot claims.
    mine->DoDamage(from, at, 8, 0, 0, 255, 100, 1, mine->NetID, mine->Team);
    // Nothing in hand fires no rifle either.
    mine->DoDamageByItemIndex(from, at, Armoury::kRifle, 0);
    Pass(1);
    EXPECT_EQ(host->HP, 100);

    // Nor does a rifle that the server never handed over, however it is shown in hand.
    const Ref<CharacterInventory> inventory = mine->inventory;
    const ItemCollectorPtr forged = inventory->AddItemByItemData(Entry(Armoury::kRifle), 1, -1, -1);
    inventory->ToggleUseEquipped(forged);
    Pass(1.5);
    mine->DoDamageByItemIndex(from, at, Armoury::kRifle, 0);
    Pass(1);
    EXPECT_EQ(host->HP, 100);
    inventory->RemoveItemByCollector(forged, 1);

    // With the rifle it picked up in hand, a shot that names the endless shotgun is the rifle's.
    PickUpAll(mine, 1);
    ASSERT_TRUE(Eventually([&] { return inventory->Items.Count() == 1; }));
    inventory->ToggleUseEquipped(inventory->Items[0]);
    Pass(1.5);
    mine->DoDamageByItemIndex(from, at, Armoury::kShotgun, 0);
    EXPECT_TRUE(Eventually([&] { return host->HP == 75; }));
    Pass(0.5);
    EXPECT_EQ(host->HP, 75);
  });
  ASSERT_TRUE(Host());
  const auto mine = Find(true);
  PutDownByTheJoiner(Armoury::kRifle, 1);
  EXPECT_TRUE(Eventually([&] { return mine->HP == 75; }, 30));
  EXPECT_TRUE(joiner.Succeeds());
  EXPECT_EQ(mine->HP, 75);
}

TEST_F(TwoShooters, AJoinerLeavesWhatItWasHandedOnceWhenItDiesAndNothingWhileAlive) {
  const std::string rifles = Id(Armoury::kRifle) + ",|3,|-1,|-1,";
  OtherProcess joiner([&] {
    ASSERT_TRUE(Join());
    const auto mine = Find(true);
    const Ref<CharacterItemDroper> droper = mine->node().Get<CharacterItemDroper>();
    droper->Raise(&CharacterItemDroper::CmdDropItem, rifles);  // As if it had died.
    PickUpAll(mine, 1);
    ASSERT_TRUE(
        Eventually([&] { return mine->inventory->GetItemNum(Entry(Armoury::kRifle)) == 1; }));
    // One more that the server never handed over, which its death names too.
    mine->inventory->AddItemByItemData(Corvo::itemManager->GetItem(Armoury::kRifle), 1, -1, -1);
    ASSERT_TRUE(Eventually([&] { return mine->HP == 0; }, 30));
    Pass(1);
    droper->Raise(&CharacterItemDroper::CmdDropItem, rifles);  // Once more, while dead.
    Pass(2);
  });
  ASSERT_TRUE(Host());
  Pass(2);
  EXPECT_EQ(Lying(), 0) << "a living joiner leaves nothing";
  PutDownByTheJoiner(Armoury::kRifle, 1);
  ASSERT_TRUE(Eventually([] { return Lying() == 0; })) << "the joiner picked the rifle up";
  Pass(1);
  const auto other = Find(false);
  other->DoApplyDamage(255, kForward, Find(true)->NetID, 0);
  EXPECT_TRUE(Eventually([&] { return Lying() == 1; }, 10)) << "its rifle, where it fell";
  Pass(3);
  EXPECT_EQ(Lying(), 1) << "and nothing more for the same death, nor what it never had";
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(TwoShooters, WhatAJoinerNeverHadReachesNeitherTheWorldNorTheBox) {
  OtherProcess joiner([&] {
    const Ref<HumanCharacter> mine = JoinAndOpenTheBox();
    ASSERT_TRUE(mine);
    const Ref<CharacterInventory> inventory = mine->inventory;

    // Past the screens, as a cheat would: each names what the joiner never had.
    const Vec3 by = mine->node().Position() + Vec3(0, 1, 1);
    using Forgery = std::function<void()>;
    const Forgery forgeries[] = {
        [&] {
          inventory->Raise(&CharacterInventory::CmdAddItemSync, Id(Armoury::kRifle), 1, -1, -1);
        },
        [&] {
          inventory->Raise(&CharacterInventory::CmdDropitem, Id(Armoury::kShotgun), -1, 1, by,
                           Quat());
        },
        [&] {
          inventory->Raise(&CharacterInventory::CmdPutCollector, Id(Armoury::kRifle), 0, 1, -1);
        },
        [&] {
          inventory->Raise(&CharacterInventory::CmdExchangeStock, 0, Id(Armoury::kRounds), 10, 0,
                           Id(Armoury::kMedkit), 1, -1);
        },
        [&] {
          mine->Raise(&CharacterSystem::CmdRequestSpawnObject, by, Quat(), Id(Armoury::kCrate),
                      std::string());
        },
        [&] {
          mine->Raise(&CharacterSystem::CmdRequestThrowObject, by, Quat(), Id(Armoury::kGrenade),
                      Vec3(0, 0, 1));
        },
        [&] { inventory->Raise(&CharacterInventory::CmdCrafted, 0); },
        [&] { inventory->Raise(&CharacterInventory::CmdTookFromShop, Id(Armoury::kRifle)); },
        [&] {
          inventory->Raise(&CharacterInventory::CmdLoadedRecord,
                           Id(Armoury::kRifle) + ",|1,|-1,|-1,");
        },
    };
    for (const Forgery& forge : forgeries) forge();
    // A shop, a record or a craft that was refused gave nothing to deposit.
    inventory->Raise(&CharacterInventory::CmdAddItemSync, Id(Armoury::kRifle), 1, -1, -1);
    mine->Sit(1);  // Tells the host that all of it was sent.
    Pass(1.5);
    EXPECT_EQ(Box()->GetItemDataText(), FullBox()) << "the joiner's copy of the box is as it was";
    EXPECT_EQ(inventory->GetItemNum(Entry(Armoury::kRounds)), 0)
        << "and no exchange gave it the box's rounds";

    // What it was handed, it may put away; not a round more.
    PickUpAll(mine, 2);
    ASSERT_TRUE(Eventually([&] { return inventory->GetItemNum(Entry(Armoury::kRounds)) == 5; }));
    inventory->Raise(&CharacterInventory::CmdAddItemSync, Id(Armoury::kRounds), 50, -1, -1);
    const ItemCollectorPtr rounds = inventory->GetItemCollectorByItemIndex(Armoury::kRounds);
    inventory->AddItemByCollectorSync(rounds, 5, -1);
    inventory->RemoveItemByCollector(rounds, 5);
    EXPECT_TRUE(Eventually([&] { return Box()->GetItemNum(Entry(Armoury::kRounds)) == 15; }));
    // Its rifle it may drop, but with no more rounds loaded than its magazine holds.
    inventory->Raise(&CharacterInventory::CmdDropitem, Id(Armoury::kRifle), 999, 1, by, Quat());
    EXPECT_TRUE(Eventually([] { return Lying() == 1; }));
  });
  ASSERT_TRUE(Host());
  const auto other = Find(false);
  ASSERT_TRUE(Eventually([&] { return other->MovementIndex == 1; }, 30));
  Pass(0.5);
  EXPECT_EQ(Box()->GetItemDataText(), FullBox()) << "nothing went into the box";
  EXPECT_EQ(Lying(), 0) << "nothing was dropped";
  EXPECT_EQ(FindAll<ObjectPlacing>().Count(), 0) << "nothing was placed";
  EXPECT_EQ(FindAll<Projectile>().Count(), 0) << "nothing was thrown";

  PutDownByTheJoiner(Armoury::kRounds, 5);
  PutDownByTheJoiner(Armoury::kRifle, 1);
  EXPECT_TRUE(Eventually([&] { return Box()->GetItemNum(Entry(Armoury::kRounds)) == 15; }));
  ASSERT_TRUE(Eventually([] { return Lying() == 1; })) << "the dropped rifle";
  EXPECT_EQ(FindFirst<ItemData>()->NumTag, 30);
  Pass(1);
  EXPECT_EQ(Box()->GetItemNum(Entry(Armoury::kRounds)), 15);
  EXPECT_TRUE(joiner.Succeeds());
}

TEST_F(TwoShooters, AJoinerThatTradesCraftsAndDropsOnlyWhatItHoldsIsNeverRefused) {
  const auto slotOf = [](const Ref<CharacterInventory>& inventory, int entry) {
    return inventory->GetItemCollectorByItemIndex(entry);
  };
  OtherProcess joiner([&] {
    const Ref<HumanCharacter> mine = JoinAndOpenTheBox();
    ASSERT_TRUE(mine);
    const Ref<CharacterInventory> inventory = mine->inventory;
    const Ref<ItemData> rounds = Entry(Armoury::kRounds);

    // Part of the box's stack, then two of it made into a rifle.
    inventory->RemoveItemByCollectorSync(slotOf(Box(), Armoury::kRounds), 6);
    ASSERT_TRUE(Eventually([&] { return inventory->GetItemNum(rounds) == 6; }));
    const Ref<ItemCrafterManager> crafts = Corvo::itemCraftManager;
    crafts->CraftSelected(&crafts->ItemCraftList[0]);
    ASSERT_TRUE(crafts->Craft(inventory));
    ASSERT_TRUE(Eventually([&] { return inventory->GetItemNum(Entry(Armoury::kRifle)) == 1; }));
    ASSERT_EQ(inventory->GetItemNum(rounds), 4);

    // A part of the stack back, the rifle exchanged for the box's rounds, and the rest dropped.
    inventory->AddItemByCollectorSync(slotOf(inventory, Armoury::kRounds), 1, -1);
    inventory->RemoveItemByCollector(slotOf(inventory, Armoury::kRounds), 1);
    ASSERT_TRUE(Eventually([&] { return Box()->GetItemNum(rounds) == 5; }));
    inventory->ExchangeWithStock(slotOf(Box(), Armoury::kRounds),
                                 slotOf(inventory, Armoury::kRifle));
    ASSERT_TRUE(Eventually([&] { return inventory->GetItemNum(Entry(Armoury::kRifle)) == 0; }));
    ASSERT_TRUE(Eventually([&] { return Box()->GetItemNum(Entry(Armoury::kRifle)) == 1; }));
    for (const ItemCollectorPtr& each : List<ItemCollectorPtr>(inventory->Items)) {
      inventory->DropItemByCollector(each, each->Num);
    }
    EXPECT_TRUE(inventory->Items.empty());
    mine->Sit(1);  // Tells the host that all of it was sent.
    Pass(2);
  });
  test::LogCapture log;
  ASSERT_TRUE(Host());
  ASSERT_TRUE(Eventually([] { return Find(false)->MovementIndex == 1; }, 40));
  // The three rounds kept and the five that the rifle was exchanged for lie by the joiner.
  ASSERT_TRUE(Eventually([] {
    int lying = 0;
    for (const Ref<ItemData>& each : FindAll<ItemData>()) lying += each->Quantity;
    return lying == 8;
  }));
  EXPECT_EQ(Box()->GetItemNum(Entry(Armoury::kRifle)), 1);
  EXPECT_EQ(log.Count("Refused"), 0) << "an honest trade was taken for a forgery";
  EXPECT_TRUE(joiner.Succeeds());
}

}  // namespace
}  // namespace online
