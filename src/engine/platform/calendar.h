#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

using DateTime = std::chrono::sys_seconds;

/// The date and time outside the game. Nothing in play may depend on it.
class Calendar {
 public:
  /// Keeps up with the frames when they run faster than real time.
  static DateTime Now();
  /// Puts this process's calendar forward, for tests.
  static void Advance(std::chrono::seconds by);

  /// "2031-03-09 14:05:00", in local time.
  static std::string ToLocalText(DateTime time);
  static std::optional<DateTime> FromLocalText(const std::string& text);
  /// "Sunday, March 9, 2031 2:05:00 PM", in UTC.
  static std::string ToUniversalText(DateTime time);
  static std::optional<DateTime> FromUniversalText(const std::string& text);
};

}  // namespace engine
