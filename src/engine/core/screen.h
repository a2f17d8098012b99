#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the game draws on. The window, or whatever stands in for it, keeps the size up to date and
/// follows the wishes.
struct Screen {
  static inline int width = 1280;  ///< Pixels.
  static inline int height = 720;
  static inline bool fullScreen = false;
  static inline bool neverSleep = false;
  /// Frames a second at most, as a phone game asks to save its battery; 0 leaves it to the display.
  static inline int targetFrameRate = 0;

  static Vec2 Size() { return Vec2(width, height); }
};

}  // namespace engine
