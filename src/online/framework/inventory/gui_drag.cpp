/*
 * Lets the player drag items between inventory, box, ground, worn equipment and shortcut bar.
 * `DragItem` shows the one shared `DragIconHanddle` while the pointer moves; the icon carries no
 * data for the drop. Each drop target works out from the event's dragged node what was picked up,
 * then chooses an action by the `Type` texts "Inventory", "Stock" and "Ground" of both ends.
 * Changes go through the local character's `CharacterInventory`, apart from shortcut numbers,
 * which are partly written here.
 */
#include "online/framework/inventory/gui_drag.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget.h"
#include "online/framework/character/character_system.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"
#include "online/framework/items/item_sticker.h"

namespace online {

using namespace engine;

namespace {

Ref<GUIItemCollector> DraggedSlot(const PointerEvent& event) {
  // A drag from the shortcut bar carries no slot of its own.
  if (!event.dragged || event.dragged->Get<DragShortcut>()) return nullptr;
  const Ref<DragItem> drag = event.dragged->Get<DragItem>();
  return drag ? drag->GUIItem : nullptr;
}

// The `DragEquipped` on the dragged node only marks the kind of drag; the equipment itself is
// found among the node's parents.
Ref<GUIItemEquipped> DraggedEquipment(const PointerEvent& event) {
  return event.dragged && event.dragged->Get<DragEquipped>()
             ? event.dragged->GetInParents<GUIItemEquipped>()
             : nullptr;
}

void PickUp(const ItemCollectorPtr& ground) {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!inventory || !inventory->character || !ground || !ground->Item) return;
  // A thing on the ground is taken by interacting with its node in the scene, as no slot of the
  // own inventory holds it yet.
  inventory->character->Interactive(Ref<Node>(ground->Item->node()));
}

}  // namespace

void DragIconHanddle::OnCreate() {
  Instance = this;
  node().SetActive(false);
}

void DragIconHanddle::OnDestroy() {
  // The pointer is cleared only while it still names this icon, so one created later stays
  // registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void DragIconHanddle::OnLateFrame() {
  // Catches a page that closes or a mouse that locks in the middle of a drag, without waiting for
  // `OnEndDrag`.
  if (MouseLock::MouseLocked() || !Owner || !Owner->IsActive()) Hide();
}

// `owner` is the node whose activity keeps the icon visible. An empty slot or an item without a
// picture leaves the icon hidden, even though the drag itself goes on.
void DragIconHanddle::Show(Ref<Node> owner, const ItemCollectorPtr& item) {
  Owner = owner;
  const Ref<Image> image = node().Get<Image>();
  const bool shows = item && item->Item && item->Item->ImageSprite;
  node().SetActive(shows);
  if (!shows || !image) return;
  image->sprite = item->Item->ImageSprite;
  image->color = kWhite;
  // The last place among the siblings draws the icon over them: with 5 children it gets index 4.
  node().SetSiblingIndex(node().Parent() ? node().Parent()->ChildCount() - 1 : 0);
}

void DragIconHanddle::MoveTo(Vec2 pointer) { node().SetPosition({pointer.x, pointer.y, 0}); }

void DragIconHanddle::Hide() {
  Owner = nullptr;
  if (node().IsActiveSelf()) node().SetActive(false);
}

void DragItem::OnCreate() {
  // A `GUIItem` that is already set is kept; the search through the parents only fills a gap.
  if (!GUIItem) GUIItem = node().GetInParents<GUIItemCollector>();
}

void DragItem::OnBeginDrag(const PointerEvent& event) {
  if (!DragIconHanddle::Instance) return;
  DragIconHanddle::Instance->Show(node().Root(), GUIItem ? GUIItem->Item : nullptr);
  DragIconHanddle::Instance->MoveTo(event.position);
}

void DragItem::OnDrag(const PointerEvent& event) {
  node().Send("Draging");
  if (DragIconHanddle::Instance) DragIconHanddle::Instance->MoveTo(event.position);
}

void DragItem::OnEndDrag(const PointerEvent&) {
  if (DragIconHanddle::Instance) DragIconHanddle::Instance->Hide();
}

void DragRect::OnBeginDrag(const PointerEvent& event) {
  if (!Rect) Rect = node();
  // Keeping the distance to the pointer stops the window from jumping to it. A window at (100, 50)
  // grabbed at (110, 60) has the offset (-10, -10), so a pointer at (200, 90) puts it at (190,
  // 80).
  offset = Vec2(Rect->Position()) - event.position;
}

void DragRect::OnDrag(const PointerEvent& event) {
  if (!Rect) return;
  const Vec2 to = event.position + offset;
  Rect->SetPosition({to.x, to.y, Rect->Position().z});
}

void DropShortcut::OnCreate() {
  if (!guiItem) guiItem = node().Get<GUIItemCollector>();
}

void DropShortcut::OnFrame() {
  if (Key != Key::kNone && Input::WasPressed(Key)) UseItem();
}

void DropShortcut::OnLateFrame() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!guiItem) return;
  // Looked up again each frame, so the bar follows changes to the inventory by itself and shows an
  // empty place once the item is gone.
  guiItem->Item = inventory ? inventory->GetItemCollectorByShortCutIndex(ShortcutIndex) : nullptr;
  guiItem->currentInventory = inventory;
  guiItem->Type = "Inventory";
  guiItem->Show();
}

void DropShortcut::UseItem() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  const ItemCollectorPtr held =
      inventory ? inventory->GetItemCollectorByShortCutIndex(ShortcutIndex) : nullptr;
  // A place without a usable item does nothing when its key is pressed.
  if (held && held->ItemIndex != -1 && held->Num >= 1) inventory->EquipItemByCollector(held);
}

void DropShortcut::OnDrop(const PointerEvent& event) {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (!inventory || !event.dragged) return;
  if (const Ref<DropShortcut> other = event.dragged->Get<DropShortcut>()) {
    // Both items are looked up before either number changes. Swapping places 1 and 3 the other way
    // round could find the item just moved to 3 when looking for the one that was there. With one
    // place empty, the swap is a plain move.
    const ItemCollectorPtr a = inventory->GetItemCollectorByShortCutIndex(other->ShortcutIndex);
    const ItemCollectorPtr b = inventory->GetItemCollectorByShortCutIndex(ShortcutIndex);
    if (a) a->Shortcut = ShortcutIndex;
    if (b) b->Shortcut = other->ShortcutIndex;
    // The numbers were written straight into the slots, so the change is counted here by hand.
    inventory->UpdateCount = inventory->UpdateCount + 1;
    return;
  }
  const Ref<GUIItemCollector> dragged = DraggedSlot(event);
  if (!inventory || !dragged || !dragged->Item || dragged->Type != "Inventory") return;
  if (const ItemCollectorPtr there = inventory->GetItemCollectorByShortCutIndex(ShortcutIndex)) {
    // The item already in this place takes over the dragged one's old shortcut. This has to happen
    // before the call below, which may change that number.
    there->Shortcut = dragged->Item->Shortcut;
  }
  inventory->DeleteShortcut(dragged->Item, ShortcutIndex);
}

void DragShortcut::OnCreate() {
  // The base looks through the parents first; only if that finds nothing is the node's own
  // `GUIItemCollector` used.
  DragItem::OnCreate();
  if (!GUIItem) GUIItem = node().Get<GUIItemCollector>();
}

void DropSwapItem::OnCreate() {
  if (!GUIItem) GUIItem = node().GetInParents<GUIItemCollector>();
}

void DropSwapItem::OnDrop(const PointerEvent& event) {
  const Ref<CharacterInventory> mine = LocalInventory();
  if (!mine || !GUIItem || !GUIItem->Item) return;
  const ItemCollectorPtr target = GUIItem->Item;
  if (const Ref<GUIItemEquipped> worn = DraggedEquipment(event)) {
    if (GUIItem->Type != "Inventory") return;
    // Worn equipment dropped on an inventory slot is exchanged for that slot's item, if the item
    // can go on the same point. If it cannot, the worn item is just taken off.
    if (!mine->EquipItemToStickerByCollector(target, worn->Tag) && worn->CurrentItemCollector) {
      mine->UnEquipItem(worn->CurrentItemCollector);
    }
    return;
  }
  const Ref<GUIItemCollector> dragged = DraggedSlot(event);
  if (!dragged || !dragged->Item) return;
  if (dragged->Type == "Ground" && GUIItem->Type == "Inventory") return PickUp(dragged->Item);
  if (dragged->Type == "Inventory" && GUIItem->Type == "Ground") {
    return mine->DropItemByCollector(dragged->Item, dragged->Item->Num);
  }
  const bool slots = (GUIItem->Type == "Stock" || GUIItem->Type == "Inventory") &&
                     (dragged->Type == "Stock" || dragged->Type == "Inventory");
  if (!GUIItem->currentInventory || !slots) return;
  // A box changes on the server: the server checks that its slots still hold what this page
  // shows, and answers with the exchange or with the box as it is.
  const bool targetIsMine = GUIItem->currentInventory == mine;
  if (dragged->currentInventory != GUIItem->currentInventory) {
    // One of the two sides has to be the player's own inventory; a drag between two others is
    // ignored.
    if (!targetIsMine && dragged->currentInventory != mine) return;
    if (targetIsMine) {
      // `ExchangeWithStock` expects the box's slot first and the own slot second, so the arguments
      // depend on the direction of the drag.
      mine->ExchangeWithStock(dragged->Item, target);
    } else {
      mine->ExchangeWithStock(target, dragged->Item);
    }
  } else if (targetIsMine) {
    // Both slots are the player's own, so they are swapped directly, without the check that a box
    // needs.
    mine->SwarpCollector(target, dragged->Item);
  } else {
    mine->SwapStockSlots(dragged->Item, target);
  }
}

// Takes drops on an area as a whole, where no slot is the target. Worn equipment is taken off or
// dropped, ground items are picked up and inventory items are dropped. A drag from "Stock" does
// nothing here, since moving things out of a box needs a slot to exchange with.
void DropItemArea::OnDrop(const PointerEvent& event) {
  const Ref<CharacterInventory> mine = LocalInventory();
  if (!mine) return;
  if (const Ref<GUIItemEquipped> worn = DraggedEquipment(event)) {
    if (!worn->CurrentItemCollector) return;
    if (Type == "Inventory") mine->UnEquipItem(worn->CurrentItemCollector);
    if (Type == "Ground") {
      mine->DropItemByCollector(worn->CurrentItemCollector, worn->CurrentItemCollector->Num);
    }
    return;
  }
  const Ref<GUIItemCollector> dragged = DraggedSlot(event);
  if (!dragged || !dragged->Item) return;
  if (dragged->Type == "Ground" && Type == "Inventory") PickUp(dragged->Item);
  if (dragged->Type == "Inventory" && Type == "Ground") {
    mine->DropItemByCollector(dragged->Item, dragged->Item->Num);
  }
}

}  // namespace online
