#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Reading never throws: what is missing reads as null, and what has another type
/// reads as none.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::map<std::string, Json, std::less<>>;

  Json();
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();
  Json(bool value) : value_(value) {}
  template <std::integral Integer>
  Json(Integer value) : value_(static_cast<std::int64_t>(value)) {}
  Json(double value) : value_(value) {}
  /// Keeps the float's shortest spelling: 0.1f is written as 0.1.
  Json(float value);
  Json(std::string value) : value_(std::move(value)) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(Array items) : value_(std::move(items)) {}
  Json(Object members) : value_(std::move(members)) {}

  /// None when the text is malformed or absurdly deep.
  static std::optional<Json> Parse(std::string_view text);
  /// On one line, unless `indented`.
  std::string ToText(bool indented = false) const;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
  bool IsReal() const { return std::holds_alternative<double>(value_); }
  bool IsArray() const { return std::holds_alternative<Array>(value_); }
  bool IsObject() const { return std::holds_alternative<Object>(value_); }
  std::optional<bool> AsBool() const;
  /// A number written without a fraction.
  std::optional<std::int64_t> AsInteger() const;
  /// An integer that fits an `int`.
  std::optional<int> AsInt() const;
  /// Any number.
  std::optional<double> AsNumber() const;
  std::optional<std::string> AsString() const;
  /// Empty unless it is an array.
  const Array& Items() const;
  /// Empty unless it is an object.
  const Object& Members() const;
  const Json& operator[](std::string_view member) const;

  bool operator==(const Json& other) const;

 private:
  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value_;
};

}  // namespace engine
