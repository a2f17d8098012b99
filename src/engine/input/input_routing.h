#pragma once

#include <cstdint>

#include "engine/input/input.h"

namespace engine {

/// The finger id of the mouse, free or captured.
inline constexpr int kMouseFingerId = 0;

/// A finger or a mouse button on the screen.
struct Contact {
  Key button = Key::kNone;  ///< None for a real finger.
  Touch touch;
};

/// Where the captured mouse drags.
struct LookFinger {
  std::uint64_t area = 0;  ///< The finger is lifted and put down again when this changes.
  Vec2 position;
  float sensitivity = 1;
};

/// One stroke of the keyboard: a key, or the text that one made.
struct Keystroke {
  Key key = Key::kNone;
  std::string text;
};

/// The widgets' side of input. Game code has no use for it.
class InputRouting {
 public:
  /// This frame's fingers and free mouse buttons, without the look finger.
  static const List<Contact>& Contacts();
  /// None while the mouse is captured, and since a finger was used.
  static std::optional<Vec2> HoverPosition();
  /// The pixels that the mouse has moved in this frame.
  static Vec2 MouseDelta();

  /// None frees the mouse.
  static void SetLookFinger(std::optional<LookFinger> finger);

  /// While the player types, the keyboard's keys show in `Keystrokes` only.
  static void SetTyping(bool typing);
  /// This frame's, in order, repeats included.
  static const List<Keystroke>& Keystrokes();
};

}  // namespace engine
