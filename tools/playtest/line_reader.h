#pragma once

#include <optional>
#include <string>

namespace playtest {

/// Whole lines from a pipe or a file, without ever waiting longer than asked.
class LineReader {
 public:
  explicit LineReader(int descriptor) : descriptor_(descriptor) {}

  /// None when no line came within that many milliseconds of silence, or the input is at its end.
  std::optional<std::string> Next(int milliseconds);
  bool IsAtEnd() const { return closed_ && buffer_.empty(); }

 private:
  int descriptor_;
  std::string buffer_;
  bool closed_ = false;
};

}  // namespace playtest
