#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/font.h"

namespace engine {

enum class Align { kStart, kCentre, kEnd };

/// 0, a half or 1: the share of the spare room that comes before what is aligned.
constexpr float ShareBefore(Align align) { return static_cast<float>(align) / 2; }

/// In ems.
float LineHeight(Typeface typeface);

struct TextFormat {
  Typeface typeface = Typeface::kBody;
  Align align = Align::kStart;
  float wrapWidth = kInfinity;  ///< Ems.
  float tracking = 0;           ///< Ems added between letters.
  bool readsTags = true;

  bool operator==(const TextFormat&) const = default;
};

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  Vec2 pen;                    ///< On the baseline, in ems from the block's lower left corner.
  std::optional<Color> color;  ///< From a tag.
};

/// Text set in lines.
struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  Vec2 size;  ///< Ems.
};

/// Lines break at new lines, and when too long after a space or a Chinese character.
/// A tag that is not understood shows as it stands.
TextBlock SetText(std::string_view text, const TextFormat& format);

/// What the reader sees of text with tags.
std::string WithoutTags(std::string_view text);

}  // namespace engine
