#include "online/framework/inventory/gui_tooltip.h"

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "online/framework/control/mouse_lock.h"
#include "online/framework/inventory/gui_item_loader.h"

namespace online {

using namespace engine;

void TooltipInstance::OnLateFrame() {
  if (MouseLock::MouseLocked()) Hide();
}

void TooltipInstance::Place(Vec2 position) {
  node().SetPosition({position.x, position.y, 0});
  if (!node().IsActiveSelf()) node().SetActive(true);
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
  if (tooltip.Get() == this) tooltip = nullptr;
}

Routine TooltipDetails::OnHover(ItemCollectorPtr item) {
  if (hover) co_return;
  Item = item;
  co_await Seconds(kDelay);
  if (Item != item) co_return;  // The pointer moved on to another slot meanwhile.
  hover = true;
  while (hover && Item == item && !MouseLock::MouseLocked()) {
    ShowTooltip(item, Input::MousePosition() - Vec2(0, kBelow));
    co_await NextFrame();
  }
  if (Item == item) Item = nullptr;
  hover = false;
  Hide();
}

void TooltipDetails::ShowTooltip(const ItemCollectorPtr& item, Vec2 position) {
  if (!item || !item->Item || MouseLock::MouseLocked()) return;
  if (Header) Header->text = item->Item->ItemName;
  if (Content) Content->text = item->Item->Description;
  Place(position);
}

void TooltipTrigger::OnPointerEnter(const PointerEvent& event) {
  pointerPosition = event.position;
  const Ref<GUIItemCollector> slot = node().GetInParents<GUIItemCollector>();
  Item = slot ? slot->Item : nullptr;
  const Ref<TooltipDetails> details = TooltipDetails::Instance();
  if (!details || !Item) return;
  details->hover = false;
  // The tooltip waits unseen, switched off: the slot runs its wait.
  Run(details->OnHover(Item));
}

void TooltipTrigger::OnPointerExit(const PointerEvent&) { Forget(); }

void TooltipTrigger::OnDisable() { Forget(); }

void TooltipTrigger::Forget() {
  const Ref<TooltipDetails> details = TooltipDetails::Instance();
  if (!details || details->Item != Item) return;
  details->hover = false;
  details->Item = nullptr;
  details->Hide();
}

}  // namespace online
