#pragma once

#include <functional>
#include <stdexcept>

#include "engine/core/bitmap.h"

namespace engine {

/// Something that the game cannot start without is missing. The text is written for the player.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DrawStats {
  int triangles = 0;
  int drawCalls = 0;

  DrawStats& operator+=(DrawStats other) {
    triangles += other.triangles;
    drawCalls += other.drawCalls;
    return *this;
  }
};

/// The way to the graphics card. Everything else in the engine works without it.
class Graphics {
 public:
  /// Draws into the window whose OpenGL ES 3 context is current. Throws `StartupError`.
  static void StartInWindow();
  /// Draws into memory, with no display. Does nothing when started. Throws `StartupError`.
  static void StartOffScreen();
  static bool IsStarted();

  /// Draws every camera and then the overlays, at the size of `Screen`.
  static DrawStats DrawFrame();
  /// Waits until the card has finished all that it was given, for timing.
  static void Finish();
  /// The frame that was drawn last.
  static Bitmap ReadScreen();

  /// `draw` runs in each drawn frame after the cameras, with the screen as the target. It starts
  /// with blending, culling, depth test and scissor off, and returns what it drew.
  static void AddOverlay(std::function<DrawStats()> draw);
};

}  // namespace engine
