/*
 * Drives the panel that offers actions on one clicked item, by calling its methods and by feeding
 * mouse input, and checks both the item and whether the panel's node is active. Open picks a page
 * by the name it is given and an action then works on the item last opened. Closing by the mouse
 * is left to the frames, so that test runs some after each change of the button.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "online/framework/inventory/gui_tooltip.h"
#include "online/framework/players/player_manager.h"
#include "online/items/item_yard.h"

namespace online {
namespace {

using namespace engine;

/// The local player's inventory, and an action panel with a page for carried and for worn things.
class ActionPanel : public ItemYard {
 protected:
  // `mine` is initialised before this body runs, so its character can already be named as the
  // playing one.
  ActionPanel() {
    Corvo::playerManager = CreateNode("Players")->Add<PlayerManager>();
    Corvo::playerManager->PlayingCharacter = mine->node().Get<CharacterSystem>();
    const Ref<Node> root = CreateNode("TooltipUsing");
    panel = root->Add<TooltipUsing>();
    carried = root->AddChild("Inventory");
    worn = root->AddChild("Equipped");
    panel->Pages = {carried, worn};
  }
  // Lets go of the button even when a test stops halfway, since the fed key belongs to no object
  // of the fixture.
  ~ActionPanel() override { InputFeed::SetKey(Key::kMouseLeft, false); }

  bool Shows() const { return panel->node().IsActiveSelf(); }

  Ref<CharacterInventory> mine = SpawnCarrier("me", 1);
  Ref<TooltipUsing> panel;
  Ref<Node> carried;
  Ref<Node> worn;
};

TEST_F(ActionPanel, OpensTheClickedSlotsPageAndNoneForAKindWithout) {
  const ItemCollectorPtr helmet = mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  EXPECT_FALSE(Shows()) << "closed until a click";
  // The lower-case name still finds the page node called "Inventory".
  panel->Open(helmet, "inventory", {100, 200});
  EXPECT_TRUE(Shows());
  EXPECT_TRUE(carried->IsActiveSelf());
  EXPECT_FALSE(worn->IsActiveSelf());
  panel->Open(helmet, "Equipped", {100, 200});
  EXPECT_FALSE(carried->IsActiveSelf());
  EXPECT_TRUE(worn->IsActiveSelf());
  // Hidden first, so that the last check tells whether Open itself shows the panel.
  panel->Hide();
  panel->Open(helmet, "Ground", {100, 200});
  EXPECT_FALSE(Shows()) << "nothing to offer for a thing on the ground";
}

TEST_F(ActionPanel, UsesTakesOffAndDropsTheItemAndClosesEachTime) {
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  // An EquipIndex of -1 means worn nowhere.
  ASSERT_EQ(gun->EquipIndex, -1);
  panel->Open(gun, "Inventory", {});
  panel->Use();
  EXPECT_NE(gun->EquipIndex, -1) << "carried on the back";
  EXPECT_FALSE(Shows());
  panel->Open(gun, "Equipped", {});
  panel->Unequip();
  EXPECT_EQ(gun->EquipIndex, -1) << "taken off";
  EXPECT_FALSE(Shows());

  const ItemCollectorPtr food = mine->AddItemByItemData(Entry(kFood), 3, -1, -1);
  panel->Open(food, "Inventory", {});
  panel->Delete();
  test::RunFrames(2);
  EXPECT_FALSE(Shows());
  const Ref<ItemData> dropped = FindFirst<ItemData>();
  ASSERT_TRUE(dropped);
  EXPECT_EQ(*dropped->Quantity, 3) << "the whole stack";
  // The test's own pointer keeps the collector readable after the drop.
  EXPECT_LT(food->Num, 1);
}

TEST_F(ActionPanel, APressAndReleaseElsewhereClosesIt) {
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  panel->Open(gun, "Inventory", {});
  test::RunFrames(2);
  EXPECT_TRUE(Shows()) << "it stays open by itself";
  InputFeed::SetKey(Key::kMouseLeft, true);
  test::RunFrames(2);
  EXPECT_TRUE(Shows()) << "not while the button is held";
  InputFeed::SetKey(Key::kMouseLeft, false);
  test::RunFrames(2);
  EXPECT_FALSE(Shows());
  // The press is forgotten with the close, so it can't count towards a later opening.
  EXPECT_FALSE(panel->onpress);
  EXPECT_EQ(gun->EquipIndex, -1) << "and does nothing to the item";
}

}  // namespace
}  // namespace online
