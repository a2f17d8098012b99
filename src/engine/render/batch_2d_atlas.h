#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/font.h"

namespace engine {

/// The lower left corner of a rounded rectangle, in pixels.
struct CornerShape {
  int radius = 0;
  int outline = 0;   ///< 0 for a filled shape.
  int softness = 0;  ///< 0 for a crisp edge.

  /// How far from the edges the shape stops changing.
  int Depth() const { return std::max({radius, outline, softness}); }
};

/// One picture that holds the glyphs and rounded corners in use, each at the size at which it
/// shows. So they are crisp at any scale, and a whole interface is drawn from one texture.
class CoverageAtlas {
 public:
  static constexpr int kSide = 2048;
  /// A place that is fully covered.
  static constexpr Vec2 kSolid{2.0f / kSide, 2.0f / kSide};
  /// Glyphs are kept at this many offsets within a pixel, for even spacing.
  static constexpr int kShifts = 3;

  struct Entry {
    Rect pixels;  ///< Without area when there is nothing to draw.
    Vec2 offset;  ///< From a glyph's pen.
  };

  CoverageAtlas() { Clear(); }

  /// The size is kept to quarters of a pixel; `shift` is below `kShifts`.
  Entry GlyphEntry(const Glyph& glyph, float pixelsPerEm, int shift);
  /// `Depth()` pixels square, followed on both axes by the straight edge.
  Entry CornerEntry(CornerShape shape);

  /// Something did not fit, and is missing from what was drawn: clear it and draw again.
  bool HasOverflowed() const { return overflowed_; }
  void Clear();

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  /// The first row and the row after the last that have changed since the last call.
  std::pair<int, int> TakeChangedRows();

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  Entry Add(const Coverage& coverage);
  Shelf* ShelfFor(int width, int height);

  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Entry> glyphs_;
  std::unordered_map<std::uint64_t, Entry> corners_;
  std::pair<int, int> changedRows_;
  bool overflowed_ = false;
};

}  // namespace engine
