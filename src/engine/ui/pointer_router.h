#pragma once

#include <map>

#include "engine/input/input_routing.h"
#include "engine/ui/display_list.h"

namespace engine {

/// Turns each frame's fingers, mouse and bound keys into pointer events. Internal to the library.
class PointerRouter {
 public:
  void Route();

  bool isOn = true;

 private:
  using Handlers = List<Ref<PointerHandler>>;

  /// Something that is held down.
  struct Press {
    PointerEvent event;
    Ref<Node> target;
    Handlers pressed;
    Handlers draggers;
    Handlers entered;  ///< A finger's; the mouse has `hovered_`.
    bool isDragging = false;
    std::optional<Rect> guiButton;
  };

  void RouteHover(const DisplayList& list);
  void RouteContact(const Contact& contact);
  void RouteKeys();
  void RouteLook(const DisplayList& list);

  void Begin(Press& press, Ref<Node> over);
  void Click(Press& press);
  static void Drag(Press& press);
  static void Release(Press& press);
  static void EndDrag(Press& press, bool drops);

  std::map<std::pair<Key, int>, Press> contacts_;  ///< By mouse button and finger.
  std::map<Key, Press> keys_;
  Press look_;
  Ref<LookArea> lookArea_;
  Handlers hovered_;

  Ref<Node> lastPressed_;
  double lastPressTime_ = 0;
  int pressesInARow_ = 0;
};

}  // namespace engine
