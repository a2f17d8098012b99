/*
 * Checks a carrier's inventory on the server: stacking, the slot limit, removal, worn models, the
 * gun in hand, drops and the starter kit. The first tests need no yard and try the catalogue, a
 * bare slot record and weapon effects by themselves. The rest share a fixture with one spawned
 * carrier: they change its slots by method calls, run frames where models or dropped things have
 * to come or go, and then read the slots or the texts that stand for them.
 */
#include <gtest/gtest.h>

#include <limits>

#include "online/items/item_yard.h"
#include "support/log_capture.h"

namespace online {
namespace {

using namespace engine;

// Thirteen entries take the numbering past one digit, so CV12 proves that the whole number follows
// the prefix. Positions run from 0 to 12; -1 and 13 lie just outside and give null, while a failed
// search for an index gives -1.
TEST(ItemCatalogue, NumbersItsEntriesInOrderAndLooksThemUp) {
  const Ref<Node> root = CreateNode("Catalogue");
  BuildWhole([&] {
    const Ref<ItemManager> items = root->Add<ItemManager>();
    for (int index = 0; index < 13; ++index) {
      const Ref<Node> entry = Template("Entry" + std::to_string(index), [index](Ref<Node> node) {
        node->Add<NetIdentity>();
        node->Add<ItemData>()->ItemName = index == 4 || index == 9 ? "Twin" : "Other";
      });
      items->ItemsList.push_back(entry->Get<ItemData>());
    }
  });
  const Ref<ItemManager> items = root->Get<ItemManager>();
  EXPECT_EQ(items->GetItem(0)->ItemID, "CV0");
  EXPECT_EQ(items->GetItem(12)->ItemID, "CV12");
  EXPECT_EQ(items->GetItem(12)->ItemIndex, 12);
  EXPECT_EQ(items->GetIndexByID("CV7"), 7);
  EXPECT_EQ(items->GetIndexByName("Twin"), 4) << "the lower of two with one name";
  EXPECT_EQ(items->GetItem(-1), nullptr);
  EXPECT_EQ(items->GetItem(13), nullptr);
  EXPECT_EQ(items->GetIndexByID("CV13"), -1);
  EXPECT_EQ(items->GetItemDataByName("None"), nullptr);
  root->Destroy();
  test::RunFrames();
}

TEST(ItemCollectorRecord, ClearingKeepsTheCount) {
  ItemCollector slot{
      .Num = 4, .NumTag = 30, .Shortcut = 2, .EquipIndex = 1, .InUse = true, .ItemIndex = 3};
  slot.Clear();
  EXPECT_EQ(slot.Num, 4);
  EXPECT_EQ(slot.NumTag, -1);
  EXPECT_EQ(slot.Shortcut, -1);
  EXPECT_EQ(slot.EquipIndex, -1);
  EXPECT_EQ(slot.ItemIndex, -1);
  EXPECT_FALSE(slot.InUse);
}

// Equal arguments must give equal lists, so that a seed is enough to work out the same pellets
// again, and the next seed gives others. A spread of 40 keeps x from -0.04 up to, but not
// including, 0.04: a thousandth for each unit.
TEST(WeaponEffects, TheSameSeedSpreadsTheSameWayEverywhere) {
  const List<Vec3> a = ItemWeaponEquipment::SpreadDirections(kForward, 8, 40, 17);
  const List<Vec3> b = ItemWeaponEquipment::SpreadDirections(kForward, 8, 40, 17);
  const List<Vec3> c = ItemWeaponEquipment::SpreadDirections(kForward, 8, 40, 18);
  ASSERT_EQ(a.Count(), 8);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (const Vec3& way : a) {
    EXPECT_LE(std::abs(way.x), 0.04f);
    EXPECT_LT(way.x, 0.04f) << "the upper bound of a draw is left out";
  }
}

TEST(WeaponEffects, ATracerFollowsASingleBulletOnly) {
  const Ref<Node> tracer = Template("Tracer", [](Ref<Node> node) { node->SetTag("Tracer"); });
  const Ref<Node> gun = CreateNode("Gun");
  const Ref<ItemWeaponEquipment> weapon = gun->Add<ItemWeaponEquipment>();
  weapon->ProjectileFX = tracer;
  weapon->Action(kForward, 8, 10, 3);
  EXPECT_EQ(FindAllWithTag("Tracer").Count(), 0) << "pellets of a shotgun leave no tracers";
  weapon->Action(kForward, 1, 10, 3);
  EXPECT_EQ(FindAllWithTag("Tracer").Count(), 1);
  for (const Ref<Node>& each : FindAllWithTag("Tracer")) each->Destroy();
  gun->Destroy();
  test::RunFrames();
}

class Inventory : public ItemYard {
 protected:
  Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
};

TEST_F(Inventory, StacksWhatStacksAndTakesOneOfWhatDoesNot) {
  const ItemCollectorPtr guns = mine->AddItemByItemData(Entry(kGun), 3, -1, -1);
  ASSERT_TRUE(guns);
  EXPECT_EQ(guns->Num, 1);
  mine->AddItemByItemData(Entry(kAmmo), 20, -1, -1);
  mine->AddItemByItemData(Entry(kAmmo), 10, -1, -1);
  EXPECT_EQ(mine->Items.Count(), 2);
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 30);
  EXPECT_EQ(mine->AddItemByItemData(Entry(kAmmo), 0, -1, -1), nullptr);
  EXPECT_EQ(mine->AddItemByItemData(nullptr, 1, -1, -1), nullptr);
}

TEST_F(Inventory, AFullLimitedInventoryStillStacks) {
  mine->Limited = true;
  // The NoLimit call fills the slots up to the limit with guns and then puts the ammo in one slot
  // beyond it. A new gun would need a further slot and is refused; five more rounds join the ammo,
  // 5 + 5 = 10, and need none.
  for (int each = 0; each < mine->LimitedSlot; ++each) {
    mine->AddItemByItemDataNoLimit(Entry(kGun), 1, -1, -1);
  }
  mine->AddItemByItemDataNoLimit(Entry(kAmmo), 5, -1, -1);
  EXPECT_FALSE(mine->AddItemTest(Entry(kGun), 1));
  EXPECT_EQ(mine->AddItemByItemData(Entry(kGun), 1, -1, -1), nullptr);
  EXPECT_TRUE(mine->AddItemTest(Entry(kAmmo), 5));
  EXPECT_TRUE(mine->AddItemByItemData(Entry(kAmmo), 5, -1, -1));
  EXPECT_EQ(mine->GetItemNum(Entry(kAmmo)), 10);
}

TEST_F(Inventory, RemovingMoreThanIsThereEmptiesTheSlot) {
  mine->AddItemByItemData(Entry(kAmmo), 3, -1, -1);
  EXPECT_TRUE(mine->RemoveItem(Entry(kAmmo), 5));
  EXPECT_TRUE(mine->Items.empty());
  EXPECT_FALSE(mine->RemoveItem(Entry(kAmmo), 1));

  const ItemCollectorPtr empty = mine->AddItemByItemData(Entry(kFood), 1, -1, -1);
  // Setting the count by hand leaves a slot of 0 in the list, a state that removal itself avoids
  // by dropping the emptied slot. Taking from it fails and logs instead of going below 0.
  empty->Num = 0;
  test::LogCapture log;
  EXPECT_FALSE(mine->RemoveItemByCollector(empty, 1));
  EXPECT_EQ(log.Count("Food Is no more"), 1);
  EXPECT_FALSE(mine->RemoveItemByCollectorIndex(7, 1)) << "a position past the end";
  EXPECT_FALSE(mine->RemoveItemByCollectorIndex(-1, 1));
}

TEST_F(Inventory, WritesAndReadsItsText) {
  mine->AddItemByItemData(Entry(kGun), 1, 30, 0);
  mine->AddItemByItemData(Entry(kAmmo), 5, -1, -1);
  const std::string text = mine->GetItemDataText();
  // Four lists parted by bars: IDs, counts, NumTag and Shortcut, with a comma after each entry.
  // The same position in each list belongs to one slot, so the gun reads CV0, 1, 30, 0 and the
  // ammo CV2, 5, -1, -1.
  EXPECT_EQ(text, "CV0,CV2,|1,5,|30,-1,|0,-1,");

  const Ref<CharacterInventory> other = SpawnCarrier("bot", -1, {4, 0, 0});
  other->SetItemsFromText(text);
  EXPECT_EQ(other->GetItemDataText(), text);
  other->SetItemsFromText("CV3,CV2,|1,5,|30,-1,");
  EXPECT_EQ(other->GetItemDataText(), text) << "a text of three parts changes nothing";
  // CV2 has an entry in all four lists: 4, -1, 2. CV3 and CV9 find none in the last two, and CV9
  // is past the catalogue's end at CV5 besides.
  other->SetItemsFromText("CV2,CV3,CV9,|4,x,1,|-1,|2,");
  EXPECT_EQ(other->GetItemDataText(), "CV2,|4,|-1,|2,")
      << "entries that the other lists do not reach, and unknown items, are left out";
  other->SetItemsFromText("|||");
  EXPECT_TRUE(other->Items.empty());
  EXPECT_EQ(other->GetItemDataText(), "|||");
}

TEST_F(Inventory, AStackReadFromTextStaysFullRatherThanOverflowing) {
  const Ref<CharacterInventory> other = SpawnCarrier("bot", -1, {4, 0, 0});
  // 2147483647 is the largest int, so adding 5 has to stop there. The second text adds to what is
  // held instead of replacing it, and the total stays put again.
  other->SetItemsFromText("CV2,CV2,|2147483647,5,|-1,-1,|-1,-1,");
  EXPECT_EQ(other->GetItemNum(Entry(kAmmo)), std::numeric_limits<int>::max());
  other->AddItemFromText("CV2,|2147483647,|-1,|-1,");
  EXPECT_EQ(other->GetItemNum(Entry(kAmmo)), std::numeric_limits<int>::max());
}

TEST_F(Inventory, WornModelsReachTheOtherPeersAsText) {
  mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  // One entry for each point, holding the catalogue index of the model worn there or -1. The order
  // is View, Head1, Head2, Back, Hip, Hand, and the helmet's index is 1, so the 1 stands second.
  const std::string text = mine->GenStickerTextData();
  // The view's socket comes first: it stands in the camera rig, ahead of the body's points.
  EXPECT_EQ(text, "-1,1,-1,-1,-1,-1,") << "the helmet goes on at once, on the first head point";

  const Ref<CharacterInventory> other = SpawnCarrier("bot", -1, {4, 0, 0});
  // Position 2 puts a helmet on Head2, the x at position 3 is no number, and 9 and 7 fall on
  // positions 6 and 7, past the last point, 5.
  other->onReceivedStickers("-1,-1,1,x,-1,-1,9,7,");
  EXPECT_EQ(other->GenStickerTextData(), "-1,-1,1,-1,-1,-1,")
      << "bad entries and points past the end are left alone";
  other->onReceivedStickers("-1,-1,-1,");
  test::RunFrames();
  EXPECT_EQ(other->GenStickerTextData(), "-1,-1,-1,-1,-1,-1,");
}

TEST_F(Inventory, AThirdHelmetReplacesTheLastHeadPoint) {
  const ItemCollectorPtr first = mine->AddItemByItemDataNoLimit(Entry(kHelmet), 1, -1, -1);
  const ItemCollectorPtr second = mine->AddItemByItemDataNoLimit(Entry(kHelmet), 1, -1, -1);
  const ItemCollectorPtr third = mine->AddItemByItemDataNoLimit(Entry(kHelmet), 1, -1, -1);
  mine->EquipItemByCollector(first);
  mine->EquipItemByCollector(second);
  // Both head points, 1 and 2, are taken by now. The third helmet gets point 2, and the slot that
  // lost it must go back to -1, or two slots would claim one point.
  mine->EquipItemByCollector(third);
  EXPECT_EQ(first->EquipIndex, 1);
  EXPECT_EQ(second->EquipIndex, -1);
  EXPECT_EQ(third->EquipIndex, 2);

  mine->RemoveAllItem();
  test::RunFrames();
  EXPECT_EQ(mine->GenStickerTextData(), "-1,-1,-1,-1,-1,-1,");
}

TEST_F(Inventory, TakesAGunInHandAndLetsGoOfOneThatWasDropped) {
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  mine->EquipItemByCollector(gun);
  mine->ToggleUseEquipped(gun);
  EXPECT_TRUE(gun->InUse);
  ASSERT_TRUE(mine->FPSEquipment);
  EXPECT_TRUE(mine->TDEquipment);
  EXPECT_EQ(mine->previousPrimaryItem, gun);
  EXPECT_FALSE(mine->itemStickers[3]->IsVisible) << "the gun in hand leaves the back";

  mine->DropItemByCollector(gun, 1);
  test::RunFrames(2);
  EXPECT_TRUE(mine->Items.empty());
  EXPECT_EQ(FindAllWithClassName("ItemData").Count(), 1) << "the gun lies on the ground";
  EXPECT_EQ(*FindFirst<ItemData>()->NumTag, 12) << "with its rounds";
  // The gun was the last primary item in hand, but it must not be brought back once its slot has
  // left the inventory.
  mine->EquipPreviousPrimary();
  EXPECT_FALSE(mine->FPSEquipment && mine->collectorAttachedTemp == gun)
      << "a dropped gun does not come back to the hand";
}

TEST_F(Inventory, DropsNoMoreThanItHeld) {
  const ItemCollectorPtr food = mine->AddItemByItemData(Entry(kFood), 2, -1, -1);
  mine->DropItemByCollector(food, 9);
  test::RunFrames(2);
  const Ref<ItemData> dropped = FindFirst<ItemData>();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(*dropped->Quantity, 2);
}

TEST_F(Inventory, PuttingAnotherItemInASlotGivesItThatItemsIndex) {
  mine->AddItemByItemData(Entry(kAmmo), 5, -1, 3);
  mine->putCollector("CV3", 0, 2, -1);
  EXPECT_EQ(mine->Items[0]->ItemIndex, kFood);
  EXPECT_EQ(mine->Items[0]->Item, Entry(kFood));
  EXPECT_EQ(mine->Items[0]->Shortcut, -1);
  mine->putCollector("CV3", 4, 2, -1);
  EXPECT_EQ(mine->Items.Count(), 1) << "a position past the end is ignored";
}

TEST_F(Inventory, AModelMovedToAnEmptyPointTakesThatPointsIndex) {
  const ItemCollectorPtr helmet = mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  ASSERT_EQ(helmet->EquipIndex, 1);
  // Head2 is empty, so the swap is a plain move. The slot's EquipIndex must follow the model from
  // 1 to 2, or it would name a point that no longer wears it.
  mine->SwapEquppedSticker(mine->itemStickers[1], mine->itemStickers[2]);
  test::RunFrames();
  EXPECT_EQ(helmet->EquipIndex, 2);
  EXPECT_EQ(mine->GenStickerTextData(), "-1,-1,1,-1,-1,-1,");
}

TEST_F(Inventory, AWornModelEquippedAgainStaysOnItsOnePoint) {
  const ItemCollectorPtr helmet = mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  ASSERT_EQ(helmet->EquipIndex, 1) << "worn as it comes";
  // Head2 is free, so an equip that did not look for the helmet's present point could put it there
  // too and show index 1 twice.
  mine->EquipItemByCollector(helmet);
  test::RunFrames();
  EXPECT_EQ(helmet->EquipIndex, 1);
  EXPECT_EQ(mine->GenStickerTextData(), "-1,1,-1,-1,-1,-1,") << "and on no second head point";
}

TEST_F(Inventory, AUniqueItemMakesRoomForItself) {
  mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  EXPECT_FALSE(mine->DropItemBySameEquipType(Entry(kHelmet))) << "a second head point is free";
  mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  EXPECT_TRUE(mine->DropItemBySameEquipType(Entry(kHelmet)));
  EXPECT_EQ(mine->Items.Count(), 1);
  EXPECT_FALSE(mine->DropItemBySameEquipType(Entry(kAmmo))) << "only unique models";
}

TEST_F(Inventory, TheStarterKitFillsTheBarAndHoldsItsFirstWeaponOnlyWhenItSaysSo) {
  mine->StarterItems = {{Entry(kPistol), 1}, {Entry(kAmmo), 30}, {Entry(kGun), 1}};
  mine->SetupStarterItem();
  ASSERT_EQ(mine->Items.Count(), 3);
  EXPECT_EQ(mine->Items[1]->Shortcut, 1);
  EXPECT_EQ(mine->Items[2]->Shortcut, 2);
  EXPECT_FALSE(mine->Items[0]->InUse) << "the pistol neither equips nor toggles itself";
  EXPECT_FALSE(mine->Items[2]->InUse) << "and the search stops at it";

  // The flag is set on the model that the catalogue entry points to, not on a copy, so it is put
  // back once the kit is handed out. Index 4 below is the Hip point, the place for a secondary
  // gun.
  Entry(kPistol)->ItemEquip->AutoToggle = true;
  mine->SetupStarterItem();
  Entry(kPistol)->ItemEquip->AutoToggle = false;
  EXPECT_TRUE(mine->Items[0]->InUse);
  EXPECT_EQ(mine->Items[0]->EquipIndex, 4);
}

}  // namespace
}  // namespace online
