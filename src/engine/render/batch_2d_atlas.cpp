/*
 * Rasterises glyphs and corners on first request and packs them into one 8-bit picture, in shelves
 * stacked by row. A key made from everything that affects the pixels finds an entry again. Changed
 * rows gather until they are taken for upload. When room runs out, the empty entry is remembered
 * too, so only `Clear` gives it another chance.
 */
#include "engine/render/batch_2d_atlas.h"

#include <utility>

namespace engine {
namespace {

// `kSolid` points at (2, 2), the middle of this block, so linear filtering there meets full pixels
// only.
constexpr int kSolidSide = 4;
constexpr int kGutter = 1;       ///< Clear pixels between entries, for filtering to fade into.
constexpr int kShelfStep = 8;    ///< Shelves come in heights of this many pixels.
constexpr int kStraightRun = 2;  ///< Pixels of straight edge after a corner.

/// Packs numbers of up to 16 bits each.
std::uint64_t KeyOf(int a, int b, int c) {
  // The parts must not be negative, or sign extension would overwrite the higher ones.
  return static_cast<std::uint64_t>(a) << 32 | static_cast<std::uint64_t>(b) << 16 | c;
}

float CoverageAt(CornerShape shape, Vec2 point) {
  const Vec2 toCentre = static_cast<float>(shape.radius) - point;
  const bool inCorner = toCentre.x > 0 && toCentre.y > 0;
  // Distance inward from the outline. With radius 8, the point (2.5, 2.5) is 7.78 from the centre,
  // so its depth is 0.22 and its crisp coverage 0.72.
  const float depth = inCorner ? shape.radius - Length(toCentre) : std::min(point.x, point.y);
  const float inside =
      shape.softness > 0 ? Square(SmoothStep(0, shape.softness, depth)) : Clamp01(depth + 0.5f);
  // Fades out again past the outline's width: for 2 pixels, depth 1.5 keeps everything and 2.5
  // nothing.
  return shape.outline > 0 ? inside * Clamp01(shape.outline - depth + 0.5f) : inside;
}

Coverage RasteriseCorner(CornerShape shape) {
  const int side = shape.Depth() + kStraightRun;
  Coverage coverage{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      coverage.values.push_back(RoundToInt(CoverageAt(shape, Vec2(x, y) + 0.5f) * 255));
    }
  }
  return coverage;
}

}  // namespace

CoverageAtlas::Entry CoverageAtlas::GlyphEntry(const Glyph& glyph, float pixelsPerEm, int shift) {
  // 13.3 pixels become 53 quarters, and the glyph is rasterised at 13.25, so the picture always
  // matches its key.
  const int quarters = RoundToInt(pixelsPerEm * 4);
  // The first part is 0 so that the rest survives the shift by 32. A shift of 3 in font 2 would
  // give 9, the same as shift 0 in font 3.
  const std::uint64_t key = KeyOf(0, quarters, glyph.font * kShifts + shift) << 32 | glyph.index;
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    entry->second =
        Add(RasteriseGlyph(glyph, quarters / 4.0f, static_cast<float>(shift) / kShifts));
  }
  return entry->second;
}

CoverageAtlas::Entry CoverageAtlas::CornerEntry(CornerShape shape) {
  const auto [entry, isNew] =
      corners_.try_emplace(KeyOf(shape.radius, shape.outline, shape.softness));
  if (isNew) entry->second = Add(RasteriseCorner(shape));
  return entry->second;
}

void CoverageAtlas::Clear() {
  pixels_.assign(kSide * kSide, 0);
  for (int y = 0; y < kSolidSide; ++y) std::fill_n(&pixels_[y * kSide], kSolidSide, 255);
  // The solid block's shelf also ensures that `ShelfFor` always finds a last shelf.
  shelves_ = {{0, kShelfStep, kSolidSide}};
  glyphs_.clear();
  corners_.clear();
  changedRows_ = {0, kSide};
  overflowed_ = false;
}

std::pair<int, int> CoverageAtlas::TakeChangedRows() {
  // An empty range that `Add` can widen with min and max alone.
  return std::exchange(changedRows_, {kSide, 0});
}

CoverageAtlas::Entry CoverageAtlas::Add(const Coverage& coverage) {
  if (coverage.values.empty()) return {};
  Shelf* shelf = ShelfFor(coverage.width + 2 * kGutter, coverage.height + 2 * kGutter);
  if (!shelf) {
    overflowed_ = true;
    return {};
  }
  const glm::ivec2 corner = glm::ivec2(shelf->used, shelf->y) + kGutter;
  shelf->used += coverage.width + 2 * kGutter;
  for (int y = 0; y < coverage.height; ++y) {
    std::copy_n(&coverage.values[y * coverage.width], coverage.width,
                &pixels_[(corner.y + y) * kSide + corner.x]);
  }
  changedRows_ = {std::min(changedRows_.first, corner.y),
                  std::max(changedRows_.second, corner.y + coverage.height)};
  return {Rect::Between(corner, corner + glm::ivec2(coverage.width, coverage.height)),
          coverage.offset};
}

CoverageAtlas::Shelf* CoverageAtlas::ShelfFor(int width, int height) {
  // Rounds up, so 13 becomes 16, and shelves from 16 to 24 high suit; taller ones would waste too
  // much room.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    const bool suits = shelf.height >= shelfHeight && shelf.height <= shelfHeight * 3 / 2;
    if (suits && shelf.used + width <= kSide) return &shelf;
  }
  const int y = shelves_.back().y + shelves_.back().height;
  if (width > kSide || y + shelfHeight > kSide) return nullptr;
  return &shelves_.emplace_back(Shelf{y, shelfHeight, 0});
}

}  // namespace engine
