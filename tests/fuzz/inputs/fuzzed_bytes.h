#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

/// Takes a fuzzed input apart into choices and pieces. Past the end, it reads zeros and empties,
/// so that every input means something.
class FuzzedBytes {
 public:
  explicit FuzzedBytes(std::string_view bytes) : rest_(bytes) {}

  bool AtEnd() const { return rest_.empty(); }

  std::uint8_t TakeByte() {
    if (rest_.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return byte;
  }

  /// A piece whose length comes first, in two bytes.
  std::string TakePiece() {
    const std::size_t length = TakeByte() | std::size_t{TakeByte()} << 8;
    const std::string_view piece = rest_.substr(0, length);
    rest_.remove_prefix(piece.size());
    return std::string(piece);
  }

  std::string TakeRest() { return std::string(std::exchange(rest_, {})); }

 private:
  std::string_view rest_;
};

}  // namespace fuzz
