/*
 * Runs two floating panels for item slots: details after a short hover, and actions after a click.
 * The trigger on a slot reads the slot's item and passes it to a panel through the static
 * reference that the panel sets in `OnCreate`. The details panel's `Item` tells which hover is
 * current, so replacing or clearing it ends an older wait. Both panels give way while the mouse is
 * locked, and the details also give way to an open action panel.
 */
#include "online/framework/inventory/gui_tooltip.h"

#include <algorithm>
#include <cctype>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/inventory/character_inventory.h"
#include "online/framework/inventory/gui_item_loader.h"

namespace online {

using namespace engine;

namespace {

/// A page's name and a slot's kind are matched whatever their case: the triggers say
/// "inventory" where the grids say "Inventory".
bool SameKind(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

void TooltipInstance::OnLateFrame() {
  if (MouseLock::MouseLocked()) Hide();
}

void TooltipInstance::Place(Vec2 position) {
  node().SetPosition({position.x, position.y, 0});
  if (!node().IsActiveSelf()) node().SetActive(true);
  // Moves the panel to the end of its siblings: with 5 children under the parent it gets index 4.
  // A node without a parent gets 0.
  node().SetSiblingIndex(node().Parent() ? node().Parent()->ChildCount() - 1 : 0);
}

void TooltipInstance::Hide() {
  if (node().IsActiveSelf()) node().SetActive(false);
}

void TooltipDetails::OnCreate() {
  tooltip = this;
  node().SetActive(false);
}

void TooltipDetails::OnDestroy() {
  // Another panel may have registered itself since, and its reference must survive this one's end.
  if (tooltip.Get() == this) tooltip = nullptr;
}

// The item is taken by value because the routine outlives the call: a reference could dangle after
// the first `co_await`.
Routine TooltipDetails::OnHover(ItemCollectorPtr item) {
  if (hover) co_return;
  Item = item;
  co_await Seconds(kDelay);
  if (Item != item) co_return;  // The pointer moved on to another slot meanwhile.
  hover = true;
  const auto panelOpen = [] {
    return TooltipUsing::Instance() && TooltipUsing::Instance()->IsOpen();
  };
  // Each condition is checked anew every frame, so clearing `hover` or changing `Item` from
  // outside is enough to end the display.
  while (hover && Item == item && !MouseLock::MouseLocked() && !panelOpen()) {
    ShowTooltip(item, Input::MousePosition() - Vec2(0, kBelow));
    co_await NextFrame();
  }
  // A newer hover may have put its own item here already; clearing that would cancel its wait.
  if (Item == item) Item = nullptr;
  hover = false;
  Hide();
}

void TooltipDetails::ShowTooltip(const ItemCollectorPtr& item, Vec2 position) {
  if (!item || !item->Item || MouseLock::MouseLocked()) return;
  if (Header) Header->text = item->Item->ItemName;
  if (Content) Content->text = item->Item->Description;
  if (TooltipUsing::Instance() && TooltipUsing::Instance()->IsOpen()) hover = false;
  Place(position);
}

void TooltipUsing::OnCreate() {
  tooltip = this;
  node().SetActive(false);
}

void TooltipUsing::OnDestroy() {
  if (tooltip.Get() == this) tooltip = nullptr;
}

void TooltipUsing::Open(const ItemCollectorPtr& item, std::string_view type, Vec2 position) {
  if (!item || !item->Item || MouseLock::MouseLocked()) return;
  Ref<Node> page;
  for (const Ref<Node>& each : Pages) {
    if (!each) continue;
    // The loop does not stop at the match, so that the remaining pages are switched off too.
    const bool chosen = SameKind(each->Name(), type);
    each->SetActive(chosen);
    if (chosen) page = each;
  }
  if (!page) return;
  Item = item;
  interactive = false;
  onpress = false;
  Place(position);
}

void TooltipUsing::OnLateFrame() {
  TooltipInstance::OnLateFrame();
  // While a button is held the panel only notes the press. Closing waits for the release, which
  // leaves the panel's own buttons in place under the pointer until then.
  if (Input::IsHeld(Key::kMouseLeft) || Input::IsHeld(Key::kMouseRight)) {
    onpress = true;
    return;
  }
  // Without a press there is nothing to close, but a locked mouse still goes on to reset both
  // flags.
  if (!onpress && !MouseLock::MouseLocked()) return;
  // A press elsewhere closes the panel; its own buttons have closed it already.
  if (!interactive) Hide();
  interactive = false;
  onpress = false;
}

void TooltipUsing::Use() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (inventory && Item) inventory->EquipItemByCollector(Item);
  Used();
}

void TooltipUsing::Unequip() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (inventory && Item) inventory->RemoveEquipItemByCollector(Item);
  Used();
}

void TooltipUsing::Delete() {
  const Ref<CharacterInventory> inventory = LocalInventory();
  if (inventory && Item) inventory->DropItemByCollector(Item, Item->Num);
  Used();
}

// Runs after the action, since it clears the `Item` that the action needs. `interactive` tells
// `OnLateFrame` that the panel was closed by a button.
void TooltipUsing::Used() {
  interactive = true;
  Item = nullptr;
  Hide();
}

void TooltipTrigger::OnPointerClick(const PointerEvent& event) {
  pointerPosition = event.position;
  Select();
}

// Takes the position from the mouse itself, as there is no pointer event to read it from.
void TooltipTrigger::SelectAtPointer() {
  pointerPosition = Input::MousePosition();
  Select();
}

void TooltipTrigger::Select() {
  const Ref<GUIItemCollector> slot = node().GetInParents<GUIItemCollector>();
  Item = slot ? slot->Item : nullptr;
  if (const Ref<TooltipUsing> panel = TooltipUsing::Instance()) {
    // A null item is fine here: `Open` returns without changing the panel.
    panel->Open(Item, Type, pointerPosition);
  }
  if (const Ref<TooltipDetails> details = TooltipDetails::Instance()) {
    // Ends a running `OnHover` loop at its next check; the `Hide` below takes the tooltip away
    // already in this frame.
    details->hover = false;
    details->Hide();
  }
}

void TooltipTrigger::OnPointerEnter(const PointerEvent& event) {
  pointerPosition = event.position;
  const Ref<GUIItemCollector> slot = node().GetInParents<GUIItemCollector>();
  Item = slot ? slot->Item : nullptr;
  const Ref<TooltipDetails> details = TooltipDetails::Instance();
  if (!details || !Item) return;
  // `OnHover` returns at once while `hover` is set, so the flag left by the previous slot must be
  // cleared first.
  details->hover = false;
  // The tooltip waits unseen, switched off: the slot runs its wait.
  Run(details->OnHover(Item));
}

void TooltipTrigger::OnPointerExit(const PointerEvent&) { Forget(); }

void TooltipTrigger::OnDisable() { Forget(); }

void TooltipTrigger::Forget() {
  const Ref<TooltipDetails> details = TooltipDetails::Instance();
  // When the pointer has already entered another slot, the details hold that slot's item, and a
  // late exit from this one must not cancel it.
  if (!details || details->Item != Item) return;
  details->hover = false;
  details->Item = nullptr;
  details->Hide();
}

}  // namespace online
