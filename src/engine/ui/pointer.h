#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace engine {

struct PointerEvent {
  int pointerId = 0;  ///< The finger's id.
  Key button = Key::kMouseLeft;
  Vec2 position;  ///< Pixels.
  Vec2 delta;
  Vec2 pressPosition;
  int clickCount = 0;
  Ref<Node> over;     ///< What is under the pointer now.
  Ref<Node> dragged;  ///< The node whose handler has the drag.
};

/// A component that takes pointer events. An event goes to the nearest node, from the graphic that
/// was hit upwards, with a running handler. Drag and release go to the one that was pressed, even
/// when it has been hidden since. A click, a drop or a turn of the wheel that no handler there
/// overrides goes on upwards.
class PointerHandler : public Component {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&);
  virtual void OnScroll(float notches);

  /// A drag passes over handlers that answer false, so that a list scrolls under its buttons.
  virtual bool TakesDrags() const { return false; }
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  /// Something was dragged here and let go; it comes before the other's `OnEndDrag`.
  virtual void OnDrop(const PointerEvent&);
};

/// The nodes whose graphics catch a pointer at that pixel, topmost first.
List<Ref<Node>> RaycastUi(Vec2 screen);

/// Whether pointers, keys and the look area are routed to the widgets each frame, as they are
/// unless an application with no input at all (a dedicated server) turns it off: the routing lays
/// out every canvas each frame to find what is under a pointer.
void RoutePointers(bool route);

/// Makes a key or a mouse button press its node's widget, while a finger could. The mouse buttons
/// count only while the mouse is captured. A press goes to the topmost such widget, clicks it at
/// once and holds it down until the key comes up; it adds no touch. Escape takes the back key.
class KeyBinding : public Component {
 public:
  explicit KeyBinding(Key key) : key(key) {}

  Key key;
};

/// While this widget shows and nothing covers its centre, a desktop's mouse is captured and its
/// motion is a finger dragging here. That finger stays at the centre: read its `delta`.
class LookArea : public Component {
 public:
  float sensitivity = 1;  ///< Pixels of finger for each count of mouse motion.
};

}  // namespace engine
