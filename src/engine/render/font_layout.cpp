/*
 * Turns a string with simple tags into placed glyphs, measured in ems. The text is first read into
 * letters that carry their own boldness and colour, so that wrapping, measuring and placing need
 * not know of tags. Lines are then cut off the front of the letters one by one. Only when the
 * widest is known are they aligned and their glyphs placed, from the top line down.
 */
#include "engine/render/font_layout.h"

#include <charconv>
#include <span>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr char32_t kFirstChineseCharacter = 0x2e80;
// Counts the closing bracket, so a tag's own text has at most 23 characters; color='#rrggbbaa' has
// 17.
constexpr std::size_t kLongestTag = 24;
/// Ems. Text that is given exactly the width it asked for must not wrap over a rounding error.
constexpr float kWrapTolerance = 0.01f;

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"red", 0xff4a3d},   {"green", 0x5fd35f},  {"lime", 0x8cff5a},   {"blue", 0x4f9dff},
    {"cyan", 0x4fe3ff},  {"yellow", 0xffe14a}, {"orange", 0xffa033}, {"magenta", 0xff5ce1},
    {"white", 0xffffff}, {"grey", 0x9a9a9a},   {"gray", 0x9a9a9a},   {"black", 0x000000},
};

struct Letter {
  char32_t character;
  bool bold;
  std::optional<Color> color;
};

// Names match in lower case only, which `ReadLetters` sees to. "#ff000080" is read as one number
// and then split: 0xff0000 for the colour, and 0x80 / 255, about 0.5, for alpha.
std::optional<Color> ParseColor(std::string_view name) {
  for (const auto& [known, rgb] : kNamedColors) {
    if (name == known) return Color::Hex(rgb);
  }
  if (!name.starts_with('#') || (name.size() != 7 && name.size() != 9)) return std::nullopt;
  std::uint32_t value = 0;
  const char* end = name.data() + name.size();
  if (std::from_chars(name.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  return name.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, (value & 0xff) / 255.0f);
}

/// A tag's value may stand in single or double quotes.
std::string_view Unquoted(std::string_view value) {
  const bool quoted = value.size() >= 2 && (value.front() == '\'' || value.front() == '"') &&
                      value.back() == value.front();
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at some place in a text.
struct OpenTags {
  int bold = 0;
  std::vector<Color> colors;

  /// False for what is not a tag.
  bool Apply(std::string_view tag) {
    constexpr std::string_view kColorTag = "color=";
    if (tag == "b") {
      ++bold;
    } else if (tag == "/b") {
      // A stray closing tag must not count below zero, or the next opening one would have no
      // effect.
      bold = std::max(bold - 1, 0);
    } else if (tag == "/color") {
      if (!colors.empty()) colors.pop_back();
    } else {
      if (!tag.starts_with(kColorTag)) return false;
      const std::optional<Color> color = ParseColor(Unquoted(tag.substr(kColorTag.size())));
      if (!color) return false;
      colors.push_back(*color);
    }
    return true;
  }
};

std::vector<Letter> ReadLetters(std::string_view utf8, bool readsTags) {
  const std::u32string decoded = DecodeUtf8(utf8);
  const std::u32string_view text = decoded;
  std::vector<Letter> letters;
  OpenTags open;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (readsTags && text[at] == '<') {
      const std::size_t length = text.substr(at + 1, kLongestTag).find('>');
      if (length != text.npos && open.Apply(ToLower(EncodeUtf8(text.substr(at + 1, length))))) {
        // Lands on the closing bracket, which the loop then steps over: for "<b>x" the length is
        // 1, and reading goes on at 3.
        at += length + 1;
        continue;
      }
    }
    if (text[at] == '\r') continue;
    letters.push_back({text[at] == '\t' ? U' ' : text[at], open.bold > 0});
    if (!open.colors.empty()) letters.back().color = open.colors.back();
  }
  return letters;
}

const Glyph& GlyphOf(const Letter& letter, const TextFormat& format) {
  const bool bold = letter.bold && format.typeface == Typeface::kBody;
  return FindGlyph(bold ? Typeface::kBold : format.typeface, letter.character);
}

struct Line {
  std::span<const Letter> letters;
  std::size_t used = 0;  ///< With the new line or the space that it broke at.
};

// With a width of 3 and letters 1 wide, "ab cd" runs over at the "c" and goes back to the space:
// the line is "ab" and uses 3 letters.
Line FirstLine(std::span<const Letter> letters, const TextFormat& format) {
  std::optional<Line> lastBreak;
  float width = 0;
  for (std::size_t at = 0; at < letters.size(); ++at) {
    const char32_t character = letters[at].character;
    if (character == '\n') return {letters.first(at), at + 1};
    // Noted before the width is tested, so a space that itself runs over the edge still ends the
    // line and is not carried to the next.
    if (character == ' ') lastBreak = Line{letters.first(at), at + 1};
    width += GlyphOf(letters[at], format).advance;
    // The first letter is taken however narrow the line, so a line uses at least one and the loop
    // in `SetText` ends.
    if (at > 0 && width > format.wrapWidth + kWrapTolerance) {
      return lastBreak.value_or(Line{letters.first(at), at});
    }
    width += format.tracking;
    if (character >= kFirstChineseCharacter) lastBreak = Line{letters.first(at + 1), at + 1};
  }
  return {letters, letters.size()};
}

// Starts one tracking short to cancel the one after the last letter: three letters of 0.5 with a
// tracking of 0.1 make 1.7.
float WidthOf(const Line& line, const TextFormat& format) {
  float width = line.letters.empty() ? 0 : -format.tracking;
  for (const Letter& letter : line.letters) {
    width += GlyphOf(letter, format).advance + format.tracking;
  }
  return width;
}

}  // namespace

float LineHeight(Typeface typeface) {
  if (typeface == Typeface::kIcons) return 1;
  return typeface == Typeface::kHeading ? 1.1f : 1.3f;
}

TextBlock SetText(std::string_view text, const TextFormat& format) {
  const std::vector<Letter> letters = ReadLetters(text, format.readsTags);
  TextBlock block;
  std::vector<Line> lines;
  std::span<const Letter> rest = letters;
  // Runs once even for empty text, which so gets the height of one line. A new line at the very
  // end adds no empty line.
  do {
    lines.push_back(FirstLine(rest, format));
    rest = rest.subspan(lines.back().used);
    block.size.x = std::max(block.size.x, WidthOf(lines.back(), format));
  } while (!rest.empty());

  const float lineHeight = LineHeight(format.typeface);
  block.size.y = lines.size() * lineHeight;
  // Centres the capitals in the first line: for a single line of 1.3 and capitals of 0.7 the
  // baseline is at 0.3, with 0.3 left above them too.
  Vec2 pen(0, block.size.y - (lineHeight + CapHeight(format.typeface)) / 2);
  for (const Line& line : lines) {
    pen.x = (block.size.x - WidthOf(line, format)) * ShareBefore(format.align);
    for (const Letter& letter : line.letters) {
      const Glyph& glyph = GlyphOf(letter, format);
      block.glyphs.push_back({&glyph, pen, letter.color});
      pen.x += glyph.advance + format.tracking;
    }
    pen.y -= lineHeight;
  }
  return block;
}

std::string WithoutTags(std::string_view text) {
  std::u32string plain;
  for (const Letter& letter : ReadLetters(text, true)) plain += letter.character;
  return EncodeUtf8(plain);
}

}  // namespace engine
