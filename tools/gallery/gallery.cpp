/*
 * Turns models, meshes, clips and live scenes into captioned cells, and composes the cells into
 * one page when the sheet is saved. Models and meshes are built as templates and rendered by
 * Photograph, while AddScreen draws the current scene through Screenshot. Cells own their bitmaps,
 * so the scene may be cleared between pictures. Page positions depend on the final number of rows,
 * and so they are worked out only in Save.
 */
#include "gallery/gallery.h"

#include <fmt/core.h>

#include "engine/animation/clip_player.h"
#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/font.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_loader.h"

namespace gallery {
namespace {

constexpr float kFrameLength = 1.0f / 60;
constexpr int kGap = 4;
constexpr int kCaptionHeight = 22;
constexpr Color kPaper = Color::Hex(0x22252a);
constexpr Color kBackdropTop = Color::Hex(0x8d9aa6);
constexpr Color kBackdropBottom = Color::Hex(0xbdb5a4);
constexpr Color kInk = Color::Hex(0xd8d2c4);
constexpr float kCaptionPixels = 15;  ///< Pixels to the em of a caption.

int CountTriangles(Ref<Node> model) {
  int count = 0;
  // Disabled renderers and those without a mesh are left out of the count.
  for (const auto& renderer : model->GetAllInChildren<engine::MeshRenderer>()) {
    if (renderer->IsEnabled() && renderer->GetMesh()) count += renderer->GetMesh()->TriangleCount();
  }
  return count;
}

Ref<Node> BuildModel(const engine::TemplateBuilder& build) {
  const Ref<Node> model = engine::CreateSceneTemplate("Exhibit");
  build(model);
  return model;
}

void Paste(const engine::Bitmap& picture, engine::Rect place, engine::Bitmap& page) {
  // A picture larger than its place is cut off, and a smaller one leaves paper showing. y grows
  // upwards on the page, so row 0 takes the bottom colour of the backdrop.
  for (int y = 0; y < std::min<int>(picture.height, place.height); ++y) {
    const Color backdrop = Lerp(kBackdropBottom, kBackdropTop, y / place.height);
    for (int x = 0; x < std::min<int>(picture.width, place.width); ++x) {
      const Color color = picture.At(x, y).ToColor();
      // The picture's alpha decides how much backdrop remains: 0 leaves the backdrop alone, 1
      // hides it.
      page.At(place.x + x, place.y + y) = Lerp(backdrop, color.WithAlpha(1), color.a);
    }
  }
}

/// Writes a line of text on the page with its baseline at `pen`, up to `right`.
void Write(engine::Bitmap& page, const std::string& text, Vec2 pen, float right) {
  for (char32_t character : engine::DecodeUtf8(text)) {
    const engine::Glyph& glyph = engine::FindGlyph(engine::Typeface::kBold, character);
    const float advance = glyph.advance * kCaptionPixels;
    // Text stops before the first character that would cross `right`; nothing marks the cut.
    if (pen.x + advance > right) return;
    const engine::Coverage coverage = engine::RasteriseGlyph(glyph, kCaptionPixels);
    for (int y = 0; y < coverage.height; ++y) {
      for (int x = 0; x < coverage.width; ++x) {
        const int px = engine::RoundToInt(pen.x) + coverage.offset.x + x;
        const int py = engine::RoundToInt(pen.y) + coverage.offset.y + y;
        // Glyph offsets can carry pixels past the edge of the page, and those are skipped.
        if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
        const float share =
            coverage.values[static_cast<std::size_t>(y) * coverage.width + x] / 255.0f;
        page.At(px, py) = Lerp(page.At(px, py).ToColor(), kInk, share);
      }
    }
    pen.x += advance;
  }
}

}  // namespace

Sheet::Sheet(int columns, int cellWidth, int cellHeight)
    : columns_(columns), cellWidth_(cellWidth), cellHeight_(cellHeight) {}

void Sheet::Add(std::string caption, engine::Bitmap picture) {
  cells_.push_back({std::move(caption), std::move(picture)});
}

void Sheet::AddModel(std::string caption, const engine::TemplateBuilder& build,
                     engine::PictureOptions options) {
  // The one model serves both the triangle count and the picture.
  const Ref<Node> model = BuildModel(build);
  Add(fmt::format("{} ({})", caption, CountTriangles(model)), Photograph(model, options));
}

void Sheet::AddMesh(std::string caption, engine::MeshPtr mesh, engine::PictureOptions options) {
  // The lambda may hold `mesh` by reference because AddModel calls it before returning.
  AddModel(
      std::move(caption), [&](Ref<Node> root) { root->Add<engine::MeshRenderer>(mesh); }, options);
}

void Sheet::AddStrip(std::string caption, const engine::TemplateBuilder& build,
                     const engine::Clip& clip, engine::PictureOptions options) {
  EndRow();
  const Ref<Node> model = BuildModel(build);
  // A looping clip ends where it began, so its end is left out: 1.2 s over six columns steps by
  // 0.2 s and stops at 1.0 s. Any other clip steps by 0.24 s and shows its final pose at 1.2 s.
  // The lower bound of 1 avoids dividing by zero on a sheet of one column.
  const int steps = clip.loops ? columns_ : std::max(columns_ - 1, 1);
  for (int column = 0; column < columns_; ++column) {
    const float seconds = clip.length * column / steps;
    engine::SampleClip(clip, model, seconds);
    Add(column == 0 ? caption : fmt::format("{:.2f} s", seconds), Photograph(model, options));
  }
}

void Sheet::AddScreen(std::string caption) {
  engine::Bitmap picture = Screenshot(cellWidth_, cellHeight_);
  // Paste blends by alpha, so the screen is made opaque to keep the backdrop from showing through
  // it.
  for (engine::Color32& pixel : picture.pixels) pixel.a = 255;
  Add(std::move(caption), std::move(picture));
}

// Pads the last row with blank cells: 13 cells in 6 columns become 18. A full row or an empty
// sheet is left as it is.
void Sheet::EndRow() { cells_.resize(RowCount() * columns_); }

void Sheet::Save(const std::string& name) const {
  ClearScene();
  engine::Bitmap page(columns_ * (cellWidth_ + kGap) + kGap,
                      RowCount() * (cellHeight_ + kCaptionHeight) + kGap, kPaper);
  for (int i = 0; i < std::ssize(cells_); ++i) {
    const engine::Rect place = PlaceOf(i);
    Paste(cells_[i].picture, place, page);
    // The baseline lies 16 pixels below the picture's lower edge, inside the caption strip under
    // it.
    Write(page, cells_[i].caption, {place.x + 4, place.y - kCaptionHeight + 6},
          place.x + place.width);
  }
  SavePicture(name, page);
}

engine::Bitmap Sheet::Photograph(Ref<Node> model, engine::PictureOptions options) const {
  // The cell's size replaces any width and height the caller set in the options.
  options.width = cellWidth_;
  options.height = cellHeight_;
  return engine::RenderPicture(model, options);
}

engine::Rect Sheet::PlaceOf(int cell) const {
  // Cells fill from the top while y grows upwards, so the first row has the most rows below it.
  // With 3 rows of 6 cells at 300 by 200, cell 7 has one row below and its corner at (308, 244).
  const int rowsBelow = RowCount() - 1 - cell / columns_;
  const Vec2 corner(kGap + cell % columns_ * (cellWidth_ + kGap),
                    kCaptionHeight + rowsBelow * (cellHeight_ + kCaptionHeight));
  return engine::Rect::Between(corner, corner + Vec2(cellWidth_, cellHeight_));
}

// Rounds up, so a row that is only partly filled counts as a whole one.
int Sheet::RowCount() const { return (static_cast<int>(cells_.size()) + columns_ - 1) / columns_; }

void Advance(float seconds) {
  // Rounds to whole frames, so less than half a frame runs nothing.
  for (int frame = engine::RoundToInt(seconds / kFrameLength); frame > 0; --frame) {
    engine::FrameLoop::RunFrame(kFrameLength);
  }
}

void ClearScene() {
  // Replaces the whole scene list with one empty scene and loads it. One frame is run before
  // returning, so callers start building after that frame and not in the middle of the change.
  engine::SetSceneList({{.name = "Gallery", .build = [] {}}});
  engine::LoadScene(0);
  Advance(kFrameLength);
}

namespace {
// Overwritten by every Screenshot, so it has to be read before the next one is taken.
engine::DrawStats lastStats;
}  // namespace

void AddCamera(Vec3 from, Vec3 to, float fieldOfView) {
  const Ref<Node> node = engine::CreateNode("Camera", from);
  node->SetTag("MainCamera");
  node->LookAt(to);
  const auto camera = node->Add<engine::Camera>();
  camera->fieldOfView = fieldOfView;
  camera->farClip = 2600;
}

engine::Bitmap Screenshot(int width, int height) {
  engine::Screen::width = width;
  engine::Screen::height = height;
  // The frame has zero length, so drawing does not move the scene's time on. The size is set
  // beforehand so that the whole frame sees it, and it stays set afterwards.
  engine::FrameLoop::RunFrame(0, [] { lastStats = engine::Graphics::DrawFrame(); });
  return engine::Graphics::ReadScreen();
}

engine::DrawStats LastDrawStats() { return lastStats; }

}  // namespace gallery
