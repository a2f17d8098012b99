#pragma once

#include <cstdint>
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

/// A drawn screen's pixels, the bottom row first, each four bytes: blue, green, red and one unused.
struct ScreenPixels {
  const std::uint8_t* bytes = nullptr;
  int width = 0;
  int height = 0;

  /// Into `rows` of `pitch` bytes each, the top row first.
  void CopyTopRowFirst(std::uint8_t* rows, int pitch) const;
};

/// The way to the graphics card. Everything else in the engine works without it.
class Graphics {
 public:
  /// Draws into the window whose OpenGL ES 3 context is current. Throws `StartupError`.
  static void StartInWindow();
  /// Draws into memory, with no display. Does nothing when started. Throws `StartupError`.
  static void StartOffScreen();
  /// Makes current the context that `StartOffScreen` then starts on, and returns whether it draws
  /// with a software rasteriser; where it does not, or there is none, nothing is left current.
  /// A window on a software rasteriser only shows pixels, and needs no context of its own.
  static bool PrepareSoftwareOffScreen();
  /// Lets go of the context that `PrepareSoftwareOffScreen` made, unless graphics started on it.
  static void ForgetPreparedOffScreen();
  static bool IsStarted();
  /// Whether the context that is current draws with a software rasteriser. Needs none started.
  static bool CurrentContextIsSoftware();
  /// Whether `DrawFrameWorldLate` draws the world a frame late, as on a software rasteriser.
  static bool DrawsWorldLate();

  /// Drawing off-screen on a software rasteriser: from now on each screen drawn is given to `show`
  /// as soon as its pixels are done, on a thread of its own, while the game's thread goes on
  /// drawing; a frame waits only until that thread has begun to read its screen and has shown the
  /// one before last. Returns false, changing nothing, where it cannot.
  static bool ShowScreensBy(std::function<void(const ScreenPixels&)> show);
  /// Waits until every screen drawn has been shown, and stops giving them to `show`.
  static void StopShowingScreens();
  /// How many screens have been drawn, and how many of them have been given to `show`.
  static std::uint64_t ScreensDrawn();
  static std::uint64_t ScreensShown();

  /// Draws every camera and then the overlays, at the size of `Screen`: a whole frame.
  static DrawStats DrawFrame();
  /// The same with the world a frame late, on a software rasteriser: its threads shade only what
  /// the game's thread has handed over, and reading a picture waits until they have shaded all of
  /// it. The screen shows the world drawn by the last call under the overlays of now, and
  /// `screenDrawn` runs when it is handed over, to show it; then this frame's world is handed over,
  /// to be shaded while the next frame is prepared. A frame after a change of size, quality or
  /// scene is whole and runs no `screenDrawn`, as is every frame on a graphics card.
  static DrawStats DrawFrameWorldLate(const std::function<void()>& screenDrawn = {});
  /// Waits until the screen drawn last is done, as showing it does, or, while screens go to a
  /// `show`, until it has been shown.
  static void WaitForScreen();
  /// The frame that was drawn last.
  static Bitmap ReadScreen();

  /// `draw` runs in each drawn frame after the cameras, with the screen as the target. It starts
  /// with blending, culling, depth test and scissor off, and returns what it drew.
  static void AddOverlay(std::function<DrawStats()> draw);
  /// The same for an overlay that draws through `Batch2D` alone: where a thread shows the screens,
  /// its batches are recorded on the game's thread and drawn there, with the world's picture,
  /// unless an overlay of the other kind is in the frame.
  static void AddRecordedOverlay(std::function<DrawStats()> draw);
};

}  // namespace engine
