#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"
#include "engine/core/math.h"

namespace engine {

enum class Key {
  kNone,
  kA,
  kB,
  kC,
  kD,
  kE,
  kF,
  kG,
  kH,
  kI,
  kJ,
  kK,
  kL,
  kM,
  kN,
  kO,
  kP,
  kQ,
  kR,
  kS,
  kT,
  kU,
  kV,
  kW,
  kX,
  kY,
  kZ,
  k0,
  k1,
  k2,
  k3,
  k4,
  k5,
  k6,
  k7,
  k8,
  k9,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
  kSpace,
  kReturn,
  kKeypadEnter,
  kKeypad0,
  kKeypad1,
  kKeypad2,
  kKeypad3,
  kKeypad4,
  kKeypad5,
  kKeypad6,
  kKeypad7,
  kKeypad8,
  kKeypad9,
  kEscape,
  kTab,
  kBackspace,
  kDelete,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kLeft,
  kRight,
  kUp,
  kDown,
  kBackquote,
  kMinus,
  kEquals,
  kComma,
  kPeriod,
  kSlash,
  kLeftShift,
  kRightShift,
  kLeftControl,
  kRightControl,
  kLeftAlt,
  kRightAlt,
  kMouseLeft,
  kMouseRight,
  kMouseMiddle,
};

inline constexpr int kKeyCount = static_cast<int>(Key::kMouseMiddle) + 1;

constexpr bool IsMouseButton(Key key) { return key >= Key::kMouseLeft; }

/// SDL's names, such as "W", "Space" and "Left Shift", in any case.
std::optional<Key> KeyFromName(std::string_view name);
/// Short enough for a key cap on a control.
std::string KeyLabel(Key key);

enum class TouchPhase { kBegan, kMoved, kStationary, kEnded, kCanceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::kBegan;
  Vec2 position;  ///< Pixels, Y up.
  Vec2 delta;
};

/// What the player is doing. Edges and deltas are latched twice over: frame hooks see each exactly
/// once, and so do physics steps, however many or few of them fall into a frame.
///
/// On a desktop the mouse is a finger. While a `LookArea` shows, it is captured instead, and its
/// motion is one finger that stays at the area's centre and has the motion as its `delta`.
class Input {
 public:
  /// A key that went down and up again since the last look counts as held this once.
  static bool IsHeld(Key key);
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  static bool AnyKeyWasPressed();
  /// The back key, Escape, for one taker: true at most once for each press. Whoever asks in the
  /// frame hooks gets it before the application's exit prompt, which asks in the late hooks.
  static bool TakeBack();

  static const List<Touch>& Touches();
  static Vec2 MousePosition();

  /// "Horizontal" and "Vertical" (WASD and the arrows, eased), "Mouse X", "Mouse Y" (a tenth of the
  /// pixels moved) and "Mouse ScrollWheel" (a tenth for each notch). Any other name reads 0.
  static float Axis(std::string_view name);
  static float RawAxis(std::string_view name);
  /// "Fire1", "Fire2", "Fire3", "Jump", "Submit" and "Cancel".
  static bool IsButtonHeld(std::string_view name);
  static bool WasButtonPressed(std::string_view name);
  static bool WasButtonReleased(std::string_view name);

  /// For games that read the mouse themselves. A locked cursor is hidden and presses no widget.
  /// A scene load frees it.
  static void SetCursorLocked(bool locked);
  static bool IsCursorLocked();

  /// Whether the phone's on-screen controls are in use: the `touch` setting.
  static bool IsTouchDevice();
};

/// Named axes and buttons that on-screen controls write and game code reads, latched like `Input`.
class VirtualInput {
 public:
  static void SetAxis(std::string_view name, float value);
  static void SetButton(std::string_view name, bool held);

  static float Axis(std::string_view name);
  static bool IsButtonHeld(std::string_view name);
  static bool WasButtonPressed(std::string_view name);
  static bool WasButtonReleased(std::string_view name);
};

}  // namespace engine
