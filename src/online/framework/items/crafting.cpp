/*
 * Spends the ingredients of recipes from a `CharacterInventory` and adds their results, in two
 * ways. A player's craft runs one selected recipe against a timer and reports its completion to
 * the server, while a cooker goes through all its recipes at intervals on the server. Both test
 * the ingredients with `HasIngredients` again before spending them. A breakable box that drops an
 * item and a fuel object that serves the nearest car complete the set.
 */
#include "online/framework/items/crafting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/items/item_manager.h"
#include "online/framework/items/world_items.h"

namespace online {

using namespace engine;

bool HasIngredients(const ItemCrafter& recipe, const CharacterInventory& inventory) {
  for (const ItemNeeded& need : recipe.ItemNeeds) {
    if (inventory.GetItemNum(need.Item) < need.Num) return false;
  }
  // A recipe without needs passes.
  return true;
}

namespace {

void SpendIngredients(const ItemCrafter& recipe, CharacterInventory& inventory) {
  for (const ItemNeeded& need : recipe.ItemNeeds) inventory.RemoveItem(need.Item, need.Num);
}

}  // namespace

void ItemCrafterManager::OnCreate() {
  // The first manager created keeps the place, and only that one gives it up in `OnDestroy`.
  if (!Corvo::itemCraftManager) Corvo::itemCraftManager = this;
}

void ItemCrafterManager::OnDestroy() {
  if (Corvo::itemCraftManager.Get() == this) Corvo::itemCraftManager = nullptr;
}

bool ItemCrafterManager::CheckNeeds(const ItemCrafter& recipe,
                                    const Ref<CharacterInventory>& inventory) {
  return inventory && HasIngredients(recipe, *inventory);
}

bool ItemCrafterManager::Craft(Ref<CharacterInventory> inventory) {
  if (!ItemSelected || !inventory) return false;
  characterInventory = inventory;
  if (!HasIngredients(*ItemSelected, *inventory)) return false;
  // Nothing is spent yet: the ingredients stay in the inventory until `CraftComplete`.
  crafting = true;
  timeTemp = Time::Now();
  return true;
}

// Also the reset after a finished craft. It drops the selection, so a recipe must be selected
// again before the next `Craft`.
void ItemCrafterManager::CancelCraft() {
  crafting = false;
  ItemSelected = nullptr;
  CraftingDuration = 0;
  CraftingDurationNormalize = 0;
}

void ItemCrafterManager::OnFrame() {
  if (!crafting) return;
  if (!ItemSelected || !characterInventory) return CancelCraft();
  const float craftTime = ItemSelected->CraftTime;
  // A craft of 2 seconds begun at 10 has 1.5 left at 10.5, which is 0.75 normalized. A recipe that
  // takes no time skips the division and completes in this frame.
  CraftingDuration = timeTemp + craftTime - Time::Now();
  CraftingDurationNormalize = craftTime > 0 ? CraftingDuration / craftTime : 0;
  // The ingredients can leave the inventory while the timer runs, so they are checked each frame,
  // also right before completion.
  if (!HasIngredients(*ItemSelected, *characterInventory)) {
    Log("stop crafting");
    return CancelCraft();
  }
  if (CraftingDuration <= 0) CraftComplete();
}

void ItemCrafterManager::CraftComplete() {
  if (!ItemSelected || !characterInventory) return CancelCraft();
  // A result with no room would be lost with its ingredients: the craft is refused instead.
  if (!characterInventory->AddItemTest(ItemSelected->ItemResult, ItemSelected->NumResult)) {
    Log("Inventory is full");
    return CancelCraft();
  }
  SpendIngredients(*ItemSelected, *characterInventory);
  characterInventory->AddItemByItemData(ItemSelected->ItemResult, ItemSelected->NumResult, -1, -1);
  // The server counts what a player's device holds, to check what it later puts into the world.
  const auto recipe = std::ranges::find_if(
      ItemCraftList, [this](const ItemCrafter& each) { return &each == ItemSelected; });
  // The recipe is found by address and sent as its position in the list, so one selected from
  // outside `ItemCraftList`, even an equal copy, is not reported.
  if (recipe != ItemCraftList.end() && Network::IsClientActive()) {
    characterInventory->Raise(&CharacterInventory::CmdCrafted,
                              static_cast<int>(recipe - ItemCraftList.begin()));
  }
  Log("craft complete");
  CancelCraft();
}

void ItemCooker::OnStart() {
  inventory = node().Get<CharacterInventory>();
  timeTmp = Time::Now();
}

void ItemCooker::OnFrame() {
  if (!IsServer() || Time::Now() - timeTmp < UpdateInterval) return;
  timeTmp = Time::Now();
  Cook();
}

void ItemCooker::Cook() {
  if (!inventory) return;
  // Marks what could be cooked from the stock as it stands before this round spends any of it.
  for (ItemCrafter& recipe : ItemMixes) recipe.StartBuild = HasIngredients(recipe, *inventory);
  const float now = Time::Now();
  for (ItemCrafter& recipe : ItemMixes) {
    // The time counts from the recipe's last result, not from the arrival of its ingredients.
    // `CraftTimeTemp` starts far in the past, so the first batch is made without a wait.
    if (!recipe.StartBuild || now - recipe.CraftTimeTemp < recipe.CraftTime) continue;
    // An earlier recipe of this round may have used what this one needs.
    if (!HasIngredients(recipe, *inventory)) continue;
    inventory->AddItemByItemDataNoLimit(recipe.ItemResult, recipe.NumResult, -1, -1);
    SpendIngredients(recipe, *inventory);
    recipe.CraftTimeTemp = now;
  }
}

void TreasureBox::OnThisThingDead() {
  // Comes before the base class handles the death, as it reads the node's position.
  SpawnItem();
  DamageManager::OnThisThingDead();
}

void TreasureBox::SpawnItem() {
  // Only the server rolls for the drop, so peers do not each spawn one. The list must not be empty
  // when `RandomItem` picks from it.
  if (!IsServer() || !ItemDropAfterDead::Drops(RandomRange(0, 100), DropRate) || Item.empty()) {
    return;
  }
  const Ref<ItemData> entry = Item.RandomItem();
  if (!entry) return;
  const Vec3 at = GroundPlacement(node().Position() + kUp, Offset);
  ItemManager::RequestSpawnObject(Ref<Node>(entry->node()), at, Quat());
}

void FuelApplying::OnStart() {
  Ref<Node> nearest;
  // Starting from the reach itself leaves out cars at that distance or beyond: with 2, cars at 1.5
  // and 1.8 give the one at 1.5, and a lone car at 2 gets nothing.
  float best = MinDistance;
  for (const Ref<Node>& car : FindAllWithClassName("CarControl")) {
    const float distance = Distance(car->Position(), node().Position());
    if (distance < best) {
      best = distance;
      nearest = car;
    }
  }
  if (nearest) nearest->Send("ApplyFuel", FuelPlus);
  // It goes even when no car was near enough.
  node().Destroy();
}

}  // namespace online
