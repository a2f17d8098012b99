#pragma once

#include <string>

#include "engine/ui/pointer.h"
#include "online/framework/items/item_data.h"

namespace online {

class GUIItemCollector;
class GUIItemLoader;

/// The picture that follows the pointer while a slot is dragged.
class DragIconHanddle : public engine::Component {
 public:
  static inline engine::Ref<DragIconHanddle> Instance;

  engine::Ref<engine::Node> Owner;  ///< The root of the dragged widget.
  int Type = 0;

  void OnCreate() override;
  void OnDestroy() override;
  void OnLateFrame() override;
  void Show(engine::Ref<engine::Node> owner, const ItemCollectorPtr& item);
  void MoveTo(engine::Vec2 pointer);
  void Hide();
};

/// Lets a slot's item be dragged onto another slot or area.
class DragItem : public engine::PointerHandler {
 public:
  bool dragOnSurfaces = true;
  engine::Ref<GUIItemCollector> GUIItem;

  void OnCreate() override;
  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;
};

/// The same for an equipment slot.
class DragEquipped : public DragItem {};

/// A slot of the shortcut bar: shows the item that holds its place, wears it on its key, takes
/// the place of an inventory slot let go on it, and trades places with another bar slot.
class DropShortcut : public engine::PointerHandler {
 public:
  int ShortcutIndex = 0;
  engine::Key Key = engine::Key::kNone;
  engine::Ref<GUIItemCollector> guiItem;

  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDrop(const engine::PointerEvent& event) override;
  void UseItem();
};

/// Lets a bar slot be dragged onto another.
class DragShortcut : public DragItem {
 public:
  void OnCreate() override;
};

/// An inventory slot as a drop target: trades, swaps, equips, picks up or drops.
class DropSwapItem : public engine::PointerHandler {
 public:
  engine::Ref<GUIItemCollector> GUIItem;

  void OnCreate() override;
  void OnDrop(const engine::PointerEvent& event) override;
};

/// A whole grid as a drop target, by its `Type`: "Inventory" takes in, "Ground" drops.
class DropItemArea : public engine::PointerHandler {
 public:
  engine::Ref<GUIItemLoader> loader;
  std::string Type = "Inventory";

  void OnDrop(const engine::PointerEvent& event) override;
};

/// Lets a panel be dragged about by this widget, as a dialog by its title: the point that was
/// grabbed stays under the pointer.
class DragRect : public engine::PointerHandler {
 public:
  engine::Ref<engine::Node> Rect;  ///< The panel; this node when unset.
  engine::Vec2 offset;             ///< From the pointer to the panel, pixels.

  bool TakesDrags() const override { return true; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
};

}  // namespace online
