/*
 * Shows text as a single textured quad. A change of text lays out the glyphs and makes a new
 * material and mesh at once, while the pixels are painted when the texture is first drawn.
 */
#include "engine/render/text_mesh.h"

namespace engine {
namespace {

constexpr float kSharpestPixelsPerEm = 64;
constexpr float kLongestSide = 2048;  ///< Pixels.

void PaintGlyph(Bitmap& bitmap, const PlacedGlyph& placed, float pixelsPerEm) {
  const Coverage coverage = RasteriseGlyph(*placed.glyph, pixelsPerEm);
  const glm::ivec2 corner = glm::ivec2(glm::round(placed.pen * pixelsPerEm)) + coverage.offset;
  const Color color = placed.color.value_or(kWhite);
  // Starts inside the glyph where it overhangs the bitmap: a corner at -3 skips its first three
  // rows.
  for (int y = std::max(0, -corner.y); y < coverage.height && corner.y + y < bitmap.height; ++y) {
    for (int x = std::max(0, -corner.x); x < coverage.width && corner.x + x < bitmap.width; ++x) {
      Color32& pixel = bitmap.At(corner.x + x, corner.y + y);
      const std::uint8_t covered = coverage.values[y * coverage.width + x];
      // The stronger coverage wins, so the faint edge of one glyph does not erase a neighbour that
      // it overlaps.
      if (covered > pixel.a) pixel = color.WithAlpha(covered / 255.0f);
    }
  }
}

TexturePtr TextureOf(const TextBlock& block) {
  // Long text loses sharpness to fit: 10 ems get the full 64 pixels each, but 100 ems get 20.48.
  const float pixelsPerEm =
      std::min(kSharpestPixelsPerEm, kLongestSide / std::max(block.size.x, block.size.y));
  const glm::ivec2 size = glm::max(glm::ceil(block.size * pixelsPerEm), Vec2(1));
  // The block is captured by value because painting happens after the caller's own block is gone.
  return Texture::Painted(size.x, size.y, [block, pixelsPerEm](Bitmap& bitmap) {
    // Clear white, so that filtering does not darken the edges.
    std::ranges::fill(bitmap.pixels, kWhite.WithAlpha(0));
    for (const PlacedGlyph& placed : block.glyphs) PaintGlyph(bitmap, placed, pixelsPerEm);
  });
}

MeshPtr QuadOf(Vec2 size) {
  Mesh mesh;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.vertices.push_back({Vec3((corner - 0.5f) * size, 0), kBack, kWhite, corner});
  }
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return Share(std::move(mesh));
}

}  // namespace

TextMesh::TextMesh(std::string text, float size, Typeface typeface)
    : text_(std::move(text)), size_(size), typeface_(typeface) {
  castsShadows = false;
  Rebuild();
}

void TextMesh::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Rebuild();
}

void TextMesh::Rebuild() {
  // The qualifier is needed, as the member of the same name hides the layout function.
  const TextBlock block = engine::SetText(text_, {.typeface = typeface_, .align = Align::kCentre});
  material = Share(Material{.shading = Shading::kUnlit,
                            .blend = Blend::kAlpha,
                            .texture = TextureOf(block),
                            .doubleSided = true});
  SetMesh(QuadOf(block.size * size_));
}

}  // namespace engine
