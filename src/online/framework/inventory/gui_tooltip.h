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

/// On each slot: hovering shows its details.
class TooltipTrigger : public engine::PointerHandler {
 public:
  ItemCollectorPtr Item;
  std::string Type = "inventory";
  engine::Vec2 pointerPosition;

  void OnPointerEnter(const engine::PointerEvent& event) override;
  void OnPointerExit(const engine::PointerEvent& event) override;
  void OnDisable() override;

 private:
  void Forget();
};

}  // namespace online
