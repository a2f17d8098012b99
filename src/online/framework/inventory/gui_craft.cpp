/*
 * Shows the crafting manager's recipes and starts or cancels a craft. The entries read their item,
 * recipe and progress anew in every `OnFrame`, so nothing has to notify them of a change. A click
 * goes from `GUICraft::Craft` to `SelectCraft`, which rebuilds the whole list around the new
 * selection. Each entry keeps a pointer into the manager's `ItemCraftList`, so that list must not
 * move or shrink while entries are alive.
 */
#include "online/framework/inventory/gui_craft.h"

#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/core/corvo.h"
#include "online/framework/hud/value_bar.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/items/crafting.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

namespace {

void ShowPicture(const Ref<Image>& icon, const Ref<ItemData>& item) {
  if (!icon) return;
  // An item without a picture hides the image instead of leaving the previous sprite on show.
  icon->SetEnabled(item && item->ImageSprite);
  if (item) icon->sprite = item->ImageSprite;
}

}  // namespace

void GUIItemData::OnStart() {
  // Everything stays hidden until an item is set, so the prefab's own contents do not show in the
  // meantime.
  for (const Ref<Graphic>& each : {Ref<Graphic>(Icon), Ref<Graphic>(Name), Ref<Graphic>(Num)}) {
    if (each) each->SetEnabled(false);
  }
}

void GUIItemData::OnFrame() {
  if (!Item) return;
  ShowPicture(Icon, Item);
  if (Name) {
    Name->SetEnabled(true);
    Name->text = Item->ItemName;
  }
  if (Num) Num->SetEnabled(true);
}

void GUIItemDataNeed::OnFrame() {
  // The base call draws picture and name and enables `Num`; the text and colour are filled in
  // below. With `Need` 3, a player holding 5 sees "X 3 Ready" and one holding 2 sees "X 3".
  GUIItemData::OnFrame();
  if (!Item || !Num || !Inventory) return;
  const bool ready = Inventory->GetItemNum(Item) >= Need;
  Num->text = "X " + std::to_string(Need) + (ready ? " Ready" : "");
  Num->color = ready ? Ready : NotReady;
}

void GUICraft::OnStart() {
  if (Icon) Icon->SetEnabled(false);
  if (Name) Name->SetEnabled(false);
}

void GUICraft::OnFrame() {
  if (!Crafter || !Crafter->ItemResult) return;
  ShowPicture(Icon, Crafter->ItemResult);
  if (Name) {
    Name->SetEnabled(true);
    Name->text = Crafter->ItemResult->ItemName;
  }
}

void GUICraft::Craft() {
  if (CrafterLoader) CrafterLoader->SelectCraft(Index);
}

void GUICrafting::OnFrame() {
  GUICraft::OnFrame();
  const Ref<ItemCrafterManager> manager = Corvo::itemCraftManager;
  if (!manager) return;
  // Recipes are compared by address, so two recipes with the same content still count as different
  // ones.
  const bool mine = manager->crafting && manager->ItemSelected == Crafter;
  if (Process) {
    if (Process->node().IsActiveSelf() != mine) Process->node().SetActive(mine);
    if (Process->ValueText) Process->ValueText->SetEnabled(mine);
    if (mine) {
      Process->ValueMax = 1;
      // The normalized duration is turned round for the bar: 0.25 gives a value of 0.75. The cast
      // below cuts off the fraction, so 2.9 seconds read "2 SEC.".
      Process->Value = 1 - manager->CraftingDurationNormalize;
      Process->CustomText = std::to_string(static_cast<int>(manager->CraftingDuration)) + " SEC.";
    }
  }
  if (CraftButton) {
    const bool can =
        !manager->crafting && Crafter && ItemCrafterManager::CheckNeeds(*Crafter, LocalInventory());
    if (CraftButton->IsActiveSelf() != can) CraftButton->SetActive(can);
  }
}

void GUICrafting::ConfirmCraft() {
  const Ref<ItemCrafterManager> manager = Corvo::itemCraftManager;
  if (!manager || !Crafter) return;
  // The recipe is selected first because `Craft` is given only the inventory and not the recipe.
  manager->CraftSelected(Crafter);
  manager->Craft(LocalInventory());
}

void GUICrafting::CancelCraft() {
  const Ref<ItemCrafterManager> manager = Corvo::itemCraftManager;
  // Only a craft of this very recipe is cancelled. The entry closes in either case, since `Craft`
  // on the selected index clears the selection.
  if (manager && manager->crafting && manager->ItemSelected == Crafter) manager->CancelCraft();
  Craft();
}

void GUICraftListLoader::OnEnable() {
  FreeMouseForPage(true);
  SetupCrafterList();
}

void GUICraftListLoader::OnDisable() { FreeMouseForPage(false); }

void GUICraftListLoader::SetupCrafterList() {
  const Ref<ItemCrafterManager> manager = Corvo::itemCraftManager;
  if (!manager || !Canvas || !GUICraftPrefab) return;
  // The list is rebuilt from nothing because ingredient lines and recipes are children of the same
  // `Canvas`, and a change of selection moves both.
  for (const Ref<Node>& child : Canvas->Children()) child->Destroy();
  for (int index = 0; index < manager->ItemCraftList.Count(); ++index) {
    const ItemCrafter& recipe = manager->ItemCraftList[index];
    // Without a `GUICraftingPrefab` the selected recipe is drawn like the others and its
    // ingredients are left out.
    const bool selected = index == indexSelected && GUICraftingPrefab;
    const Ref<Node> entry = Instantiate(selected ? GUICraftingPrefab : GUICraftPrefab, Canvas);
    if (const Ref<GUICraft> craft = entry->Get<GUICraft>()) {
      craft->Crafter = &recipe;
      craft->CrafterLoader = this;
      craft->Index = index;
    }
    // Drawn inside the loop, so the ingredient lines are created right after their recipe and
    // before the next one.
    if (selected) DrawNeeds(recipe);
  }
}

void GUICraftListLoader::DrawNeeds(const ItemCrafter& recipe) {
  if (!GUICraftNeed) return;
  for (const ItemNeeded& need : recipe.ItemNeeds) {
    const Ref<Node> line = Instantiate(GUICraftNeed, Canvas);
    if (const Ref<GUIItemDataNeed> shown = line->Get<GUIItemDataNeed>()) {
      shown->Item = need.Item;
      shown->Need = need.Num;
      shown->Inventory = LocalInventory();
    }
  }
}

void GUICraftListLoader::SelectCraft(int index) {
  // Selecting the open recipe closes it: with 2 selected, 2 gives -1 and 4 gives 4.
  indexSelected = index == indexSelected ? -1 : index;
  SetupCrafterList();
}

}  // namespace online
