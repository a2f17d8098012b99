#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/scene/node.h"

namespace engine {

/// What a peer sent cannot be read, and the peer is dropped for it. It is no `std::exception`, so
/// that it passes the callback boundary instead of counting as a fault of ours.
struct MalformedMessage {
  std::string_view reason;
};

inline constexpr std::size_t kLongestWireText = 1 << 16;
/// Beyond this, squares and products in game code would overflow; no peer sends or takes it.
inline constexpr float kLargestWireReal = 1e9f;

/// Whether a number may be sent: finite, and within the largest.
inline bool IsSendable(float value) { return std::abs(value) <= kLargestWireReal; }

/// Encodes values. Integers are packed, so small ones and -1 take a byte. A value that the reader
/// would refuse is a fault here, on the side that made it.
class WireWriter {
 public:
  template <class... Values>
  explicit WireWriter(const Values&... values) {
    (Write(values), ...);
  }

  template <class T>
  requires std::integral<T> || std::is_enum_v<T>
  void Write(T value) { WriteInteger(static_cast<std::int64_t>(value)); }
  void Write(float value);
  void Write(Vec2 value);
  void Write(Vec3 value);
  void Write(Quat value);
  void Write(std::string_view text);
  /// A spawned object, as its id; anything else travels as none.
  void Write(const Ref<Node>& node);
  /// Without a length: for what the reader takes with `ReadRest`.
  void Append(std::string_view bytes) { bytes_ += bytes; }

  const std::string& Bytes() const { return bytes_; }

 private:
  void WriteInteger(std::int64_t value);

  std::string bytes_;
};

/// Decodes values, checking every length and number. Throws `MalformedMessage`.
class WireReader {
 public:
  explicit WireReader(std::string_view bytes) : rest_(bytes) {}

  template <class T>
  T Read() {
    if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(Read<std::underlying_type_t<T>>());
    } else if constexpr (std::integral<T>) {
      const std::int64_t value = ReadInteger();
      const T narrowed = static_cast<T>(value);
      if (static_cast<std::int64_t>(narrowed) != value)
        throw MalformedMessage{"a number too large"};
      return narrowed;
    } else {
      T value;
      ReadInto(value);
      return value;
    }
  }
  /// A number from 0 up to, but not including, `count`.
  std::size_t ReadIndex(std::size_t count);
  std::string_view ReadBytes(std::size_t count);
  std::string_view ReadRest() { return ReadBytes(rest_.size()); }

  bool AtEnd() const { return rest_.empty(); }
  void ExpectEnd() const;
  /// The id of the last object that was named but is not known here, if any; it read as none.
  int TakeUnknownObject() { return std::exchange(unknownObject_, 0); }

 private:
  std::int64_t ReadInteger();
  void ReadInto(float& value);
  void ReadInto(Vec2& value);
  void ReadInto(Vec3& value);
  void ReadInto(Quat& value);
  void ReadInto(std::string& text);
  void ReadInto(Ref<Node>& node);

  std::string_view rest_;
  int unknownObject_ = 0;
};

}  // namespace engine
