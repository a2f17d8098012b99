#pragma once

#include "engine/input/input.h"

namespace engine {

/// Where the window, the playtest driver and tests put what the player does. It shows in `Input`
/// from the next frame on, and a press and release within one frame loses neither.
class InputFeed {
 public:
  /// Mouse buttons are keys too. Pass the keyboard's repeats on: only text fields notice them.
  static void SetKey(Key key, bool held);
  static void Type(std::string_view text);
  /// Pixels, Y up. The position is ignored while the mouse is captured.
  static void MoveMouse(Vec2 position, Vec2 delta);
  static void Scroll(float notches);
  static void FingerDown(int fingerId, Vec2 position);
  static void FingerMove(int fingerId, Vec2 position);
  static void FingerUp(int fingerId, Vec2 position);
  /// Lets go of everything, as when the window loses the focus.
  static void ReleaseAll();

  static void SetTouchDevice(bool isTouchDevice);
  /// Whether the window should hide the cursor and hold it in place.
  static bool WantsMouseCaptured();
};

}  // namespace engine
