/*
 * Converts between JSON text and the engine's own value type, keeping the nlohmann library out of
 * the header. Parsing lets the library read the text and then copies its tree, while writing
 * builds a library tree and dumps it. The readers give none, or a shared empty value, where the
 * type does not match, so callers can look things up without checking first.
 */
#include "engine/platform/json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/immortal.h"

namespace engine {
namespace {

// The outermost array or object is at depth 0, so 65 may be nested in one another and the 66th
// makes the parse fail. This bounds the recursion in FromLibrary.
constexpr int kDeepestNesting = 64;

template <class T, class Variant>
std::optional<T> CopyOf(const Variant& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional<T>(*held) : std::nullopt;
}

Json FromScalar(const nlohmann::json& source) {
  if (source.is_boolean()) return source.get<bool>();
  if (source.is_string()) return source.get<std::string>();
  if (!source.is_number()) return {};
  // The library counts unsigned numbers as integers too. 9223372036854775807 still fits and stays
  // an integer; 9223372036854775808 does not and becomes a double instead of wrapping to a
  // negative number.
  const bool fitsInteger =
      source.is_number_integer() &&
      (!source.is_number_unsigned() || std::in_range<std::int64_t>(source.get<std::uint64_t>()));
  return fitsInteger ? Json(source.get<std::int64_t>()) : Json(source.get<double>());
}

std::optional<Json> FromLibrary(const nlohmann::json& source, int depth) {
  if (!source.is_structured()) return FromScalar(source);
  if (depth > kDeepestNesting) return std::nullopt;
  Json::Array items;
  Json::Object members;
  for (auto entry = source.begin(); entry != source.end(); ++entry) {
    std::optional<Json> child = FromLibrary(*entry, depth + 1);
    // One child that is too deep fails the whole document, so no truncated tree is returned.
    if (!child) return std::nullopt;
    if (source.is_array()) {
      items.push_back(std::move(*child));
    } else {
      members.emplace(entry.key(), std::move(*child));
    }
  }
  return source.is_array() ? Json(std::move(items)) : Json(std::move(members));
}

nlohmann::json ToLibrary(const Json& source) {
  if (const auto flag = source.AsBool()) return *flag;
  // Integers must be tried before numbers: AsNumber accepts them as well, and 3 would be written
  // as 3.0.
  if (const auto integer = source.AsInteger()) return *integer;
  if (const auto number = source.AsNumber()) return *number;
  if (const auto text = source.AsString()) return *text;
  if (source.IsNull()) return nullptr;
  // Choosing the kind first keeps an empty array as [] and an empty object as {}. Of the two loops
  // below, only the one that matches the kind finds anything.
  nlohmann::json result = source.IsArray() ? nlohmann::json::array() : nlohmann::json::object();
  for (const Json& item : source.Items()) result.push_back(ToLibrary(item));
  for (const auto& [name, member] : source.Members()) result[name] = ToLibrary(member);
  return result;
}

}  // namespace

// Defined here, so that the variant's code is compiled once.
Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Writes the float's shortest digits and reads them back as a double. Plain widening would turn
// 0.1f into 0.10000000149011612.
Json::Json(float value) {
  char digits[32];
  double widened = value;
  std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, widened);
  value_ = widened;
}

std::optional<Json> Json::Parse(std::string_view text) {
  // The last argument turns exceptions off, so malformed text gives a discarded value.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return FromLibrary(parsed, 0);
}

std::string Json::ToText(bool indented) const {
  // Text that is not valid UTF-8 gets replacement characters; the library's default would throw.
  return ToLibrary(*this).dump(indented ? 2 : -1, ' ', false,
                               nlohmann::json::error_handler_t::replace);
}

std::optional<bool> Json::AsBool() const { return CopyOf<bool>(value_); }

std::optional<std::int64_t> Json::AsInteger() const { return CopyOf<std::int64_t>(value_); }

// 3000000000 is an integer but gives none here where `int` has 32 bits.
std::optional<int> Json::AsInt() const {
  const std::optional<std::int64_t> integer = AsInteger();
  if (!integer || !std::in_range<int>(*integer)) return std::nullopt;
  return static_cast<int>(*integer);
}

// Integers beyond 2 to the power 53 may be rounded.
std::optional<double> Json::AsNumber() const {
  if (const auto integer = AsInteger()) return static_cast<double>(*integer);
  return CopyOf<double>(value_);
}

std::optional<std::string> Json::AsString() const { return CopyOf<std::string>(value_); }

// The reference lasts as long as this value is unchanged, so do not take it from a temporary.
const Json::Array& Json::Items() const {
  return IsArray() ? std::get<Array>(value_) : Immortal<const Array>();
}

const Json::Object& Json::Members() const {
  return IsObject() ? std::get<Object>(value_) : Immortal<const Object>();
}

// A missing name, or a value that is no object, gives the shared null, which can itself be
// indexed. Chains such as json["a"]["b"] therefore need no checks between.
const Json& Json::operator[](std::string_view member) const {
  const auto found = Members().find(member);
  return found == Members().end() ? Immortal<const Json>() : found->second;
}

// The held types must match as well: the integer 1 does not equal the real 1.0.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
