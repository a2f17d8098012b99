#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Typeface { kBody, kBold, kHeading, kIcons };

/// Opens the system's fonts now rather than at their first use. Throws `StartupError`.
void LoadFonts(const std::filesystem::path& folder = "/usr/share/fonts");

/// One character of one font. Measures are in ems.
struct Glyph {
  int font = 0;
  unsigned index = 0;
  float advance = 0;
};

/// From another font when the typeface lacks the character.
const Glyph& FindGlyph(Typeface typeface, char32_t character);
/// In ems: the height that is centred in a line.
float CapHeight(Typeface typeface);

/// The signed distance to a shape's edge, negative inside.
using DistanceField = std::function<float(Vec2)>;

/// Adds a character to `Typeface::kIcons`. The shape lies within the square from (0, 0) to (1, 1).
void AddIconGlyph(char32_t character, DistanceField shape);

/// How much of each pixel a shape covers. Row 0 is the bottom one.
struct Coverage {
  int width = 0;
  int height = 0;
  glm::ivec2 offset;  ///< From the pen to the lower left corner.
  std::vector<std::uint8_t> values;
};

/// `shift` moves the glyph right by a part of a pixel.
Coverage RasteriseGlyph(const Glyph& glyph, float pixelsPerEm, float shift = 0);

}  // namespace engine
