#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

/// Writes one line to standard error and hands it to every listener.
void WriteLog(LogLevel level, std::string_view text);

/// Hears every later line, with the level's prefix, until `RemoveLogListener` gets the result.
int AddLogListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveLogListener(int id);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kInfo, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kWarning, fmt::format(format, std::forward<Args>(args)...));
}

/// A failure that the caller handles. It does not count as a fault.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::kError, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
