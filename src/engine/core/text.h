#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.h"

/// Text is UTF-8, and numbers are read and written without locale. `fmt::format` writes them.
namespace engine {

/// The whole text must be the number, apart from white space around it.
std::optional<int> ParseInt(std::string_view text);
/// As `ParseInt`, with 0 for what is not a number: for fields of stored text.
inline int ParseIntOr0(std::string_view text) { return ParseInt(text).value_or(0); }
/// As `ParseInt`; infinities and NaN are refused.
std::optional<float> ParseFloat(std::string_view text);

std::string_view Trim(std::string_view text);
/// Keeps empty pieces: "a,,b," gives four.
List<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Changes ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

/// A malformed sequence reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
