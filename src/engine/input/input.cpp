/*
 * Answers questions about keys, buttons, axes and touches from one of two views: the physics
 * step's inside a step, the frame's otherwise. The first call to `InputState::Instance` hooks the
 * work that refreshes them into the frame loop, at the input stage for frames and before each step
 * for steps. Both views start from the same `down` keys but keep edges of their own, so a press
 * that one has taken is still there for the other. The pointer's position, the cursor lock and the
 * eased axes exist once and serve both.
 */
#include "engine/input/input.h"

#include <utility>

#include "engine/core/immortal.h"
#include "engine/input/input_state.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr float kMoveAxisSpeed = 8;  ///< From rest to full in an eighth of a second.
constexpr float kMouseAxisScale = 0.1f;

struct NamedButton {
  std::string_view name;
  Key key;
  Key otherKey = Key::kNone;
};

constexpr NamedButton kButtons[] = {
    {"Fire1", Key::kMouseLeft, Key::kLeftControl}, {"Fire2", Key::kMouseRight, Key::kLeftAlt},
    {"Fire3", Key::kMouseMiddle, Key::kLeftShift}, {"Jump", Key::kSpace},
    {"Submit", Key::kReturn, Key::kKeypadEnter},   {"Cancel", Key::kEscape},
};

const InputView& View() { return InputState::Instance().CurrentView(); }

bool Has(const KeySet& keys, Key key) { return keys[static_cast<int>(key)]; }

// An unknown name reads as false. A button without a second key tests the bit of `kNone`, which
// stays clear because `InputFeed::SetKey` turns that key away.
bool HasButton(const KeySet& keys, std::string_view name) {
  const auto* button = std::ranges::find(kButtons, name, &NamedButton::name);
  return button != std::end(kButtons) && (Has(keys, button->key) || Has(keys, button->otherKey));
}

// Opposite keys cancel out, and D with Right still makes 1, not 2. A diagonal is not normalised: W
// and D give (1, 1).
Vec2 MoveAxes(const KeySet& held) {
  const auto either = [&held](Key a, Key b) { return Has(held, a) || Has(held, b) ? 1.0f : 0.0f; };
  return {either(Key::kD, Key::kRight) - either(Key::kA, Key::kLeft),
          either(Key::kW, Key::kUp) - either(Key::kS, Key::kDown)};
}

void EaseMoveAxes(InputState& state) {
  const Vec2 wanted = MoveAxes(state.frame.held);
  for (int axis = 0; axis < 2; ++axis) {
    float& value = state.easedMoveAxes[axis];
    // The product is negative only for opposite signs. With the keys let go `wanted` is 0, so the
    // value eases back instead of snapping.
    if (value * wanted[axis] < 0) value = 0;  // Turning about does not wait to slow down.
    // With a delta of 1/60 s the step is 8/60, about 0.13, so 0 reaches 1 in eight frames.
    value = MoveTowards(value, wanted[axis], kMoveAxisSpeed * Time::RealDelta());
  }
}

void JoinFrame(InputState& state) {
  FrameLoop::AddWork(Stage::kInput, [&state] {
    // This goes first because the easing reads `frame.held`, which it renews.
    BeginInputFrame(state);
    EaseMoveAxes(state);
    // What is done on a pause page must not reach the first step after it.
    if (Time::Scale() == 0) state.step.Advance(state.down);
  });
  FrameLoop::AddWork(Stage::kBeforeStep, [&state] { state.step.Advance(state.down); });
  SceneUnloaded().Add([&state] { state.cursorLocked = false; });
}

}  // namespace

InputState& InputState::Instance() {
  static InputState& state = []() -> InputState& {
    // The state is handed over directly, since calling `Instance` from here would enter the
    // initialisation of its own static again.
    JoinFrame(Immortal<InputState>());
    return Immortal<InputState>();
  }();
  return state;
}

const InputView& InputState::CurrentView() const { return Time::InPhysicsStep() ? step : frame; }

bool Input::IsHeld(Key key) { return Has(View().held, key); }

bool Input::WasPressed(Key key) { return Has(View().changes.pressed, key); }

bool Input::WasReleased(Key key) { return Has(View().changes.released, key); }

bool Input::AnyKeyWasPressed() { return View().changes.pressed.any(); }

// `BeginInputFrame` sets the flag anew in each frame, so a press that nobody takes lapses with its
// frame.
bool Input::TakeBack() { return std::exchange(InputState::Instance().backIsUntaken, false); }

const List<Touch>& Input::Touches() { return View().touches; }

Vec2 Input::MousePosition() { return InputState::Instance().pointerPosition; }

float Input::Axis(std::string_view name) {
  if (name == "Horizontal") return InputState::Instance().easedMoveAxes.x;
  if (name == "Vertical") return InputState::Instance().easedMoveAxes.y;
  return RawAxis(name);
}

float Input::RawAxis(std::string_view name) {
  const InputView& view = View();
  if (name == "Horizontal") return MoveAxes(view.held).x;
  if (name == "Vertical") return MoveAxes(view.held).y;
  if (name == "Mouse X") return view.changes.mouseDelta.x * kMouseAxisScale;
  if (name == "Mouse Y") return view.changes.mouseDelta.y * kMouseAxisScale;
  if (name == "Mouse ScrollWheel") return view.changes.scroll * kMouseAxisScale;
  return 0;
}

bool Input::IsButtonHeld(std::string_view name) { return HasButton(View().held, name); }

bool Input::WasButtonPressed(std::string_view name) {
  return HasButton(View().changes.pressed, name);
}

bool Input::WasButtonReleased(std::string_view name) {
  return HasButton(View().changes.released, name);
}

void Input::SetCursorLocked(bool locked) { InputState::Instance().cursorLocked = locked; }

bool Input::IsCursorLocked() { return InputState::Instance().cursorLocked; }

bool Input::IsTouchDevice() { return InputState::Instance().isTouchDevice; }

}  // namespace engine
