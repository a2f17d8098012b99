#pragma once

#include "engine/core/math.h"

namespace engine {

/// What the game draws on. The window, or whatever stands in for it, keeps the size up to date and
/// follows the two wishes.
struct Screen {
  static inline int width = 1280;  ///< Pixels.
  static inline int height = 720;
  static inline bool fullScreen = false;
  static inline bool neverSleep = false;

  static Vec2 Size() { return Vec2(width, height); }
};

}  // namespace engine
