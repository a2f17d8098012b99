/*
 * Turns contacts, bound keys, captured mouse motion and hovering into calls on pointer handlers,
 * once for each `Route`. A `Press` remembers which handlers a finger, button or key went down on,
 * so that its later events reach the same ones wherever the pointer is by then. `Begin` opens a
 * press, `Drag` may turn it into a drag, and a lift runs `Release`, `Click` and `EndDrag` in that
 * order. Handlers may change the tree while they are told, so they are held as references and
 * tested before each call, and display lists are built anew where such changes have to be seen.
 */
#include "engine/ui/pointer_router.h"

#include <ranges>

#include "engine/ui/layout_pass.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

using Handlers = List<Ref<PointerHandler>>;

constexpr double kDoubleClickTime = 0.35;
/// Units that a pointer moves before it drags what it pressed, and before it drags a list instead.
constexpr float kOwnDragStart = 3;
constexpr float kParentDragStart = 10;
constexpr float kNotchesPerAxisUnit = 10;

/// Counts the calls that reached `PointerHandler`'s own methods, and so found no taker.
int unanswered = 0;

Handlers HandlersOn(Ref<Node> node) {
  Handlers handlers;
  if (!node) return handlers;
  ForEachRunning<PointerHandler>(*node, [&](PointerHandler& each) { handlers.emplace_back(each); });
  return handlers;
}

// Skips handlers that refuse drags, so a press on a button within a list finds the list's handlers
// here while the button still gets the press.
Handlers DraggersFrom(Ref<Node> node) {
  for (; node; node = node->Parent()) {
    Handlers handlers = HandlersOn(node);
    std::erase_if(handlers, [](const auto& handler) { return !handler->TakesDrags(); });
    if (!handlers.empty()) return handlers;
  }
  return {};
}

template <class Method, class Argument>
void Tell(const Handlers& handlers, Method method, const Argument& argument) {
  for (const Ref<PointerHandler>& handler : handlers) {
    // Tested just before the call, because a handler told earlier in this loop may have destroyed
    // this one.
    if (handler) handler->Guard("a pointer event", [&] { (*handler.*method)(argument); });
  }
}

/// Tells the nearest node, from this one upwards, with a handler that overrides the method.
template <class Method, class Argument>
void Bubble(Ref<Node> node, Method method, const Argument& argument) {
  for (; node; node = node->Parent()) {
    const Handlers handlers = HandlersOn(node);
    // Methods that are not overridden count themselves. With two handlers on a node, a count of 1
    // means that one of them took the event and the climb ends; a count of 2 sends it on. A node
    // without handlers gives 0 < 0, which is false, so it is passed as well.
    unanswered = 0;
    Tell(handlers, method, argument);
    if (unanswered < handlers.Count()) return;
  }
}

/// Sends exits and enters so that `entered` is every handler from `event.over` upwards.
void MoveOver(Handlers& entered, const PointerEvent& event) {
  Handlers now;
  for (Ref<Node> node = event.over; node; node = node->Parent()) {
    for (const Ref<PointerHandler>& handler : HandlersOn(node)) now.push_back(handler);
  }
  const auto without = [](Handlers all, const Handlers& others) {
    std::erase_if(all, [&](const auto& handler) { return others.Contains(handler); });
    return all;
  };
  // Exits go out before enters, and a handler in both lists hears nothing: a pointer that moves
  // between two children leaves their parent entered.
  Tell(without(entered, now), &PointerHandler::OnPointerExit, event);
  Tell(without(now, entered), &PointerHandler::OnPointerEnter, event);
  entered = std::move(now);
}

/// What takes a pointer's events there: none over a locked group or a button of the GUI.
Ref<Node> NodeUnder(const DisplayList& list, Vec2 screen) {
  // The immediate-mode GUI lies over all canvases, so its buttons are asked first and hide what is
  // below them.
  if (UiSystem::Instance().gui.ButtonAt(screen)) return nullptr;
  const Shown* hit = list.Hit(screen);
  return hit && hit->interactable ? hit->node : nullptr;
}

bool IsBoundTo(const Node& node, Key key) {
  bool isBound = false;
  ForEachRunning<KeyBinding>(node, [&](KeyBinding& binding) { isBound |= binding.key == key; });
  return isBound;
}

/// Unlike a finger, a key needs no graphic to land on.
bool KeyReaches(const DisplayList& list, const Shown& shown) {
  const Vec2 centre = shown.ScreenRect().Centre();
  if (!shown.interactable || !shown.blocksPointers || !shown.clip.Contains(centre)) return false;
  if (shown.control && !shown.control->interactable) return false;
  const Shown* hit = list.Hit(centre);
  // Entries run from back to front in one sequence, so comparing addresses compares the order of
  // drawing: a hit at or before the widget does not cover it. A hit after it is let through only
  // when it is part of the widget, like a label on a button.
  return !hit || hit <= &shown || hit->node->IsWithin(shown.node);
}

const Shown* TopmostBoundTo(const DisplayList& list, Key key) {
  for (const Shown& shown : list.Entries() | std::views::reverse) {
    if (IsBoundTo(*shown.node, key) && KeyReaches(list, shown)) return &shown;
  }
  return nullptr;
}

const Shown* UncoveredLookArea(const DisplayList& list) {
  if (Input::IsTouchDevice()) return nullptr;
  for (const Shown& shown : list.Entries() | std::views::reverse) {
    if (!Running<LookArea>(*shown.node)) continue;
    const Vec2 centre = shown.ScreenRect().Centre();
    const Shown* hit = list.Hit(centre);
    // Stricter than the test for keys: the area's own children cover it too, if they catch
    // pointers at its centre.
    if (shown.clip.Contains(centre) && (!hit || hit <= &shown)) return &shown;
  }
  return nullptr;
}

// A press on the focused field itself leaves the focus where it is; a press on nothing drops it.
void DropFocusUnlessOn(Ref<Node> target) {
  const Ref<TextField> focus = UiSystem::Instance().focus;
  if (focus && target != focus->node()) focus->Unfocus();
}

}  // namespace

void PointerHandler::OnPointerClick(const PointerEvent&) { ++unanswered; }

void PointerHandler::OnScroll(float) { ++unanswered; }

void PointerHandler::OnDrop(const PointerEvent&) { ++unanswered; }

void RoutePointers(bool route) { UiSystem::Instance().pointers.isOn = route; }

void PointerRouter::Route() {
  // A click that no button call has claimed since the last routing ends here.
  UiSystem::Instance().gui.clicked.reset();
  for (const Contact& contact : InputRouting::Contacts()) RouteContact(contact);
  RouteKeys();
  // Made after contacts and keys, whose handlers may have changed what shows.
  const DisplayList list;
  RouteLook(list);
  RouteHover(list);
}

void PointerRouter::RouteHover(const DisplayList& list) {
  PointerEvent event{.pointerId = kMouseFingerId, .position = Input::MousePosition()};
  // Without a hover position `over` stays empty, which sends exits to all that was hovered.
  if (InputRouting::HoverPosition()) event.over = NodeUnder(list, event.position);
  // Uses `find` because indexing would create a press. Handlers that the mouse enters can thus see
  // what is being dragged over them.
  if (const auto held = contacts_.find({Key::kMouseLeft, kMouseFingerId});
      held != contacts_.end()) {
    event.dragged = held->second.event.dragged;
  }
  MoveOver(hovered_, event);
  const float notches = Input::RawAxis("Mouse ScrollWheel") * kNotchesPerAxisUnit;
  if (notches != 0) Bubble(event.over, &PointerHandler::OnScroll, notches);
}

void PointerRouter::RouteContact(const Contact& contact) {
  const Touch& touch = contact.touch;
  if (touch.phase == TouchPhase::kStationary) return;
  const bool isFinger = contact.button == Key::kNone;
  // Built for each contact, so that the second one in a frame meets what the first one's handlers
  // left behind.
  const DisplayList list;
  GuiFrame& gui = UiSystem::Instance().gui;
  // Created by the first event and found again by the later ones. The key holds the contact's own
  // button, none for a finger, although the event reports a finger as the left button.
  Press& press = contacts_[{contact.button, touch.fingerId}];
  press.event.pointerId = touch.fingerId;
  press.event.button = isFinger ? Key::kMouseLeft : contact.button;
  press.event.position = touch.position;
  press.event.delta = touch.delta;
  press.event.over = NodeUnder(list, touch.position);
  // A finger enters and leaves only while it touches; for the mouse, `RouteHover` does this.
  if (isFinger) MoveOver(press.entered, press.event);

  if (touch.phase == TouchPhase::kBegan) {
    if (press.event.button == Key::kMouseLeft) press.guiButton = gui.ButtonAt(touch.position);
    DropFocusUnlessOn(HandlerNodeFrom(press.event.over));
    return Begin(press, press.event.over);
  }
  // Comes before the phases below, so that motion arriving together with the lift still counts as
  // dragging.
  if (touch.delta != Vec2(0)) Drag(press);
  if (touch.phase == TouchPhase::kMoved) return;

  // Each phase that gets this far ends the press, but only a lift can click or drop.
  const bool isLifted = touch.phase == TouchPhase::kEnded;
  // A page that is still sliding in carries its buttons away from a finger that keeps still.
  const bool isOnTarget =
      press.target &&
      (HandlerNodeFrom(press.event.over) == press.target ||
       (touch.position == press.event.pressPosition && list.IsPressable(*press.target)));
  Release(press);
  if (isLifted && isOnTarget && !press.isDragging) Click(press);
  // The left button or the finger has to go down and come up within the same area. `Gui::Button`
  // finds the click when it is next called with that area.
  if (isLifted && press.guiButton && press.guiButton->Contains(touch.position)) {
    gui.clicked = press.guiButton;
  }
  EndDrag(press, isLifted);
  // With nothing under it any more, the contact exits all that it had entered before its press is
  // forgotten.
  press.event.over = nullptr;
  MoveOver(press.entered, press.event);
  contacts_.erase({contact.button, touch.fingerId});
}

void PointerRouter::RouteKeys() {
  for (auto& [key, press] : keys_) {
    // A key let go and pressed again within one frame is held and newly pressed at once, and its
    // old press has to end before the next begins. Presses stay in the map afterwards without
    // handlers, so releasing them again tells nobody.
    if (!Input::IsHeld(key) || Input::WasPressed(key)) Release(press);
  }
  if (!Input::AnyKeyWasPressed()) return;

  // One list for all of them, so that two keys of one frame cannot reach through each other's page.
  const DisplayList list;
  const bool isCaptured = lookArea_ || Input::IsCursorLocked();
  for (int index = 1; index < kKeyCount; ++index) {
    const auto key = static_cast<Key>(index);
    if (!Input::WasPressed(key) || (IsMouseButton(key) && !isCaptured)) continue;
    const Shown* bound = TopmostBoundTo(list, key);
    // A key handled earlier in this loop may have hidden the node since the list was made.
    if (!bound || !bound->node->IsActive()) continue;
    // Asked last, so that the back key is taken only when there is a widget for it to press.
    if (key == Key::kEscape && !Input::TakeBack()) continue;
    Press& press = keys_[key];
    press.event = {
        .pointerId = -index, .position = bound->ScreenRect().Centre(), .over = bound->node};
    Begin(press, bound->node);
    Click(press);
  }
}

void PointerRouter::RouteLook(const DisplayList& list) {
  const Shown* shown = UncoveredLookArea(list);
  const Ref<LookArea> area = shown ? Running<LookArea>(*shown->node) : nullptr;
  const bool isNew = area != lookArea_;
  // Closes the old drag when the area is lost or replaced. On a press that is already empty both
  // calls do nothing, so this may run in each frame without an area.
  if (isNew || !area) {
    Release(look_);
    EndDrag(look_, false);
    look_ = {};
  }
  lookArea_ = area;
  if (!area) return InputRouting::SetLookFinger(std::nullopt);

  PointerEvent& event = look_.event;
  event.position = shown->ScreenRect().Centre();
  InputRouting::SetLookFinger(LookFinger{area->Id(), event.position, area->sensitivity});
  if (isNew) {
    event.pressPosition = event.position;
    event.over = event.dragged = shown->node;
    look_.pressed = look_.draggers = HandlersOn(shown->node);
    std::erase_if(look_.draggers, [](const auto& handler) { return !handler->TakesDrags(); });
    // Set by hand to get past the threshold in `Drag`: the finger stays at the centre, so its
    // distance from the press would not grow.
    look_.isDragging = true;
    Tell(look_.pressed, &PointerHandler::OnPointerDown, event);
    return Tell(look_.draggers, &PointerHandler::OnBeginDrag, event);
  }
  // Read only from the second frame on; the first one just presses and begins the drag.
  event.delta = InputRouting::MouseDelta() * area->sensitivity;
  if (event.delta != Vec2(0)) Drag(look_);
}

void PointerRouter::Begin(Press& press, Ref<Node> over) {
  press.target = HandlerNodeFrom(over);
  press.pressed = HandlersOn(press.target);
  // Other buttons get no draggers, so they press and click but never drag.
  if (press.event.button == Key::kMouseLeft) press.draggers = DraggersFrom(over);

  // Three presses on one target, each less than 0.35 seconds after the last, count 1, 2 and 3; a
  // longer pause or another target starts again at 1.
  const bool followsLast =
      press.target == lastPressed_ && Time::ExactRealNow() - lastPressTime_ < kDoubleClickTime;
  pressesInARow_ = followsLast ? pressesInARow_ + 1 : 1;
  lastPressed_ = press.target;
  lastPressTime_ = Time::ExactRealNow();

  press.event.pressPosition = press.event.position;
  press.event.clickCount = pressesInARow_;
  Tell(press.pressed, &PointerHandler::OnPointerDown, press.event);
}

void PointerRouter::Click(Press& press) {
  Bubble(press.target, &PointerHandler::OnPointerClick, press.event);
}

void PointerRouter::Drag(Press& press) {
  if (!press.isDragging) {
    // Without a living first dragger the press stays a press, however far it moves.
    if (press.draggers.empty() || !press.draggers[0]) return;
    const Ref<Node> dragged = press.draggers[0]->node();
    const bool isOwn = dragged == press.target;
    // In units, so that the thresholds feel alike on all screens: 12 pixels at a scale of 1.5 are
    // 8 units, enough for the target's own drag but not for a parent's.
    const float moved = Distance(press.event.position, press.event.pressPosition) / CanvasScale();
    if (moved < (isOwn ? kOwnDragStart : kParentDragStart)) return;
    // When a parent takes over, the target hears its release now, and `isDragging` keeps the later
    // lift from clicking it.
    if (!isOwn) Release(press);
    press.isDragging = true;
    press.event.dragged = dragged;
    Tell(press.draggers, &PointerHandler::OnBeginDrag, press.event);
  }
  Tell(press.draggers, &PointerHandler::OnDrag, press.event);
}

void PointerRouter::Release(Press& press) {
  // The list is emptied before anyone is told, so each press is released once, even if a drag took
  // it over before the lift.
  Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, press.event);
}

void PointerRouter::EndDrag(Press& press, bool drops) {
  // Leaves `isDragging` set, so the callers throw the press away or reset it afterwards; a second
  // call would tell the draggers again.
  if (!press.isDragging) return;
  if (drops && press.event.dragged) Bubble(press.event.over, &PointerHandler::OnDrop, press.event);
  Tell(press.draggers, &PointerHandler::OnEndDrag, press.event);
}

}  // namespace engine
