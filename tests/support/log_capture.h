#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace test {

/// Collects the lines that are logged while it lives.
class LogCapture {
 public:
  LogCapture()
      : listener_(engine::AddLogListener(
            [this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  LogCapture(const LogCapture&) = delete;
  ~LogCapture() { engine::RemoveLogListener(listener_); }

  /// How many lines contain the text.
  int Count(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(
        lines, [text](const std::string& line) { return engine::Contains(line, text); }));
  }

  std::vector<std::string> lines;

 private:
  int listener_;
};

}  // namespace test
