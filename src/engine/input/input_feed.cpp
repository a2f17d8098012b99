/*
 * Turns what the window reports into pending changes, which `BeginInputFrame` and
 * `InputView::Advance` later make current. Keys, motion and touches go to both the frame's and the
 * step's view, as each empties its own at its own pace. Fingers and free mouse buttons also go to
 * `comingContacts`, from which the widgets' list is made once a frame. The mouse, free or
 * captured, and a real finger may share touch id 0, so the functions here lift one before they put
 * down another.
 */
#include "engine/input/input_feed.h"

#include <utility>

#include "engine/input/input_state.h"

namespace engine {
namespace {

constexpr Key kMouseButtons[] = {Key::kMouseLeft, Key::kMouseRight, Key::kMouseMiddle};

// Minus the key's value, which is below 0 for each mouse button. `FingerDown` refuses negative
// ids, so a button cannot collide with a finger, and `ToContact` can turn the id back into its
// key.
int ContactIdOf(Key mouseButton) { return -static_cast<int>(mouseButton); }

Contact ToContact(Touch touch) {
  if (touch.fingerId >= 0) return {Key::kNone, touch};
  const auto button = static_cast<Key>(-touch.fingerId);
  touch.fingerId = kMouseFingerId;
  return {button, touch};
}

void BeginTouch(InputState& state, int fingerId, Vec2 position) {
  for (InputView* view : state.Views()) view->comingTouches.Begin(fingerId, position);
}

void MoveTouch(InputState& state, int fingerId, Vec2 position, Vec2 delta) {
  for (InputView* view : state.Views()) view->comingTouches.Move(fingerId, position, delta);
}

void EndTouch(InputState& state, int fingerId, TouchPhase how) {
  for (InputView* view : state.Views()) view->comingTouches.End(fingerId, how);
}

void LiftLookFinger(InputState& state) {
  if (std::exchange(state.lookFingerIsDown, false)) {
    EndTouch(state, kMouseFingerId, TouchPhase::kEnded);
  }
}

/// Real fingers go first: the look finger would only add to their number.
void PlaceLookFinger(InputState& state) {
  // Tried again at each frame's start and each captured motion, so the look finger comes down by
  // itself once the last real finger is up.
  if (!state.lookFinger || !state.fingers.empty() || state.lookFingerIsDown) return;
  state.lookFingerIsDown = true;
  BeginTouch(state, kMouseFingerId, state.lookFinger->position);
}

void PressMouseButton(InputState& state, Key button) {
  if (state.IsMouseCaptured()) return;
  state.comingContacts.Begin(ContactIdOf(button), state.pointerPosition);
  // All buttons make contacts for widgets, but only the left one acts as a touch, and only while
  // no real finger is down.
  if (button != Key::kMouseLeft || !state.fingers.empty()) return;
  state.mouseFingerIsDown = true;
  BeginTouch(state, kMouseFingerId, state.pointerPosition);
}

void LiftMouseButton(InputState& state, Key button, TouchPhase how) {
  state.comingContacts.End(ContactIdOf(button), how);
  // The flag tells whether this button began the touch. Without it, a release could end a real
  // finger that also has id 0.
  if (button == Key::kMouseLeft && std::exchange(state.mouseFingerIsDown, false)) {
    EndTouch(state, kMouseFingerId, how);
  }
}

void CancelMouseButtons(InputState& state) {
  for (const Key button : kMouseButtons) LiftMouseButton(state, button, TouchPhase::kCanceled);
}

void LiftFinger(InputState& state, int fingerId, TouchPhase how) {
  // A finger that is not down, or was cancelled already, ends here without a second ending.
  if (state.fingers.erase(fingerId) == 0) return;
  state.comingContacts.End(fingerId, how);
  EndTouch(state, fingerId, how);
}

// Starts at 1 to pass over `kNone`. The end index relies on the mouse buttons being last in `Key`.
void ReleaseKeysBefore(int endIndex) {
  for (int index = 1; index < endIndex; ++index) InputFeed::SetKey(static_cast<Key>(index), false);
}

}  // namespace

void InputView::Advance(const KeySet& down) {
  changes = std::exchange(coming, {});
  // A key pressed and released since the last look is clear in `down` but set in `pressed`, so it
  // reads as held, pressed and released in this one look, and as none of them in the next.
  held = down | changes.pressed;
  touches = comingTouches.Take();
}

void BeginInputFrame(InputState& state) {
  // Locking the cursor does not lift the buttons itself, so it is done here, ahead of `Advance`
  // and `Take`, for the cancelled touches to show in this same frame.
  if (state.IsMouseCaptured()) CancelMouseButtons(state);
  PlaceLookFinger(state);
  state.frame.Advance(state.down);
  state.backIsUntaken = state.frame.changes.pressed[static_cast<int>(Key::kEscape)];

  state.contacts.clear();
  for (const Touch& touch : state.comingContacts.Take()) state.contacts.push_back(ToContact(touch));

  state.keystrokes = std::exchange(state.comingKeystrokes, {});
  state.typedText.clear();
  for (const Keystroke& stroke : state.keystrokes) state.typedText += stroke.text;
}

void InputFeed::SetKey(Key key, bool held) {
  if (key == Key::kNone) return;
  InputState& state = InputState::Instance();
  if (held && !IsMouseButton(key)) {
    // Noted before the check against `down`, so that the keyboard's repeats get through to text
    // fields.
    state.comingKeystrokes.push_back({.key = key});
    // Only presses stop here. Releases go on, so a key that was down when typing began can still
    // come up.
    if (state.typing) return;
  }
  const int index = static_cast<int>(key);
  // A repeat changes nothing in `down` and makes no edge.
  if (state.down[index] == held) return;
  state.down[index] = held;
  for (InputView* view : state.Views()) {
    (held ? view->coming.pressed : view->coming.released).set(index);
  }
  if (!IsMouseButton(key)) return;
  if (held) return PressMouseButton(state, key);
  LiftMouseButton(state, key, TouchPhase::kEnded);
}

void InputFeed::Type(std::string_view text) {
  InputState::Instance().comingKeystrokes.push_back({.text = std::string(text)});
}

void InputFeed::MoveMouse(Vec2 position, Vec2 delta) {
  InputState& state = InputState::Instance();
  // Added before the branch, so the mouse axes move whether the mouse is captured or free.
  for (InputView* view : state.Views()) view->coming.mouseDelta += delta;
  if (state.IsMouseCaptured()) {
    PlaceLookFinger(state);
    if (!state.lookFingerIsDown) return;
    const LookFinger& look = *state.lookFinger;
    // The finger stays in place and only its delta grows: 10 pixels at a sensitivity of 0.5 add 5.
    return MoveTouch(state, kMouseFingerId, look.position, delta * look.sensitivity);
  }
  // Measured from the last pointer position, which a finger may have set, and not taken from
  // `delta`.
  const Vec2 moved = position - std::exchange(state.pointerPosition, position);
  state.mouseHovers = true;
  for (const Key button : kMouseButtons) {
    state.comingContacts.Move(ContactIdOf(button), position, moved);
  }
  if (state.mouseFingerIsDown) MoveTouch(state, kMouseFingerId, position, moved);
}

void InputFeed::Scroll(float notches) {
  for (InputView* view : InputState::Instance().Views()) view->coming.scroll += notches;
}

void InputFeed::FingerDown(int fingerId, Vec2 position) {
  if (fingerId < 0) return;
  InputState& state = InputState::Instance();
  // Both go before `BeginTouch`, which would otherwise cut short a mouse touch with the same id,
  // leaving its flag set to end the new finger later.
  CancelMouseButtons(state);
  LiftLookFinger(state);
  state.fingers[fingerId] = position;
  state.pointerPosition = position;
  state.mouseHovers = false;
  state.comingContacts.Begin(fingerId, position);
  BeginTouch(state, fingerId, position);
}

void InputFeed::FingerMove(int fingerId, Vec2 position) {
  InputState& state = InputState::Instance();
  const auto finger = state.fingers.find(fingerId);
  if (finger == state.fingers.end()) return;
  const Vec2 delta = position - std::exchange(finger->second, position);
  state.pointerPosition = position;
  state.comingContacts.Move(fingerId, position, delta);
  MoveTouch(state, fingerId, position, delta);
}

void InputFeed::FingerUp(int fingerId, Vec2 position) {
  // Takes in the last stretch of motion while the finger still counts as down.
  FingerMove(fingerId, position);
  LiftFinger(InputState::Instance(), fingerId, TouchPhase::kEnded);
}

void InputFeed::ReleaseAll() {
  InputState& state = InputState::Instance();
  // Contacts are cancelled before the keys are released. The other way round, `SetKey` would lift
  // the mouse buttons as `kEnded`, which reads as an ordinary release.
  CancelMouseButtons(state);
  while (!state.fingers.empty()) {
    LiftFinger(state, state.fingers.begin()->first, TouchPhase::kCanceled);
  }
  ReleaseKeysBefore(kKeyCount);
  state.mouseHovers = false;
}

void InputFeed::SetTouchDevice(bool isTouchDevice) {
  InputState::Instance().isTouchDevice = isTouchDevice;
}

bool InputFeed::WantsMouseCaptured() { return InputState::Instance().IsMouseCaptured(); }

const List<Contact>& InputRouting::Contacts() { return InputState::Instance().contacts; }

std::optional<Vec2> InputRouting::HoverPosition() {
  const InputState& state = InputState::Instance();
  if (!state.mouseHovers || state.IsMouseCaptured()) return std::nullopt;
  return state.pointerPosition;
}

Vec2 InputRouting::MouseDelta() { return InputState::Instance().frame.changes.mouseDelta; }

void InputRouting::SetLookFinger(std::optional<LookFinger> finger) {
  InputState& state = InputState::Instance();
  // With the same area the finger stays down, and only its position and sensitivity are renewed.
  if (!finger || (state.lookFinger && state.lookFinger->area != finger->area)) {
    LiftLookFinger(state);
  }
  if (finger) CancelMouseButtons(state);
  state.lookFinger = finger;
}

void InputRouting::SetTyping(bool typing) {
  // Acts only on the change from not typing to typing. Keys held at that moment are released,
  // while mouse buttons stay as they are.
  if (std::exchange(InputState::Instance().typing, typing) || !typing) return;
  ReleaseKeysBefore(static_cast<int>(Key::kMouseLeft));
}

const List<Keystroke>& InputRouting::Keystrokes() { return InputState::Instance().keystrokes; }

}  // namespace engine
