#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "online/framework/items/item_data.h"

namespace online {

/// A tooltip that hides itself while the mouse steers the look.
class TooltipInstance : public engine::Component {
 public:
  ItemCollectorPtr Item;
  bool hover = false;

  void OnLateFrame() override;
  void Place(engine::Vec2 position);
  void Hide();
};

/// The name and description of the item under the pointer, after it rests there a moment.
class TooltipDetails : public TooltipInstance {
 public:
  static constexpr float kDelay = 0.2f;  ///< Seconds of rest before it shows.
  static constexpr float kBelow = 18;    ///< Pixels under the pointer.
  static inline engine::Ref<TooltipDetails> tooltip;

  engine::Ref<engine::Text> Header;
  engine::Ref<engine::Text> Content;

  void OnCreate() override;
  void OnDestroy() override;
  engine::Routine OnHover(ItemCollectorPtr item);
  void ShowTooltip(const ItemCollectorPtr& item, engine::Vec2 position);
  static engine::Ref<TooltipDetails> Instance() { return tooltip; }
};

/// The action panel of a slot that was clicked: use, take off or drop its item. Its pages are
/// named after the kinds of slot ("Inventory", "Equipped"); only the clicked slot's shows.
/// A press anywhere but on its buttons closes it.
class TooltipUsing : public TooltipInstance {
 public:
  static inline engine::Ref<TooltipUsing> tooltip;

  engine::List<engine::Ref<engine::Node>> Pages;  ///< Each named after its kind of slot.
  bool interactive = false;  ///< One of its buttons was used since the last press.
  bool onpress = false;      ///< A mouse button went down while it was open.

  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;

  /// Opens the page of `type` for the item at `position`; nothing for a kind without a page.
  void Open(const ItemCollectorPtr& item, std::string_view type, engine::Vec2 position);
  /// Whether it shows, for the details tooltip, which keeps out of its way.
  bool IsOpen() const { return node().IsActiveSelf(); }

  void Use();
  void Unequip();
  void Delete();

  static engine::Ref<TooltipUsing> Instance() { return tooltip; }

 private:
  void Used();
};

/// On each slot: hovering shows its details, a click its action panel.
class TooltipTrigger : public engine::PointerHandler {
 public:
  ItemCollectorPtr Item;
  std::string Type = "inventory";  ///< The kind of slot: names the action panel's page.
  engine::Vec2 pointerPosition;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnPointerClick(const engine::PointerEvent& event) override;
  void OnDisable() override;
  void Select();
  /// `Select` where the pointer is now, for a slot whose own button takes its clicks.
  void SelectAtPointer();

 private:
  void Forget();
};

}  // namespace online
