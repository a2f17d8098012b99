#pragma once

#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "online/framework/items/item_data.h"

namespace online {

class CharacterInventory;
class GUICraftListLoader;
class ValueBar;

/// An item's picture, name and count.
class GUIItemData : public engine::Component {
 public:
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> Num;
  engine::Ref<ItemData> Item;

  void OnStart() override;
  void OnFrame() override;
};

/// One ingredient of a recipe, and whether the player has enough of it.
class GUIItemDataNeed : public GUIItemData {
 public:
  engine::Color Ready = engine::Color::Hex(0x6fcf6f);
  engine::Color NotReady = engine::Color::Hex(0xe0574f);
  engine::Ref<CharacterInventory> Inventory;
  int Need = 1;

  void OnFrame() override;
};

/// A recipe of the crafting list.
class GUICraft : public engine::Component {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Image> Icon;
  const ItemCrafter* Crafter = nullptr;
  int Index = -1;
  engine::Ref<GUICraftListLoader> CrafterLoader;

  void OnStart() override;
  void OnFrame() override;
  /// Selects this recipe, or lets go of it when it was selected.
  void Craft();
};

/// The selected recipe, with its progress and its button.
class GUICrafting : public GUICraft {
 public:
  engine::Ref<ValueBar> Process;  ///< Fills as the craft goes on, with the seconds left.
  engine::Ref<engine::Node> CraftButton;

  void OnFrame() override;
  void ConfirmCraft();
  void CancelCraft();
};

/// The list of the crafting manager's recipes; the selected one opens to show its ingredients.
class GUICraftListLoader : public engine::Component {
 public:
  engine::Ref<engine::Node> Canvas;
  engine::Ref<engine::Node> GUICraftPrefab;
  engine::Ref<engine::Node> GUICraftingPrefab;
  engine::Ref<engine::Node> GUICraftNeed;
  int indexSelected = -1;

  void OnEnable() override;
  void OnDisable() override;
  void SetupCrafterList();
  void SelectCraft(int index);

 private:
  void DrawNeeds(const ItemCrafter& recipe);
};

}  // namespace online
