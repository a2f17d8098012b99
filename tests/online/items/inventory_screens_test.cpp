/*
 * Checks the inventory screens against a live inventory: grids, the gun row, dragging, details,
 * dialogs, crafting and the shop. Tests act as the pointer would by calling the handlers, or feed
 * keys, then run frames so that the screens catch up with the change. The screens find the local
 * player through `Corvo::playerManager`, which the fixture sets before a test builds any of them.
 * Trades with a box also need the two inventories linked through `PeerTrade`. Slot and Drop stand
 * in for a tile and for a drag that ends on another tile.
 */
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/hud/player_hud_canvas.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/inventory/gui_craft.h"
#include "online/framework/inventory/gui_drag.h"
#include "online/framework/inventory/gui_gun_shortcut.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/inventory/gui_tooltip.h"
#include "online/framework/inventory/item_stocker.h"
#include "online/framework/items/crafting.h"
#include "online/framework/items/item_shop.h"
#include "online/framework/players/player_manager.h"
#include "online/items/item_yard.h"

namespace online {
namespace {

using namespace engine;

/// The local player's inventory and the screens that show it.
class Screens : public ItemYard {
 protected:
  // `mine` is declared last in the class but is still initialised before this body, which needs
  // its character.
  Screens() {
    Corvo::playerManager = CreateNode("Players")->Add<PlayerManager>();
    Corvo::playerManager->PlayingCharacter = mine->node().Get<CharacterSystem>();
  }

  /// A box of the network's, open to the player and the player to it.
  Ref<CharacterInventory> OpenBox() {
    const Ref<Node> boxNode = CreateNode("Box");
    boxNode->Add<NetIdentity>();
    const Ref<CharacterInventory> box = boxNode->Add<CharacterInventory>();
    // The link is made by hand and both ways, as drops go from the box to the player and back. In
    // play it is PickUpStock that sets the player's side, as the test of using a box shows.
    mine->PeerTrade = box;
    box->PeerTrade = mine;
    return box;
  }

  /// A slot of the gun row for the back, on `key`, bound to the player's attach point.
  Ref<GUIItemEquipped> GunSlot(Key key) {
    // All the parts of the tile share one slot: the toggle listens for the key, the shortcut
    // lights the highlight and the loader fills the slot with what the player wears at the point
    // tagged "Back".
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
    // Binds the slot at once, so that a test may press its key straight after this returns.
    loader->UpdateEquippedShortcut();
    return slot;
  }

  // One frame runs with the key down and one with it up. Without the first, code that looks at
  // keys once a frame would miss the press; without the second, pressing the same key again would
  // not look like a new press.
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

  // The pistol comes into the hand without any slot's key, so the light has to follow what is held
  // and not the last key pressed.
  const ItemCollectorPtr pistol = mine->AddItemByItemData(Entry(kPistol), 1, -1, -1);
  mine->ToggleUseEquipped(pistol);
  test::RunFrames();
  EXPECT_FALSE(highlight->IsActiveSelf()) << "lit only while its own item is in hand";
}

/// A slot of `inventory` showing `item`, that can be dragged and dropped on.
Ref<Node> Slot(const Ref<CharacterInventory>& inventory, const ItemCollectorPtr& item,
               std::string type) {
  // The drag and the drop part point at the same collector, so one tile can be let go on another
  // or receive one. The drop learns from `currentInventory` whose item it is, and from `Type`
  // which sort of page the tile is on. The item is shown as passed, even if it is an old copy.
  const Ref<Node> node = CreateNode("Slot");
  const Ref<GUIItemCollector> shown = node->Add<GUIItemCollector>();
  shown->Item = item;
  shown->currentInventory = inventory;
  shown->Type = std::move(type);
  node->Add<DragItem>()->GUIItem = shown;
  node->Add<DropSwapItem>()->GUIItem = shown;
  return node;
}

// Calls the target's handler directly with the dragged node, as a finished drag would. The frame
// after it lets the move take effect before the caller looks.
void Drop(const Ref<Node>& dragged, const Ref<Node>& target) {
  target->Get<DropSwapItem>()->OnDrop({.dragged = dragged});
  test::RunFrames();
}

// Lists names in the order of their places, each with a comma after it: food in place 0 and ammo
// in place 1 give "Food,Ammo,". A swap therefore changes the text, while counts alone would stay
// the same.
std::string Names(const CharacterInventory& inventory) {
  std::string names;
  for (const ItemCollectorPtr& each : inventory.Items) names += each->Item->ItemName + ",";
  return names;
}

TEST_F(Screens, ASlotLetGoOnAnotherTradesPlacesInOneInventoryOrAcrossToTheBox) {
  const Ref<CharacterInventory> box = OpenBox();
  const ItemCollectorPtr food = mine->AddItemByItemData(Entry(kFood), 3, -1, -1);
  const ItemCollectorPtr ammo = mine->AddItemByItemData(Entry(kAmmo), 5, -1, -1);
  const ItemCollectorPtr gun = box->AddItemByItemData(Entry(kGun), 1, 12, -1);
  const ItemCollectorPtr pistol = box->AddItemByItemData(Entry(kPistol), 1, 4, -1);
  test::RunFrames();

  // The player starts with "Food,Ammo," and the box with "Gun,Pistol,". Each is first swapped
  // within itself, so the trade across below starts from "Ammo,Food," and "Pistol,Gun,".
  Drop(Slot(mine, ammo, "Inventory"), Slot(mine, food, "Inventory"));
  EXPECT_EQ(Names(*mine), "Ammo,Food,") << "swapped in the player's own grid";
  Drop(Slot(box, box->Items[1], "Stock"), Slot(box, box->Items[0], "Stock"));
  EXPECT_EQ(Names(*box), "Pistol,Gun,") << "both places of the box written through the server";
  // NumTag was given as 4 when the pistol was added. A swap has to carry it along, or the gun
  // would change its rounds by being moved.
  EXPECT_EQ(box->Items[0]->NumTag, 4) << "with the rounds in its magazine";

  // Box place 0 and the player's place 1 are exchanged: the pistol goes to the player's place 1
  // and the food to box place 0, with its whole count of 3. The other two places keep what they
  // had.
  Drop(Slot(box, box->Items[0], "Stock"), Slot(mine, mine->Items[1], "Inventory"));
  EXPECT_EQ(Names(*mine), "Ammo,Pistol,");
  EXPECT_EQ(Names(*box), "Food,Gun,") << "the player's thing took the pistol's place";
  EXPECT_EQ(box->Items[0]->Num, 3);
}

TEST_F(Screens, ASlotLetGoOnAPageOfTheBoxThatIsOutOfDateMovesNothing) {
  const Ref<CharacterInventory> box = OpenBox();
  const ItemCollectorPtr food = mine->AddItemByItemData(Entry(kFood), 3, -1, -1);
  box->AddItemByItemData(Entry(kGun), 1, 12, -1);
  box->AddItemByItemData(Entry(kAmmo), 9, -1, -1);
  test::RunFrames();
  // The page as it was drawn, before another player took the gun and two rounds.
  const auto gun = std::make_shared<ItemCollector>(*box->Items[0]);
  // A copy and not the box's own pointer, so it goes on saying 9 rounds in place 1 after the box
  // has changed.
  const auto ammo = std::make_shared<ItemCollector>(*box->Items[1]);
  // Taking the only gun empties place 0 and the ammo moves up into it, so index 0 in the next call
  // means the ammo: 9 - 2 = 7 rounds. The pistol then goes in behind it.
  box->RemoveItemByCollectorIndex(0, 1);
  box->RemoveItemByCollectorIndex(0, 2);
  box->AddItemByItemData(Entry(kPistol), 1, 4, -1);
  test::RunFrames();
  // Names would not show a changed count, so the later check compares the whole data text.
  const std::string stocked = box->GetItemDataText();
  ASSERT_EQ(Names(*box), "Ammo,Pistol,");

  // Three directions are tried: box to player, player to box, and within the box. Each involves at
  // least one outdated tile. Going by the tile, the first would hand out a gun that is gone, and
  // the second would give 9 rounds where 7 are left.
  Drop(Slot(box, gun, "Stock"), Slot(mine, food, "Inventory"));
  Drop(Slot(mine, food, "Inventory"), Slot(box, ammo, "Stock"));
  Drop(Slot(box, ammo, "Stock"), Slot(box, gun, "Stock"));
  EXPECT_EQ(box->GetItemDataText(), stocked) << "the box holds what it held";
  EXPECT_EQ(Names(*mine), "Food,");
  EXPECT_EQ(food->Num, 3) << "and the player what it had";

  // Drawn afresh, the same moves go through.
  Drop(Slot(box, box->Items[1], "Stock"), Slot(box, box->Items[0], "Stock"));
  EXPECT_EQ(Names(*box), "Pistol,Ammo,");
  // The ammo tile is now read from the box after the swap, so it stands for the 7 rounds really
  // there, and those are what the player gets for the food.
  Drop(Slot(mine, food, "Inventory"), Slot(box, box->Items[1], "Stock"));
  EXPECT_EQ(Names(*box), "Pistol,Food,");
  EXPECT_EQ(Names(*mine), "Ammo,");
  EXPECT_EQ(mine->Items[0]->Num, 7);
}

TEST_F(Screens, AnItemsDetailsShowOnlyAfterThePointerRestsOnItsSlot) {
  const Ref<Node> card = CreateNode("Details");
  const Ref<TooltipDetails> details = card->Add<TooltipDetails>();
  details->Header = card->AddChild("Header")->Add<Text>();
  const Ref<Node> slot = Slot(mine, mine->AddItemByItemData(Entry(kFood), 1, -1, -1), "Inventory");
  const Ref<TooltipTrigger> trigger = slot->Add<TooltipTrigger>();
  trigger->OnPointerEnter({.position = {100, 100}});
  test::Advance(0.1f);
  EXPECT_FALSE(card->IsActiveSelf()) << "not at a glance";
  // Together 0.1 + 0.15 = 0.25 seconds on the slot, so the wait before the card shows must be
  // longer than 0.1 and at most 0.25 seconds.
  test::Advance(0.15f);
  EXPECT_TRUE(card->IsActiveSelf());
  EXPECT_EQ(details->Header->text, "Food");
  // Leaving needs no wait: one frame is enough to hide the card.
  trigger->OnPointerExit({});
  test::RunFrames();
  EXPECT_FALSE(card->IsActiveSelf());
}

TEST_F(Screens, TheGridLeavesOutWhatIsWornAndHidesOnUseAndRedrawsOnEveryChange) {
  const Ref<Node> screen = CreateNode("Grid");
  const Ref<GUIItemLoader> grid = screen->Add<GUIItemLoader>();
  grid->Canvas = screen->AddChild("Slots");
  grid->Item = Template("GridSlot", [](Ref<Node> root) { root->Add<GUIItemCollector>(); });
  grid->currentInventory = mine;
  // Nothing here equips the helmet by a call of its own; being added is enough for it to be worn,
  // and so left out of the grid.
  mine->AddItemByItemData(Entry(kHelmet), 1, -1, -1);
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, -1, -1);
  mine->EquipItemByCollector(gun);
  // With the flag off, an item stays listed while it is worn, so the gun is the one slot expected.
  // The flag is on the item's entry and not on this one gun, so it is set back at the end.
  Entry(kGun)->HideOnUse = false;
  test::RunFrames(2);
  ASSERT_EQ(grid->Canvas->ChildCount(), 1) << "the helmet is worn out of sight";
  EXPECT_EQ(grid->Canvas->Children()[0]->Get<GUIItemCollector>()->Item, gun);
  mine->AddItemByItemData(Entry(kAmmo), 4, -1, -1);
  // Nobody tells the grid about the ammo. It has to notice the change within these frames and draw
  // the gun and the ammo, two slots.
  test::RunFrames(2);
  EXPECT_EQ(grid->Canvas->ChildCount(), 2);
  Entry(kGun)->HideOnUse = true;
}

TEST_F(Screens, TheGroundGridShowsOnlyWhileSomethingIsInReach) {
  const Ref<Node> screen = CreateNode("Ground");
  // Kept inactive while it is wired up, so that the loader is first active with its canvas, slot
  // template and panel in place.
  screen->SetActive(false);
  const Ref<GUIItemGroundLoader> ground = screen->Add<GUIItemGroundLoader>();
  ground->Canvas = screen->AddChild("Grid");
  ground->Item = Template("GroundSlot", [](Ref<Node> root) { root->Add<GUIItemCollector>(); });
  ground->Panel = screen->AddChild("Panel");
  screen->SetActive(true);
  test::RunFrames();
  EXPECT_FALSE(ground->Panel->IsActiveSelf()) << "empty-handed from the first frame";

  // Two pieces of food lie in one pile, so the grid must show one slot with a count of 2, not two
  // slots.
  ItemManager::RequestSpawnItem(Entry(kFood), -1, 2, {1, 0, 1}, Quat());
  test::RunFrames(2);
  EXPECT_TRUE(ground->Panel->IsActiveSelf());
  ASSERT_EQ(ground->Canvas->ChildCount(), 1);
  const Ref<GUIItemCollector> slot = ground->Canvas->Children()[0]->Get<GUIItemCollector>();
  EXPECT_EQ(slot->Type, "Ground");
  EXPECT_EQ(slot->Item->Num, 2);

  // The food lies at {1, 0, 1}, now 9 away along both axes, or about 12.7 in a straight line. The
  // slots have to go along with the panel.
  mine->node().SetPosition({10, 0, 10});
  test::RunFrames(2);
  EXPECT_FALSE(ground->Panel->IsActiveSelf()) << "walked away";
  EXPECT_EQ(ground->Canvas->ChildCount(), 0);
}

TEST_F(Screens, ASecondaryClickOnASlotUsesItsItem) {
  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  const Ref<Node> slot = CreateNode("Slot");
  const Ref<GUIItemCollector> shown = slot->Add<GUIItemCollector>();
  // The tile is given no inventory, yet using it has to reach the playing character's own.
  shown->Item = gun;
  shown->Type = "Inventory";
  const Ref<GUIItemUse> use = slot->Add<GUIItemUse>();
  use->guiitem = shown;
  // The primary click comes first, while the gun is still unworn, so a handler that ignored the
  // button would be caught here.
  use->OnPointerClick({.button = Key::kMouseLeft});
  EXPECT_EQ(gun->EquipIndex, -1) << "the primary click is the tile's";
  use->OnPointerClick({.button = Key::kMouseRight});
  EXPECT_NE(gun->EquipIndex, -1) << "worn on the back";
}

TEST_F(Screens, ASlotShowsOnlyTheButtonsThatActOnWhereItsItemLies) {
  struct Case {
    const char* type;
    bool use;
    bool drop;
  };
  // A box's things are taken by dragging them across; its slots' buttons would do nothing.
  const Case cases[] = {
      {"Inventory", true, true}, {"Ground", true, false}, {"Stock", false, false}};
  for (const Case& each : cases) {
    // The food is in the player's inventory in all the cases and only the tile's type differs, so
    // the buttons must go by the type and not by who holds the item.
    const Ref<Node> slot = Slot(mine, mine->AddItemByItemData(Entry(kFood), 1, -1, -1), each.type);
    const Ref<GUIItemUse> use = slot->Add<GUIItemUse>();
    use->guiitem = slot->Get<GUIItemCollector>();
    use->UseBT = slot->AddChild("Use");
    use->DropBT = slot->AddChild("Drop");
    test::RunFrames();
    EXPECT_EQ(use->UseBT->IsActiveSelf(), each.use) << each.type;
    EXPECT_EQ(use->DropBT->IsActiveSelf(), each.drop) << each.type;
  }
}

TEST_F(Screens, AnEquipmentRowShowsItsButtonsOnlyWhileItHoldsSomething) {
  const Ref<GUIItemEquipped> slot = GunSlot(Key::k6);
  // Set after the slot is already bound, so the slot has to look at it in its frames and not just
  // when it is filled.
  slot->Actions = slot->node().AddChild("Actions");
  test::RunFrames();
  EXPECT_FALSE(slot->Actions->IsActiveSelf()) << "nothing is worn there";

  const ItemCollectorPtr gun = mine->AddItemByItemData(Entry(kGun), 1, 12, -1);
  mine->EquipItemByCollector(gun);
  test::RunFrames();
  EXPECT_TRUE(slot->Actions->IsActiveSelf());
  // Takes no item: the slot puts back whatever it is showing, so it must have picked up the gun in
  // the frame before.
  slot->DropBackToInventory();
  test::RunFrames();
  EXPECT_FALSE(slot->Actions->IsActiveSelf()) << "taken off";
}

TEST_F(Screens, ALookAtAStorageBoxShowsWhatItIsFor) {
  const Ref<Node> view = CreateNode("Hud");
  const Ref<PlayerHUDCanvas> hud = view->Add<PlayerHUDCanvas>();
  hud->Info = view->AddChild("Info")->Add<Text>();
  const Ref<Node> box = CreateNode("Box", {2, 0, 2});
  box->Add<NetIdentity>();
  box->Add<CharacterInventory>();
  box->Add<ItemStocker>()->ActiveText = "Open the box";
  // Sent by name to the box's node, so no player has to aim at it. The text must reach the HUD
  // within the call, as no frame runs before the checks.
  box->Send("GetInfo");
  EXPECT_TRUE(hud->isShowinfo);
  EXPECT_EQ(hud->Info->text, "Open the box");
}

TEST_F(Screens, TheCountDialogGoesWithoutATradeOnceTheMouseSteersTheLookAgain) {
  const Ref<CharacterInventory> box = OpenBox();
  const Ref<Node> dialog = CreateNode("TooltipTrade");
  const Ref<TooltipTrade> trade = dialog->Add<TooltipTrade>();
  trade->Number = dialog->AddChild("Number")->Add<TextField>();
  const Ref<Node> grid = CreateNode("StockGrid");
  const Ref<GUIItemLoader> loader = grid->Add<GUIItemLoader>();
  loader->currentInventory = box;
  const Ref<DropStockArea> area = grid->Add<DropStockArea>();
  area->loader = loader;
  area->Type = "Stock";
  const Ref<Node> slot = Slot(mine, mine->AddItemByItemData(Entry(kFood), 3, -1, -1), "Inventory");
  // Letting the stack go on the box's grid moves nothing yet. It opens the dialog, and the trade
  // waits for Ok.
  area->OnDrop({.dragged = slot});
  test::RunFrames();
  ASSERT_TRUE(dialog->IsActiveSelf()) << "asks how many";

  // The lock lasts a single frame. The dialog has to close in that frame and stay closed when the
  // mouse is freed again.
  MouseLock::MouseLocked(true);
  test::RunFrames();
  MouseLock::MouseLocked(false);
  EXPECT_FALSE(dialog->IsActiveSelf());
  // Confirming after the dialog has gone must find no trade waiting, or the food would still move
  // to the box.
  trade->Ok();
  test::RunFrames(2);
  EXPECT_EQ(mine->GetItemNum(Entry(kFood)), 3) << "nothing moved";
  EXPECT_TRUE(box->Items.empty());
}

TEST_F(Screens, UsingABoxShowsItsContentsBesideThePlayersAndUsingItAgainHidesThem) {
  const Ref<Node> view = CreateNode("Hud");
  const Ref<PlayerHUDCanvas> hud = view->Add<PlayerHUDCanvas>();
  const Ref<Node> page = view->AddChild(std::string(PlayerHUDCanvas::kTradePage));
  hud->Pages.push_back(page->Add<PanelInstance>());
  hud->SecondItemLoader = page->Add<GUIIStockItemLoader>();
  page->SetActive(false);
  const Ref<Node> boxNode = CreateNode("Box");
  boxNode->Add<NetIdentity>();
  const Ref<CharacterInventory> box = boxNode->Add<CharacterInventory>();
  const Ref<ItemStocker> stocker = boxNode->Add<ItemStocker>();
  test::RunFrames();

  // The same call opens and closes. The first one shows the page, points the second grid at this
  // box as "Stock" and links the box to the player, all before it returns; the repeat hides the
  // page.
  stocker->PickUpStock(mine->character);
  EXPECT_TRUE(page->IsActiveSelf());
  EXPECT_EQ(hud->SecondItemLoader->currentInventory, box);
  EXPECT_EQ(hud->SecondItemLoader->Type, "Stock");
  EXPECT_EQ(mine->PeerTrade, box);
  stocker->PickUpStock(mine->character);
  EXPECT_FALSE(page->IsActiveSelf());
}

TEST_F(Screens, TheChosenRecipeShowsItsProgressOnlyWhileItIsCrafted) {
  const Ref<ItemCrafterManager> manager = CreateNode("Crafts")->Add<ItemCrafterManager>();
  manager->ItemCraftList.push_back(
      {.ItemResult = Entry(kPistol), .ItemNeeds = {{Entry(kFood), 2}}, .CraftTime = 2});
  const Ref<Node> entry = CreateNode("Entry");
  const Ref<GUICrafting> shown = entry->Add<GUICrafting>();
  // This is the address of an element in the list, so the recipe is added first and the list then
  // left alone: growing it could move the element.
  shown->Crafter = &manager->ItemCraftList[0];
  shown->CraftButton = entry->AddChild("CraftButton");
  const Ref<Node> track = entry->AddChild("Process");
  shown->Process = track->Add<ValueBar>();
  shown->Process->ValueText = track->AddChild("Seconds")->Add<Text>();
  test::RunFrames();
  EXPECT_FALSE(track->IsActiveSelf()) << "nothing is being made";
  EXPECT_FALSE(shown->CraftButton->IsActiveSelf()) << "the food is missing";

  mine->AddItemByItemData(Entry(kFood), 2, -1, -1);
  test::RunFrames();
  EXPECT_TRUE(shown->CraftButton->IsActiveSelf());
  shown->ConfirmCraft();
  // Half a second of a two-second craft gives 0.5 / 2 = 0.25 on the bar. The margin of 0.05 allows
  // for time passing in whole frames.
  test::Advance(0.5f);
  EXPECT_TRUE(track->IsActiveSelf());
  EXPECT_FALSE(shown->CraftButton->IsActiveSelf()) << "one craft at a time";
  EXPECT_NEAR(shown->Process->Value, 0.25f, 0.05f);
  EXPECT_EQ(shown->Process->CustomText, "1 SEC.");
  // Now 2.5 seconds in all, past the craft time of 2, so the pistol is finished and the bar goes.
  test::Advance(2);
  EXPECT_FALSE(track->IsActiveSelf());
  EXPECT_EQ(mine->GetItemNum(Entry(kPistol)), 1);
}

TEST_F(Screens, TheShopGivesOneOfAnItemToThePlayingCharacterForNothing) {
  const Ref<ItemShop> shop = CreateNode("Shop")->Add<ItemShop>();
  shop->Buy(Entry(kAmmo));
  shop->Buy(Entry(kAmmo));
  // Both purchases land in one stack: one entry with a count of 2, not two entries.
  ASSERT_EQ(mine->Items.Count(), 1);
  EXPECT_EQ(mine->Items[0]->Num, 2);
  EXPECT_EQ(mine->Items[0]->NumTag, -1);
  EXPECT_EQ(mine->Items[0]->Shortcut, -1);
  Corvo::playerManager->PlayingCharacter = nullptr;
  // Food is a kind the player doesn't have, so giving it would raise the number of entries to 2.
  // More ammo would have joined the stack and left it at 1 either way.
  shop->Buy(Entry(kFood));
  EXPECT_EQ(mine->Items.Count(), 1) << "nobody to give it to";
}

}  // namespace
}  // namespace online
