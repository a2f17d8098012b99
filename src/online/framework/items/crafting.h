#pragma once

#include <cstdint>

#include "engine/core/list.h"
#include "engine/net/net_behaviour.h"
#include "engine/scene/behaviour_tree.h"
#include "online/framework/damage/damage_manager.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterInventory;

/// Whether the inventory holds every ingredient of the recipe in its amount.
bool HasIngredients(const ItemCrafter& recipe, const CharacterInventory& inventory);

/// Turns a player's ingredients into the result of the chosen recipe, over the recipe's time.
class ItemCrafterManager : public engine::Component {
 public:
  engine::List<ItemCrafter> ItemCraftList;
  const ItemCrafter* ItemSelected = nullptr;
  engine::Ref<CharacterInventory> characterInventory;
  bool crafting = false;
  float timeTemp = 0;
  float CraftingDuration = 0;           ///< Seconds left.
  float CraftingDurationNormalize = 0;  ///< 1 at the start of a craft, falling to 0.

  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame() override;

  void CraftSelected(const ItemCrafter* recipe) { ItemSelected = recipe; }
  bool Craft(engine::Ref<CharacterInventory> inventory);
  void CancelCraft();
  void CraftComplete();
  static bool CheckNeeds(const ItemCrafter& recipe,
                         const engine::Ref<CharacterInventory>& inventory);
};

/// A fire or a stove: cooks whatever its recipes find in its own inventory, on the server.
class ItemCooker : public engine::NetBehaviour {
 public:
  engine::Ref<CharacterInventory> inventory;
  engine::List<ItemCrafter> ItemMixes;
  float UpdateInterval = 1;  ///< Seconds between two looks at the ingredients.
  float timeTmp = 0;

  void OnStart() override;
  void OnFrame() override;
  void Cook();
};

/// A box that breaks open and leaves one of its items where it stood.
class TreasureBox : public DamageManager {
 public:
  float DropRate = 1;
  engine::List<engine::Ref<ItemData>> Item;
  engine::Vec3 Offset{0, 0.1f, 0};

  void OnThisThingDead() override;
  void SpawnItem();
};

/// Fuel poured into the nearest car within reach, then gone.
class FuelApplying : public engine::Component {
 public:
  float FuelPlus = 100;
  float MinDistance = 2;

  void OnStart() override;
};

/// A marker on world items, without behaviour of its own.
class ItemPickup : public engine::Component {};

/// The eating step of a behaviour tree: it does nothing of its own.
class Eat : public engine::ActionTask {
 public:
  engine::TaskStatus OnUpdate() override { return ActionTask::OnUpdate(); }
};

}  // namespace online
