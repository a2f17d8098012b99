#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/batch_2d.h"
#include "engine/render/gl.h"

namespace engine {

/// A screen's pass as the game's thread records it, for the thread that shows the screens to draw:
/// black, then the overlays' flat batches over it. On a software rasteriser a draw that reads a
/// texture which a camera draws into holds its thread until the rasteriser's threads have shaded
/// all that is in flight. Since the two threads take turns at the driver, that thread would hold
/// the game's up as long, so that only a screen that lays no picture of the world is handed over
/// (see `HandsOverScreens`).
struct RecordedScreen {
  /// As `Batch2D` draws its runs: in the vertices' colours, through a picture, or by the atlas.
  enum class Fill { kSolid, kPicture, kCoverage };
  struct Run {
    Fill fill;
    GLuint texture;
    int indexCount;
  };
  struct Batch {
    GLuint atlas = 0;
    int firstAtlasRow = 0;
    /// The atlas's rows that changed since the batch before, to be uploaded before it is drawn.
    std::vector<std::uint8_t> atlasRows;
    Vec2 screenSize;
    std::vector<Vertex2D> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
  };

  std::uint64_t number = 0;  ///< As `Graphics::ScreensDrawn` counts it.
  std::vector<Batch> batches;
  /// What the batches read, kept alive by the game's thread until the pass is drawn.
  std::vector<TexturePtr> held;
};

/// The screen's pass being recorded now, if any: `Batch2D::Draw` and `CameraStack::Show` record
/// into it rather than draw.
RecordedScreen* RecordingScreen();
/// Whether the thread that shows the screens draws their passes, so that it may still read a
/// texture after the game's thread has gone on to the next frame.
bool ScreensDrawnAside();
/// Waits until the passes of the screens up to number `screen` have been drawn, where the thread
/// that shows screens draws them; before that, the textures that they read must not be drawn into.
void WaitUntilScreensDrawn(std::uint64_t screen);

/// While it lives, this thread may call the driver and the thread that shows screens may not, or
/// the other way round. A software rasteriser that is given a texture to draw with looks through
/// what every context has handed over for shading, while the thread of that context may be letting
/// go of it, so that two threads that call it at once may read freed memory. Turns may be nested.
class DriverTurn {
 public:
  DriverTurn();
  ~DriverTurn();
  DriverTurn(const DriverTurn&) = delete;
};

/// While it lives, a thread that holds the turn gives it up, as while it waits for the other.
class DriverTurnAside {
 public:
  DriverTurnAside();
  ~DriverTurnAside();
  DriverTurnAside(const DriverTurnAside&) = delete;

 private:
  int depth_ = 0;
};

/// The programs that draw a recorded pass, linked for the thread that shows screens alone.
struct ScreenPrograms {
  std::array<GLuint, 3> flat{};  ///< By `RecordedScreen::Fill`.
  std::array<GLint, 3> screenSize{};

  /// Linked, and deleted once that thread has stopped, on the game's thread: deleted from that
  /// thread's context, a software rasteriser was seen to crash in the game's next draws. Throws
  /// `StartupError`.
  static ScreenPrograms Link();
  void Delete() const;
};

/// Draws recorded passes on the thread that shows screens, with objects of its own context: vertex
/// arrays and framebuffers are not shared between contexts. Made and dropped on that thread.
class ScreenPassPainter {
 public:
  explicit ScreenPassPainter(ScreenPrograms programs);
  ~ScreenPassPainter();
  ScreenPassPainter(const ScreenPassPainter&) = delete;

  /// Draws `pass` into the colour texture `screen`, of `size`.
  void Paint(const RecordedScreen& pass, GLuint screen, glm::ivec2 size);

 private:
  void PaintBatch(const RecordedScreen::Batch& batch);

  ScreenPrograms programs_;
  GLuint drawFramebuffer_ = 0;
  GLuint vertexArray_ = 0;
  GLuint vertices_ = 0;
  GLuint indices_ = 0;
};

/// How `Batch2D`'s vertices lie in the array buffer bound, for the vertex array bound.
void DescribeVertices2D();

}  // namespace engine
