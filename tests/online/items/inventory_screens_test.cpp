#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "online/framework/inventory/gui_gun_shortcut.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/items/item_shop.h"
#include "online/framework/players/player_manager.h"
#include "online/items/item_yard.h"

namespace online {
namespace {

using namespace engine;

/// The local player's inventory and the screens that show it.
class Screens : public ItemYard {
 protected:
  Screens() {
    Corvo::playerManager = CreateNode("Players")->Add<PlayerManager>();
    Corvo::playerManager->PlayingCharacter = mine->node().Get<CharacterSystem>();
  }

  /// A slot of the gun row for the back, on `key`, bound to the player's attach point.
  Ref<GUIItemEquipped> GunSlot(Key key) {
    const Ref<Node> tile = CreateNode("GunBack");
    const Ref<GUIItemEquipped> slot = tile->Add<GUIItemEquipped>();
    slot->Type = EquipType::PrimaryGun;
    slot->Tag = "Back";
    const Ref<ToggleEquipped> toggle = tile->Add<ToggleEquipped>();
    toggle->Equipped = slot;
    toggle->Key = key;
    const Ref<EquipGunShortcut> lit = tile->Add<EquipGunShortcut>();
    lit->gUIItemEquipped = slot;
    lit->highLight = tile->AddChild("Highlight");
    const Ref<GUIItemEquippedLoader> loader = tile->Add<GUIItemEquippedLoader>();
    loader->ItemEquippeds = {slot};
    loader->UpdateEquippedShortcut();
    return slot;
  }

  static void Press(Key key) {
    InputFeed::SetKey(key, true);
    test::RunFrames();
    InputFeed::SetKey(key, false);
    test::RunFrames();
  }

  Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
};

TEST_F(Screens, AGunSlotsKeyTakesWhatIsWornThereInHandAndLightsItUp) {
  const Ref<GUIItemEquipped> slot = GunSlot(Key::k6);
  const Ref<Node> highlight = slot->node().FindDescendant("Highlight");
  Press(Key::k6);
  EXPECT_EQ(mine->FPSEquipment, nullptr) << "nothing is worn there yet";
  EXPECT_FALSE(highlight->IsActiveSelf());

  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  mine->EquipItemByCollector(gun);
  test::RunFrames();
  EXPECT_FALSE(gun->InUse) << "worn on the back, not yet held";
  Press(Key::k7);
  EXPECT_FALSE(gun->InUse) << "another slot's key";
  Press(Key::k6);
  EXPECT_TRUE(gun->InUse);
  ASSERT_NE(mine->FPSEquipment, nullptr);
  EXPECT_EQ(mine->collectorAttachedTemp, gun);
  EXPECT_TRUE(highlight->IsActiveSelf());

  const ItemCollectorPtr pistol = mine->AddItemByItemData(Entry(kPistol), 1, -1, -1);
  mine->ToggleUseEquipped(pistol);
  test::RunFrames();
  EXPECT_FALSE(highlight->IsActiveSelf()) << "lit only while its own item is in hand";
}

TEST_F(Screens, TheGroundGridShowsOnlyWhileSomethingIsInReach) {
  const Ref<Node> screen = CreateNode("Ground");
  screen->SetActive(false);
  const Ref<GUIItemGroundLoader> ground = screen->Add<GUIItemGroundLoader>();
  ground->Canvas = screen->AddChild("Grid");
  ground->Item = Template("GroundSlot", [](Ref<Node> root) { root->Add<GUIItemCollector>(); });
  ground->Panel = screen->AddChild("Panel");
  screen->SetActive(true);
  test::RunFrames();
  EXPECT_FALSE(ground->Panel->IsActiveSelf()) << "empty-handed from the first frame";

  ItemManager::RequestSpawnItem(Entry(kFood), -1, 2, {1, 0, 1}, Quat());
  test::RunFrames(2);
  EXPECT_TRUE(ground->Panel->IsActiveSelf());
  ASSERT_EQ(ground->Canvas->ChildCount(), 1);
  const Ref<GUIItemCollector> slot = ground->Canvas->Children()[0]->Get<GUIItemCollector>();
  EXPECT_EQ(slot->Type, "Ground");
  EXPECT_EQ(slot->Item->Num, 2);

  mine->node().SetPosition({10, 0, 10});
  test::RunFrames(2);
  EXPECT_FALSE(ground->Panel->IsActiveSelf()) << "walked away";
  EXPECT_EQ(ground->Canvas->ChildCount(), 0);
}

TEST_F(Screens, ASecondaryClickOnASlotUsesItsItem) {
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  const Ref<Node> slot = CreateNode("Slot");
  const Ref<GUIItemCollector> shown = slot->Add<GUIItemCollector>();
  shown->Item = gun;
  shown->Type = "Inventory";
  const Ref<GUIItemUse> use = slot->Add<GUIItemUse>();
  use->guiitem = shown;
  use->OnPointerClick({.button = Key::kMouseLeft});
  EXPECT_EQ(gun->EquipIndex, -1) << "the primary click is the tile's";
  use->OnPointerClick({.button = Key::kMouseRight});
  EXPECT_NE(gun->EquipIndex, -1) << "worn on the back";
}

TEST_F(Screens, TheShopGivesOneOfAnItemToThePlayingCharacterForNothing) {
  const Ref<ItemShop> shop = CreateNode("Shop")->Add<ItemShop>();
  shop->Buy(Entry(kAmmo));
  shop->Buy(Entry(kAmmo));
  ASSERT_EQ(mine->Items.Count(), 1);
  EXPECT_EQ(mine->Items[0]->Num, 2);
  EXPECT_EQ(mine->Items[0]->NumTag, -1);
  EXPECT_EQ(mine->Items[0]->Shortcut, -1);
  Corvo::playerManager->PlayingCharacter = nullptr;
  shop->Buy(Entry(kFood));
  EXPECT_EQ(mine->Items.Count(), 1) << "nobody to give it to";
}

}  // namespace
}  // namespace online
