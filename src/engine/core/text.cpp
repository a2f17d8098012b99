/*
 * Parses numbers, cuts and joins strings, and converts between UTF-8 and code points. Both number
 * parsers share one template that trims first and then demands that the whole remainder is
 * consumed. The functions that return a `string_view` point into the caller's text, while the
 * others build new strings.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trim(text);
  // `from_chars` refuses a leading plus, so one is dropped here. "+-5" keeps its plus and
  // therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12px". Empty text and numbers out of range arrive as errors.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= fromA && letter < fromA + 26) letter = static_cast<char>(letter - fromA + toA);
  }
  return result;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) {
  const auto value = Parse<float>(text);
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n";
  const auto first = text.find_first_not_of(kSpaces);
  // Text of nothing but white space has no first character to cut from.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

List<std::string> Split(std::string_view text, char separator) {
  List<std::string> pieces;
  while (true) {
    const auto end = text.find(separator);
    // Without a further separator, `end` is npos and the piece is the whole rest. Empty text thus
    // gives one empty piece.
    pieces.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string result;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) result += separator;
    result += pieces[i];
  }
  return result;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string result;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      result += lead;
      continue;
    }
    // 0x80 to 0xc1 and bytes above 0xf4 cannot begin a sequence. For those the loop below does not
    // run, `missing` stays above zero and the replacement is written.
    const bool leads = lead >= 0xc2 && lead <= 0xf4;
    int missing = lead >= 0xf0 ? 3 : (lead >= 0xe0 ? 2 : 1);
    // The mask keeps the lead's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For 0xc3
    // 0xa9, 3 << 6 | 0x29 gives 0xe9.
    char32_t code = lead & (0x3f >> missing);
    // A byte that does not continue the sequence is left unread and starts the next round, so 0xc3
    // 0x41 gives a replacement and then "A".
    for (; leads && missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing) {
      code = code << 6 | (text[i++] & 0x3f);
    }
    result += missing == 0 ? code : kReplacement;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
  std::string result;
  for (const char32_t code : text) {
    // Each limit passed adds a byte: 0x20ac passes two, so it becomes 0xe2 0x82 0xac.
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    result += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) result += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3f));
  }
  return result;
}

}  // namespace engine
