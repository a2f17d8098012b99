/*
 * Fills slot nodes with carried, nearby and worn items, and turns clicks and drops on them into
 * calls on the local character's inventory. The grids compare what they drew with the present
 * state each frame and rebuild their canvas only on a difference, while an equipment slot looks
 * its item up anew every frame. The `Type` written on a slot when it is filled later decides what
 * a click or a drop does with its item. The player's handlers fetch the inventory afresh through
 * `LocalInventory` and do nothing when it is null.
 */
#include "online/framework/inventory/gui_item_loader.h"

#include "engine/scene/scene.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/core/corvo.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_drag.h"
#include "online/framework/inventory/gui_tooltip.h"
#include "online/framework/items/item_sticker.h"
#include "online/framework/players/player_manager.h"

namespace online {

using namespace engine;

// Null without a player manager, without a playing character, or when that character is not this
// device's own, so callers test the result each time.
Ref<CharacterInventory> LocalInventory() {
  const Ref<CharacterSystem> character =
      Corvo::playerManager ? Corvo::playerManager->PlayingCharacter : nullptr;
  return character && character->IsMine ? character->inventory : nullptr;
}

void FreeMouseForPage(bool open) {
  if (open) {
    // Opening frees the mouse unconditionally, but closing locks it again only if there is a
    // character to steer; without one the mouse stays as it is.
    MouseLock::MouseLocked(false);
  } else if (LocalInventory()) {
    MouseLock::MouseLocked(true);
  }
}

void GUIItemCollector::OnPhysicsStep() {
  if (UpdateEnabled) Show();
}

void GUIItemCollector::Show() {
  // `full` also proves that `Item->Item` is set, which the picture and name below rely on. A
  // collector with a count of 0 is drawn as empty.
  const bool full = Item && Item->Item && Item->Num >= 1;
  if (Icon) {
    Icon->SetEnabled(full);
    if (full) Icon->sprite = Item->Item->ImageSprite;
  }
  if (Num) {
    Num->SetEnabled(full);
    if (full) Num->text = std::to_string(Item->Num);
  }
  if (Name) {
    Name->SetEnabled(full);
    if (full) Name->text = Item->Item->ItemName;
  }
  if (Details) Details->SetActive(!full);
}

bool GUIItemLoader::Lists(const ItemCollector& collector) {
  // Used-up entries, entries without item data and those with a negative index get no slot. An
  // item marked `HideOnUse` also drops out once it is worn, that is, when its `EquipIndex` is no
  // longer -1.
  if (collector.Num <= 0 || !collector.Item || collector.ItemIndex < 0) return false;
  return !(collector.Item->HideOnUse && collector.EquipIndex != -1);
}

void GUIItemLoader::OnFrame() {
  if (!currentInventory) return;
  // The count is the cheap test and comes first; the slot-by-slot comparison runs only when the
  // counts agree.
  if (currentInventory->UpdateCount != updateTmp || IsStale()) UpdateGUIInventory();
}

// Walks the listed items in step with `drawn_`. If A, B were drawn and the inventory now lists A,
// C, the second step differs; if it lists only A, the walk ends at 1 against 2 drawn. Both mean a
// redraw.
bool GUIItemLoader::IsStale() const {
  int drawn = 0;
  for (const ItemCollectorPtr& each : currentInventory->Items) {
    if (!Lists(*each)) continue;
    if (drawn >= drawn_.Count() || drawn_[drawn] != each) return true;
    ++drawn;
  }
  return drawn != drawn_.Count();
}

void GUIItemLoader::UpdateGUIInventory() {
  if (!Canvas || !currentInventory) return;
  updateTmp = currentInventory->UpdateCount;
  for (const Ref<Node>& child : Canvas->Children()) child->Destroy();
  numRaw = 0;
  numItem = 0;
  // `drawn_` is emptied together with the canvas, since `AddItemToRaw` appends to it and `IsStale`
  // compares by position.
  drawn_.clear();
  for (const ItemCollectorPtr& each : currentInventory->Items) {
    if (Lists(*each)) AddItemToRaw(each);
  }
}

void GUIItemLoader::AddItemToRaw(const ItemCollectorPtr& collector) {
  if (!Item) return;
  drawn_.push_back(collector);
  const Ref<Node> slot = Instantiate(Item, Canvas);
  if (const Ref<GUIItemCollector> gui = slot->Get<GUIItemCollector>()) {
    gui->Item = collector;
    // The slot keeps its inventory as well as its item, so a grid can show an inventory other than
    // the local player's.
    gui->currentInventory = currentInventory;
    gui->Type = Type;
    gui->Show();
    if (const Ref<TooltipTrigger> trigger = slot->Get<TooltipTrigger>()) trigger->Type = Type;
  }
  // The canvas's grid places the slots in rows of `Size`.
  if (++numItem >= Size) {
    numItem = 0;
    ++numRaw;
  }
}

void GUIPlayerItemLoader::OnEnable() { FreeMouseForPage(true); }

void GUIPlayerItemLoader::OnDisable() { FreeMouseForPage(false); }

void GUIPlayerItemLoader::OnFrame() {
  const Ref<CharacterInventory> local = LocalInventory();
  if (local != currentInventory) {
    currentInventory = local;
    // Another inventory may stand at the same count as the one drawn before, so the remembered
    // count is reset to force a redraw.
    updateTmp = -1;
  }
  GUIItemLoader::OnFrame();
}

void GUIItemGroundLoader::OnEnable() {
  // Nothing is in reach until a frame finds something: an empty list makes no new key.
  if (Panel) Panel->SetActive(!getitems.empty());
}

void GUIItemGroundLoader::OnFrame() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  const List<ItemCollectorPtr> around =
      inventory ? inventory->GetAllItemAround(kReach) : List<ItemCollectorPtr>();
  std::string key;
  // The comma keeps neighbouring indexes apart: 1 and 12 give "1,12,", while 11 and 2 give
  // "11,2,". The order of the list counts too, so the same items in another order are drawn again.
  for (const ItemCollectorPtr& each : around) key += std::to_string(each->ItemIndex) + ",";
  if (key == tmp) return;
  if (Panel) Panel->SetActive(!around.empty());
  getitems = around;
  tmp = key;
  Redraw();
}

// Draws from `getitems`, so `OnFrame` must store the new list before calling this.
void GUIItemGroundLoader::Redraw() {
  if (!Canvas || !Item) return;
  for (const Ref<Node>& child : Canvas->Children()) child->Destroy();
  numRaw = 0;
  numItem = 0;
  for (const ItemCollectorPtr& each : getitems) {
    const Ref<Node> slot = Instantiate(Item, Canvas);
    if (const Ref<GUIItemCollector> gui = slot->Get<GUIItemCollector>()) {
      gui->Item = each;
      gui->Type = "Ground";
      gui->Show();
    }
    if (const Ref<TooltipTrigger> trigger = slot->Get<TooltipTrigger>()) trigger->Type = "Ground";
    if (++numItem >= Size) {
      numItem = 0;
      ++numRaw;
    }
  }
}

void GUIItemGroundLoader::OnDisable() {
  getitems.clear();
  // An empty key equals that of an empty list, so after switching on again the first frame with
  // something in reach differs from it and draws.
  tmp.clear();
  if (Panel) Panel->SetActive(false);
}

void GUIItemGroundLoader::OnBtnClicked(const std::string& name) {
  if (!ContentPanel) return;
  if (name == "Hand") ContentPanel->SetActive(true);
  if (name == "Close") ContentPanel->SetActive(false);
}

void GUIItemEquipped::OnCreate() {
  if (!guiItem) guiItem = node().Get<GUIItemCollector>();
}

// The item is found by the index of the attach point. Without an inventory or a sticker the slot
// is shown empty, and its buttons are hidden with it.
void GUIItemEquipped::SetupCollector() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  CurrentItemCollector = inventory && CurrentSticker
                             ? inventory->GetItemCollectorByEquipIndex(CurrentSticker->Index)
                             : nullptr;
  if (guiItem) {
    guiItem->Item = CurrentItemCollector;
    guiItem->currentInventory = inventory;
    guiItem->Type = "Equipped";
    guiItem->Show();
  }
  if (Actions) {
    const bool holds =
        CurrentItemCollector && CurrentItemCollector->Item && CurrentItemCollector->Num >= 1;
    if (Actions->IsActiveSelf() != holds) Actions->SetActive(holds);
  }
}

void GUIItemEquipped::OnFrame() { SetupCollector(); }

void GUIItemEquipped::OnDrop(const PointerEvent& event) {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!inventory || !CurrentSticker || !event.dragged) return;
  // A `DragEquipped` is also a `DragItem`, so this case comes first and returns even when no swap
  // is possible; otherwise a worn item could go on to the branches for carried ones.
  if (event.dragged->Get<DragEquipped>()) {
    const Ref<GUIItemEquipped> other = event.dragged->GetInParents<GUIItemEquipped>();
    if (other && other->CurrentSticker)
      inventory->SwapEquppedSticker(other->CurrentSticker, CurrentSticker);
    return;
  }
  const Ref<DragItem> drag = event.dragged->Get<DragItem>();
  const Ref<GUIItemCollector> dragged = drag ? drag->GUIItem : nullptr;
  if (!dragged || !dragged->Item) return;
  if (dragged->Type == "Inventory") {
    // The item is toggled into use only if it could be put on this attach point.
    if (inventory->EquipItemToStickerByCollector(dragged->Item, CurrentSticker)) {
      inventory->ToggleUseEquipped(dragged->Item);
    }
  } else if (dragged->Type == "Ground" && dragged->Item->Item && inventory->character) {
    // The item is worn here when it arrives.
    inventory->stickerTarget = CurrentSticker;
    inventory->character->Interactive(Ref<Node>(dragged->Item->Item->node()));
  }
}

void GUIItemEquipped::Toggle() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!inventory || !CurrentItemCollector) return;
  inventory->ToggleUseEquipped(CurrentItemCollector);
}

void GUIItemEquipped::DropBackToInventory() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (inventory && CurrentItemCollector) inventory->UnEquipItem(CurrentItemCollector);
}

void GUIItemEquipped::DropToGround() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (inventory && CurrentItemCollector) {
    // The full count is passed, so the whole stack is dropped at once.
    inventory->DropItemByCollector(CurrentItemCollector, CurrentItemCollector->Num);
  }
}

void GUIItemEquippedLoader::OnEnable() { UpdateEquippedShortcut(); }

void GUIItemEquippedLoader::OnFrame() {
  // A new character (after a respawn or a join) has attach points of its own.
  if (LocalInventory() != bound_) UpdateEquippedShortcut();
}

void GUIItemEquippedLoader::UpdateEquippedShortcut() {
  bound_ = LocalInventory();
  for (const Ref<GUIItemEquipped>& each : ItemEquippeds) {
    if (!each) continue;
    each->CurrentSticker = bound_ ? bound_->GetItemSticker(each->Type, each->Tag) : nullptr;
    // Must follow the assignment of `CurrentSticker`, which the lookup reads; the slot then shows
    // its new item without waiting for its own frame.
    each->SetupCollector();
  }
  setup = bound_ != nullptr;
}

// Clears only the remembered items, not the stickers, so a slot's next `SetupCollector` looks its
// item up again.
void GUIItemEquippedLoader::RestEquipShortcut() {
  for (const Ref<GUIItemEquipped>& each : ItemEquippeds) {
    if (each) each->CurrentItemCollector = nullptr;
  }
}

void GUIItemUse::OnStart() {
  if (!guiitem) guiitem = node().GetInParents<GUIItemCollector>();
  // Sets the buttons right at once, before the first regular frame.
  OnFrame();
}

void GUIItemUse::OnFrame() {
  if (!guiitem) return;
  // Only the buttons that do something show: a box's slot is emptied by dragging it across.
  const bool carried = guiitem->Type == "Inventory";
  // "Inventory" shows both buttons, "Ground" only the use button, and other kinds neither.
  const bool usable = carried || guiitem->Type == "Ground";
  if (UseBT && UseBT->IsActiveSelf() != usable) UseBT->SetActive(usable);
  if (DropBT && DropBT->IsActiveSelf() != carried) DropBT->SetActive(carried);
}

void GUIItemUse::OnPointerClick(const PointerEvent& event) {
  // Other mouse buttons keep the base class's handling.
  if (event.button != Key::kMouseRight) return PointerHandler::OnPointerClick(event);
  Use();
}

// A ground item is picked up by having the character interact with its world node, a carried one
// is equipped, and other kinds are left alone.
void GUIItemUse::Use() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!inventory || !guiitem || !guiitem->Item) return;
  if (guiitem->Type == "Ground") {
    if (guiitem->Item->Item && inventory->character)
      inventory->character->Interactive(Ref<Node>(guiitem->Item->Item->node()));
  } else if (guiitem->Type == "Inventory") {
    inventory->EquipItemByCollector(guiitem->Item);
  }
}

void GUIItemUse::DropToGround() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  // Only carried items can be dropped from here, whatever calls this, not just while the button
  // shows.
  if (!inventory || !guiitem || !guiitem->Item || guiitem->Type != "Inventory") return;
  inventory->DropItemByCollector(guiitem->Item, guiitem->Item->Num);
}

}  // namespace online
