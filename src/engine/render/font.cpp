/*
 * Finds glyphs for characters and turns them into coverage, from font files through FreeType or
 * from distance fields added as icons. FindGlyph caches its choice of font and index, and
 * RasteriseGlyph later draws from that choice at a given size and shift. Measurements are kept in
 * shares of the em, so they serve any size. The files are opened on first need unless LoadFonts
 * ran before.
 */
#include "engine/render/font.h"

#include <fmt/core.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/immortal.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

struct FontFile {
  std::string_view path;
  std::string_view package;
};

/// The typefaces in their order, then the fallback.
constexpr FontFile kFontFiles[] = {
    {"opentype/inter/Inter-Medium.otf", "fonts-inter"},
    {"opentype/inter/Inter-Bold.otf", "fonts-inter"},
    {"opentype/league-spartan/LeagueSpartan-Bold.otf", "fonts-league-spartan"},
    {"truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
     "fonts-material-design-icons-iconfont"},
    {"truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei"},
};
constexpr int kFontCount = std::size(kFontFiles);
constexpr int kChineseFont = kFontCount - 1;
// One past the last face, so it must never index faces or capHeights.
constexpr int kShapeFont = kFontCount;  ///< No file: its glyphs are distance fields.
constexpr float kSubPixels = 64;        ///< FreeType's unit of length.

struct Fonts {
  FT_Library library = nullptr;
  std::array<FT_Face, kFontCount> faces{};
  std::array<float, kFontCount> capHeights{};
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  std::map<char32_t, DistanceField> shapes;
};

Fonts& OpenFonts() {
  // Faces are loaded in order, so the last one being there means that the others are too.
  if (!Immortal<Fonts>().faces.back()) LoadFonts();
  return Immortal<Fonts>();
}

float MeasureCapHeight(FT_Face face) {
  if (FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE) != 0) return 1;
  // Unscaled metrics are in the font's own units: 1456 of 2048 per em gives about 0.71.
  return static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
}

Glyph GlyphIn(const Fonts& fonts, int font, char32_t character) {
  const FT_Face face = fonts.faces[font];
  const FT_UInt index = FT_Get_Char_Index(face, character);
  FT_Fixed advance = 0;
  // Without scaling this too is in font units, so no size need be set on the face first.
  FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
  return {font, index, static_cast<float>(advance) / face->units_per_EM};
}

Glyph LookUp(const Fonts& fonts, Typeface typeface, char32_t character) {
  if (typeface == Typeface::kIcons && fonts.shapes.contains(character)) {
    // A shape has no index in a font, so the character itself serves, and it advances by one em.
    return {kShapeFont, character, 1};
  }
  const int own = static_cast<int>(typeface);
  for (const int font : {own, static_cast<int>(Typeface::kBold), kChineseFont}) {
    // Index 0 is FreeType's answer for a character that the font lacks, so the search moves on to
    // the next font.
    if (const Glyph glyph = GlyphIn(fonts, font, character); glyph.index != 0) return glyph;
  }
  // No font has it: the typeface's own glyph for missing characters is shown.
  return GlyphIn(fonts, own, character);
}

Coverage RasteriseShape(const DistanceField& shape, float pixelsPerEm, float shift) {
  // The extra pixel leaves room for a shift of less than one: 15.2 pixels per em give a side of
  // 17.
  const int side = CeilToInt(pixelsPerEm) + 1;
  Coverage coverage{side, side};
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float distance = shape(Vec2(x + 0.5f - shift, y + 0.5f) / pixelsPerEm) * pixelsPerEm;
      // Coverage fades across one pixel around the outline, with distances negative inside: a
      // pixel centre 0.25 inside gives 0.75, stored as 191.
      coverage.values.push_back(RoundToInt(Clamp01(0.5f - distance) * 255));
    }
  }
  return coverage;
}

}  // namespace

void LoadFonts(const std::filesystem::path& folder) {
  Fonts& fonts = Immortal<Fonts>();
  if (!fonts.library && FT_Init_FreeType(&fonts.library) != 0) {
    throw StartupError("The text library FreeType could not be started.");
  }
  for (int font = 0; font < kFontCount; ++font) {
    // Faces already open are skipped, so a call after a failure carries on where the last one
    // stopped.
    if (fonts.faces[font]) continue;
    const std::string path = folder / kFontFiles[font].path;
    FT_Face face = nullptr;
    if (FT_New_Face(fonts.library, path.c_str(), 0, &face) != 0) {
      throw StartupError(fmt::format("The font {} is missing or broken. Install the package {}.",
                                     path, kFontFiles[font].package));
    }
    fonts.faces[font] = face;
    fonts.capHeights[font] = MeasureCapHeight(face);
  }
}

const Glyph& FindGlyph(Typeface typeface, char32_t character) {
  Fonts& fonts = OpenFonts();
  // The typeface fills the upper 32 bits and the character the lower: typeface 1 with 'A' gives
  // 0x100000041. References into an unordered_map survive its growth, so the returned one stays
  // valid.
  const auto [entry, isNew] =
      fonts.glyphs.try_emplace(static_cast<std::uint64_t>(typeface) << 32 | character);
  if (isNew) entry->second = LookUp(fonts, typeface, character);
  return entry->second;
}

float CapHeight(Typeface typeface) {
  return typeface == Typeface::kIcons ? 1 : OpenFonts().capHeights[static_cast<int>(typeface)];
}

void AddIconGlyph(char32_t character, DistanceField shape) {
  // Add shapes before their characters are first looked up as icons, since FindGlyph keeps an
  // earlier answer. This opens no font files.
  Immortal<Fonts>().shapes[character] = std::move(shape);
}

Coverage RasteriseGlyph(const Glyph& glyph, float pixelsPerEm, float shift) {
  const Fonts& fonts = OpenFonts();
  if (glyph.font == kShapeFont) {
    return RasteriseShape(fonts.shapes.at(glyph.index), pixelsPerEm, shift);
  }
  const FT_Face face = fonts.faces[glyph.font];
  FT_Vector pen{RoundToInt(shift * kSubPixels), 0};
  // The face keeps its transform between calls, so it is set even for a shift of 0. The pen is in
  // 64ths of a pixel: 0.25 becomes 16.
  FT_Set_Transform(face, nullptr, &pen);
  // Unhinted outlines keep their form under fractional shifts, and embedded bitmaps, which come in
  // fixed sizes, are passed over.
  constexpr FT_Int32 kFlags = FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  // A resolution of 0 means 72 dpi, where a point is a pixel: 18.5 pixels are passed as 1184.
  if (FT_Set_Char_Size(face, 0, RoundToInt(pixelsPerEm * kSubPixels), 0, 0) != 0 ||
      FT_Load_Glyph(face, glyph.index, kFlags) != 0) {
    return {};
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  Coverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
  // bitmap_top measures from the baseline up to the top row, so this is the bottom edge: a top of
  // 10 with 13 rows gives -3, three pixels below the baseline.
  coverage.offset = {face->glyph->bitmap_left, face->glyph->bitmap_top - coverage.height};
  // Rows are copied from the last to the first, so values begin with the bottom one. The pitch may
  // exceed the width, so rows are stepped by pitch and any padding is left out.
  for (int row = coverage.height - 1; row >= 0; --row) {
    const std::uint8_t* first = bitmap.buffer + row * bitmap.pitch;
    coverage.values.insert(coverage.values.end(), first, first + coverage.width);
  }
  return coverage;
}

}  // namespace engine
